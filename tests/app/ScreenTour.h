#pragma once
// Every panel a person can meet, scene by scene, for the checks that look at all of them (the
// legibility of the screens, the texts they ask for). The tour enters each scene of kScenes as
// the game does and looks at it as it opens, then at each of its panels in turn, found from the
// scene itself so that a panel added later joins the tour without being named here:
// - every hidden element a screen shows in its place: an inactive child or grandchild of a
//   screen canvas that is not one of a layout group's rows (shown with what stands in the same
//   place hidden, as the game swaps them);
// - every popup holder's popup;
// - every interface template ("UI/..." but the world's floating texts), shown over the screen.
// A game well under way (many heroes, big numbers) can stand in for a new one.

#include <functional>
#include <set>
#include <string>

#include "tests/core/sceneflow/SceneFlowTestSupport.h"

namespace delve::testing {

class ScreenTour : public SceneFlowTest {
protected:
    static constexpr const char* kScenes[] = {"Main", "TimeMachine", "LevelEditor", "AR"};

    ScreenTour();
    ~ScreenTour() override;

    // A player far into a run: heroes found and levelled, full counters, materials banked.
    static void WellUnderWay();

    // Looks at every scene and panel: `look` is called with the scene's name and the panel's.
    void Visit(const std::function<void(const std::string& where)>& look);

private:
    void EnterScene(const char* scene);
    std::set<std::string> m_templatesSeen;
    void VisitPanels(const std::string& scene, const std::function<void(const std::string&)>& look);
};

}  // namespace delve::testing
