/*
 * Keeps templates, sprites and texts in maps by path, and turns templates or living objects into
 * new object trees. The Instantiate overloads end in Build, which runs a template's builder, or in
 * Copy, which clones a tree node by node. Both open a staging section on the lifecycle, create the
 * tree without a parent, hand it to Place for its parameters, parent and pose, and then close the
 * section. A weak reference to the new root is checked along the way, because builders and hooks
 * can destroy it.
 */
#include "platform/engine/scene/Resources.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/CloneContext.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Lifecycle.h"
#include "platform/io/Log.h"

namespace delve::engine {
namespace {

std::string LastPart(std::string_view path) {
    // "Blocks/StoneCube_2x2" gives "StoneCube_2x2"; a path without a slash is returned whole, and
    // one ending in a slash gives an empty name.
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The path as it may appear in a log line: control characters replaced.
std::string Printable(std::string_view path) {
    std::string out;
    // At most the first 200 bytes are kept, so a huge path cannot flood the log.
    for (const char c : path.substr(0, 200)) {
        // The cast keeps bytes from 0x80 up, as in UTF-8 text, from counting as negative and being
        // replaced where char is signed.
        out.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c);
    }
    return out;
}

void CollectTree(const GameObject& root, std::vector<const GameObject*>& out) {
    // A parent goes in before its children, so the original root is the first entry.
    out.push_back(&root);
    for (int i = 0; i < root.childCount(); ++i) CollectTree(*root.GetChild(i), out);
}

}  // namespace

Resources::Resources(Engine& engine) : m_engine(engine) {}

Resources& Resources::Current() {
    return Engine::Current().Resources();
}

void Resources::RegisterTemplate(std::string path, Prefab::Builder builder) {
    // The name must be taken before path is moved into the map. Replacing a template makes a new
    // Prefab that is not equal to the one before; copies handed out earlier keep their old
    // builder.
    std::string name = LastPart(path);
    m_templates.insert_or_assign(std::move(path), Prefab(std::move(name), std::move(builder)));
}

Prefab Resources::GetTemplate(std::string_view path) const {
    const auto it = m_templates.find(path);
    return it == m_templates.end() ? Prefab() : it->second;
}

bool Resources::HasTemplate(std::string_view path) const {
    return m_templates.find(path) != m_templates.end();
}

void Resources::RegisterSprite(std::string path, Sprite sprite) {
    m_sprites.insert_or_assign(std::move(path), std::move(sprite));
}

const Sprite* Resources::FindSprite(std::string_view path) const {
    const auto it = m_sprites.find(path);
    // Points into the map: registering other paths leaves it valid, and registering the same path
    // again changes the sprite it points at.
    return it != m_sprites.end() ? &it->second : nullptr;
}

std::vector<std::string> Resources::TemplatePaths() const {
    std::vector<std::string> paths;
    paths.reserve(m_templates.size());
    for (const auto& [path, prefab] : m_templates) paths.push_back(path);
    return paths;
}

std::vector<std::string> Resources::SpritePaths() const {
    std::vector<std::string> paths;
    paths.reserve(m_sprites.size());
    for (const auto& [path, sprite] : m_sprites) paths.push_back(path);
    return paths;
}

void Resources::RegisterText(std::string path, std::string text) {
    m_texts.insert_or_assign(std::move(path), std::move(text));
}

void Resources::SetRoot(std::filesystem::path folder) {
    m_root = std::move(folder);
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\0') != std::string_view::npos) return false;
    if (path.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        const auto slash = path.find('/', start);
        const auto part =
            path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        // Whole parts are compared, so "a/../b" is refused while "a..b" passes.
        if (part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    // The check comes before both sources, so a text registered under a refused path cannot be
    // loaded either.
    if (!IsSafePath(path)) {
        io::Log::Warning("The resource path \"" + Printable(path) +
                         "\" was refused: it must be relative, without \"..\", backslashes or NUL");
        return std::nullopt;
    }
    // A registered text hides a file of the same path, even when the text is empty.
    if (const auto it = m_texts.find(path); it != m_texts.end()) return it->second;
    if (m_root.empty()) return std::nullopt;

    // The extension is appended to the string, not swapped in, so "v1.2" becomes "v1.2.txt".
    const std::filesystem::path file = m_root / (std::string(path) + ".txt");
    std::error_code error;
    // With the error code argument a failed lookup does not throw; a missing file or a folder
    // gives no result and no log line.
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    // Binary mode keeps the bytes as they are, without line ending translation.
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened has its fail bit set without the end bit and lands here; an
    // empty file that opened returns an empty text.
    if (!in.good() && !in.eof()) {
        io::Log::Warning("The resource \"" + Printable(path) + "\" could not be read");
        return std::nullopt;
    }
    return text;
}

GameObject* Resources::Instantiate(std::string_view path, GameObject* parent,
                                   const Parameters& parameters) {
    const auto it = m_templates.find(path);
    if (it == m_templates.end()) return nullptr;
    return Build(it->second, parent, parameters, nullptr);
}

GameObject* Resources::Instantiate(std::string_view path, const Vector3& position,
                                   const Quaternion& rotation, GameObject* parent,
                                   const Parameters& parameters) {
    const auto it = m_templates.find(path);
    if (it == m_templates.end()) return nullptr;
    // Lives on the stack for the length of the call; a null placement means that no world pose was
    // asked for.
    const Placement placement{position, rotation};
    return Build(it->second, parent, parameters, &placement);
}

GameObject* Resources::Instantiate(const Prefab& prefab, GameObject* parent,
                                   const Parameters& parameters) {
    return Build(prefab, parent, parameters, nullptr);
}

GameObject* Resources::Instantiate(const Prefab& prefab, const Vector3& position,
                                   const Quaternion& rotation, GameObject* parent,
                                   const Parameters& parameters) {
    const Placement placement{position, rotation};
    return Build(prefab, parent, parameters, &placement);
}

GameObject* Resources::Instantiate(const GameObject& original, GameObject* parent,
                                   const Parameters& parameters) {
    return Copy(original, parent, parameters, nullptr);
}

GameObject* Resources::Instantiate(const GameObject& original, const Vector3& position,
                                   const Quaternion& rotation, GameObject* parent,
                                   const Parameters& parameters) {
    const Placement placement{position, rotation};
    return Copy(original, parent, parameters, &placement);
}

void Resources::Place(GameObject& root, GameObject* parent, const Parameters& parameters,
                      const Placement* placement) {
    // Every instantiated root carries a dictionary, so a nested instance never reads the one of
    // the tree it was placed in.
    root.m_parameters = std::make_shared<const Parameters>(parameters);
    // The parent must be set before the world pose. Under an unrotated, unscaled parent at x = 10,
    // a placement at x = 12 then gives local x = 2; in the other order the kept local 12 would end
    // up at world x = 22.
    if (parent != nullptr) m_engine.lifecycle().SetParent(root, parent, false);
    if (placement != nullptr) {
        root.transform().SetPosition(placement->position);
        root.transform().SetRotation(placement->rotation);
    }
}

GameObject* Resources::Build(const Prefab& prefab, GameObject* parent, const Parameters& parameters,
                             const Placement* placement) {
    if (!prefab.valid()) return nullptr;
    Lifecycle& lifecycle = m_engine.lifecycle();
    // Each return below this line must first pass the mark to EndStaging.
    const std::size_t mark = lifecycle.BeginStaging();
    GameObject& root = lifecycle.CreateObject(prefab.name(), nullptr);
    // The builder may destroy root, which would leave the plain reference dangling, so guard is
    // tested before root is used again.
    const Ref<GameObject> guard(root);
    // Stored before the builder runs, so code called from it already finds the dictionary on root.
    root.m_parameters = std::make_shared<const Parameters>(parameters);
    bool failed = false;
    try {
        prefab.Build(root);
    } catch (const std::exception& e) {
        io::Log::Error("The template \"" + prefab.name() + "\" could not be built: " + e.what());
        failed = true;
    } catch (...) {
        io::Log::Error("The template \"" + prefab.name() + "\" could not be built");
        failed = true;
    }
    if (failed) {
        // The partial tree is destroyed while the staging section is still open.
        if (guard) lifecycle.DestroyNow(root);
        lifecycle.EndStaging(mark);
        return nullptr;
    }
    if (guard) Place(root, parent, parameters, placement);
    lifecycle.EndStaging(mark);
    // Read after staging has ended, so a root destroyed by then comes back as nullptr and not as a
    // dangling pointer.
    return guard.Get();
}

GameObject* Resources::Copy(const GameObject& original, GameObject* parent,
                            const Parameters& parameters, const Placement* placement) {
    std::vector<const GameObject*> tree;
    CollectTree(original, tree);
    // The whole tree is checked before anything is created, so a refusal leaves nothing to undo.
    for (const GameObject* o : tree) {
        for (const auto& c : o->m_components) {
            if (c->m_cloner == nullptr) {
                io::Log::Error("\"" + original.name() + "\" cannot be copied: a component of \"" +
                               o->name() + "\" cannot be copied");
                return nullptr;
            }
        }
    }

    Lifecycle& lifecycle = m_engine.lifecycle();
    const std::size_t mark = lifecycle.BeginStaging();
    GameObject* copy = nullptr;
    Ref<GameObject> guard;
    bool failed = false;
    {
        // Only while copying: references copied with the components are redirected into the copy.
        detail::CloneContext context;
        // Every cell is reserved before the first object is made, because a component may refer to
        // an object further down the tree. A root component that refers to a child gets the
        // child's reserved cell, which is filled once that child is created.
        for (const GameObject* o : tree) {
            context.Reserve(*o);
            for (const auto& c : o->m_components) context.Reserve(*c);
        }
        // A stack of source objects, each paired with the copied object it goes under; the root
        // has none.
        std::vector<std::pair<const GameObject*, GameObject*>> work{{&original, nullptr}};
        try {
            while (!work.empty()) {
                // Bound by value, since pop_back destroys the entry.
                const auto [from, underCopy] = work.back();
                work.pop_back();
                // Passing the reserved cell lets references to the source object, once redirected,
                // reach this new object.
                GameObject& to = lifecycle.CreateObject(from->m_name, underCopy,
                                                        context.Find(from->handle().get()));
                // The original is the first entry popped, so the first object made is the root of
                // the copy.
                if (copy == nullptr) {
                    copy = &to;
                    guard = Ref<GameObject>(to);
                }
                to.m_tag = from->m_tag;
                to.m_layer = from->m_layer;
                to.m_activeSelf = from->m_activeSelf;
                to.transform().SetLocalPosition(from->transform().localPosition());
                to.transform().SetLocalRotation(from->transform().localRotation());
                to.transform().SetLocalScale(from->transform().localScale());
                for (const auto& c : from->m_components) {
                    // The cloner runs while the context is active, so Refs copied inside the
                    // component are redirected.
                    lifecycle.AttachComponent(to, c->m_cloner(*c));
                }
                // Pushed last to first, so children are made in their order.
                for (int i = from->childCount() - 1; i >= 0; --i) {
                    // With children A and B, B is pushed first and A is popped first, so A and its
                    // whole subtree are made before B.
                    work.emplace_back(from->GetChild(i), &to);
                }
            }
        } catch (const std::exception& e) {
            io::Log::Error("\"" + original.name() + "\" could not be copied: " + e.what());
            failed = true;
        } catch (...) {
            io::Log::Error("\"" + original.name() + "\" could not be copied");
            failed = true;
        }
    }
    if (failed || !guard) {
        // If the failure came before the root existed, guard is empty and there is nothing to
        // destroy.
        if (guard) lifecycle.DestroyNow(*guard);
        lifecycle.EndStaging(mark);
        return nullptr;
    }
    // The copied root so far has only the original's local pose. For an original at local x = 2
    // under a plain parent at x = 10, the copy would stand at x = 2; this moves it to 12. Scale
    // stays the local one.
    if (parent == nullptr && placement == nullptr) {
        copy->transform().SetPosition(original.transform().position());
        copy->transform().SetRotation(original.transform().rotation());
    }
    Place(*copy, parent, parameters, placement);
    lifecycle.EndStaging(mark);
    return guard.Get();
}

}  // namespace delve::engine
