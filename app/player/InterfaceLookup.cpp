#include "app/player/InterfaceLookup.h"

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/Screen.h"

namespace delve::app::player {
namespace {

bool OnScreen(const engine::Vector2& at) {
    return at.x >= 0.0f && at.y >= 0.0f && at.x < static_cast<float>(ui::Screen::width()) &&
           at.y < static_cast<float>(ui::Screen::height());
}

void CollectNamed(engine::GameObject& object, const std::vector<std::string>& names,
                  std::vector<engine::Ref<engine::GameObject>>& out) {
    for (engine::GameObject* child : object.Children()) {
        for (const std::string& name : names) {
            if (child->name() == name) {
                out.emplace_back(*child);
                break;
            }
        }
        CollectNamed(*child, names, out);
    }
}

void CollectAreas(const engine::GameObject& object, std::vector<ui::Rect>& areas) {
    if (!object.activeInHierarchy()) return;
    for (int i = 0; i < object.componentCount(); ++i) {
        const auto* graphic = engine::ComponentCast<ui::Graphic>(object.GetComponentAt(i));
        if (graphic == nullptr || !graphic->isActiveAndEnabled() || !graphic->raycastTarget()) {
            continue;
        }
        if (const auto* rect = object.GetComponent<ui::RectTransform>()) {
            areas.push_back(rect->WorldRect());
        }
        break;
    }
    for (int i = 0; i < object.childCount(); ++i) CollectAreas(*object.GetChild(i), areas);
}

}  // namespace

bool InterfaceLookup::Cover::Covers(const engine::Vector2& p) const {
    for (const ui::Rect& area : m_areas) {
        if (p.x >= area.xMin() && p.x <= area.xMax() && p.y >= area.yMin() && p.y <= area.yMax()) {
            return true;
        }
    }
    return false;
}

InterfaceLookup::Cover InterfaceLookup::TakeCover() const {
    Cover cover;
    // The interface's canvases are top-level objects; only screen-space ones take touches.
    for (const engine::GameObject* root : m_engine.LoadedRoots()) {
        const auto* canvas = root->GetComponent<ui::Canvas>();
        if (canvas == nullptr || !canvas->isActiveAndEnabled() ||
            canvas->renderMode() != ui::Canvas::RenderMode::ScreenSpaceOverlay) {
            continue;
        }
        CollectAreas(*root, cover.m_areas);
    }
    return cover;
}

InterfaceLookup::Kept& InterfaceLookup::Lookup(const std::string& key) const {
    if (m_rootsStructure != engine::GameObject::structureVersion()) {
        m_rootsStructure = engine::GameObject::structureVersion();
        std::vector<engine::GameObject*> roots = m_engine.LoadedRoots();
        if (roots != m_roots) {
            m_roots = std::move(roots);
            ++m_rootsSerial;
        }
    }
    Kept& kept = m_kept[key];
    if (!kept.valid || kept.rootsSerial != m_rootsSerial || !kept.root ||
        kept.root->subtreeVersion() != kept.rootVersion) {
        kept = Kept();
    }
    return kept;
}

engine::GameObject* InterfaceLookup::AtPath(std::string_view path) const {
    Kept& kept = Lookup(std::string(path));
    if (engine::GameObject* object = kept.object.Get()) return object;
    const std::size_t slash = path.find('/');
    const std::string_view top = path.substr(0, slash);
    bool first = true;
    for (engine::GameObject* root : m_engine.LoadedRoots()) {
        if (root->name() != top) continue;
        engine::GameObject* found =
            slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
        if (found != nullptr) {
            kept.object = *found;
            // With another top-level object of that name before it, a change there could
            // make that one the answer: such an answer is looked up again each time.
            kept.valid = first;
            kept.root = *root;
            kept.rootVersion = root->subtreeVersion();
            kept.rootsSerial = m_rootsSerial;
            return found;
        }
        first = false;
    }
    return nullptr;
}

engine::GameObject* InterfaceLookup::Shown(std::string_view path) const {
    engine::GameObject* object = AtPath(path);
    return object != nullptr && object->activeInHierarchy() ? object : nullptr;
}

std::optional<engine::Vector2> InterfaceLookup::Pressable(std::string_view path) const {
    const engine::GameObject* button = Shown(path);
    if (button == nullptr) return std::nullopt;
    return PressPoint(*button);
}

std::vector<InterfaceLookup::Row> InterfaceLookup::PressableRows(const engine::GameObject& list,
                                                                 std::string_view button) {
    std::vector<Row> rows;
    for (const engine::GameObject* row : list.Children()) {
        if (!row->activeInHierarchy()) continue;
        const engine::GameObject* found = row->Find(button);
        if (found == nullptr) continue;
        if (const std::optional<engine::Vector2> at = PressPoint(*found)) rows.push_back({row, *at});
    }
    return rows;
}

std::optional<engine::Vector2> InterfaceLookup::PressableNamed(
    std::string_view root, const std::vector<std::string>& names,
    const std::string& whenShown) const {
    std::string key = std::string(root) + '|';
    for (const std::string& name : names) key += name + ',';
    Kept& kept = Lookup(key);
    if (!kept.object) {
        engine::GameObject* top = AtPath(root);
        if (top == nullptr) return std::nullopt;
        kept = Kept();
        kept.object = *top;
        CollectNamed(*top, names, kept.named);
        // Valid as long as the root's own lookup is.
        const Kept& at = m_kept.find(root)->second;
        kept.valid = at.valid;
        kept.root = at.root;
        kept.rootVersion = at.rootVersion;
        kept.rootsSerial = at.rootsSerial;
    }
    if (!kept.object || !kept.object->activeInHierarchy()) return std::nullopt;
    for (const engine::Ref<engine::GameObject>& button : kept.named) {
        const engine::GameObject* object = button.Get();
        if (object == nullptr) continue;
        if (!whenShown.empty()) {
            const engine::GameObject* parent = object->parent();
            const engine::GameObject* badge = parent != nullptr ? parent->Find(whenShown) : nullptr;
            if (badge == nullptr || !badge->activeInHierarchy()) continue;
        }
        if (auto at = PressPoint(*object)) return at;
    }
    return std::nullopt;
}

std::optional<engine::Vector2> InterfaceLookup::PressPoint(const engine::GameObject& button) {
    if (!button.activeInHierarchy()) return std::nullopt;
    const ui::Selectable* selectable = button.GetComponent<ui::Selectable>();
    if (selectable == nullptr || !selectable->IsInteractable()) return std::nullopt;
    const ui::RectTransform* rect = button.GetComponent<ui::RectTransform>();
    if (rect == nullptr) return std::nullopt;
    const ui::Rect area = rect->WorldRect();
    const engine::Vector2 at{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
    if (!OnScreen(at)) return std::nullopt;
    const ui::EventSystem* events = ui::EventSystem::current();
    if (events == nullptr) return std::nullopt;
    const engine::GameObject* top = events->Topmost(at);
    // Covered by another element (a popup, a panel): a press would go to that one.
    if (top == nullptr || !top->IsChildOf(button)) return std::nullopt;
    return at;
}

bool InterfaceLookup::OnInterface(const engine::Vector2& screenPoint) {
    return ui::EventSystem::IsPointOverInterface(screenPoint);
}

}  // namespace delve::app::player
