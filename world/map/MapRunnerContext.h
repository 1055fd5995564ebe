#pragma once
// The screen context of one chapter of the world map: it publishes the chapter's number under
// "Chapter", taken from the template's "Chapter" parameter when there is one.

#include "core/binding/PropertyContext.h"

namespace delve {

class MapRunnerContext : public PropertyContext {
public:
    MapRunnerContext() = default;
    explicit MapRunnerContext(int chapter) : m_chapter(chapter) {}
    MapRunnerContext(const MapRunnerContext& other)
        : PropertyContext(other), m_chapter(other.m_chapter) {}

    [[nodiscard]] int Chapter() const { return m_chapter; }

protected:
    void Install(const PropertyParameters* parameters) override;

private:
    int m_chapter = 0;
};

}  // namespace delve
