#pragma once
// The touch editing of both editor scenes: one finger turns the small world (and in
// "LevelEditor" tilts the camera), two fingers scale it, and a tap places a block of the chosen
// material and size on the grid, or removes the tapped block when the size is 0. It counts the
// blocks against a custom level's limits (30 to 500), keeps the undo history of the scene's edit
// model and clears the level on request.
//
// The restricted model keeps whole-level snapshots (each also written to the custom level file
// before the change) and lets unsupported blocks fall; the unrestricted model records steps and
// only hides removed blocks. Hidden blocks are not part of the level: they are neither counted
// nor written.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "economy/common/SceneSubscriptions.h"
#include "platform/engine/input/Touch.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/routines/Routine.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"
#include "platform/io/Json.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"
#include "state/enums/BlockType.h"

namespace delve {

// One edit of the unrestricted model: the block placed (Activate) or hidden (not Activate).
struct EditStep {
    EditStep(engine::GameObject* block, bool activate) : Block(block), Activate(activate) {}

    engine::Ref<engine::GameObject> Block;
    bool Activate = false;

    friend bool operator==(const EditStep& a, const EditStep& b) {
        return a.Block.Get() == b.Block.Get() && a.Activate == b.Activate;
    }
};

class LevelEditorControls : public engine::Behaviour {
public:
    static constexpr int kMinBlocks = 30;
    static constexpr int kMaxBlocks = 500;

    LevelEditorControls() = default;
    LevelEditorControls(const LevelEditorControls& other);

    [[nodiscard]] static LevelEditorControls* Instance() { return s_instance.Get(); }

    void ChangeBlockType(BlockType type) { m_templateType = type; }
    void ChangeBlockSize(int size) { m_templateSize = size; }
    [[nodiscard]] BlockType TemplateType() const { return m_templateType; }
    [[nodiscard]] int TemplateSize() const { return m_templateSize; }

    void OnUndo();
    void OnClearBlocks();
    // The level as the scene starts, as the first snapshot of the restricted model.
    void SetFirstRestrStep();
    // Places a block of the chosen kind centred at p (h: half a cell in scene units).
    void CheckAndSpawn(const engine::Vector3& p, float h);
    // BlocksPlaced = the blocks shown in the container, published even when unchanged.
    void CountBlocks();
    // A block left the level without an edit (it fell off the world).
    void OnBlockLost();

    [[nodiscard]] bool IsDeletingBlocks() const { return m_deletingBlocks; }

    // The layers the tap ray hits (the floor and the blocks).
    int layers = ~0;
    std::string BlockAudioClip;
    std::string DestroyAudioClip;

    rx::ReactiveProperty<std::int32_t> BlocksPlaced{0};
    rx::ReadOnlyReactiveProperty<bool> MaxBlocksReached;

    std::vector<EditStep> Steps;
    std::vector<io::Json> RestrSteps;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    [[nodiscard]] static bool Restricted();
    void ShowCounts(std::int32_t placed) const;
    void HandleTouches();
    void Turn(const engine::Touch& touch);
    void Pinch(const engine::Touch& a, const engine::Touch& b);
    void Tap();
    void Remove(engine::GameObject& block);
    void Place(const engine::Vector3& hitPoint, const engine::Vector3& hitNormal,
               engine::GameObject& hitObject, bool onFloor);
    engine::Routine ClearRoutine();

    BlockType m_templateType = BlockType::Grass;
    int m_templateSize = 1;
    std::map<int, engine::Touch> m_touchesByFingerId;
    bool m_zooming = false;
    bool m_rotating = false;
    float m_rotateDistanceX = 0.0f;
    float m_rotateDistanceY = 0.0f;
    bool m_deletingBlocks = false;
    SceneSubscriptions m_subscriptions;

    inline static engine::Ref<LevelEditorControls> s_instance;
};

}  // namespace delve
