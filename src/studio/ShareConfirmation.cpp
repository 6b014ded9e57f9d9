/*
 * Shows a line of text near the bottom of the screen and counts it down frame by frame. Get makes
 * a canvas with the component when there is no instance; Awake registers the instance and builds
 * the hidden panel that Show needs. Show fills and reveals the panel, and Update hides it once the
 * time is used up, so the same objects serve every message.
 */
#include "studio/ShareConfirmation.h"

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "uikit/UiKit.h"

namespace Corvane::NativeShare {

namespace {
// Under the parent section's card (whose lowest edge is 140 canvas units above the bottom), so the line never
// covers a button.
constexpr Engine::Vector2 PANEL_SIZE{900, 96};
// The panel's top is then at 26 + 96 = 122 units, 18 below the card's edge at 140.
constexpr float BOTTOM_INSET = 26; // canvas units above the bottom edge
} // namespace

ShareConfirmation& ShareConfirmation::Get() {
    if (Instance) return *Instance;
    Engine::GameObject* canvas = Mooncap::Scenes::MakeCanvas("ShareConfirmation", CANVAS_ORDER);
    return *canvas->AddComponent<ShareConfirmation>();
}

void ShareConfirmation::Awake() {
    // A second instance removes itself before building anything, and the first one keeps its panel
    // and message.
    if (Instance && Instance != this) {
        Engine::Object::DestroyImmediate(&gameObject());
        return;
    }
    Instance = this;
    Engine::Object::DontDestroyOnLoad(&gameObject());

    Engine::Color back = Mooncap::Scenes::OUTLINE_PLUM;
    back.a = 0.85f;
    Engine::UI::Image* panel = Mooncap::Scenes::MakePanel(&gameObject(), "ConfirmationPanel", {0, 0}, PANEL_SIZE, back);
    auto* rect = panel->gameObject().GetComponent<Engine::UI::RectTransform>();
    // Anchors and pivot are both at the bottom centre, so BOTTOM_INSET measures from the screen's
    // lower edge to the panel's lower edge on any canvas height.
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetAnchoredPosition({0, BOTTOM_INSET});
    m_Panel = &panel->gameObject();
    m_Label = Mooncap::Scenes::MakeLabel(m_Panel, "ConfirmationText", "", {0, 0}, 44, Mooncap::Scenes::MOON_CREAM);
    m_Label->gameObject().GetComponent<Engine::UI::RectTransform>()->SetSizeDelta(PANEL_SIZE);
    m_Label->SetAlignment(Engine::UI::TextAlignment::Center);
    m_Panel->SetActive(false);
}

void ShareConfirmation::Show(const std::string& text) {
    MOONCAP_ASSERT(m_Panel && "the confirmation builds its panel when it wakes");
    m_Label->SetText(text);
    m_Panel->SetActive(true);
    // A call while a line is still up replaces its text and starts the full time again; messages
    // do not queue.
    m_Remaining = SHOW_SECONDS;
}

bool ShareConfirmation::IsShown() const { return m_Panel && m_Panel->ActiveSelf(); }

std::string ShareConfirmation::ShownText() const { return IsShown() ? m_Label->GetText() : std::string(); }

void ShareConfirmation::Update() {
    if (!IsShown()) return;
    m_Remaining -= Engine::Time::DeltaTime();
    if (m_Remaining <= 0) m_Panel->SetActive(false);
}

void ShareConfirmation::OnDestroy() {
    // A duplicate destroyed in Awake also may come through here, and must not clear the pointer to
    // the instance that stays.
    if (Instance == this) Instance = nullptr;
}

} // namespace Corvane::NativeShare
