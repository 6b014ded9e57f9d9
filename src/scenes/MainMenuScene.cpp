// The home screen: the background, the eight characters in their saved looks, the decorations, the jukebox on its
// stage, the two activities, the quit and parent-section buttons, and the character selection popup. Every
// place, size, animation name and decoration record comes from LAYOUT_FILE; a wrong or missing value logs one
// line naming the file and the field and the built-in value below is used.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "character/CastCatalogues.h"
#include "character/CharacterSkeleton.h"
#include "character/CharacterTemplates.h"
#include "core/Constants.h"
#include "core/EnumNames.h"
#include "core/ScenePreloads.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/Json.h"
#include "engine/io/LayoutFile.h"
#include "engine/io/TextureCache.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/RigFile.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/Button.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/CharacterSelectionPopup.h"
#include "home/CharacterUIComponent.h"
#include "home/DecorItemData.h"
#include "home/HomeArt.h"
#include "home/HomeScreenDecorItem.h"
#include "home/HomeScreenMenuItem.h"
#include "home/IdleBounce.h"
#include "home/JukeBox.h"
#include "home/LeaveGameQuestion.h"
#include "home/MainMenuHUDManager.h"
#include "home/QuitDoor.h"
#include "input/InputManager.h"
#include "scenes/GameScenes.h"
#include "scenes/PreloadNamedArt.h"
#include "studio/PanelAnimator.h"
#include "studio/PanelAnimatorSetup.h"
#include "studio/StudioWidgets.h"
#include "uikit/FitStageToScreen.h"
#include "uikit/UiKit.h"

namespace Mooncap::Scenes {

namespace {

using Engine::GameObject;
using Engine::LayoutFile;
using Engine::Vector2;
using Engine::Vector3;
namespace Home = Mooncap::Home;

// Read by the build, the preload and the keep functions alike, so the art decoded ahead and the
// art kept follow the same file as the scene itself.
constexpr const char* LAYOUT_FILE = "data/scenes/main_menu.json";
constexpr const char* WORLD_LAYER = "Default";
// World objects share one sorting layer, so the order number alone decides what covers what. The
// built-in orders are 4 for menu items, 5 for decorations, 8 for the jukebox, 20 and up for
// characters and 40 for the jukebox's particles; the background has to stay below them.
constexpr int BACKGROUND_ORDER = -100;
constexpr int HUD_CANVAS_ORDER = 10;
constexpr int POPUP_CANVAS_ORDER = 50; // above the home screen, below the studio's panels

// Reads an enum by its name. The fallback's own name serves as the default text, so a missing key
// normally converts straight back to the fallback; a name the enum does not know logs the file,
// place and key and gives the fallback too.
template <typename E> E EnumField(const LayoutFile& layout, const char* key, E fallback) {
    const std::string name = layout.Text(key, std::string(ToString(fallback)));
    if (auto value = Helper::EnumFromName<E>(name)) return *value;
    Engine::Log::Warning("Layout " + layout.FileName() + ": " + (layout.Place().empty() ? "" : layout.Place() + ".") +
                         key + ": no such name '" + name + "'; using " + std::string(ToString(fallback)));
    return fallback;
}

// Values an entry may leave out (its kind's built-in value is then used without a log line).
float OptionalNumber(const LayoutFile& layout, const char* key, float fallback) {
    // Has is asked first because the plain readers log a missing key. A key that is present still
    // goes through the reader, so a wrong value in it is reported as usual.
    return layout.Has(key) ? layout.Number(key, fallback) : fallback;
}
int OptionalInteger(const LayoutFile& layout, const char* key, int fallback) {
    return layout.Has(key) ? layout.Integer(key, fallback) : fallback;
}
Vector2 OptionalPoint(const LayoutFile& layout, const char* key, Vector2 fallback) {
    return layout.Has(key) ? layout.Point(key, fallback) : fallback;
}

// A touch area on the object (local units before its scale), on the layer the drag-and-tap input searches.
void AddTouchArea(GameObject* object, const LayoutFile& layout, Vector2 size, Vector2 offset, const char* layer) {
    // TouchSize is read as an expected field and TouchOffset as an optional one. The box is in
    // local units, so the scale set by Place enlarges or shrinks the touch area along with the
    // object.
    object->SetLayer(layer);
    auto* box = object->AddComponent<Engine::BoxCollider2D>();
    box->SetSize(layout.Point("TouchSize", size));
    box->SetOffset(OptionalPoint(layout, "TouchOffset", offset));
}

// Position is expected in the entry, Scale may be left out. One number scales both x and y, so the
// object keeps its proportions, and z stays 0 because depth comes from the sorting order.
void Place(GameObject* object, const LayoutFile& layout, Vector2 position, float scale) {
    const Vector2 at = layout.Point("Position", position);
    object->transform().SetLocalPosition({at.x, at.y, 0});
    const float s = OptionalNumber(layout, "Scale", scale);
    object->transform().SetLocalScale({s, s, 1});
}

// A rig of the home screen (decoration or jukebox) from its file under the asset folder, playing `animation`.
Engine::Skeleton::SkeletonAnimation* MakeRig(GameObject* object, const LayoutFile& layout, const std::string& rig,
                                             const std::string& animation, int order) {
    auto* skeleton = object->AddComponent<Engine::Skeleton::SkeletonAnimation>();
    skeleton->SetSortingLayerName(WORLD_LAYER);
    skeleton->SetOrderInLayer(OptionalInteger(layout, "Order", order));
    const std::string path = layout.Text("Rig", rig);
    // On failure the component is still returned, so callers get a usable pointer but GetSkeleton
    // may have nothing behind it. The layer and order are set before this point and hold either
    // way.
    if (!skeleton->SetSkeletonData(Character::CharacterTemplates::LoadRig(Engine::AssetFolder::Path(), path))) {
        Engine::Log::Warning("Layout " + layout.FileName() + ": " + layout.Place() + ".Rig: the rig " + path +
                             " could not be loaded; the object stays empty");
        return skeleton;
    }
    // The name is looked up in the rig's data before it is played, so a layout naming an animation
    // the rig lacks starts nothing. The last argument makes the animation loop.
    if (!animation.empty() && skeleton->GetSkeleton()->Data().FindAnimation(animation))
        skeleton->GetAnimationState()->SetAnimation(0, animation, true);
    return skeleton;
}

// Turns each Decor record into one object: placed, given its rig and touch area, and last its
// behaviour component, which takes over the filled data.
void BuildDecorations(const LayoutFile& layout) {
    for (const LayoutFile& entry : layout.List("Decor")) {
        GameObject* object = GameObject::Create(entry.Text("Name", "Decoration"));
        Place(object, entry, {0, 0}, 1);
        Home::DecorItemData data;
        data.ElementType = EnumField(entry, "ElementType", Home::DecoreElement::None);
        data.ClickAnimations = entry.TextList("ClickAnimations", {"Click"});
        data.ActionOnClick = EnumField(entry, "ActionOnClick", Home::ActionOnClick::PlaySameAnimationOnClick);
        data.TimeForClickAnimation = OptionalNumber(entry, "TimeForClickAnimation", 0);
        data.IdleAnimation = entry.Text("IdleAnimation", "Idle");
        data.DanceAnimation = entry.Text("DanceAnimation", "Dance");
        // IdleAnimation has to be read before this call, since MakeRig starts it at once. The rig
        // name has no built-in value here: an entry without Rig asks for an empty path and does
        // not get some other decoration's rig.
        data.SkeletonAnimation = MakeRig(object, entry, "", data.IdleAnimation, 5);
        // An empty list is only worth a warning when a tap is meant to do something; with the
        // action None the list may be empty.
        if (data.ActionOnClick != Home::ActionOnClick::None && data.ClickAnimations.empty())
            Engine::Log::Warning("Layout " + entry.FileName() + ": " + entry.Place() +
                                 ".ClickAnimations: empty; a tap plays nothing");
        AddTouchArea(object, entry, {1.2f, 1.2f}, {0, 0.6f}, "InteractableElements");
        object->AddComponent<Home::HomeScreenDecorItem>(std::move(data));
    }
}

// Reads one particle entry. Timing, motion and colours come from the layout, while the spin range,
// the circle shape and the fade over a particle's life are fixed here.
Engine::Anim::ParticleSettings ParticleSettingsFrom(const LayoutFile& layout) {
    Engine::Anim::ParticleSettings s;
    s.duration = layout.Number("Duration", 10.5f);
    // Looping may be left out: Has is tested first, so an absent key means false without a log
    // line.
    s.looping = layout.Has("Looping") && layout.Flag("Looping", false);
    s.maxParticles = OptionalInteger(layout, "MaxParticles", 60);
    // Each of these three ranges is taken only when the list has exactly two numbers, low then
    // high. With no Lifetime key the range is 1.6 to 2.4; a list such as [2] is passed over and
    // startLifetime keeps the value ParticleSettings starts with.
    const std::vector<float> lifetime = layout.NumberList("Lifetime", {1.6f, 2.4f});
    if (lifetime.size() == 2) s.startLifetime = {lifetime[0], lifetime[1]};
    const std::vector<float> speed = layout.NumberList("Speed", {1.0f, 1.8f});
    if (speed.size() == 2) s.startSpeed = {speed[0], speed[1]};
    const std::vector<float> size = layout.NumberList("Size", {0.35f, 0.55f});
    if (size.size() == 2) s.startSize = {size[0], size[1]};
    s.angularVelocity = {-60, 60};
    s.direction = layout.Number("Direction", 90);
    s.spread = layout.Number("Spread", 70);
    s.shape = Engine::Anim::ParticleSettings::Shape::Circle;
    s.radius = layout.Number("Radius", 0.4f);
    s.rateOverTime = layout.Number("Rate", 5);
    s.gravity = layout.Point("Gravity", {0, -0.2f});
    s.startColor = layout.Colour("Colour", Engine::Color::White());
    s.startColorAlt = layout.Colour("ColourAlt", Engine::Color::White());
    // Only the alpha changes, so the start colours keep their hue. The keys are fractions of a
    // particle's life: one that lives 2 seconds fades in over the first 0.3 seconds, is fully
    // visible until 1.5 and is gone at 2.
    s.colorOverLife = {{0, Engine::Color(1, 1, 1, 0)},
                       {0.15f, Engine::Color::White()},
                       {0.75f, Engine::Color::White()},
                       {1, Engine::Color(1, 1, 1, 0)}};
    return s;
}

// Builds the jukebox with its rig, touch area and particle effects, and returns the component so
// the scene can hand it to the HUD manager. The HUD manager is passed in and must therefore exist
// first.
Home::JukeBox* BuildJukebox(const LayoutFile& layout, Home::MainMenuHUDManager* hud) {
    const LayoutFile section = layout.Section("Jukebox");
    GameObject* object = GameObject::Create("JukeBox");
    Place(object, section, {0, -1.3f}, 1);
    Home::JukeBox::Settings settings;
    settings.idleAnimation = section.Text("IdleAnimation", "Idle");
    settings.danceAnimation = section.Text("DanceAnimation", "Dance");
    settings.dances = section.TextList("Dances", {"Dance_1", "Dance_2", "Dance_3", "Dance_4"});
    auto* rig = MakeRig(object, section, "rigs/home/jukebox.json", settings.idleAnimation, 8);
    AddTouchArea(object, section, {2.0f, 3.0f}, {0, 1.5f}, "InteractableElements");

    std::vector<Engine::Anim::ParticleSystem*> effects;
    for (const LayoutFile& entry : section.List("Particles")) {
        // Each effect is a child of the jukebox, so its Position is relative to the jukebox and
        // follows its place and scale.
        GameObject* child = GameObject::Create(entry.Text("Name", "DanceParticles"), object);
        const Vector2 at = entry.Point("Position", {0, 3});
        child->transform().SetLocalPosition({at.x, at.y, 0});
        auto* system = child->AddComponent<Engine::Anim::ParticleSystem>();
        system->SetSettings(ParticleSettingsFrom(entry));
        system->SetSortingLayerName(WORLD_LAYER);
        system->SetOrderInLayer(OptionalInteger(entry, "Order", 40));
        // A picture that cannot be loaded leaves the system without a sprite, but the system is
        // still added to the list handed to the jukebox.
        if (auto sprite = LoadArt(entry.Text("Picture", Home::Art::STAR_PARTICLE))) system->SetSprite(sprite);
        effects.push_back(system);
    }
    // The settings are moved away here, so this must stay after MakeRig, which reads the idle
    // animation from them.
    return object->AddComponent<Home::JukeBox>(std::move(settings), rig, hud, std::move(effects));
}

// Makes one tappable sprite for each MenuItems record. The record's SceneType picks the built-in
// name, side and picture, and is what the item component gets to know its activity by.
void BuildMenuItems(const LayoutFile& layout, Home::MainMenuHUDManager* hud) {
    for (const LayoutFile& entry : layout.List("MenuItems")) {
        const auto type = EnumField(entry, "SceneType", Home::SceneType::DressUp);
        GameObject* object = GameObject::Create(type == Home::SceneType::DressUp ? "DressUpItem" : "FacePaintItem");
        // Without a Position, dress-up stands at x -6.2 and the other type at 6.2, mirrored about
        // the middle of the world.
        Place(object, entry, {type == Home::SceneType::DressUp ? -6.2f : 6.2f, 0}, 1);
        auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
        renderer->SetSortingLayerName(WORLD_LAYER);
        renderer->SetOrderInLayer(OptionalInteger(entry, "Order", 4));
        renderer->SetSprite(LoadArt(entry.Text(
            "Picture", type == Home::SceneType::DressUp ? Home::Art::MENU_DRESS_UP : Home::Art::MENU_FACE_PAINT)));
        AddTouchArea(object, entry, {3.0f, 3.0f}, {0, 0}, "InteractableElements");
        object->AddComponent<Home::HomeScreenMenuItem>(type, hud);
        // An entry without a Bounce section gets no IdleBounce at all. Inside the section, a field
        // that is missing keeps the default of IdleBounce::Settings, because the current value is
        // passed as its own fallback.
        if (entry.Has("Bounce")) {
            const LayoutFile bounce = entry.Section("Bounce");
            Home::IdleBounce::Settings settings;
            settings.period = bounce.Number("Period", settings.period);
            settings.hopSeconds = bounce.Number("HopSeconds", settings.hopSeconds);
            settings.hops = bounce.Integer("Hops", settings.hops);
            settings.height = bounce.Number("Height", settings.height);
            settings.stretch = bounce.Number("Stretch", settings.stretch);
            settings.delay = bounce.Number("Delay", settings.delay);
            object->AddComponent<Home::IdleBounce>(settings);
        }
    }
}

// Puts the cast on the home screen. Animation names, scale and touch area come from the Characters
// section and are shared; each record in Places adds the character's type, its position and, if
// wanted, its own scale and order.
void BuildCharacters(const LayoutFile& layout, Home::MainMenuHUDManager* hud) {
    const LayoutFile section = layout.Section("Characters");
    Character::CastCatalogues& cast = Character::SharedCastCatalogues();
    Managers::CharacterSkeleton::Settings common;
    common.idleAnimation = section.Text("IdleAnimation", "Idle");
    common.idleBlinkAnimation = section.Text("IdleBlinkAnimation", "Idle_Blink");
    common.hiAnimation = section.Text("HiAnimation", "Hi");
    common.randomAnimationOnTap = section.TextList("TapAnimations", {"Happy_Jump", "Tap", "Hi"});
    // The fallback of TextList does not cover a list that is present but empty, so the built-in
    // names are put in here and a tap has something to choose from.
    if (common.randomAnimationOnTap.empty()) common.randomAnimationOnTap = {"Happy_Jump", "Tap", "Hi"};
    const float scale = section.Number("Scale", 0.55f);
    int order = 20;
    for (const LayoutFile& place : section.List("Places")) {
        // A copy for each place: the type is filled in below and the copy is then moved into the
        // component, which leaves the common settings whole for the next character.
        Managers::CharacterSkeleton::Settings settings = common;
        settings.characterType = EnumField(place, "CharacterType", Character::CharacterType::None);
        const Engine::Prefab* prefab = cast.characters->GetCharacter(settings.characterType);
        if (!prefab) continue; // the catalogue has logged the missing record
        GameObject* object = Engine::Instantiate(*prefab);
        if (!object) continue;
        object->SetName(std::string(ToString(settings.characterType)) + "Skeleton");
        Place(object, place, {0, -4.8f}, scale);
        auto* rig = object->GetComponent<Engine::Skeleton::SkeletonAnimation>();
        if (!rig || !rig->GetSkeleton()) continue;
        rig->SetSortingLayerName(WORLD_LAYER);
        // The counter is an argument, so it advances even when the place gives its own Order.
        // Three characters get 20, 21 and 22; if the second sets 30, they get 20, 30 and 22.
        // Places skipped above use up no number.
        rig->SetOrderInLayer(OptionalInteger(place, "Order", order++));
        // Reads from the section, not from the place, so one TouchSize and TouchOffset serve the
        // whole cast. The characters go on their own layer, apart from decorations and menu items.
        AddTouchArea(object, section, {2.6f, 4.7f}, {0, 2.35f}, Helper::Constants::CHARACTER_LAYER);
        const auto& materials = rig->GetSkeleton()->Data().materials;
        // The rig's first material goes to the component as its source; a rig without materials
        // gives null.
        std::shared_ptr<const Engine::Skeleton::Material> source = materials.empty() ? nullptr : materials.front();
        // The popup question is a callback because the HUD manager has no popup yet while
        // characters are built: it is asked when needed, by which time SetReferences has run.
        object->AddComponent<Managers::CharacterSkeleton>(
            std::move(settings), [hud] { return hud->IsAnyPopupOpned(); }, cast.characters, cast.paint, rig, source);
    }
}

Engine::UI::Image* MakeRect(GameObject* parent, const std::string& name, Vector2 position, Vector2 size,
                            const std::string& art, Engine::Color fallback) {
    return MakeArtPanel(parent, name, art, position, size, fallback);
}

// Builds the popup as a dimming cover, a frame on it, and two equal transparent panels in the
// frame: one for the character buttons, one above it for the hand. The buttons are not made here;
// the popup gets a function that makes one for a given index.
Home::CharacterSelectionPopup* BuildSelectionPopup(const LayoutFile& layout, Corvane::Inputs::InputManager* input) {
    const LayoutFile section = layout.Section("SelectionPopup");
    GameObject* canvas = MakeCanvas("CharacterSelectionPopup", POPUP_CANVAS_ORDER);
    Engine::Color dim = FADE_NIGHT;
    dim.a = 0.75f;
    GameObject* cover = &MakeFullScreenPanel(canvas, "CharacterUIPanel", dim)->gameObject();
    const Vector2 frameSize = section.Point("FrameSize", {1500, 860});
    GameObject* frame = &MakeRect(cover, "Panel", section.Point("FramePosition", {0, -20}), frameSize,
                                  section.Text("FramePicture", Home::Art::POPUP_FRAME), MOON_CREAM)
                             ->gameObject();
    GameObject* container =
        &MakePanel(frame, "Characters", {0, -30}, frameSize, Engine::Color(1, 1, 1, 0))->gameObject();
    // The panel is invisible but covers an area as large as the frame, so it must not catch
    // touches itself.
    container->GetComponent<Engine::UI::Image>()->SetRaycastTarget(false);

    // The container's layout: a grid, row by row from the top left.
    const int columns = std::max(1, section.Integer("Columns", 4));
    const Vector2 cell = section.Point("ButtonSpacing", {330, 370});
    const Vector2 buttonSize = section.Point("ButtonSize", {300, 330});
    const Vector2 gridOrigin = section.Point("GridOrigin", {-495, 185});
    const std::string buttonArt = section.Text("ButtonPicture", Home::Art::CHARACTER_BUTTON);
    const Vector2 namePosition = section.Point("NamePosition", {0, -125}); // the name pill's middle in a button
    // The column is the remainder and the row the quotient, with y falling row by row. With the
    // built-in values, index 5 is column 1, row 1: x is -495 + 330 = -165 and y is 185 - 370 =
    // -185. Index 0 sits on GridOrigin.
    auto cellPosition = [=](int index) {
        return Vector2{gridOrigin.x + static_cast<float>(index % columns) * cell.x,
                       gridOrigin.y - static_cast<float>(index / columns) * cell.y};
    };
    Home::CharacterSelectionPopup::References refs;
    refs.characterData = Character::SharedCastCatalogues().characters;
    // Captures by value, since the popup calls this after BuildSelectionPopup has returned and its
    // locals are gone. The picture and the label refuse raycasts, so a touch on them reaches the
    // button underneath.
    refs.characterUIPrefab = [=](GameObject& parent, int index) -> Home::CharacterUIComponent* {
        Engine::UI::Image* background = MakeRect(&parent, "CharacterButton" + std::to_string(index),
                                                 cellPosition(index), buttonSize, buttonArt, DEEP_PURPLE);
        auto* button = background->gameObject().AddComponent<Engine::UI::Button>();
        Engine::UI::Selectable::ColorBlock colours;
        colours.disabled = Engine::Color::White(); // the component tints a disabled button itself
        button->SetColors(colours);
        Engine::UI::Image* picture =
            MakePanel(&background->gameObject(), "CharacterImage", {0, 30}, {240, 240}, Engine::Color::White());
        picture->SetRaycastTarget(false);
        Engine::UI::Text* name =
            MakeLabel(&background->gameObject(), "CharacterName", "", namePosition, 44, OUTLINE_PLUM);
        name->rectTransform().SetSizeDelta({buttonSize.x, 60});
        name->SetBold(true);
        name->SetRaycastTarget(false);
        return background->gameObject().AddComponent<Home::CharacterUIComponent>(picture, background, button, name);
    };
    refs.parent = container;
    refs.characterUIPanel = cover;
    refs.popupAnimator = Corvane::Studio::AttachPanelAnimatorFromFile(
        cover, Engine::AssetFolder::Resolve(section.Text("Animator", "data/animators/selection_popup.json")));
    // The hand on a layer of its own above the buttons (which the popup makes later, under the container).
    GameObject* handLayer =
        &MakePanel(frame, "HandLayer", {0, -30}, frameSize, Engine::Color(1, 1, 1, 0))->gameObject();
    handLayer->GetComponent<Engine::UI::Image>()->SetRaycastTarget(false);
    Engine::UI::Image* hand = MakeRect(handLayer, "Hand", {0, 0}, section.Point("HandSize", {180, 200}),
                                       section.Text("HandPicture", Home::Art::POINTING_HAND), PUMPKIN_ORANGE);
    hand->SetRaycastTarget(false);
    hand->rectTransform().SetPivot({0.3f, 1.0f}); // the fingertip
    auto* handAnimator = hand->gameObject().AddComponent<Engine::Anim::Animator>();
    handAnimator->LoadController(
        Engine::AssetFolder::Resolve(section.Text("HandAnimator", "data/animators/pointing_hand.json")));
    refs.hand = &hand->gameObject();
    // With the pivot on the fingertip, this is the point the finger touches. The built-in one lies
    // a little right of and below the first cell's position: (-495, 185) + (40, -40) = (-455,
    // 145).
    refs.characterButtonPosition = OptionalPoint(section, "HandPosition", cellPosition(0) + Vector2{40, -40});
    refs.inputManager = input;
    refs.notYet = Scenes::Wiggle::FromLayout(section.Section("NotYetWiggle"));
    // The references are moved into the component, so they have to be complete by now. The back
    // button comes afterwards because its click calls the popup made here.
    auto* popup = canvas->AddComponent<Home::CharacterSelectionPopup>(std::move(refs));
    // Measured from the frame's middle, 50 units in from its upper right corner: a frame of 1500 x
    // 860 gives (700, 380). A changed FrameSize therefore moves the button along with the corner.
    const Vector2 back = OptionalPoint(section, "BackButtonPosition", {frameSize.x / 2 - 50, frameSize.y / 2 - 50});
    Corvane::Studio::MakeArtButton(frame, "BackButton", Art::BUTTON_CLOSE, back,
                                   section.Point("BackButtonSize", {140, 140}), PUMPKIN_ORANGE,
                                   [popup] { popup->OnBack(); });
    return popup;
}

// Lays the two corner buttons over the world: quit at the upper left, which has to be held, and
// the parent section at the upper right, which opens on a click. Both share one Size and Inset.
void BuildHud(const LayoutFile& layout, Home::MainMenuHUDManager* hud) {
    const LayoutFile section = layout.Section("Buttons");
    GameObject* canvas = MakeCanvas("HUDCanvas", HUD_CANVAS_ORDER);
    const Vector2 size = section.Point("Size", {160, 160});
    const Vector2 inset = section.Point("Inset", {36, 36});
    Engine::UI::Image* quit =
        MakeCornerArt(canvas, "QuitButton", Art::BUTTON_QUIT, {0, 1}, inset, size, PUMPKIN_ORANGE);
    Home::QuitDoor::Settings door;
    // The struct's own values are the fallbacks, so the defaults for holding and shaking live in
    // QuitDoor::Settings.
    door.holdSeconds = section.Number("QuitHoldSeconds", door.holdSeconds);
    door.shakeDistance = section.Number("QuitShakeDistance", door.shakeDistance);
    door.shakeSeconds = section.Number("QuitShakeSeconds", door.shakeSeconds);
    // The hold button and the quit door get the same holdSeconds; keep them on one value so that
    // both agree on when the hold is complete.
    auto* hold = quit->gameObject().AddComponent<Engine::UI::HoldButton>(door.holdSeconds);
    // The ring is a child centred on the button and larger than it: 220 against 160 leaves 30
    // units showing on each side.
    Engine::UI::Image* ring = MakeArtPanel(&quit->gameObject(), "HoldRing", Art::HOLD_RING, {0, 0},
                                           section.Point("QuitRingSize", {220, 220}), MOON_CREAM);
    quit->gameObject().AddComponent<Home::QuitDoor>(hud, hold, ring, door);
    // The question is created on the HUD canvas and then handed to the manager, which had to exist
    // first since the question takes it as an argument.
    hud->SetLeaveQuestion(canvas->AddComponent<Home::LeaveGameQuestion>(hud));
    Engine::UI::Image* parent =
        MakeCornerArt(canvas, "ParentButton", Art::BUTTON_PARENT, {1, 1}, inset, size, DEEP_PURPLE);
    parent->gameObject().AddComponent<Engine::UI::Button>()->OnClick().AddListener(
        [hud] { hud->OpenParentalScreen(); });
}

// The garden, as a world picture behind everything (the world is drawn under every canvas): 19.2 x 10.8 units,
// the camera's view at 16:9. The camera keeps the stage of the layout in sight (what matters stands inside it)
// and the picture grows evenly until it fills the view, so it is cropped, never stretched.
void BuildBackground(const LayoutFile& layout, GameObject* camera) {
    GameObject* background = GameObject::Create("Background");
    auto* renderer = background->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSortingLayerName(WORLD_LAYER);
    renderer->SetOrderInLayer(BACKGROUND_ORDER);
    renderer->SetSprite(LoadArt(Art::HOME_BACKGROUND));
    // If the picture did not load, its intended size stands in, so the scale is still worked out
    // from a real width and height.
    const Vector2 picture = renderer->GetSprite() ? renderer->GetSprite()->WorldSize() : Vector2{19.2f, 10.8f};
    const Vector2 stage = layout.Point("Stage", {7.2f, 5.4f});
    // The callback lives on the camera and the transform belongs to another object, so the
    // reference is weak: once the background is gone, Get gives null and the callback does
    // nothing.
    Engine::WeakRef<Engine::Transform> placed(&background->transform());
    camera->AddComponent<FitStageToScreen>(camera->GetComponent<Engine::Camera>(), nullptr,
                                           FitStageToScreen::Stage{stage.x, stage.y}, [placed, picture](Vector2 view) {
                                               // The larger of the two ratios is needed to cover
                                               // the view. For a picture of 19.2 x 10.8 and a view
                                               // of 24 x 10.8 that is 24 / 19.2 = 1.25, and the
                                               // picture's height runs over the edge.
                                               const float scale = CoverScale(picture, view);
                                               if (Engine::Transform* t = placed.Get())
                                                   t->SetLocalScale({scale, scale, 1});
                                           });
}

} // namespace

namespace {
// The home screen's pictures: the background, the layout's own choices, then the built-in pictures it may leave
// out (each queued or kept once either way).
std::vector<std::string> MainMenuPictures(const NamedArt& layoutArt) {
    std::vector<std::string> pictures{Art::HOME_BACKGROUND};
    pictures.insert(pictures.end(), layoutArt.pictures.begin(), layoutArt.pictures.end());
    for (const char* art : Home::Art::ALL) pictures.emplace_back(art);
    for (const char* art : {Art::BUTTON_QUIT, Art::BUTTON_PARENT, Art::BUTTON_CLOSE, Art::HOLD_RING})
        pictures.emplace_back(art);
    return pictures;
}
} // namespace

// Works from the layout file alone, before any object of the scene exists. Pictures are queued one
// by one, rigs by the pictures they use, and the cast's body rigs through the shared catalogues.
void PreloadMainMenuArt() {
    const NamedArt layoutArt = ArtNamedIn(LAYOUT_FILE);
    for (const std::string& picture : MainMenuPictures(layoutArt)) PreloadArt(picture);
    for (const std::string& rig : layoutArt.rigs)
        Engine::Skeleton::PreloadRigPictures(Engine::AssetFolder::Resolve(rig), Engine::AssetFolder::Path());
    Character::PreloadBodyRigPictures(Character::SharedCastCatalogues(), Engine::AssetFolder::Path());
}

// Collects textures and rigs in one list by asking the cache and the rig store for what they
// already hold. An asset they return nothing for is left out, so the list can be shorter than the
// one the preload queues.
Managers::KeptAssets KeepMainMenuArt() {
    Managers::KeptAssets kept;
    const NamedArt layoutArt = ArtNamedIn(LAYOUT_FILE);
    for (const std::string& picture : MainMenuPictures(layoutArt))
        if (auto texture = Engine::TextureCache::Shown(Engine::AssetFolder::Resolve(picture))) kept.push_back(texture);
    // A copy, because the cast's rigs are added to the layout's before the lookup. These come from
    // the templates, as the layout names characters by type and not by rig file.
    std::vector<std::string> rigs = layoutArt.rigs;
    for (const Character::CharacterTemplate& t : Character::SharedCastCatalogues().templates.All())
        rigs.push_back(t.Rig);
    for (const std::string& rig : rigs)
        if (auto data = Character::CharacterTemplates::LoadedRig(Engine::AssetFolder::Path(), rig))
            kept.push_back(data);
    return kept;
}

// Loads the layout once and passes it to each builder. The order matters: the HUD manager comes
// before the parts that take a pointer to it, and the input manager before the popup that refers
// to it.
void BuildMainMenuScene() {
    const LayoutFile layout = LayoutFile::Load(LAYOUT_FILE);
    BuildBackground(layout, MakeCamera(NIGHT_BLUE));
    auto* input = GameObject::Create("InputManager")->AddComponent<Corvane::Inputs::InputManager>();

    // Created with null references because of a circle: the jukebox needs the manager, and the
    // manager needs the jukebox and the popup. SetReferences closes it at the end of this
    // function.
    auto* hud = GameObject::Create("MainMenuHUDManager")->AddComponent<Home::MainMenuHUDManager>(nullptr, nullptr);
    Home::JukeBox* jukebox = BuildJukebox(layout, hud);
    BuildDecorations(layout);
    BuildMenuItems(layout, hud);
    BuildCharacters(layout, hud);
    BuildHud(layout, hud);
    hud->SetReferences(jukebox, BuildSelectionPopup(layout, input));
}

} // namespace Mooncap::Scenes
