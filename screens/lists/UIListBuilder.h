#pragma once
// A list that makes one card per item, one card per frame, on the scene's loader: the build goes
// on while the list is hidden and ends with the scene, or with the list when it is destroyed.
// A rebuild asked for while a build runs stops that build and empties the list first, so the
// list never holds a card twice.

#include <utility>
#include <vector>

#include "core/binding/PropertyParameters.h"
#include "platform/engine/routines/RoutineHandle.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Prefab.h"
#include "platform/engine/scene/Ref.h"

namespace delve {

class UIListBuilder : public engine::Behaviour {
public:
    // The card's template, set when the screen is laid out.
    engine::Prefab m_template;

    // Stops a running build, empties the list and builds it again.
    void Rebuild();
    [[nodiscard]] bool Building() const { return m_build.IsRunning(); }

protected:
    UIListBuilder() = default;
    UIListBuilder(const UIListBuilder& other)
        : engine::Behaviour(other), m_template(other.m_template) {}
    ~UIListBuilder() override;

    void Start() override;
    // Whether the list empties itself when it starts.
    [[nodiscard]] virtual bool ClearsOnStart() const { return true; }
    // One card to make: its template and its parameters.
    struct Card {
        engine::Prefab prefab;
        PropertyParameters parameters;
    };
    // The cards in order; read when the build starts.
    [[nodiscard]] virtual std::vector<Card> Cards() const = 0;
    // A card of the list's own template.
    [[nodiscard]] Card Of(PropertyParameters parameters) const {
        return Card{m_template, std::move(parameters)};
    }
    // Called on each card as it is made, with its position in the list.
    virtual void CardMade(engine::GameObject& card, const PropertyParameters& parameters);

private:
    static engine::Routine Build(engine::Ref<UIListBuilder> list,
                                 std::vector<Card> cards);
    void StopBuild();

    engine::RoutineHandle m_build;
};

}  // namespace delve
