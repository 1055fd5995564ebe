#pragma once
// A host whose content is one panel (or a few) made from its template: each rebuild destroys what
// it showed and makes the new panels through the screen binding, each with its parameters, at the
// origin and then parented under the host keeping their local placement. The hosts that follow a
// runner's stream subscribe once in their life; the subscription lives with the host, also while
// it is hidden, so the content is rebuilt while hidden too.

#include <vector>

#include "core/binding/PropertyParameters.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Prefab.h"
#include "platform/rx/CompositeDisposable.h"

namespace delve {

class UIPanelHost : public engine::Behaviour {
public:
    // The panel's template, set when the screen is laid out.
    engine::Prefab m_template;

protected:
    UIPanelHost() = default;
    UIPanelHost(const UIPanelHost& other) : engine::Behaviour(other), m_template(other.m_template) {}

    // Replaces the content with one panel per dictionary, in order.
    void Rebuild(const std::vector<PropertyParameters>& panels);
    void Rebuild(const PropertyParameters& panel) { Rebuild(std::vector<PropertyParameters>{panel}); }

    rx::CompositeDisposable m_subscriptions;
};

}  // namespace delve
