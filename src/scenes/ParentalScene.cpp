/*
 * Builds the parents' screen from its layout file and preloads its pictures. BuildParentalScene
 * creates the shared studio objects and the rating manager, then the card with its switches and
 * buttons, and collects the pieces the ParentalHUDManager needs in a references struct. The
 * widgets start without real handlers; once the manager exists, listeners pass clicks and switch
 * changes on to it. Saving pictures is the exception and goes to a component on its own button.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/LayoutFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "parents/FamilyPicturesSaver.h"
#include "parents/ParentalHUDManager.h"
#include "parents/RateUsManager.h"
#include "scenes/GameScenes.h"
#include "scenes/PreloadNamedArt.h"
#include "studio/AboutUsManager.h"
#include "studio/AboutUsPage.h"
#include "studio/StudioObjects.h"
#include "studio/StudioWidgets.h"
#include "uikit/ButtonColumn.h"
#include "uikit/UiKit.h"

// The parent section, the one screen with words (for adults): a calm card with the music and sound switches
// on the left with the button that saves pictures of the characters for the family under them, and the rate,
// share, other-apps and about-us buttons on the right; the back button top left.
// Every place, size, picture and word comes from data/scenes/parental.json.
namespace Mooncap::Scenes {

namespace {

using Engine::LayoutFile;
using ParentSection::ParentalHUDManager;

// Shared by the preload and the build, so both follow the same layout.
constexpr const char* LAYOUT_FILE = "data/scenes/parental.json";
constexpr Engine::Color PARENT_NIGHT = Engine::Color::FromHex(0x24324F);
constexpr Engine::Color CARD_BLUE = Engine::Color::FromHex(0x2B3270);
constexpr Engine::Color BUTTON_PURPLE = Engine::Color::FromHex(0x6B3FA0);
constexpr Engine::Color CLOSE_RED = Engine::Color::FromHex(0xE0506E);

// The two parts of a switch line that the manager needs later: the switch itself and the mark that
// shows the sound or music is off. The icon, label and pictures stay on the canvas and need no
// further handling.
struct SwitchRow {
    Engine::UI::Toggle* toggle = nullptr;
    Engine::GameObject* offMark = nullptr;
};

// A sign, its word and its switch on one line; the off mark lies over the sign while the switch is off.
SwitchRow MakeSwitchRow(Engine::GameObject* parent, const LayoutFile& switches, const char* key,
                        const char* defaultText, const char* defaultPicture, float defaultY) {
    // Two levels of settings meet here. The row's own section gives its height, picture and word,
    // while the columns, sizes and font come from the group, so the music and sound lines stay
    // aligned with each other.
    const LayoutFile row = switches.Section(key);
    const float y = row.Number("Y", defaultY);
    const Engine::Vector2 iconSize = switches.Point("IconSize", {120, 120});
    const Engine::Vector2 switchSize = switches.Point("Size", {220, 110});
    const std::string name = key;

    Engine::UI::Image* icon = MakeArtPanel(parent, name + "Icon", row.Text("Picture", defaultPicture),
                                           {switches.Number("IconX", -620), y}, iconSize, BUTTON_PURPLE);
    icon->SetRaycastTarget(false);
    // A child of the icon with the same size and no offset, so it covers the sign exactly and
    // moves with it. Its visibility is not decided here; the object is returned for the manager.
    Engine::UI::Image* offMark =
        MakeArtPanel(&icon->gameObject(), name + "OffImage",
                     switches.Text("OffMarkPicture", "art/parents/parents_icon_off.png"), {0, 0}, iconSize, CLOSE_RED);
    offMark->SetRaycastTarget(false);

    Engine::UI::Text* label =
        MakeLabel(parent, name + "Label", row.Text("Text", defaultText), {switches.Number("LabelX", -360), y},
                  switches.Number("FontSize", 60), MOON_CREAM);
    label->SetBold(true);
    label->SetRaycastTarget(false);
    // A fixed box, 260 wide and 1.4 times the font size high, so 84 units for the default 60.
    // Together with the left alignment it makes both words begin at the same x, however long they
    // are.
    label->gameObject().GetComponent<Engine::UI::RectTransform>()->SetSizeDelta(
        {260, switches.Number("FontSize", 60) * 1.4f});
    label->SetAlignment(Engine::UI::TextAlignment::Left);

    // The off picture takes the touches; the on picture lies over it while the switch is on.
    Engine::UI::Image* track = MakeArtPanel(parent, name + "Toggle", switches.Text("OffPicture", Art::SWITCH_OFF),
                                            {switches.Number("SwitchX", -130), y}, switchSize, OUTLINE_PLUM);
    Engine::UI::Image* on = MakeArtPanel(&track->gameObject(), name + "On", switches.Text("OnPicture", Art::SWITCH_ON),
                                         {0, 0}, switchSize, SLIME_GREEN);
    on->SetRaycastTarget(false);
    auto* toggle = track->gameObject().AddComponent<Engine::UI::Toggle>();
    toggle->SetOnGraphic(on);
    // Sets the starting state without sending a change event, so building the screen does not
    // count as the parent moving the switch.
    toggle->SetIsOnWithoutNotify(true);
    return {toggle, &offMark->gameObject()};
}

// A wide button of the card, drawn as the "Buttons" say; `entry` may place it elsewhere with its own "X".
Engine::UI::Button* MakeWideButton(Engine::GameObject* parent, const LayoutFile& buttons, const LayoutFile& entry,
                                   const std::string& name, const char* defaultText, float defaultY) {
    // The x is taken from the entry if it has one, then from the group, then 390. Picture, size
    // and font always come from the group, so an entry can move a button and change its word but
    // not its look. The click handler is empty until the scene is wired.
    Engine::UI::Button* button = Corvane::Studio::MakeArtButton(
        parent, name + "Button", buttons.Text("Picture", "art/parents/parents_button.png"),
        {entry.Has("X") ? entry.Number("X", 390) : buttons.Number("X", 390), entry.Number("Y", defaultY)},
        buttons.Point("Size", {600, 130}), BUTTON_PURPLE, [] {});
    Corvane::Studio::AddButtonLabel(button, entry.Text("Text", defaultText), buttons.Number("FontSize", 50),
                                    MOON_CREAM);
    return button;
}

// For buttons whose entry lies inside the "Buttons" section: the key serves as section name and as
// object name. An entry kept elsewhere in the layout uses the other overload.
Engine::UI::Button* MakeWideButton(Engine::GameObject* parent, const LayoutFile& buttons, const char* key,
                                   const char* defaultText, float defaultY) {
    return MakeWideButton(parent, buttons, buttons.Section(key), key, defaultText, defaultY);
}

} // namespace

// Loads the built-in pictures listed here and those the layout names, so that they are ready
// before the screen is built.
void PreloadParentalArt() {
    for (const char* art :
         {Art::PARENT_BACKGROUND, Art::BUTTON_BACK, Art::SWITCH_ON, Art::SWITCH_OFF, "art/parents/parents_panel.png",
          "art/parents/parents_icon_music.png", "art/parents/parents_icon_sound.png"})
        PreloadArt(art);
    PreloadArtNamedIn(LAYOUT_FILE);
}

void BuildParentalScene() {
    const LayoutFile layout = LayoutFile::Load(LAYOUT_FILE);
    Corvane::Studio::CreateStudioObjects(); // message boxes and the other-apps popup (kept when they exist)

    const LayoutFile rate = layout.Section("RateUs");
    // The store page and app identifier can be replaced in the layout; the built-in values apply
    // where it has none.
    Engine::GameObject::Create("RateUsManager")
        ->AddComponent<ParentSection::RateUsManager>(
            rate.Text("StoreDetailsPage", "https://play.google.com/store/apps/details?id="),
            rate.Text("AndroidAppIdentifier", "com.mooncap.halloween"));

    MakeCamera(PARENT_NIGHT);
    Engine::GameObject* canvas = MakeCanvas("ParentalCanvas", 0);
    // Uses the same night colour as the camera, so the screen keeps one tone behind the card
    // wherever the picture does not show.
    MakeFullScreenArt(canvas, "Background", layout.Text("Background", Art::PARENT_BACKGROUND), PARENT_NIGHT);

    const LayoutFile title = layout.Section("Title");
    Engine::UI::Text* heading = MakeLabel(canvas, "Title", title.Text("Text", "For parents"),
                                          title.Point("Position", {0, 430}), title.Number("FontSize", 80), MOON_CREAM);
    heading->SetBold(true);
    heading->SetRaycastTarget(false);

    const LayoutFile panel = layout.Section("Panel");
    // The card is only a picture behind the widgets, not their parent. They are placed on the
    // canvas, so moving or resizing the panel in the layout leaves the switches and buttons where
    // they are. By default it spans y from 300 down to -400.
    Engine::UI::Image* card =
        MakeArtPanel(canvas, "Panel", panel.Text("Picture", "art/parents/parents_panel.png"),
                     panel.Point("Position", {0, -50}), panel.Point("Size", {1560, 700}), CARD_BLUE);
    card->SetRaycastTarget(false);

    const LayoutFile switches = layout.Section("Switches");
    const SwitchRow music = MakeSwitchRow(canvas, switches, "Music", "Music", "art/parents/parents_icon_music.png", 90);
    const SwitchRow sound =
        MakeSwitchRow(canvas, switches, "Sound", "Sound", "art/parents/parents_icon_sound.png", -170);

    const LayoutFile buttons = layout.Section("Buttons");
    // The default heights are 150 units apart and a button is 130 high, which leaves 20 units
    // between neighbours.
    Engine::UI::Button* rateUs = MakeWideButton(canvas, buttons, "RateUs", "Rate us", 165);
    Engine::UI::Button* share = MakeWideButton(canvas, buttons, "Share", "Share the game", 15);
    Engine::UI::Button* otherApps = MakeWideButton(canvas, buttons, "OtherApps", "Our other apps", -135);
    Engine::UI::Button* aboutUs = MakeWideButton(canvas, buttons, "AboutUs", "About us", -285);
    const LayoutFile pictures = layout.Section("SavePictures");
    // Drawn like the other wide buttons, but its settings are a section of their own, which also
    // feeds the saver below. An X in that section is what takes it out of the right-hand column,
    // since without one it gets the column's x.
    Engine::UI::Button* savePictures = MakeWideButton(canvas, buttons, pictures, "SavePictures", "Save pictures", -305);
    // Top to bottom; the rating button is hidden once the parent has rated, and the others close up.
    std::vector<Engine::UI::RectTransform*> column;
    // The order of this list is the order in the column. The save button is left out on purpose of
    // its place: it stands elsewhere and must not move when the column closes up.
    for (Engine::UI::Button* button : {rateUs, share, otherApps, aboutUs})
        column.push_back(button->gameObject().GetComponent<Engine::UI::RectTransform>());
    canvas->AddComponent<ButtonColumn>(std::move(column));

    const LayoutFile back = layout.Section("BackButton");
    Engine::UI::Image* backArt =
        MakeCornerArt(canvas, "BackButton", back.Text("Picture", Art::BUTTON_BACK), {0, 1},
                      back.Point("Inset", {40, 40}), back.Point("Size", {160, 160}), PUMPKIN_ORANGE);
    auto* backButton = backArt->gameObject().AddComponent<Engine::UI::Button>();

    // Created before the manager, which receives a pointer to it in the references.
    Corvane::AboutUs::AboutUsManager* aboutUsPage = Corvane::AboutUs::CreateAboutUsPage();

    ParentSection::ParentalHUDReferences references;
    references.aboutUsManager = aboutUsPage;
    // The game object is passed, not the button component, because hiding the button means
    // switching off the whole object.
    references.rateUsButton = &rateUs->gameObject();
    references.musicToggle = music.toggle;
    references.soundToggle = sound.toggle;
    references.musicOffImage = music.offMark;
    references.soundOffImage = sound.offMark;
    // The references have to be filled by this point, since the manager gets them when it is
    // created.
    auto* hud = Engine::GameObject::Create("ParentalHUDManager")->AddComponent<ParentalHUDManager>(references);

    // From here on the widgets are live. The listeners hold a plain pointer to the manager, so it
    // must exist for as long as the buttons can be pressed.
    backButton->OnClick().AddListener([hud] { hud->OnBackButtonClicked(); });
    rateUs->OnClick().AddListener([hud] { hud->OnRateUSButtonClicked(); });
    share->OnClick().AddListener([hud] { hud->OnShareButtonClicked(); });
    otherApps->OnClick().AddListener([hud] { hud->OnMoreAppButtonClicked(); });
    aboutUs->OnClick().AddListener([hud] { hud->OnAboutUsButtonClicked(); });
    // The saver sits on the same object as the button that calls it, so the two share one
    // lifetime. It takes its settings from the section that also placed the button.
    auto* saver = savePictures->gameObject().AddComponent<ParentSection::FamilyPicturesSaver>(
        ParentSection::FamilyPicturesSettings::From(pictures));
    savePictures->OnClick().AddListener([saver] { saver->Save(); });
    // The new value is ignored because the manager was given both toggles and can read their state
    // itself. The starting state was set earlier without an event, so these listeners first run on
    // a later change.
    music.toggle->OnValueChanged().AddListener([hud](bool) { hud->OnMusicChanged(); });
    sound.toggle->OnValueChanged().AddListener([hud](bool) { hud->OnSoundChanged(); });
}

} // namespace Mooncap::Scenes
