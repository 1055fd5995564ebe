/*
 * Builds the objects of both editor scenes in code and fills the ARBindingManager registry with
 * the ones other classes need. BuildEditorWorld makes the registry first, because the camera,
 * world and interface builders below it all write into it; BuildEditorControls later adds the
 * installer, the controls and, for AR, the placement object. Buttons and sliders are therefore
 * made before the objects they drive, and their handlers look those up when pressed. The small
 * helpers at the top give every control the same anchoring, caption and click wiring.
 */
#include "scenes/editor/EditorScene.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/config/EnumNames.h"
#include "core/registries/ARBindingManager.h"
#include "world/editor/ARInstaller.h"
#include "core/ui/bound/UIPropertySetActive.h"
#include "core/ui/components/AndroidBackButton.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/Mesh.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/CanvasScaler.h"
#include "platform/ui/layout/RectTransform.h"
#include "scenes/audio/SoundBank.h"
#include "scenes/audio/SoundNames.h"
#include "scenes/editor/EditorBlockTemplates.h"
#include "scenes/ui/CanvasFit.h"
#include "scenes/ui/Captions.h"
#include "world/chunks/Playfield.h"
#include "world/editor/EditorSceneSwitch.h"
#include "world/editor/LevelEditorControls.h"
#include "world/editor/PlaceARWorld.h"
#include "world/editor/ResetAREditor.h"
#include "world/editor/UIChangeBlock.h"
#include "world/editor/UIPollCameraPermission.h"
#include "world/input/WorldLayers.h"

namespace delve::scenes {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The world's scale when the scene opens: a cell is 0.1 of it.
constexpr float kARWorldScale = 1.0f;
// With cells of 0.1 this makes a cell 0.3 units wide, and a block of size 4 spans 1.2.
constexpr float kSimpleWorldScale = 3.0f;
constexpr float kCameraPitch = 35.0f;
constexpr float kARCameraDistance = 3.5f;
// Twice the AR distance for a world three times as large, so the simple world looks about one and
// a half times as big on screen (3 / 7 against 1 / 3.5).
constexpr float kSimpleCameraDistance = 7.0f;

// The materials the editor offers, each shown once the player has broken one in the main game.
constexpr BlockType kMaterials[] = {BlockType::Grass, BlockType::Dirt, BlockType::Wood,
                                    BlockType::Stone, BlockType::Metal};
constexpr int kSizes[] = {1, 2, 4};

// The anchor serves as pivot too, so the position is the gap from that corner or edge of the
// parent. With anchor {1, 1} and position {-20, -190} the panel's right edge lies 20 units inside
// the parent and its top 190 below the parent's top, whatever its size.
ui::RectTransform& Panel(const char* name, GameObject& parent, Vector2 anchor, Vector2 position,
                         Vector2 size) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &parent);
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot(anchor);
    rt.SetAnchoredPosition(position);
    rt.SetSizeDelta(size);
    return rt;
}

// A text filling its parent that shows the text of `key` (with `args`).
ui::Text& Label(GameObject& parent, std::string key, int size = 36,
                std::vector<std::string> args = {}) {
    ui::RectTransform& rt = ui::RectTransform::Create("Label", &parent);
    rt.StretchToParent();
    auto& label = rt.gameObject().AddComponent<ui::Text>();
    label.SetFontSize(size);
    label.SetAlignment(ui::TextAnchor::MiddleCenter);
    // The text covers its whole parent, so it must let touches through to the button or slider
    // beneath.
    label.SetRaycastTarget(false);
    // An empty key leaves the text blank and tied to no caption; CountPanel relies on this for its
    // numbers.
    if (!key.empty()) ShowKey(label, std::move(key), std::move(args));
    return label;
}

// The click handler may be an empty function when the real one needs a component that can only be
// added once the button exists; BuildEditingUI does this and adds its listener afterwards.
ui::Button& Button(const char* name, GameObject& parent, const char* key, Vector2 anchor,
                   Vector2 position, std::function<void()> onClick, Vector2 size = {200, 100},
                   std::vector<std::string> args = {}) {
    ui::RectTransform& rt = Panel(name, parent, anchor, position, size);
    rt.gameObject().AddComponent<ui::Image>("UI/Buttons/Editor");
    Label(rt.gameObject(), key, 32, std::move(args));
    auto& button = rt.gameObject().AddComponent<ui::Button>();
    button.onClick.AddListener(std::move(onClick));
    return button;
}

// The position is taken from the middle of the parent's foot. Listeners are the caller's to add.
ui::Slider& Slider(const char* name, GameObject& parent, const char* caption, Vector2 position,
                   float min, float max, float value) {
    ui::RectTransform& rt = Panel(name, parent, {0.5f, 0}, position, {800, 80});
    rt.gameObject().AddComponent<ui::Image>("UI/Sliders/Back");
    ui::RectTransform& fill = ui::RectTransform::Create("Fill", &rt.gameObject());
    fill.StretchToParent();
    fill.gameObject().AddComponent<ui::Image>("UI/Sliders/Fill").SetRaycastTarget(false);
    Label(rt.gameObject(), caption, 34);
    auto& slider = rt.gameObject().AddComponent<ui::Slider>();
    slider.fillRect = fill;
    // The range is set before the value, so that the value is placed within its final limits. It
    // is set without notifying because it is only the starting state, not a move by the player.
    slider.SetMinValue(min);
    slider.SetMaxValue(max);
    slider.SetValueWithoutNotify(value);
    return slider;
}

// Returns the object it was given, so that it can be switched off and stored in the registry in
// one expression.
GameObject& Hidden(GameObject& object) {
    object.SetActive(false);
    return object;
}

// The camera on a pivot at the origin: the pivot's pitch tilts the view.
void BuildCamera(ARBindingManager& r, float distance) {
    GameObject& pivot = GameObject::Create("CameraPivot");
    pivot.transform().SetLocalEulerAngles(Vector3(kCameraPitch, 0, 0));
    GameObject& view = pivot.AddChild("EditorCamera");
    view.SetTag(engine::Camera::kMainCameraTag);
    view.AddComponent<engine::Camera>();
    // Set back along the pivot's own axis, the camera rises as the pivot tilts: at 35 degrees and
    // distance 7 it ends about 4.0 above the origin and 5.7 behind it, still looking at the
    // origin.
    view.transform().SetLocalPosition(Vector3(0, 0, -distance));
    // The registry gets the pivot, not the camera object; turning it swings the view around the
    // origin, while turning the camera itself would look away from the world.
    r.Camera = pivot;
}

// The floor stands for a chunk's: ten columns by sixteen rows of 0.1, its top at the world's
// height. Blocks go in the container beside it, in the world's units.
void BuildWorld(ARBindingManager& r, float scale) {
    GameObject& world = GameObject::Create("World");
    world.transform().SetLocalScale(Vector3(scale, scale, scale));
    GameObject& floor = world.AddChild("Floor");
    // Both limits are cells that belong to the floor, hence the + 1: ten columns give a width of
    // 1.0 and sixteen rows a depth of 1.6, before the world's scale.
    const float width = static_cast<float>(Playfield::kMaxX - Playfield::kMinX + 1) * kEditorCell;
    const float depth = static_cast<float>(Playfield::kMaxZ - Playfield::kMinZ + 1) * kEditorCell;
    // Cell x covers x to x + 1, so the floor ends at kMaxX + 1 and the middle lies between that
    // and kMinX. For limits of -5 and 4 the centre would be 0, not -0.05.
    const float centreX =
        static_cast<float>(Playfield::kMinX + Playfield::kMaxX + 1) * 0.5f * kEditorCell;
    const float centreZ =
        static_cast<float>(Playfield::kMinZ + Playfield::kMaxZ + 1) * 0.5f * kEditorCell;
    constexpr float kThickness = 0.02f;
    const Vector3 size(width, kThickness, depth);
    // Lowered by half the thickness, the slab reaches from -0.02 to 0, so blocks can stand at
    // height 0.
    const Vector3 centre(centreX, -kThickness / 2, centreZ);
    floor.SetLayer(engine::LayerMask::kDefaultLayer);
    floor.AddComponent<engine::BoxCollider>(size, centre);
    // Drawn as one tile per cell, in two shades, so that the cells show and every tile sorts
    // behind the blocks standing on it.
    const Vector3 tileSize(kEditorCell, kThickness, kEditorCell);
    // One mesh serves all the tiles. It is lowered inside the mesh, so the tile objects themselves
    // can stay at height 0 and their tops are level with the collider's.
    const std::shared_ptr<engine::Mesh> tile =
        engine::Mesh::CreateBox(tileSize, Vector3(0, -kThickness / 2, 0));
    const auto light =
        std::make_shared<engine::Material>("EditorFloor", engine::Color(0.34f, 0.36f, 0.33f));
    const auto dark =
        std::make_shared<engine::Material>("EditorFloorDark", engine::Color(0.28f, 0.3f, 0.27f));
    for (int x = Playfield::kMinX; x <= Playfield::kMaxX; ++x) {
        for (int z = Playfield::kMinZ; z <= Playfield::kMaxZ; ++z) {
            GameObject& cell = floor.AddChild("Tile");
            // Half a cell is added because x and z name the cell's lower corner while the tile is
            // centred on its object: cell 0 has its tile at 0.05.
            cell.transform().SetLocalPosition(
                Vector3((static_cast<float>(x) + 0.5f) * kEditorCell, 0,
                        (static_cast<float>(z) + 0.5f) * kEditorCell));
            cell.AddComponent<engine::MeshFilter>(tile);
            // Neighbours differ in x + z by one and so in shade. Comparing with 0 also holds for
            // negative cells, where an odd sum leaves -1, so the pattern runs on unbroken across
            // the origin.
            cell.AddComponent<engine::MeshRenderer>((x + z) % 2 == 0 ? light : dark);
        }
    }
    r.World = world;
    r.BlockContainer = world.AddChild("BlockContainer");
}

// A count and its caption at the top of the screen.
GameObject& CountPanel(const char* name, const char* textName, const char* captionKey,
                       engine::Ref<ui::Text>& text, GameObject& ui) {
    ui::RectTransform& panel = Panel(name, ui, {0.5f, 1}, {0, -30}, {600, 140});
    panel.gameObject().AddComponent<ui::Image>("UI/Editor/Panel");
    // The number's label is handed back through the reference, so that the registry can reach it
    // to write the count; only the caption below has a fixed text.
    text = &Label(Panel(textName, panel.gameObject(), {0.5f, 1}, {0, -5}, {600, 80}).gameObject(),
                  "", 60);
    Label(Panel("Caption", panel.gameObject(), {0.5f, 0}, {0, 5}, {600, 45}).gameObject(),
          captionKey, 28);
    return panel.gameObject();
}

// The two panels lie in exactly the same place, so only one may be shown at a time; the scene
// opens with the minimum.
void BuildCounts(ARBindingManager& r, GameObject& ui) {
    r.StateMinBlocks =
        CountPanel("StateMinBlocks", "BlockMinText", "Editor.BlocksToGo", r.BlockMinText, ui);
    r.StateMaxBlocks = &Hidden(
        CountPanel("StateMaxBlocks", "BlockMaxText", "Editor.BlocksLeft", r.BlockMaxText, ui));
}

// The material, size and edit controls, on the left and right edges.
void BuildEditingUI(GameObject& editor, EditorKind kind) {
    // Down the left edge under the counts, clear of the controls along the foot.
    float y = -190;
    // Buttons are 100 high and 120 apart, which leaves gaps of 20; the five tops run from -190
    // down to -670.
    for (BlockType type : kMaterials) {
        const std::string name = ToString(type);
        const std::string key = "Material." + name;
        // The handler is empty here because the component it has to call is added to this very
        // button on the next line.
        ui::Button& button = Button(name.c_str(), editor, key.c_str(), {0, 1}, {20, y}, [] {});
        auto& change = button.gameObject().AddComponent<UIChangeBlock>(type, 1);
        // The listener holds a Ref and checks it at each click, so a click does nothing once the
        // component is gone.
        engine::Ref<UIChangeBlock> ref(change);
        button.onClick.AddListener([ref] {
            if (UIChangeBlock* c = ref.Get()) c->OnChangeBlock();
        });
        // Shows or hides the button by a property named after the material, such as GrassAvailable
        // for Grass. The places are fixed, so a hidden material leaves a hole in the column.
        button.gameObject().AddComponent<UIPropertySetActive>("ARMaterialRunner",
                                                              name + "Available");
        y -= 120;
    }
    // Back to the top for the right column, whose tops are -190, -310 and -430.
    y = -190;
    for (int size : kSizes) {
        // All the sizes share one caption key; the number is passed in as its argument.
        const std::string name = "Size" + std::to_string(size);
        ui::Button& button = Button(name.c_str(), editor, "Editor.Size", {1, 1}, {-20, y}, [] {},
                                    {200, 100}, {std::to_string(size)});
        auto& change = button.gameObject().AddComponent<UIChangeBlock>(BlockType::Grass, size);
        engine::Ref<UIChangeBlock> ref(change);
        button.onClick.AddListener([ref] {
            if (UIChangeBlock* c = ref.Get()) c->OnChangeSize();
        });
        y -= 120;
    }
    {
        // Takes the place after the last size, at -550, because y has already been moved on by the
        // loop.
        ui::Button& button = Button("Remove", editor, "Editor.Remove", {1, 1}, {-20, y}, [] {});
        // Removing is chosen as size 0 and goes through the same call as the real sizes, so 0 must
        // stay out of kSizes.
        auto& change = button.gameObject().AddComponent<UIChangeBlock>(BlockType::Grass, 0);
        engine::Ref<UIChangeBlock> ref(change);
        button.onClick.AddListener([ref] {
            if (UIChangeBlock* c = ref.Get()) c->OnChangeSize();
        });
    }
    // LevelEditorControls is made later, in BuildEditorControls, so there is nothing to capture
    // yet; the instance is looked up at each press, and without one the press does nothing.
    Button("Undo", editor, "Editor.Undo", {0, 0}, {20, 20}, [] {
        if (LevelEditorControls* c = LevelEditorControls::Instance()) c->OnUndo();
    });
    // Undo covers 20 to 220 from the left, so 240 leaves a gap of 20.
    Button("Clear", editor, "Editor.Clear", {0, 0}, {240, 20}, [] {
        if (LevelEditorControls* c = LevelEditorControls::Instance()) c->OnClearBlocks();
    });
    // The caption names the editor the button leads to, not the one that is open.
    Button("SwitchEditor", editor,
           kind == EditorKind::AR ? "Editor.SwitchToSimple" : "Editor.SwitchToAR", {1, 0},
           {-260, 20}, &EditorSceneSwitch::SwitchEditor, {260, 100});
    // The back key leaves the editor as its button does.
    Button("Exit", editor, "Editor.Done", {1, 0}, {-20, 20}, &EditorSceneSwitch::LeaveEditor)
        .gameObject()
        .AddComponent<AndroidBackButton>();
}

// The placement phase of "AR": a wait, then the world with its two sliders and the start
// control; while editing, a control to place the world again and one to start over.
void BuildPlacementUI(ARBindingManager& r, GameObject& canvas, GameObject& editor) {
    // The waiting screen starts visible and IntroUI hidden, so the player sees the wait until the
    // placement moves on.
    ui::RectTransform& pre = ui::RectTransform::Create("PreIntroUI", &canvas);
    pre.StretchToParent();
    ui::RectTransform& wait = Panel("Wait", pre.gameObject(), {0.5f, 0.5f}, {0, 0}, {900, 140});
    wait.gameObject().AddComponent<ui::Image>("UI/Editor/Panel");
    Label(wait.gameObject(), "Editor.Preparing", 44);
    r.PreIntroUI = pre.gameObject();

    ui::RectTransform& intro = ui::RectTransform::Create("IntroUI", &canvas);
    intro.StretchToParent();
    // The starting value of 1 equals kARWorldScale, so the handle agrees with the world as built.
    // Change the two together.
    r.ScaleSlider =
        Slider("ScaleSlider", intro.gameObject(), "Editor.Scale", {0, 280}, 0.25f, 3.0f, 1.0f);
    r.RotationSlider =
        Slider("RotationSlider", intro.gameObject(), "Editor.Turn", {0, 170}, 0.0f, 1.0f, 0.0f);
    // The new value is ignored here because OnScale takes none. PlaceARWorld is only made in the
    // second half of the build, hence the check.
    r.ScaleSlider->onValueChanged.AddListener([](float) {
        if (PlaceARWorld* p = PlaceARWorld::Instance()) p->OnScale();
    });
    r.RotationSlider->onValueChanged.AddListener([](float) {
        if (PlaceARWorld* p = PlaceARWorld::Instance()) p->OnRotate();
    });
    // While the world is placed the back key leaves the editor too.
    Button("Leave", intro.gameObject(), "Editor.Leave", {0, 1}, {20, -30},
           &EditorSceneSwitch::LeaveEditor)
        .gameObject()
        .AddComponent<AndroidBackButton>();
    Button("Begin", intro.gameObject(), "Editor.Begin", {0.5f, 0}, {0, 40}, [] {
        if (PlaceARWorld* p = PlaceARWorld::Instance()) p->OnBegin();
    });
    // Hidden only after its sliders and buttons are complete; it is left to other code to show it.
    r.IntroUI = &Hidden(intro.gameObject());

    ui::RectTransform& selection = ui::RectTransform::Create("WorldSelection", &canvas);
    selection.StretchToParent();
    r.WorldSelection = selection.gameObject();

    // A child of the editing screen rather than the canvas, so it disappears with that screen
    // during placement. Two buttons of 220 at opposite ends of a width of 460 leave 20 between
    // them.
    ui::RectTransform& edit = Panel("WorldEdit", editor, {0.5f, 0}, {0, 20}, {460, 100});
    Button("Readjust", edit.gameObject(), "Editor.Readjust", {0, 0}, {0, 0}, [] {
        if (PlaceARWorld* p = PlaceARWorld::Instance()) p->OnReadjustWorldPlacement();
    }, {220, 100});
    Button("Restart", edit.gameObject(), "Editor.Restart", {1, 0}, {0, 0}, [] {
        // Found by name when pressed, as the object is made after this interface. The name must
        // match the one used in BuildEditorWorld, or the button does nothing.
        if (engine::GameObject* o = engine::Engine::Current().FindObject("ResetAREditor"))
            if (auto* reset = o->GetComponent<ResetAREditor>()) reset->OnResetGame();
    }, {220, 100});
    r.WorldEdit = edit.gameObject();

    // Under the counts at the top, clear of the placement's sliders at the foot.
    ui::RectTransform& camera = Panel("CameraPermission", canvas, {0.5f, 1}, {0, -190}, {900, 60});
    camera.gameObject().AddComponent<ui::Image>("UI/Editor/Panel");
    Label(camera.gameObject(), "Editor.NoCamera", 26);
    camera.gameObject().AddComponent<UIPollCameraPermission>();
}

}  // namespace

void BuildEditorWorld(engine::Scene&, EditorKind kind) {
    const bool ar = kind == EditorKind::AR;
    // The block templates come first, which also defines the world layers that later steps use.
    RegisterEditorBlockTemplates(engine::Resources::Current());
    SoundBank::Build();
    GameObject::Create("EventSystem").AddComponent<ui::EventSystem>();
    auto& r = GameObject::Create(ARBindingManager::kObjectName).AddComponent<ARBindingManager>();
    BuildCamera(r, ar ? kARCameraDistance : kSimpleCameraDistance);
    BuildWorld(r, ar ? kARWorldScale : kSimpleWorldScale);

    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<ui::Canvas>();
    canvas.AddComponent<ui::CanvasScaler>();
    // Laid out for 1920 x 1080 and fitted into any screen.
    canvas.AddComponent<CanvasFit>();
    ui::RectTransform& editor = ui::RectTransform::Create("EditorUI", &canvas);
    editor.StretchToParent();
    // Stored before the placement interface is built, but still visible; nothing here hides it for
    // the AR scene's opening.
    r.EditorUI = editor.gameObject();
    BuildCounts(r, editor.gameObject());
    BuildEditingUI(editor.gameObject(), kind);
    // The simple scene gets none of this, so the sliders, IntroUI, PreIntroUI, WorldSelection and
    // WorldEdit are not set here for it, and code shared by both scenes must allow for that.
    if (ar) {
        BuildPlacementUI(r, canvas, editor.gameObject());
        GameObject::Create("ResetAREditor").AddComponent<ResetAREditor>();
    }
    r.SceneTransition = &Hidden(ui::RectTransform::Create("SceneTransition", &canvas).gameObject());
    ui::RectTransform::Of(*r.SceneTransition).StretchToParent();
}

void BuildEditorControls(EditorKind kind) {
    const bool ar = kind == EditorKind::AR;
    // The scene's own installer, with its edit model; it wakes after the loader, which finds it
    // and makes no other.
    GameObject::Create(ARInstaller::kObjectName).AddComponent<ARInstaller>().RestrictedMode = ar;
    GameObject& object = GameObject::Create("LevelEditorControls");
    auto& controls = object.AddComponent<LevelEditorControls>();
    // Must come before the mask below, which is worked out from one of these layers.
    WorldLayers::Define();
    // Takes in the floor, which BuildWorld puts on the default layer, and the blocks, which their
    // templates put on kBlocks. Moving either to another layer means changing this mask as well.
    controls.layers = engine::LayerMask::MaskOf(engine::LayerMask::kDefaultLayer) |
                      engine::LayerMask::MaskOf(WorldLayers::kBlocks);
    controls.BlockAudioClip = std::string(sounds::kEditorBlockPlace);
    controls.DestroyAudioClip = std::string(sounds::kEditorBlockRemove);
    // The placement buttons and sliders reach this object through its Instance.
    if (ar) GameObject::Create("PlaceARWorld").AddComponent<PlaceARWorld>();
}

}  // namespace delve::scenes
