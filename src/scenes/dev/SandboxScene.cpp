/*
 * Builds a development scene that tries out tweens, particles, UI widgets, an animator and
 * world-space dragging and tapping on one screen. BuildSandboxScene makes the pieces and stores
 * pointers to the live ones in one SandboxController, which the button, toggle, scroll and touch
 * handlers share. The controller writes the two text lines and keeps the radial fill, the moon and
 * the bat moving. Order matters: the controller comes before the helpers that capture it, its moon
 * before MakeTouchables, and Begin after the pieces it starts.
 */
#include "scenes/dev/SandboxScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "core/Constants.h"
#include "core/MultiResolution.h"
#include "core/sound/Sound.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/AssetFolder.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "input/IDraggable.h"
#include "input/ITapable.h"
#include "input/InputManager.h"
#include "uikit/UiKit.h"

namespace Mooncap::Scenes {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
namespace UI = Engine::UI;
namespace Anim = Engine::Anim;

// Colours of the sandbox's pieces; the burst's pink is not used anywhere else on the screen, so a
// screenshot can find the burst by its colour.
constexpr Color BURST_PINK = Color::FromHex(0xFF4FD8);
constexpr Color BURST_VIOLET = Color::FromHex(0xB04FFF);
constexpr Color HIGHLIGHT_YELLOW = Color::FromHex(0xFFDF3B);
constexpr Color PANEL_PLUM = Color::FromHex(0x4A2C6E);

// The markup spells its colours out, so the yellow here does not follow HIGHLIGHT_YELLOW when that
// constant is changed.
const char* const TITLE = "Sandbox: <color=#F28C28>tweens</color>, <color=#FF4FD8>particles</color>, "
                          "<color=#7BC950>widgets</color> and <color=#FFDF3B>an animator</color>";

// A soft round dot for particles: white, alpha falling off towards the rim.
std::shared_ptr<Engine::Sprite> DotSprite() {
    // A weak reference: the dot lives as long as someone holds the shared pointer, and a call
    // after the last holder has gone draws it anew.
    static std::weak_ptr<Engine::Sprite> cached;
    if (auto sprite = cached.lock()) return sprite;
    constexpr int SIZE = 32;
    Engine::Image image(SIZE, SIZE);
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            // Pixel centres are mapped to the range -1 to 1: x = 0 gives 0.5 / 32 * 2 - 1 = -0.97
            // and x = 31 gives 0.97, so the dot is symmetric about the middle of the image.
            const float dx = (static_cast<float>(x) + 0.5f) / SIZE * 2 - 1,
                        dy = (static_cast<float>(y) + 0.5f) / SIZE * 2 - 1;
            const float reach = std::sqrt(dx * dx + dy * dy);
            // The factor 1.4 leaves a solid core: alpha stays at 1 up to a reach of about 0.29, is
            // 0.7 at half the radius and 0 at the rim. The clamp is also what keeps the corners,
            // with a reach above 1, from getting a negative alpha.
            image.SetPixel(x, y, {1, 1, 1, std::clamp(1.4f * (1 - reach), 0.0f, 1.0f)});
        }
    auto sprite = Engine::Sprite::Create(Engine::Texture::FromImage(std::move(image), "sandbox dot"));
    cached = sprite;
    return sprite;
}

// Sound place: every click of the sandbox asks for a sound by name here. It plays through the sound manager
// when one exists (the game's persistent objects make it); otherwise the click is silent.
void PlayClickSound(const char* clipName = "HomeScreenClickSFX") { Corvane::Sound::Play(clipName); }

UI::Text* MakeText(GameObject* parent, const std::string& name, const std::string& text, Vector2 position, Vector2 size,
                   float fontSize, Color color, UI::TextAlignment alignment = UI::TextAlignment::Left) {
    UI::Text* label = MakeLabel(parent, name, text, position, fontSize, color);
    label->rectTransform().SetSizeDelta(size);
    label->SetAlignment(alignment);
    label->SetRaycastTarget(false); // labels never hide what is under them from the pointer
    return label;
}

// The caption is a child as large as the face and takes no raycasts, so a press on the text still
// reaches the button behind it.
UI::Button* MakeButton(GameObject* parent, const std::string& name, const std::string& caption, Vector2 position) {
    UI::Image* face = MakePanel(parent, name, position, {300, 100}, PUMPKIN_ORANGE);
    MakeText(&face->gameObject(), "Caption", caption, {0, 0}, {300, 100}, 40, OUTLINE_PLUM, UI::TextAlignment::Center);
    return face->gameObject().AddComponent<UI::Button>();
}

// The toggle sits on the box and shows its state through the check mark. The caption takes no
// raycasts, so a tap on the text beside the box does not switch it.
UI::Toggle* MakeToggle(GameObject* parent, const std::string& name, const std::string& caption, Vector2 position) {
    UI::Image* box = MakePanel(parent, name, position, {80, 80}, MOON_CREAM);
    UI::Image* check = MakePanel(&box->gameObject(), "Check", {0, 0}, {50, 50}, SLIME_GREEN);
    MakeText(&box->gameObject(), "Caption", caption, {190, 0}, {280, 80}, 36, MOON_CREAM);
    auto* toggle = box->gameObject().AddComponent<UI::Toggle>();
    toggle->SetOnGraphic(check);
    return toggle;
}

// Runs the scene's live parts: the pointer readout, the looping tweens and the button handlers.
class SandboxController : public Engine::Component {
public:
    // These pointers are filled in while the scene is built. This class checks them for null
    // before use, but the button, toggle and scroll handlers use burst, sparkles, panel and bar
    // unchecked, so those must be set before the first input arrives.
    UI::Text* status = nullptr;
    UI::Text* happenings = nullptr;
    UI::Image* radial = nullptr;
    UI::Image* bar = nullptr;
    UI::Scrollbar* scrollbar = nullptr;
    // The Burst button's system, which hangs under the world object; the moon that can be tapped
    // has a second one of its own.
    Anim::ParticleSystem* burst = nullptr;
    Anim::ParticleSystem* sparkles = nullptr;
    Anim::Animator* panel = nullptr;
    Engine::Transform* moon = nullptr;
    Engine::Transform* bat = nullptr;

    // Replaces the text of the happenings line, so of two notes in the same frame the later one is
    // seen. The line may carry colour markup, as ToggleTheme's does.
    void Note(const std::string& line) {
        m_Last = line;
        if (happenings) happenings->SetText("Last: " + line);
    }

    // One call is enough, since the radial fill, the moon and the bat each start their next run
    // from their own completion callback. Both moves begin with true because moon and bat are
    // built at their left ends; with false the first run would go nowhere.
    void Begin() {
        RunRadialFill();
        MoveMoon(true);
        SwingBat(true);
        if (burst) burst->Play();
    }

    // Reports the switch and nothing more; the Sparkles toggle's handler starts and stops the
    // particles itself.
    void ToggleTheme(bool on) {
        Note(std::string("Sparkles ") + (on ? "<color=#7BC950>on</color>" : "<color=#F28C28>off</color>"));
    }

protected:
    void Update() override {
        const Vector2 pointer = Engine::Input::MousePosition();
        char line[200];
        // snprintf writes at most 199 characters and the terminator, so a long state name shortens
        // the text instead of running past the buffer. Without a scroll bar the value reads 0.00,
        // and without an animator the state reads "-".
        std::snprintf(
            line, sizeof line, "Pointer (%.0f, %.0f) over UI: %s  Scale factor: %.2f\nScroll value: %.2f  Panel: %s",
            pointer.x, pointer.y,
            UI::EventSystem::IsPointerOverUI(pointer) ? "<color=#7BC950>yes</color>" : "<color=#F28C28>no</color>",
            Corvane::Utilities::MultiResolution::ScaleFactor, scrollbar ? scrollbar->Value() : 0.0f,
            panel ? panel->CurrentStateName().c_str() : "-");
        // The text is set when it differs from what the label shows, which spares the label an
        // update in frames where nothing has changed.
        if (status && status->GetText() != line) status->SetText(line);
    }

private:
    // 0 to 1 over two seconds, then again: the radial fill shows a tween's progress.
    void RunRadialFill() {
        // With the linear ease the fill stands at 0.5 after one second. Completion starts a new
        // tween from 0, so the ring empties at once instead of running backwards.
        Anim::Tween::Value(
            0, 1, 2,
            [this](float v) {
                if (radial) radial->SetFillAmount(v);
            },
            this)
            .SetEase(Anim::Ease::Linear)
            .OnComplete([this] { RunRadialFill(); });
    }
    // Across the sky and back with the out-back ease: it overshoots each end and settles.
    void MoveMoon(bool right) {
        if (!moon) return;
        // The target is a world position at the height the moon was built at, 2.4, so the path
        // stays level. A run to x = 4 is followed by one to x = -4, because the callback passes
        // the opposite flag.
        Anim::Tween::MoveWorld(*moon, {right ? 4.0f : -4.0f, 2.4f, 0}, 1.6f)
            .SetEase(Anim::Ease::OutBack)
            .OnComplete([this, right] { MoveMoon(!right); });
    }
    // One local axis with the in-out elastic ease, the paint palettes' slide-in.
    void SwingBat(bool out) {
        if (!bat) return;
        // Local x counts from the perch, the bat's parent, which stands at world x = 0 and gives
        // the bat its height.
        Anim::Tween::MoveLocalX(*bat, out ? 2.0f : -2.0f, 1.4f)
            .SetEase(Anim::Ease::InOutElastic)
            .OnComplete([this, out] { SwingBat(!out); });
    }

    std::string m_Last;
};

// Drag and tap, through the scene's InputManager like the game's costume items: a pumpkin that follows the
// finger and flies home with the out-back ease when let go, and a moon that bursts when tapped.
class SandboxPumpkin : public Engine::Component, public Corvane::Inputs::IDraggable {
public:
    // May stay null: the notes are then left out and dragging works as before.
    SandboxController* controller = nullptr;

    Corvane::Inputs::DraggingState State() const override { return m_State; }
    void SetState(Corvane::Inputs::DraggingState state) override { m_State = state; }
    bool IsDraggable() const override { return m_Draggable; }
    void SetIsDraggable(bool draggable) override { m_Draggable = draggable; }
    void DragStarted(Vector3) override {
        // Ends tweens still acting on the pumpkin, so that they do not compete with the finger for
        // its position.
        Anim::Tween::KillTweensOf(gameObject());
        const Vector3 finger = Corvane::Inputs::InputManager::MousePositionAtWorldPoint();
        // The offset from the finger to the pumpkin's centre, without which the centre would jump
        // to the finger. The finger borrows the pumpkin's z, so the offset has no depth. A grab at
        // x = -3.3 on a pumpkin at -3.5 stores -0.2, and a finger later at x = 1 puts the pumpkin
        // at 0.8.
        m_Grab = transform().Position() - Vector3{finger.x, finger.y, transform().Position().z};
        PlayClickSound("PickCostumeSFX");
        if (controller) controller->Note("pumpkin picked up");
    }
    // Reads the finger from the same source as DragStarted, not from the argument, so that the
    // stored offset fits. The pumpkin keeps its own z.
    void Dragging(Vector3) override {
        const Vector3 finger = Corvane::Inputs::InputManager::MousePositionAtWorldPoint();
        transform().SetPosition(Vector3{finger.x, finger.y, transform().Position().z} + m_Grab);
    }
    void DragEnded(Vector3) override {
        m_State = Corvane::Inputs::DraggingState::None;
        PlayClickSound("DropAnywhereCostumeSFX");
        if (controller) controller->Note("pumpkin let go: flying home");
        ResetAtInitialPlace();
    }
    // Clears the draggable flag for the 0.3 seconds of the flight; the completion callback sets it
    // again once the pumpkin is home.
    void ResetAtInitialPlace() override {
        m_Draggable = false;
        Anim::Tween::MoveWorld(transform(), m_Home, 0.3f).SetEase(Anim::Ease::OutBack).OnComplete([this] {
            m_Draggable = true;
        });
    }
    // Has to be called before the first release, because the home position is not taken from the
    // transform. It is a world position, as the flight home is a world move.
    void SetHome(Vector3 home) { m_Home = home; }

private:
    Corvane::Inputs::DraggingState m_State = Corvane::Inputs::DraggingState::None;
    bool m_Draggable = true;
    Vector3 m_Home;
    // Written by DragStarted and meaningful until that drag ends.
    Vector3 m_Grab;
};

// Plays its own burst when tapped, while the controller's tween goes on moving it. The burst is a
// child of the moon and so travels with it.
class SandboxMoon : public Engine::Component, public Corvane::Inputs::ITapable {
public:
    SandboxController* controller = nullptr;
    Anim::ParticleSystem* burst = nullptr;

    bool IsTapable() const override { return m_Tapable; }
    void SetIsTapable(bool tapable) override { m_Tapable = tapable; }
    void OnTap(Vector3) override {
        PlayClickSound("TapOnSpiderSFX");
        if (burst) {
            // Stopped first, so that a tap during a running burst begins a new one.
            burst->Stop();
            burst->Play();
        }
        if (controller) controller->Note("moon tapped");
    }

private:
    bool m_Tapable = true;
};

// Puts the object on the first layer named in COLLISION_LAYER, which therefore must not be empty.
// The radius is given in the object's own units, before its scale.
void AddCollider(GameObject* object, float radius) {
    object->SetLayer(Mooncap::Helper::Constants::COLLISION_LAYER.front());
    object->AddComponent<Engine::CircleCollider2D>()->SetRadius(radius);
}

// Makes a one-shot burst that its callers set off with Play. It is used for the world and again
// for the moon, where MakeTouchables replaces the position set here.
Anim::ParticleSystem* MakeBurst(GameObject* parent) {
    GameObject* object = GameObject::Create("Burst", parent);
    object->transform().SetLocalPosition({0, -0.6f, 0});
    auto* system = object->AddComponent<Anim::ParticleSystem>();
    Anim::ParticleSettings& s = system->Settings();
    s.duration = 1.5f;
    s.rateOverTime = 0;
    // Time and count: 80 particles at the very start. With a steady rate of 0 they are the
    // system's one source, and as the longest lifetime is 1.4 seconds, all have gone within the
    // duration of 1.5.
    s.bursts = {{0, 80}};
    s.startLifetime = {0.9f, 1.4f};
    s.startSpeed = {1.5f, 4.0f};
    s.startSize = {0.18f, 0.36f};
    s.startColor = BURST_PINK;
    s.startColorAlt = BURST_VIOLET;
    s.gravity = {0, -3};
    s.drag = 0.6f;
    // Both curves run over the fraction of a particle's life and scale its starting values: one
    // that starts at size 0.36 ends at 0.36 * 0.4 = 0.144. White leaves the start colour as it is,
    // and the fade begins at 0.7 of the life.
    s.sizeOverLife = {{0, 1}, {1, 0.4f}};
    s.colorOverLife = {{0, Color::White()}, {0.7f, Color::White()}, {1, Color{1, 1, 1, 0}}};
    system->SetSprite(DotSprite());
    system->SetSortingLayerName("Default");
    system->SetOrderInLayer(10);
    return system;
}

// The Sparkles toggle plays and stops this system through the controller. At 30 particles a second
// living 1.2 seconds on average, about 36 are on screen at a time.
Anim::ParticleSystem* MakeSparkles(GameObject* parent) {
    GameObject* object = GameObject::Create("Sparkles", parent);
    object->transform().SetLocalPosition({1.5f, -1.8f, 0});
    auto* system = object->AddComponent<Anim::ParticleSystem>();
    Anim::ParticleSettings& s = system->Settings();
    s.duration = 2;
    s.looping = true;
    s.rateOverTime = 30;
    s.shape = Anim::ParticleSettings::Shape::Box;
    s.boxSize = {3, 0.2f};
    s.direction = 90;
    s.spread = 40;
    s.startSpeed = {0.4f, 1.2f};
    s.startLifetime = {0.8f, 1.6f};
    s.startSize = {0.08f, 0.2f};
    s.startColor = HIGHLIGHT_YELLOW;
    s.startColorAlt = MOON_CREAM;
    // Alpha rises from 0 over the first fifth of the life, so sparkles do not pop in: one that
    // lives 0.8 seconds is fully visible after 0.16 and then fades to its end.
    s.colorOverLife = {{0, Color{1, 1, 1, 0}}, {0.2f, Color::White()}, {1, Color{1, 1, 1, 0}}};
    system->SetSprite(DotSprite());
    return system;
}

Anim::ParticleSystem* MakeSmoke(GameObject* parent) {
    GameObject* object = GameObject::Create("Smoke", parent);
    object->transform().SetLocalPosition({8.0f, -4.0f, 0});
    auto* system = object->AddComponent<Anim::ParticleSystem>();
    Anim::ParticleSettings& s = system->Settings();
    s.duration = 3;
    s.looping = true;
    // The smoke has to start by itself, since BuildSandboxScene drops the returned pointer and no
    // handler plays it.
    s.playOnAwake = true;
    s.rateOverTime = 8;
    s.direction = 90;
    s.spread = 30;
    s.startSpeed = {0.5f, 0.9f};
    s.startLifetime = {2, 3};
    s.startSize = {0.4f, 0.6f};
    s.startColor = Color{0.75f, 0.72f, 0.85f, 0.7f};
    s.startColorAlt = Color{0.55f, 0.52f, 0.65f, 0.7f};
    // A puff that starts at size 0.5 grows from 0.3 to 1.1 while it fades out.
    s.sizeOverLife = {{0, 0.6f}, {1, 2.2f}};
    s.colorOverLife = {{0, Color::White()}, {1, Color{1, 1, 1, 0}}};
    system->SetSprite(DotSprite());
    return system;
}

// The dot is 0.32 units wide at scale 1, so dividing by 0.32 makes size the diameter in the world:
// 1.2 gives a scale of 3.75. Children inherit that scale, which matters for anything hung under a
// disc.
GameObject* MakeWorldDisc(const std::string& name, Vector3 position, float size, Color color) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalScale({size / 0.32f, size / 0.32f, 1});
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(DotSprite());
    renderer->SetColor(color);
    return object;
}

// A horizontal strip of coloured cells, each a button, in a clipped viewport, with its scroll bar below.
UI::Scrollbar* MakeScrollingStrip(GameObject* canvas, SandboxController* controller) {
    UI::Image* frame = MakePanel(canvas, "Strip", {0, -380}, {1300, 170}, DEEP_PURPLE);
    auto* scroll = frame->gameObject().AddComponent<UI::ScrollRect>();
    scroll->SetVertical(false);
    frame->gameObject().AddComponent<UI::RectMask>();
    GameObject* content = GameObject::Create("Content", &frame->gameObject());
    auto* contentRect = content->AddComponent<UI::RectTransform>();
    constexpr int CELLS = 14;
    constexpr float CELL = 150, GAP = 20;
    // Anchor and pivot both lie at the middle of the viewport's left edge, so the content starts
    // flush left and extends to the right.
    contentRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    contentRect->SetPivot({0, 0.5f});
    // 14 * (150 + 20) + 20 = 2400 units wide in a frame of 1300, which leaves 1100 to scroll.
    contentRect->SetSizeDelta({CELLS * (CELL + GAP) + GAP, 150});
    const Color palette[] = {PUMPKIN_ORANGE, SLIME_GREEN, HIGHLIGHT_YELLOW, MOON_CREAM, FOREST_GREEN, PANEL_PLUM};
    for (int i = 0; i < CELLS; ++i) {
        // The 6 has to match the length of the palette; a larger number would read past its end.
        // The seventh cell (i = 6) starts again with orange.
        UI::Image* cell = MakePanel(content, "Cell" + std::to_string(i), {0, 0}, {CELL, 130}, palette[i % 6]);
        cell->rectTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
        cell->rectTransform().SetPivot({0, 0.5f});
        // The first cell begins at 20 and the last at 20 + 13 * 170 = 2230, ending at 2380, so the
        // same gap of 20 remains at both ends of the content.
        cell->rectTransform().SetAnchoredPosition({GAP + static_cast<float>(i) * (CELL + GAP), 0});
        MakeText(&cell->gameObject(), "Number", std::to_string(i + 1), {0, 0}, {CELL, 130}, 44, OUTLINE_PLUM,
                 UI::TextAlignment::Center);
        auto* button = cell->gameObject().AddComponent<UI::Button>();
        // The index is captured by value, so each cell reports its own number after the loop has
        // ended.
        button->OnClick().AddListener([controller, i] {
            PlayClickSound();
            controller->Note("cell " + std::to_string(i + 1) + " clicked");
        });
    }
    scroll->SetContent(contentRect);

    UI::Image* track = MakePanel(canvas, "Scrollbar", {0, -495}, {1300, 36}, OUTLINE_PLUM);
    // Made without a size, which is left to the scroll bar that receives its rect below.
    UI::Image* handle = MakePanel(&track->gameObject(), "Handle", {0, 0}, {0, 0}, MOON_CREAM);
    auto* bar = track->gameObject().AddComponent<UI::Scrollbar>();
    bar->SetHandleRect(&handle->rectTransform());
    bar->SetTargetGraphic(handle);
    scroll->SetHorizontalScrollbar(bar);
    return bar;
}

// Also stores the animator in the controller, which is how the Panel button and the status line
// reach it.
UI::Image* MakeAnimatedPanel(GameObject* canvas, SandboxController* controller) {
    UI::Image* panel = MakePanel(canvas, "AnimatedPanel", {620, -120}, {460, 240}, PANEL_PLUM);
    UI::Image* badge = MakePanel(&panel->gameObject(), "Badge", {-140, 0}, {110, 110}, PUMPKIN_ORANGE);
    (void)badge;
    MakeText(&panel->gameObject(), "Caption", "Hello from\nthe animator!", {70, 0}, {280, 200}, 36, MOON_CREAM,
             UI::TextAlignment::Center);
    auto* animator = panel->gameObject().AddComponent<Anim::Animator>();
    animator->LoadController(Engine::AssetFolder::Resolve("data/animators/sandbox_panel.json"));
    // The listener is found by the event's name, so "OnClipEnded" has to match the name used in
    // the animator's data.
    animator->AddEventListener("OnClipEnded", [controller](const Anim::AnimatorEvent& e) {
        controller->Note("animator clip ended: " + e.argument);
    });
    controller->panel = animator;
    return panel;
}

// Left column: buttons and toggles.
void MakeLeftColumn(GameObject* canvas, SandboxController* controller) {
    UI::Button* burstButton = MakeButton(canvas, "BurstButton", "Burst!", {-700, 300});
    burstButton->OnClick().AddListener([controller] {
        PlayClickSound();
        controller->burst->Stop();
        controller->burst->Play();
        controller->Note("burst");
    });
    UI::Button* panelButton = MakeButton(canvas, "PanelButton", "Panel", {-700, 170});
    panelButton->OnClick().AddListener([controller] {
        PlayClickSound("PopupOpenSFX");
        // Looked up at the click, not captured: MakeLeftColumn runs before MakeAnimatedPanel has
        // set the pointer, so a copy taken here earlier would be null.
        Anim::Animator* panel = controller->panel;
        // A panel still opening counts as open, so a second click during "Appear" closes it; in
        // any other state the click opens it. State and trigger names have to match the animator's
        // data file.
        const bool open = panel->IsInState("Appear") || panel->IsInState("Shown");
        panel->SetTrigger(open ? "Close" : "Appear");
        controller->Note(std::string("panel trigger ") + (open ? "Close" : "Appear"));
    });
    UI::Toggle* sparklesToggle = MakeToggle(canvas, "SparklesToggle", "Sparkles", {-790, 40});
    sparklesToggle->OnValueChanged().AddListener([controller](bool on) {
        PlayClickSound();
        if (on)
            controller->sparkles->Play();
        else
            controller->sparkles->Stop();
        controller->ToggleTheme(on);
    });
    UI::Toggle* lockToggle = MakeToggle(canvas, "LockToggle", "Lock burst", {-790, -80});
    // Locked means not interactable, hence the negation. The lock covers the button alone: a tap
    // on the moon still sets off the moon's own burst.
    lockToggle->OnValueChanged().AddListener([controller, burstButton](bool on) {
        burstButton->SetInteractable(!on);
        controller->Note(on ? "burst button locked" : "burst button unlocked");
    });
}

// Drag and tap: the scene's InputManager finds touchable world objects (a collider on "InteractableElements"
// with an IDraggable or ITapable); more of them can join the pumpkin and the moon.
void MakeTouchables(SandboxController* controller) {
    GameObject::Create("InputManager")->AddComponent<Corvane::Inputs::InputManager>();
    GameObject::Create("MultiResolution")->AddComponent<Corvane::Utilities::MultiResolution>();
    GameObject* pumpkin = MakeWorldDisc("Pumpkin", {-3.5f, -1.2f, 0}, 0.9f, PUMPKIN_ORANGE);
    // Half the dot's unscaled width of 0.32. With the pumpkin's scale of 0.9 / 0.32 it comes to
    // 0.45 in the world, the disc's visible radius.
    AddCollider(pumpkin, 0.16f);
    auto* dragged = pumpkin->AddComponent<SandboxPumpkin>();
    dragged->controller = controller;
    dragged->SetHome(pumpkin->transform().Position());
    // Requires controller->moon to be set already, since it is dereferenced without a check.
    GameObject* moonObject = &controller->moon->gameObject();
    AddCollider(moonObject, 0.16f);
    auto* tapped = moonObject->AddComponent<SandboxMoon>();
    tapped->controller = controller;
    tapped->burst = MakeBurst(moonObject);
    // Replaces the -0.6 that MakeBurst sets for the world's burst, so that this one goes off at
    // the moon's centre.
    tapped->burst->transform().SetLocalPosition({0, 0, 0});
    // The moon's scale is 1.2 / 0.32 = 3.75, and 3.75 * 0.32 / 1.2 = 1. The 1.2 repeats the size
    // given to the moon in BuildSandboxScene, so the two have to change together.
    tapped->burst->transform().SetLocalScale({0.32f / 1.2f, 0.32f / 1.2f, 1}); // undo the moon's own scale
}

} // namespace

void BuildSandboxScene() {
    MakeCamera(NIGHT_BLUE);
    GameObject* world = GameObject::Create("World");
    GameObject* canvas = MakeCanvas("Canvas", 0);
    auto* controller = GameObject::Create("Sandbox")->AddComponent<SandboxController>();

    MakeText(canvas, "Title", TITLE, {0, 470}, {1800, 90}, 54, MOON_CREAM, UI::TextAlignment::Center);
    controller->status = MakeText(canvas, "Status", "", {-560, -200}, {760, 100}, 30, MOON_CREAM);
    controller->happenings = MakeText(canvas, "Happenings", "Last: -", {-560, -262}, {760, 44}, 30, HIGHLIGHT_YELLOW);

    // World: a moon and a bat on tweens, a burst, sparkles and smoke.
    controller->moon = &MakeWorldDisc("Moon", {-4, 2.4f, 0}, 1.2f, MOON_CREAM)->transform();
    GameObject* perch = GameObject::Create("Perch", world);
    perch->transform().SetLocalPosition({0, 1.0f, 0});
    GameObject* bat = MakeWorldDisc("Bat", {-2, 0, 0}, 0.6f, SLIME_GREEN);
    bat->transform().SetParent(&perch->transform(), false);
    // Set after the parenting so that it counts from the perch: (-2, 0) there is (-2, 1) in the
    // world, the left end of the swing.
    bat->transform().SetLocalPosition({-2, 0, 0});
    controller->bat = &bat->transform();
    controller->burst = MakeBurst(world);
    controller->sparkles = MakeSparkles(world);
    MakeSmoke(world);

    MakeLeftColumn(canvas, controller);

    // Right column: filled images and the animated panel.
    UI::Image* radialBack = MakePanel(canvas, "RadialBack", {620, 300}, {190, 190}, DEEP_PURPLE);
    controller->radial = MakePanel(&radialBack->gameObject(), "RadialFill", {0, 0}, {170, 170}, SLIME_GREEN);
    controller->radial->SetFillMethod(UI::Image::FillMethod::Radial360);
    controller->radial->SetFillOrigin(2);
    controller->radial->SetRaycastTarget(false);
    UI::Image* barBack = MakePanel(canvas, "BarBack", {620, 140}, {460, 56}, DEEP_PURPLE);
    controller->bar = MakePanel(&barBack->gameObject(), "BarFill", {0, 0}, {440, 40}, HIGHLIGHT_YELLOW);
    controller->bar->SetFillMethod(UI::Image::FillMethod::Horizontal);
    // Starts empty to agree with the strip, which begins at its left end; from then on the scroll
    // bar's listener sets it.
    controller->bar->SetFillAmount(0);
    MakeAnimatedPanel(canvas, controller);

    // Bottom: the scrolling strip; its scroll bar also fills the bar above.
    controller->scrollbar = MakeScrollingStrip(canvas, controller);
    // The bar can be captured through the controller because it was made above. With the strip
    // scrolled 550 of its 1100 units the value is 0.5, and half of the bar is filled.
    controller->scrollbar->OnValueChanged().AddListener(
        [controller](float value) { controller->bar->SetFillAmount(value); });

    MakeTouchables(controller);

    // MoveMoon and SwingBat return without a tween when their object is missing, and nothing calls
    // them again later, so an earlier start would leave moon and bat standing still.
    controller->Begin();
}

} // namespace Mooncap::Scenes
