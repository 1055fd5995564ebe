#pragma once
// The shipped picture table (content/pictures/pictures.tsv) as the text asset the scenes read,
// for tests that build scenes without the resource folder.

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/scene/Resources.h"
#include "scenes/ui/PictureTable.h"

namespace delve::testing {

inline void RegisterShippedPictures(engine::Resources& resources) {
    std::ifstream in(std::filesystem::path(DELVE_SOURCE_DIR) / "content/pictures/pictures.tsv");
    std::stringstream text;
    text << in.rdbuf();
    resources.RegisterText(scenes::kPicturesPath, text.str());
}

}  // namespace delve::testing
