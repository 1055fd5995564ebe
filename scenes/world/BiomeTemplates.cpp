#include "scenes/world/BiomeTemplates.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/rendering/Mesh.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/Transform.h"
#include "platform/io/Json.h"
#include "platform/io/Log.h"
#include "scenes/audio/SoundNames.h"
#include "world/biomes/BiomeListManager.h"

namespace delve::scenes {

namespace {

constexpr float kFloorWidth = 14.0f;
constexpr float kStripDepth = 30.0f;
constexpr int kMaxVariants = 8;

struct Look {
    engine::Color ground;
    engine::Color wall;
    float wallHeight = 3.0f;
};

bool ReadColor(const io::Json* value, engine::Color& out) {
    if (value == nullptr || !value->IsArray() || value->Size() != 3) return false;
    float c[3];
    for (std::size_t i = 0; i < 3; ++i) {
        const io::Json& part = value->Elements()[i];
        if (!part.IsNumber() || !(part.NumberValue() >= 0.0 && part.NumberValue() <= 1.0))
            return false;
        c[i] = static_cast<float>(part.NumberValue());
    }
    out = engine::Color(c[0], c[1], c[2]);
    return true;
}

bool ReadCount(const io::Json& entry, const char* key, int& out) {
    const io::Json* value = entry.Find(key);
    if (value == nullptr || !value->HasInteger() || value->IntegerValue() < 0 ||
        value->IntegerValue() > kMaxVariants)
        return false;
    out = static_cast<int>(value->IntegerValue());
    return true;
}

std::shared_ptr<engine::Mesh> Box(const engine::Vector3& size, const engine::Vector3& centre,
                                  const engine::Color& color) {
    auto mesh = engine::Mesh::CreateBox(size, centre);
    mesh->SetColors(
        std::vector<engine::Color>(static_cast<std::size_t>(mesh->vertexCount()), color));
    return mesh;
}

void RegisterStrip(engine::Resources& resources, const std::string& path, const Look& look) {
    auto floor = Box({kFloorWidth, 0.5f, kStripDepth}, {0.0f, -0.25f, kStripDepth * 0.5f - 15.0f},
                     look.ground);
    const float h = look.wallHeight;
    auto left =
        Box({1.0f, h, kStripDepth}, {-kFloorWidth * 0.5f - 0.5f, h * 0.5f, 0.0f}, look.wall);
    auto right =
        Box({1.0f, h, kStripDepth}, {kFloorWidth * 0.5f + 0.5f, h * 0.5f, 0.0f}, look.wall);
    resources.RegisterTemplate(path, [floor, left, right](engine::GameObject& root) {
        const std::pair<const char*, std::shared_ptr<engine::Mesh>> pieces[] = {
            {"Floor", floor}, {"LeftWall", left}, {"RightWall", right}};
        for (const auto& [name, mesh] : pieces) {
            engine::GameObject& child = root.AddChild(name);
            child.AddComponent<engine::MeshFilter>(mesh);
            child.AddComponent<engine::MeshRenderer>();
        }
    });
}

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
    struct Pending {
        std::string path;
        Look look;
    };
    std::vector<Pending> strips;
    for (std::size_t b = 0; b < biomes->Elements().size(); ++b) {
        const io::Json& entry = biomes->Elements()[b];
        const std::string where = "biome " + std::to_string(b) + ": ";
        const io::Json* name = entry.Find("Name");
        Look look;
        int starts = 0;
        int inserts = 0;
        int tournaments = 0;
        if (name == nullptr || !name->IsString() || name->Text().empty() ||
            !engine::Resources::IsSafePath("Biomes/" + name->Text()) ||
            name->Text().find('/') != std::string::npos)
            return Fail(where + "needs a plain \"Name\"");
        if (!ReadColor(entry.Find("Ground"), look.ground) ||
            !ReadColor(entry.Find("Wall"), look.wall))
            return Fail(where + "\"Ground\" and \"Wall\" must be three numbers from 0 to 1");
        if (!ReadCount(entry, "Start", starts) || !ReadCount(entry, "Insert", inserts) ||
            !ReadCount(entry, "Tournament", tournaments) || starts == 0 || inserts == 0)
            return Fail(where +
                        "needs 1 to 8 \"Start\" and \"Insert\" strips, 0 to 8 \"Tournament\"");
        BiomeVariations v;
        const std::string base = "Biomes/" + name->Text() + "/";
        const auto add = [&](const char* kind, int count, std::vector<std::string>& into) {
            for (int k = 0; k < count; ++k) {
                Look variant = look;
                variant.wallHeight = 2.0f + static_cast<float>(k);
                into.push_back(base + kind + std::to_string(k));
                strips.push_back({into.back(), variant});
            }
        };
        add("Start", starts, v.StartBiomes);
        add("Insert", inserts, v.InsertBiomes);
        add("Tournament", tournaments, v.TournamentBiomes);
        if (v.TournamentBiomes.empty()) v.TournamentBiomes.emplace_back();  // none
        v.BiomeAudio = std::string(sounds::BiomeMusic(static_cast<int>(b)));
        variations.push_back(std::move(v));
    }

    RegisterStrip(resources, "Biomes/Basecamp", camp);
    for (const Pending& strip : strips) RegisterStrip(resources, strip.path, strip.look);
    list.Basecamp = "Biomes/Basecamp";
    list.BasecampAudio = std::string(sounds::kMusicBasecamp);
    list.Biomes = std::move(variations);
    return true;
}

}  // namespace delve::scenes
