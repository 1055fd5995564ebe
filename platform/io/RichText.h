#pragma once
// The engine's rich-text markup (<color=yellow>, </color>, <b>, <i>, <size=20>, <material=1>,
// <quad ...>) in texts meant for the screen. A log line is read by a person in a terminal, where
// the markup is noise: PlainText leaves the words and takes the tags out. Only these tags are
// markup; any other angle bracket ("a < b", "<none>") stays as it is.

#include <string>
#include <string_view>

namespace delve::io {

[[nodiscard]] std::string PlainText(std::string_view text);

}  // namespace delve::io
