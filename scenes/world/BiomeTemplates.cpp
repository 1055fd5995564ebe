/*
 * Turns the JSON of biome looks into templates for the corridor's strips, their scenery and the
 * intro banners. RegisterBiomeTemplates reads the whole text into local lists first and leaves
 * through Fail at the first fault; only when every biome has read are templates registered and the
 * list filled, so a bad text changes neither. The box meshes are made once at registration and
 * shared by all objects built from a template, while objects and components are made anew on each
 * build.
 */
#include "scenes/world/BiomeTemplates.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/ui/components/DisableAfter.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/rendering/Mesh.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/Transform.h"
#include "platform/io/Json.h"
#include "platform/io/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "scenes/audio/SoundNames.h"
#include "world/biomes/BiomeListManager.h"
#include "world/effects/HighDetailSetActive.h"
#include "world/feedback/LookAtRelative.h"
#include "world/feedback/SpringConstraint.h"
#include "world/feedback/TreeSwinger.h"
#include "world/feedback/VegetationController.h"
#include "world/input/WorldLayers.h"

namespace delve::scenes {

namespace {

constexpr float kFloorWidth = 14.0f;
constexpr float kStripDepth = 30.0f;
// The message for bad counts in RegisterBiomeTemplates spells this limit out as 8, so the two must
// change together.
constexpr int kMaxVariants = 8;
// The free band between the blocks (10 cells wide) and the walls, and what stands in it.
constexpr float kBandMiddle = 6.1f;
constexpr float kTreeHeight = 2.4f;
// Depths are z positions local to the strip, whose floor and walls run from -15 to 15, so trees
// and plants must stay within that range. A tree is 0.7 wide and spans 5.75 to 6.45 across,
// between the blocks' edge at 5 and the wall's inner face at 7.
constexpr float kTreeDepths[] = {-11.0f, 4.0f};
constexpr float kPlantDepths[] = {-4.0f, 10.0f};
constexpr float kIntroSeconds = 2.5f;

// The base camp keeps the default wall height; each biome variant sets its own.
struct Look {
    engine::Color ground;
    engine::Color wall;
    float wallHeight = 3.0f;
};

// Takes null, so the result of Find can be passed straight in. The colour is written only after
// all three parts have passed; on failure out keeps its value.
bool ReadColor(const io::Json* value, engine::Color& out) {
    if (value == nullptr || !value->IsArray() || value->Size() != 3) return false;
    float c[3];
    for (std::size_t i = 0; i < 3; ++i) {
        const io::Json& part = value->Elements()[i];
        // The range test is written as a negation so that a NaN, for which both comparisons are
        // false, is refused too.
        if (!part.IsNumber() || !(part.NumberValue() >= 0.0 && part.NumberValue() <= 1.0))
            return false;
        c[i] = static_cast<float>(part.NumberValue());
    }
    out = engine::Color(c[0], c[1], c[2]);
    return true;
}

// The key must be present: a biome without tournament strips has to say 0 rather than leave the
// count out. The range is checked before the value is narrowed to int.
bool ReadCount(const io::Json& entry, const char* key, int& out) {
    const io::Json* value = entry.Find(key);
    if (value == nullptr || !value->HasInteger() || value->IntegerValue() < 0 ||
        value->IntegerValue() > kMaxVariants)
        return false;
    out = static_cast<int>(value->IntegerValue());
    return true;
}

// The colour is stored on every vertex because the renderers of the strips and their scenery are
// added without a material of their own.
std::shared_ptr<engine::Mesh> Box(const engine::Vector3& size, const engine::Vector3& centre,
                                  const engine::Color& color) {
    auto mesh = engine::Mesh::CreateBox(size, centre);
    mesh->SetColors(
        std::vector<engine::Color>(static_cast<std::size_t>(mesh->vertexCount()), color));
    return mesh;
}

// The scenery that moves: swinging trees and wobbling plants along the free band beside the
// blocks, and lanterns hung on springs at the walls' tops. Shown at high detail only.
struct Scenery {
    std::shared_ptr<engine::Mesh> tree;
    std::shared_ptr<engine::Mesh> plant;
    std::shared_ptr<engine::Mesh> lantern;
};

// The leaves are derived from the ground colour: a ground of 0.5, 0.5, 0.5 gives 0.3, 0.55, 0.25.
// The tree and the plant have their origin at the foot, so they stand on the floor at y 0; the
// lantern has its origin at the top, so it hangs down from the point where it is placed.
Scenery MakeScenery(const Look& look) {
    const engine::Color leaves(look.ground.r * 0.6f, std::min(1.0f, look.ground.g * 0.9f + 0.1f),
                               look.ground.b * 0.5f);
    return {Box({0.7f, kTreeHeight, 0.7f}, {0.0f, kTreeHeight * 0.5f, 0.0f}, leaves),
            Box({0.6f, 0.5f, 0.6f}, {0.0f, 0.25f, 0.0f}, leaves),
            Box({0.4f, 0.6f, 0.4f}, {0.0f, -0.3f, 0.0f}, engine::Color(0.95f, 0.8f, 0.35f))};
}

// All scenery goes under one "Details" child, so the one HighDetailSetActive there covers it and
// the floor and walls stay outside its reach.
void AddScenery(engine::GameObject& root, const Scenery& scenery, float wallHeight) {
    engine::GameObject& details = root.AddChild("Details");
    details.AddComponent<HighDetailSetActive>();
    const auto place = [&details](const char* name, const std::shared_ptr<engine::Mesh>& mesh,
                                  const engine::Vector3& at) -> engine::GameObject& {
        engine::GameObject& object = details.AddChild(name);
        object.transform().SetLocalPosition(at);
        object.AddComponent<engine::MeshFilter>(mesh);
        object.AddComponent<engine::MeshRenderer>();
        return object;
    };
    for (const float side : {-1.0f, 1.0f}) {
        for (const float z : kTreeDepths)
            place("Tree", scenery.tree, {side * kBandMiddle, 0.0f, z})
                .AddComponent<TreeSwinger>(1.0f, kTreeHeight);
        for (const float z : kPlantDepths) {
            engine::GameObject& plant =
                place("Plant", scenery.plant, {side * kBandMiddle, 0.0f, z});
            plant.SetLayer(WorldLayers::kSwipeable);
            // The collider repeats the size and centre of the plant's box in MakeScenery; change
            // both together, or swipes will not match what is drawn.
            plant.AddComponent<engine::BoxCollider>(engine::Vector3(0.6f, 0.5f, 0.6f),
                                                    engine::Vector3(0.0f, 0.25f, 0.0f));
            plant.AddComponent<VegetationController>();
        }
        // A lantern hangs on a spring point at the wall's top and tilts as the point swings.
        engine::GameObject& point = details.AddChild("Spring");
        // At 7 - 0.3 = 6.7 from the middle, the lantern, 0.4 wide, ends at 6.9, just inside the
        // wall's face at 7. The lantern below is placed at the same position as its spring point.
        point.transform().SetLocalPosition({side * (kFloorWidth * 0.5f - 0.3f), wallHeight, 0.0f});
        // The spring must exist before the lantern, which is given its address. Both hang under
        // the same "Details" object.
        auto& spring = point.AddComponent<SpringConstraint>(1.0f);
        place("Lantern", scenery.lantern, {side * (kFloorWidth * 0.5f - 0.3f), wallHeight, 0.0f})
            .AddComponent<LookAtRelative>(&spring);
    }
}

void RegisterStrip(engine::Resources& resources, const std::string& path, const Look& look) {
    // The floor is 0.5 thick and centred at -0.25, so its top lies at y 0, where the walls and
    // scenery start. Its z centre comes to 30 * 0.5 - 15 = 0, level with the walls; the 15 has to
    // follow kStripDepth if that changes.
    auto floor = Box({kFloorWidth, 0.5f, kStripDepth}, {0.0f, -0.25f, kStripDepth * 0.5f - 15.0f},
                     look.ground);
    const float h = look.wallHeight;
    auto left =
        Box({1.0f, h, kStripDepth}, {-kFloorWidth * 0.5f - 0.5f, h * 0.5f, 0.0f}, look.wall);
    auto right =
        Box({1.0f, h, kStripDepth}, {kFloorWidth * 0.5f + 0.5f, h * 0.5f, 0.0f}, look.wall);
    const Scenery scenery = MakeScenery(look);
    // Captured by value, because the builder runs after this function has returned; the shared
    // pointers keep the meshes alive for as long as the template holds the builder.
    resources.RegisterTemplate(path, [floor, left, right, scenery, h](engine::GameObject& root) {
        const std::pair<const char*, std::shared_ptr<engine::Mesh>> pieces[] = {
            {"Floor", floor}, {"LeftWall", left}, {"RightWall", right}};
        for (const auto& [name, mesh] : pieces) {
            engine::GameObject& child = root.AddChild(name);
            child.AddComponent<engine::MeshFilter>(mesh);
            child.AddComponent<engine::MeshRenderer>();
        }
        AddScenery(root, scenery, h);
    });
}

// A banner across the upper middle of the screen that hides itself after a while.
void RegisterIntro(engine::Resources& resources, const std::string& path, const std::string& title) {
    resources.RegisterTemplate(path, [title](engine::GameObject& root) {
        ui::RectTransform& rt = ui::RectTransform::Of(root);
        rt.SetAnchors({0.5f, 0.7f}, {0.5f, 0.7f});
        rt.SetSizeDelta({900, 140});
        auto& back = root.AddComponent<ui::Image>("UI/Biomes/Intro");
        back.SetColor(engine::Color(0.07f, 0.08f, 0.12f, 0.8f));
        // Neither the banner nor its title is a raycast target, so input over the banner is not
        // caught by it.
        back.SetRaycastTarget(false);
        ui::RectTransform& label = ui::RectTransform::Create("Title", &root);
        label.StretchToParent();
        auto& text = label.gameObject().AddComponent<ui::Text>(title);
        text.SetFontSize(64);
        text.SetRaycastTarget(false);
        root.AddComponent<DisableAfter>(kIntroSeconds);
    });
}

// The result is false in every case, which lets a caller log the reason and leave in one return
// statement.
bool Fail(const std::string& what) {
    io::Log::Warning("Biome looks \"" + std::string(kBiomeLooksPath) + "\": " + what);
    return false;
}

}  // namespace

bool RegisterBiomeTemplates(engine::Resources& resources, std::string_view looks,
                            BiomeListManager& list) {
    const io::JsonParseResult parsed = io::ParseJson(looks);
    if (!parsed.ok) return Fail("not JSON: " + parsed.error);
    const io::Json* basecamp = parsed.value.Find("Basecamp");
    const io::Json* biomes = parsed.value.Find("Biomes");
    if (basecamp == nullptr || biomes == nullptr || !biomes->IsArray() || biomes->Size() == 0)
        return Fail("needs \"Basecamp\" and a non-empty \"Biomes\" array");
    Look camp;
    if (!ReadColor(basecamp->Find("Ground"), camp.ground) ||
        !ReadColor(basecamp->Find("Wall"), camp.wall))
        return Fail("the base camp needs \"Ground\" and \"Wall\" colours");

    std::vector<BiomeVariations> variations;
    // Strips wait here, each with its path and look, until the whole text has been read.
    struct Pending {
        std::string path;
        Look look;
    };
    std::vector<Pending> strips;
    // The banner shown when the map closes at a new biome: the biome's name.
    std::vector<std::pair<std::string, std::string>> intros;
    for (std::size_t b = 0; b < biomes->Elements().size(); ++b) {
        const io::Json& entry = biomes->Elements()[b];
        const std::string where = "biome " + std::to_string(b) + ": ";
        const io::Json* name = entry.Find("Name");
        Look look;
        int starts = 0;
        int inserts = 0;
        int tournaments = 0;
        // The name becomes one segment of the template paths. A name such as "A/B" is refused by
        // the search for a slash, since it would add a level to the path.
        if (name == nullptr || !name->IsString() || name->Text().empty() ||
            !engine::Resources::IsSafePath("Biomes/" + name->Text()) ||
            name->Text().find('/') != std::string::npos)
            return Fail(where + "needs a plain \"Name\"");
        if (!ReadColor(entry.Find("Ground"), look.ground) ||
            !ReadColor(entry.Find("Wall"), look.wall))
            return Fail(where + "\"Ground\" and \"Wall\" must be three numbers from 0 to 1");
        // ReadCount accepts 0, which only "Tournament" may be, so the other two are tested for it
        // here.
        if (!ReadCount(entry, "Start", starts) || !ReadCount(entry, "Insert", inserts) ||
            !ReadCount(entry, "Tournament", tournaments) || starts == 0 || inserts == 0)
            return Fail(where +
                        "needs 1 to 8 \"Start\" and \"Insert\" strips, 0 to 8 \"Tournament\"");
        BiomeVariations v;
        const std::string base = "Biomes/" + name->Text() + "/";
        const auto add = [&](const char* kind, int count, std::vector<std::string>& into) {
            for (int k = 0; k < count; ++k) {
                Look variant = look;
                // Walls rise by 1 with each variant: three "Start" strips get heights 2, 3 and 4,
                // and an eighth would get 9. The numbering begins again for each kind, so Start0
                // and Insert0 are equally high.
                variant.wallHeight = 2.0f + static_cast<float>(k);
                into.push_back(base + kind + std::to_string(k));
                // Uses the path just stored, so the list and the registered template cannot differ
                // in name.
                strips.push_back({into.back(), variant});
            }
        };
        add("Start", starts, v.StartBiomes);
        add("Insert", inserts, v.InsertBiomes);
        add("Tournament", tournaments, v.TournamentBiomes);
        // The list thus has at least one entry, and an empty path stands for having no tournament
        // strip.
        if (v.TournamentBiomes.empty()) v.TournamentBiomes.emplace_back();  // none
        v.Intro = base + "Intro";
        intros.push_back({v.Intro, name->Text()});
        // The music is chosen by the biome's position in the array, not by its name, so reordering
        // the file's entries changes which index each biome asks for.
        v.BiomeAudio = std::string(sounds::BiomeMusic(static_cast<int>(b)));
        variations.push_back(std::move(v));
    }

    RegisterStrip(resources, "Biomes/Basecamp", camp);
    for (const Pending& strip : strips) RegisterStrip(resources, strip.path, strip.look);
    for (const auto& [path, title] : intros) RegisterIntro(resources, path, title);
    list.Basecamp = "Biomes/Basecamp";
    list.BasecampAudio = std::string(sounds::kMusicBasecamp);
    list.Biomes = std::move(variations);
    return true;
}

}  // namespace delve::scenes
