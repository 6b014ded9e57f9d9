/*
 * Builds the about-us page from widgets and wires its buttons to an AboutUsManager. The manager
 * has to sit on the page object itself, because it hides the page by switching its own object off
 * and reads the same object to tell whether the page is shown. The link buttons come from a table,
 * and the finished page is switched off before it is returned.
 */
#include "studio/AboutUsPage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "studio/AboutUsManager.h"
#include "studio/StudioCanvasOrder.h"
#include "studio/StudioWidgets.h"
#include "uikit/UiKit.h"

namespace Corvane::AboutUs {

namespace {
namespace Kit = Mooncap::Scenes;

constexpr Engine::Vector2 FRAME_SIZE{1000, 640};
constexpr Engine::Vector2 LINK_SIZE{270, 108};
constexpr Engine::Vector2 CLOSE_SIZE{120, 120};
constexpr const char* ABOUT_TEXT = "Mooncap makes gentle, friendly games for young children and their families.";

struct Link {
    URLName name;
    const char* label;
    Engine::Vector2 position;
};
// Neighbours in the upper row are 300 apart and 270 wide, which leaves 30 between them; the rows
// are 130 apart and 108 high, which leaves 22.
constexpr Link LINKS[] = {
    {URLName::Website, "Website", {-300, -60}},       {URLName::Facebook, "Facebook", {0, -60}},
    {URLName::Instagram, "Instagram", {300, -60}},    {URLName::YouTube, "YouTube", {-150, -190}},
    {URLName::PrivacyPolicy, "Privacy", {150, -190}},
};
} // namespace

AboutUsManager* CreateAboutUsPage() {
    Engine::GameObject* canvas = Kit::MakeCanvas("AboutUs", Studio::ABOUT_US_CANVAS_ORDER);
    Engine::Color dim = Kit::FADE_NIGHT;
    dim.a = 0.65f;
    Engine::GameObject* page = &Kit::MakeFullScreenPanel(canvas, "AboutUsPage", dim)->gameObject();
    Engine::GameObject* frame =
        &Kit::MakeArtPanel(page, "Frame", Kit::Art::MESSAGEBOX_FRAME, {0, 0}, FRAME_SIZE, Kit::MOON_CREAM)
             ->gameObject();
    Engine::UI::Text* title = Studio::MakeTextBox(frame, "Title", "About us", {0, 231}, {900, 70}, 48, Kit::MOON_CREAM);
    title->SetBold(true);
    Studio::MakeTextBox(frame, "AboutText", ABOUT_TEXT, {0, 100}, {860, 140}, 38, Kit::OUTLINE_PLUM);

    auto* manager = page->AddComponent<AboutUsManager>();
    for (const Link& link : LINKS) {
        // Copied so that the handler holds the value itself and nothing of the loop.
        const URLName name = link.name;
        Engine::UI::Button* button = Studio::MakeArtButton(
            frame, std::string(ToString(name)) + "Button", Kit::Art::MESSAGEBOX_BUTTON, link.position, LINK_SIZE,
            Kit::PUMPKIN_ORANGE, [manager, name] { manager->OnLinkButtonClicked(name); });
        Studio::AddButtonLabel(button, link.label, 38, Kit::MOON_CREAM);
    }
    // With a 1000 by 640 frame the position comes to {460, 280}; it follows the corner when
    // FRAME_SIZE changes.
    Studio::MakeArtButton(frame, "CloseButton", Kit::Art::BUTTON_CLOSE, {FRAME_SIZE.x / 2 - 40, FRAME_SIZE.y / 2 - 40},
                          CLOSE_SIZE, Kit::PUMPKIN_ORANGE, [manager] { manager->OnCloseButtonClicked(); });
    page->SetActive(false);
    return manager;
}

} // namespace Corvane::AboutUs
