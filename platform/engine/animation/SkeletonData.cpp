/*
 * Reads a skeleton description from JSON text and answers name lookups on the result. Parse fills
 * a fresh object section by section, with bones, skins, the default mix and animations in turn,
 * and the first broken rule throws Invalid, which Parse turns into an error result. Load only
 * fetches the text and hands it on. The lookups scan their lists in order, and Parse uses two of
 * them itself to catch repeated names.
 */
#include "platform/engine/animation/SkeletonData.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene/Resources.h"
#include "platform/io/Json.h"

namespace delve::engine {
namespace {

using io::Json;

// Carries a message from any depth of the parsing to the one handler in Parse, which puts the
// skeleton's name in front.
struct Invalid {
    std::string message;
};

// The fallback stands in only for a missing key; a value of the wrong type is an error. The limit
// of 1e9 is checked on the double, before narrowing, so the float returned is finite too.
float Number(const Json& parent, std::string_view key, float fallback, const std::string& where) {
    const Json* v = parent.Find(key);
    if (v == nullptr) return fallback;
    if (!v->IsNumber() || !std::isfinite(v->NumberValue())) {
        throw Invalid{where + ": \"" + std::string(key) + "\" must be a finite number"};
    }
    const double d = v->NumberValue();
    if (std::fabs(d) > 1e9) throw Invalid{where + ": \"" + std::string(key) + "\" is too large"};
    return static_cast<float>(d);
}

std::string Name(const Json& parent, const std::string& where) {
    const Json* v = parent.Find("name");
    if (v == nullptr || !v->IsString() || v->Text().empty()) {
        throw Invalid{where + ": needs a non-empty \"name\""};
    }
    return v->Text();
}

}  // namespace

SkeletonDataResult SkeletonData::Parse(std::string_view json, std::string name) {
    const io::JsonParseResult parsed = io::ParseJson(json);
    if (!parsed.ok) return {nullptr, "skeleton \"" + name + "\": " + parsed.error};
    // Refused before anything is read, because a lookup by key could give only one of the two
    // values. Only the first repeated key is reported.
    if (!parsed.duplicates.empty()) {
        return {nullptr, "skeleton \"" + name + "\": the key \"" + parsed.duplicates.front().key +
                             "\" appears twice"};
    }
    const Json& root = parsed.value;
    auto data = std::make_shared<SkeletonData>();
    data->m_name = name;
    try {
        if (!root.IsObject()) throw Invalid{"the text is not a JSON object"};
        // Every section may be missing: an empty object parses to a skeleton without bones, skins
        // or animations and with a default mix of 0.
        if (const Json* bones = root.Find("bones")) {
            if (!bones->IsArray()) throw Invalid{"\"bones\" must be a list"};
            for (std::size_t i = 0; i < bones->Elements().size(); ++i) {
                const Json& b = bones->Elements()[i];
                const std::string where = "bone " + std::to_string(i);
                if (!b.IsObject()) throw Invalid{where + " is not an object"};
                SkeletonBoneData bone;
                bone.name = Name(b, where);
                // The bone itself is not in the list yet, so a hit here means an earlier bone has
                // the name.
                if (data->FindBone(bone.name) >= 0) {
                    throw Invalid{"the bone \"" + bone.name + "\" appears twice"};
                }
                if (const Json* p = b.Find("parent"); p != nullptr && !p->IsNull()) {
                    // The search sees only the bones already added, so a bone naming itself or a
                    // later one is refused. This rules out cycles and gives the parents-first
                    // order that Skeleton::UpdateWorld relies on. With "hip" listed first, a
                    // "knee" whose parent is "hip" gets parent 0; a missing or null parent leaves
                    // a root.
                    bone.parent = p->IsString() ? data->FindBone(p->Text()) : -1;
                    if (bone.parent < 0) {
                        throw Invalid{"the parent of bone \"" + bone.name +
                                      "\" must be a bone listed before it"};
                    }
                }
                bone.x = Number(b, "x", 0.0f, "bone \"" + bone.name + "\"");
                bone.y = Number(b, "y", 0.0f, "bone \"" + bone.name + "\"");
                data->m_bones.push_back(std::move(bone));
            }
        }
        if (const Json* skins = root.Find("skins")) {
            if (!skins->IsArray()) throw Invalid{"\"skins\" must be a list"};
            for (const Json& s : skins->Elements()) {
                if (!s.IsString() || s.Text().empty()) throw Invalid{"a skin needs a name"};
                if (data->HasSkin(s.Text())) {
                    throw Invalid{"the skin \"" + s.Text() + "\" appears twice"};
                }
                data->m_skins.push_back(s.Text());
            }
        }
        data->m_defaultMix = Number(root, "defaultMix", 0.0f, "the skeleton");
        if (data->m_defaultMix < 0.0f) throw Invalid{"\"defaultMix\" must not be negative"};
        if (const Json* animations = root.Find("animations")) {
            if (!animations->IsObject()) throw Invalid{"\"animations\" must be an object"};
            for (const io::JsonMember& m : animations->Members()) {
                const std::string where = "animation \"" + m.key + "\"";
                if (m.key.empty()) throw Invalid{"an animation needs a name"};
                if (!m.value.IsObject()) throw Invalid{where + " is not an object"};
                SkeletonAnimationData a;
                a.name = m.key;
                a.duration = Number(m.value, "duration", 0.0f, where);
                // A missing duration arrives here as the fallback 0 and is refused as well, so
                // each animation kept has a length above 0.
                if (!(a.duration > 0.0f)) throw Invalid{where + ": \"duration\" must be above 0"};
                if (const Json* events = m.value.Find("events")) {
                    if (!events->IsArray()) throw Invalid{where + ": \"events\" must be a list"};
                    for (const Json& e : events->Elements()) {
                        if (!e.IsObject()) throw Invalid{where + ": an event is not an object"};
                        SkeletonEventData ev;
                        ev.name = Name(e, where + ", an event");
                        ev.time = Number(e, "time", 0.0f, where + ", event \"" + ev.name + "\"");
                        // Both ends are allowed: with a duration of 2, events at 0 and at 2 pass
                        // and one at 2.1 fails.
                        if (ev.time < 0.0f || ev.time > a.duration) {
                            throw Invalid{where + ": event \"" + ev.name +
                                          "\" lies outside the animation"};
                        }
                        a.events.push_back(std::move(ev));
                    }
                    // Events may be listed in any order in the text. The stable sort keeps events
                    // of equal time in their listed order: times 0.5, 0.2, 0.5 become 0.2 followed
                    // by the two at 0.5 as they were written.
                    std::stable_sort(a.events.begin(), a.events.end(),
                                     [](const auto& x, const auto& y) { return x.time < y.time; });
                }
                data->m_animations.push_back(std::move(a));
            }
        }
    } catch (const Invalid& e) {
        // The half-filled object is dropped here, so a caller gets either a complete skeleton or
        // none.
        return {nullptr, "skeleton \"" + name + "\": " + e.message};
    }
    return {data, ""};
}

// The path doubles as the skeleton's name, so parse errors point to the asset.
SkeletonDataResult SkeletonData::Load(const Resources& resources, std::string_view path) {
    const std::optional<std::string> text = resources.LoadText(path);
    if (!text) return {nullptr, "skeleton \"" + std::string(path) + "\": no such text asset"};
    return Parse(*text, std::string(path));
}

// The result points into this object's own list, so whoever keeps it must keep the data alive too.
const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& a : m_animations) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

// The index is what children store as their parent, and it matches the position in Skeleton's bone
// list, which is copied in the same order.
int SkeletonData::FindBone(std::string_view name) const {
    for (std::size_t i = 0; i < m_bones.size(); ++i) {
        if (m_bones[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

bool SkeletonData::HasSkin(std::string_view name) const {
    return std::find(m_skins.begin(), m_skins.end(), name) != m_skins.end();
}

}  // namespace delve::engine
