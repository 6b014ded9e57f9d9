/*
 * Builds the paint screen and loads its pictures ahead of time. BuildPaintScene reads the layout
 * file once and hands its sections to the helpers, which fall back on built-in numbers and
 * pictures where they name one. The helpers gather their results in one PaintHUDManager::Setup;
 * the shelf rows hold pointers into it, so the setup must stay in place while the rows are in use.
 * World objects come first, then the palettes and buttons, then the tutorial's covers. The manager
 * is created from the finished setup, and the listeners that call it are added last, because they
 * need both the widgets and the manager.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "character/CastCatalogues.h"
#include "character/CharacterTemplates.h"
#include "core/GameDataContainer.h"
#include "core/MultiResolution.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/LayoutFile.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/RigFile.h"
#include "engine/texpaint/SoftRoundTip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Toggle.h"
#include "input/InputManager.h"
#include "paint/Cursor.h"
#include "paint/PaintArt.h"
#include "paint/PaintHUDManager.h"
#include "paint/PaintTutorial.h"
#include "scenes/GameScenes.h"
#include "scenes/PreloadNamedArt.h"
#include "studio/StudioWidgets.h"
#include "uikit/FitStageToScreen.h"
#include "uikit/PictureEdges.h"
#include "uikit/UiKit.h"

// The paint screen: the chosen character's head on the left, four palettes on the right, the eraser and the
// delete-mask buttons under the head, the back button in the top left corner. Positions and sizes come from
// data/scenes/paint.json.
namespace Mooncap::Scenes {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::LayoutFile;
using Engine::Vector2;
namespace UI = Engine::UI;
namespace Anim = Engine::Anim;
using Paint::PaintHUDManager;

// Read by both the preload and the build, so pictures named in the layout are loaded early from
// the same file the screen is built from.
constexpr const char* LAYOUT_FILE = "data/scenes/paint.json";
constexpr float MIN_TOUCH_TARGET = 120; // canvas units of the 1080 px reference screen

constexpr Color SPARKLE_YELLOW = Color::FromHex(0xFFE066);
constexpr Color CHEEK_PINK = Color::FromHex(0xFF7BAC);
constexpr Color LIGHT_PURPLE = Color::FromHex(0x9B6BD3);
constexpr Color SHELF_PURPLE = Color{0.23f, 0.12f, 0.36f, 0.85f};
constexpr Color COVER_NIGHT = Color{0.08f, 0.06f, 0.18f, 0.72f}; // the tutorial's covers over palettes not yet in use

// The particle systems share one dot picture. The static pointer is weak, so it does not keep the
// picture alive by itself: while some system still holds the sprite a call returns that one, and
// after the last holder lets go the next call makes a new one.
std::shared_ptr<Engine::Sprite> DotSprite() {
    static std::weak_ptr<Engine::Sprite> made;
    if (auto sprite = made.lock()) return sprite;
    auto sprite = Engine::Sprite::Create(
        Engine::Texture::FromImage(Engine::TexPaint::MakeSoftRoundTip(32, 0.2f), "particle dot"));
    made = sprite;
    return sprite;
}

// A cell size from the layout, never below the smallest touch target.
Vector2 CellSize(const LayoutFile& palette, const std::string& name) {
    // The two sides are raised independently, so a layout cell of 100 by 150 becomes 120 by 150
    // and a warning names the file and the palette. A missing Cell gives 150 by 150, which passes
    // without a warning.
    Vector2 cell = palette.Point("Cell", {150, 150});
    if (cell.x < MIN_TOUCH_TARGET || cell.y < MIN_TOUCH_TARGET) {
        Engine::Log::Warning("Layout " + palette.FileName() + ": Palettes." + name +
                             ".Cell: smaller than a finger's touch target; using 120");
        cell = {std::max(cell.x, MIN_TOUCH_TARGET), std::max(cell.y, MIN_TOUCH_TARGET)};
    }
    return cell;
}

// What a finished row hands back for the setup: the panel the tool buttons go on and the bar that
// reports scrolling. Neither pointer owns its component.
struct Palette {
    UI::RectTransform* content = nullptr;
    UI::Scrollbar* scrollbar = nullptr;
};

// One palette row: the shelf, a clipped viewport that scrolls sideways, its content panel (whose origin sits
// PAINT_TOOL_PARENT_POSITION_Y above the row's middle, so buttons at local y = -160 sit in the middle), and the
// scroll bar under the row.
Palette MakePalette(GameObject* canvas, const LayoutFile& layout, const std::string& name, float y,
                    const std::string& shelfArt) {
    // These numbers come from the section shared by the rows, so the four palettes have one width,
    // height and centre. Only y, the name and the shelf art arrive as parameters.
    const float x = layout.Number("CentreX", 430), width = layout.Number("Width", 960);
    const float height = layout.Number("Height", 176);
    const float barHeight = layout.Number("ScrollbarHeight", 26), gap = layout.Number("ScrollbarGap", 10);
    // The shelf is 20 units wider at each side and 7 taller at top and bottom than the viewport,
    // which leaves a visible rim. It takes no touches, so it cannot catch a drag meant for the
    // palette.
    MakeArtPanel(canvas, name + "Shelf", shelfArt, {x, y}, {width + 40, height + 14}, SHELF_PURPLE)
        ->SetRaycastTarget(false);
    // Nearly invisible, but its raycast target is not switched off here, unlike the shelf's: this
    // is the object that carries the scroll component.
    UI::Image* viewport = MakePanel(canvas, name + "Palette", {x, y}, {width, height}, Color{1, 1, 1, 0.01f});
    auto* scroll = viewport->gameObject().AddComponent<UI::ScrollRect>();
    scroll->SetVertical(false);
    // Clips whatever lies below the viewport in the object tree. Buttons scrolled past the sides
    // are cut off there, so anything that must show outside the row has to hang elsewhere.
    viewport->gameObject().AddComponent<UI::RectMask>();
    GameObject* contentObject = GameObject::Create(name + "Content", &viewport->gameObject());
    auto* content = contentObject->AddComponent<UI::RectTransform>();
    // Anchor and pivot both sit at the middle of the left edge. The panel starts flush with the
    // viewport's left side, and a larger width set later extends it to the right only, leaving the
    // first button where it was.
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    content->SetPivot({0, 0.5f});
    // Starts exactly as large as the viewport, so there is nothing to scroll until the panel is
    // made wider.
    content->SetSizeDelta({width, height});
    content->SetAnchoredPosition({0, PaintHUDManager::PAINT_TOOL_PARENT_POSITION_Y});
    scroll->SetContent(content);

    // A child of the canvas and not of the viewport, whose mask would cut it off. With the default
    // sizes its centre is 88 + 10 + 13 = 111 units under the row's centre, so the bar ends 124
    // units below it. The next row is 230 lower and its shelf reaches 95 up, to 135 below this
    // centre, which leaves 11 units free.
    UI::Image* track = MakeArtPanel(canvas, name + "Scrollbar", Paint::Art::SCROLL_TRACK,
                                    {x, y - height / 2 - gap - barHeight / 2}, {width - 80, barHeight}, OUTLINE_PLUM);
    // The handle's round ends sit just outside its rectangle (as the loading bar's), so the rectangle runs in an
    // area inset by one end's width and the ends stay inside the groove at both extremes.
    const float capWidth = barHeight / 2;
    // With the defaults the groove is 880 wide and a cap 13, so the area is 854 wide. At the far
    // left the handle begins 13 units inside the groove and its left cap fills exactly those 13.
    UI::Image* handleArea = MakePanel(&track->gameObject(), "HandleArea", {0, 0},
                                      {width - 80 - 2 * capWidth, barHeight}, Color{1, 1, 1, 0});
    handleArea->SetRaycastTarget(false);
    UI::Image* handle =
        MakeArtPanel(&handleArea->gameObject(), "Handle", Paint::Art::SCROLL_HANDLE, {0, 0}, {0, 0}, MOON_CREAM);
    // The side value is the handle edge a cap is tied to, 0 for left and 1 for right. The pivot is
    // the opposite side of the cap, so the left cap touches the handle with its right edge and
    // lies wholly outside it. Being anchored to the edges, the caps keep their size and stay
    // attached when the handle changes width.
    for (const auto& [capName, capArt, side] : {std::tuple{"LeftCap", Paint::Art::SCROLL_HANDLE_CAP_LEFT, 0.0f},
                                                std::tuple{"RightCap", Paint::Art::SCROLL_HANDLE_CAP_RIGHT, 1.0f}}) {
        UI::Image* cap =
            MakeArtPanel(&handle->gameObject(), capName, capArt, {0, 0}, {capWidth, barHeight}, MOON_CREAM);
        cap->rectTransform().SetAnchors({side, 0.5f}, {side, 0.5f});
        cap->rectTransform().SetPivot({1 - side, 0.5f});
        cap->SetRaycastTarget(false); // the handle and the groove take the touches
    }
    // The bar sits on the groove and is told which rectangle to move and which picture to tint. It
    // is tied to the scroll area last, when its handle is already in place.
    auto* bar = track->gameObject().AddComponent<UI::Scrollbar>();
    bar->SetHandleRect(&handle->rectTransform());
    bar->SetTargetGraphic(handle);
    scroll->SetHorizontalScrollbar(bar);
    return {content, bar};
}

// Makes one particle system in one of two shapes: a short stream for tools that follow the finger,
// or a single burst. Only the shape is set here; the tints are start colours that MakeEffects
// fills in afterwards.
Anim::ParticleSystem* MakeEffect(const std::string& name, bool follows) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetLocalPosition({0, 0, -1});
    auto* system = object->AddComponent<Anim::ParticleSystem>();
    Anim::ParticleSettings& s = system->Settings();
    // White throughout, so only the opacity changes: a particle stays solid for the first 70
    // percent of its life and fades to nothing over the rest.
    s.colorOverLife = {{0, Color::White()}, {0.7f, Color::White()}, {1, Color{1, 1, 1, 0}}};
    if (follows) { // sparkles that stream from the finger while it paints: short cycles, started again while
                   // the finger paints, so they die out when it stops
        s.duration = 0.3f;
        // A cycle must end by itself. At 24 particles a second for 0.3 seconds it gives out about
        // seven, so little is left to come once nobody starts the next cycle.
        s.looping = false;
        s.rateOverTime = 24;
        s.startSpeed = {0.3f, 1.1f};
        s.startLifetime = {0.4f, 0.8f};
        s.startSize = {0.08f, 0.2f};
        s.maxParticles = 60;
    } else { // a burst where something happened
        s.duration = 1;
        // No steady flow: the whole effect is the one burst of 30 particles at time zero.
        s.rateOverTime = 0;
        s.bursts = {{0, 30}};
        s.startSpeed = {1.0f, 3.0f};
        s.startLifetime = {0.5f, 0.9f};
        s.startSize = {0.12f, 0.3f};
        s.drag = 0.5f;
        s.sizeOverLife = {{0, 1}, {1, 0.3f}};
    }
    system->SetSprite(DotSprite());
    // Above the background at -1000 and below the cursor at 50, so sparkles do not hide the tool
    // in use.
    system->SetOrderInLayer(40);
    return system;
}

// The background picture in the world, under the head: world pictures are drawn before every canvas. The head
// stays in the picture's frame, beside the palettes, on every screen shape because the camera shows the whole
// reference screen, as the canvas does; the picture keeps its size and its plain edges are drawn on to fill the
// view.
void MakeBackground(GameObject* camera, Corvane::Utilities::MultiResolution* fitting, const LayoutFile& art) {
    // Stays empty when the picture cannot be loaded. The fitting component is still added then,
    // and its callback simply finds nothing to extend.
    Engine::WeakRef<Engine::SpriteRenderer> background;
    if (auto sprite = LoadArt(Art::PAINT_BACKGROUND)) {
        auto* renderer = GameObject::Create("Background")->AddComponent<Engine::SpriteRenderer>();
        renderer->SetSprite(std::move(sprite));
        renderer->SetOrderInLayer(-1000);
        renderer->transform().SetLocalPosition({0, 0, 5});
        background.Set(renderer);
    }
    const LayoutFile edgesSection = art.Section("BackgroundEdges");
    // How the picture's edges are continued on each side, read from the layout with a built-in
    // value for every side.
    PictureEdges edges;
    edges.top = edgesSection.Integer("Top", 0);
    edges.bottom = edgesSection.Integer("Bottom", -2);
    edges.left = edgesSection.Integer("Left", 900);
    edges.right = edgesSection.Integer("Right", 900);
    // The callback runs after this function has returned, so it takes copies of the edges and of
    // the weak reference. Looking the picture up on each call means a background that has since
    // been destroyed is skipped and not touched.
    camera->AddComponent<FitStageToScreen>(camera->GetComponent<Engine::Camera>(), fitting, FitStageToScreen::Stage{},
                                           [background, edges](Vector2 view) {
                                               if (Engine::SpriteRenderer* picture = background.Get())
                                                   ExtendPictureEdges(*picture, view, edges);
                                           });
}

// The particles of the tools and the masks; the mask bursts go off over the face.
void MakeEffects(PaintHUDManager::Setup& setup, Vector2 facePosition) {
    // Fills the setup's five effects and gives each a pair of start colours. The two finger
    // effects are streams, the stamp and mask effects are bursts. Systems are stored as plain
    // pointers, so the setup does not own them.
    setup.paintParticleEffct = MakeEffect("PaintParticles", true);
    setup.paintParticleEffct->Settings().startColor = SPARKLE_YELLOW;
    setup.paintParticleEffct->Settings().startColorAlt = MOON_CREAM;
    setup.eraseParticleEffect = MakeEffect("EraseParticles", true);
    setup.eraseParticleEffect->Settings().startColor = Color::White();
    setup.eraseParticleEffect->Settings().startColorAlt = LIGHT_PURPLE;
    setup.stampParticleEffct = MakeEffect("StampParticles", false);
    setup.stampParticleEffct->Settings().startColor = PUMPKIN_ORANGE;
    setup.stampParticleEffct->Settings().startColorAlt = SPARKLE_YELLOW;
    setup.maskAppearParticleEffect = MakeEffect("MaskAppearParticles", false);
    setup.maskAppearParticleEffect->Settings().startColor = CHEEK_PINK;
    setup.maskAppearParticleEffect->Settings().startColorAlt = SPARKLE_YELLOW;
    setup.maskDisappearParticleEffect = MakeEffect("MaskDisappearParticles", false);
    setup.maskDisappearParticleEffect->Settings().startColor = LIGHT_PURPLE;
    setup.maskDisappearParticleEffect->Settings().startColorAlt = MOON_CREAM;
    // The mask effects are placed once, here, at the face position from the layout, and keep the
    // depth of -1 that MakeEffect gave them. The other three stay at the origin until something
    // moves them.
    for (Anim::ParticleSystem* burst : {setup.maskAppearParticleEffect, setup.maskDisappearParticleEffect})
        burst->transform().SetLocalPosition({facePosition.x, facePosition.y, -1});
}

// One of the four palette rows, with its built-in height and gap between buttons, and where its parts go.
struct ShelfRow {
    // Used three ways: as the row's section name in the layout, as the start of its objects'
    // names, and, with "Cover" added, as the name of its tutorial cover. Renaming a row therefore
    // cuts it off from its layout values.
    const char* name;
    float y;
    float spacing; // canvas units between two buttons
    // This and the two pointers after it are addresses inside the setup, through which
    // MakePalettes writes its results. They are good only while that setup exists and has not been
    // relocated.
    PaintHUDManager::ToolTemplate* prefab;
    UI::RectTransform** parent;
    UI::Scrollbar** bar;
    // A pointer to the manager's method for this row, stored before any manager exists and called
    // on the real one by WireButtons.
    void (PaintHUDManager::*onScroll)(float);
};

// The order is part of the contract: MakeTutorial pairs rows with its covers by index, so masks,
// colours, glitters and stamps must stay in this sequence. The built-in heights step down by 230
// units, from 352 to -338.
std::vector<ShelfRow> ShelfRows(PaintHUDManager::Setup& setup) {
    return {
        {"Masks", 352, 60, &setup.faceMaskPrefab, &setup.faceMaskParent, &setup.maskScrollbar,
         &PaintHUDManager::OnScrollMask},
        {"Colors", 122, 0, &setup.paintColorPrefab, &setup.colorParent, &setup.colorScrollbar,
         &PaintHUDManager::OnScrollColor},
        {"Glitters", -108, 0, &setup.paintGlitterPrefab, &setup.glitterParent, &setup.glitterScrollbar,
         &PaintHUDManager::OnScrollGlitter},
        {"Stamps", -338, 0, &setup.stampPrefab, &setup.stampParent, &setup.stampScrollbar,
         &PaintHUDManager::OnScrollStamp},
    };
}

// Builds the rows and stores, through the pointers in each row, the cell size, spacing, content
// panel and scroll bar in the setup. Width, height and bar sizes are common to the rows; Y, Cell
// and Spacing come from a row's own section.
void MakePalettes(GameObject* canvas, const LayoutFile& palettes, const LayoutFile& art,
                  const std::vector<ShelfRow>& rows, PaintHUDManager::Setup& setup) {
    const std::string shelf = art.Text("Shelf", Paint::Art::PALETTE_SHELF);
    for (const ShelfRow& row : rows) {
        const LayoutFile section = palettes.Section(row.name);
        const Palette palette = MakePalette(canvas, palettes, row.name, section.Number("Y", row.y), shelf);
        // Goes through CellSize, so a small value in the layout cannot make buttons too little for
        // a finger.
        row.prefab->cellSize = CellSize(section, row.name);
        row.prefab->spacing = section.Number("Spacing", row.spacing);
        *row.parent = palette.content;
        *row.bar = palette.scrollbar;
    }
    // The glow is one picture for the whole setup, while the well behind the tool is given to the
    // colour palette's template alone.
    setup.glowSprite = LoadArt(art.Text("Glow", Paint::Art::TOOL_GLOW));
    setup.paintColorPrefab.backing = LoadArt(art.Text("ColourWell", Paint::Art::COLOUR_WELL));
}

// The buttons under the head and the back button, wired to the screen once it exists.
struct ToolButtons {
    UI::Toggle* eraser = nullptr;
    UI::Button* deleteMask = nullptr;
    UI::Button* undo = nullptr;
    UI::Button* startAgain = nullptr;
    // Kept beside the button because the tutorial is given the back button's game object and
    // reaches it through this picture.
    UI::Image* backImage = nullptr;
    UI::Button* back = nullptr;
};

// Only creates the widgets. The buttons made by MakeArtButton get empty handlers, since the
// manager they must call does not exist yet; WireButtons adds the real ones. By default they stand
// in one line at y = -440: undo spans x from -895 to -725 and the eraser from -715 to -565, so 10
// units separate them.
ToolButtons MakeToolButtons(GameObject* canvas, const LayoutFile& layout, const LayoutFile& art) {
    ToolButtons buttons;
    const LayoutFile eraser = layout.Section("EraseTool");
    UI::Image* eraserImage =
        MakeArtPanel(canvas, "EraseTool", art.Text("EraserOff", Paint::Art::ERASER_OFF),
                     eraser.Point("Position", {-640, -440}), eraser.Point("Size", {150, 150}), LIGHT_PURPLE);
    // The lit picture is a child of the same size lying exactly over the unlit one, and the toggle
    // shows it while on. It takes no touches, so a tap reaches the picture underneath that carries
    // the toggle.
    UI::Image* eraserOn = MakeArtPanel(&eraserImage->gameObject(), "On", art.Text("EraserOn", Paint::Art::ERASER_ON),
                                       {0, 0}, eraser.Point("Size", {150, 150}), SPARKLE_YELLOW);
    eraserOn->SetRaycastTarget(false);
    buttons.eraser = eraserImage->gameObject().AddComponent<UI::Toggle>();
    buttons.eraser->SetTargetGraphic(eraserImage);
    buttons.eraser->SetOnGraphic(eraserOn);

    const LayoutFile deleteMask = layout.Section("DeleteMask");
    buttons.deleteMask = Corvane::Studio::MakeArtButton(
        canvas, "DeleteMask", art.Text("DeleteMask", Paint::Art::DELETE_MASK),
        deleteMask.Point("Position", {-300, -440}), deleteMask.Point("Size", {150, 150}), LIGHT_PURPLE, [] {});
    const LayoutFile undo = layout.Section("Undo");
    buttons.undo = Corvane::Studio::MakeArtButton(canvas, "Undo", art.Text("Undo", Paint::Art::UNDO),
                                                  undo.Point("Position", {-810, -440}), undo.Point("Size", {170, 170}),
                                                  PUMPKIN_ORANGE, [] {});
    const LayoutFile startAgain = layout.Section("StartAgain");
    buttons.startAgain = Corvane::Studio::MakeArtButton(
        canvas, "StartAgain", art.Text("StartAgain", Paint::Art::START_AGAIN),
        startAgain.Point("Position", {-130, -440}), startAgain.Point("Size", {150, 150}), LIGHT_PURPLE, [] {});

    const LayoutFile back = layout.Section("BackButton");
    // Anchored to the corner with an inset, unlike the tool buttons, which have positions on the
    // canvas. It keeps its distance from the top left corner when the canvas changes shape.
    buttons.backImage = MakeCornerArt(canvas, "BackButton", Art::BUTTON_BACK, {0, 1}, back.Point("Inset", {30, 30}),
                                      back.Point("Size", {160, 160}), PUMPKIN_ORANGE);
    buttons.back = buttons.backImage->gameObject().AddComponent<UI::Button>();
    return buttons;
}

// The first painting's tutorial: a dark cover over each palette (they take its taps) and the pointing hand,
// on a canvas above the palettes.
Paint::PaintTutorial::Setup MakeTutorial(const LayoutFile& layout, const LayoutFile& art,
                                         const std::vector<ShelfRow>& rows) {
    // Order 10 puts this canvas over the paint canvas, which has order 0. Covers on a lower canvas
    // would neither darken the palettes nor stop their taps.
    GameObject* tutorialCanvas = MakeCanvas("PaintTutorialCanvas", 10);
    const LayoutFile palettes = layout.Section("Palettes");
    const LayoutFile tutorialLayout = layout.Section("Tutorial");
    Paint::PaintTutorial::Setup tutorial;
    // Addresses of the cover fields in the same order as the rows, so covers[0] belongs to
    // "Masks". The list has four entries and the loop runs over the rows, so a fifth row needs a
    // fifth entry here.
    GameObject** covers[] = {&tutorial.maskBlackOverlay, &tutorial.colorBlackOverlay, &tutorial.glitterBlackOverlay,
                             &tutorial.stampBlackOverlay};
    for (size_t i = 0; i < rows.size(); ++i) {
        const LayoutFile section = palettes.Section(rows[i].name);
        const float y = section.Number("Y", rows[i].y);
        const LayoutFile cover = tutorialLayout.Section(std::string(rows[i].name) + "Cover", true);
        // The cover is centred 20 units under the row because it must hide the scroll bar too.
        // With the default height it is 246 tall and reaches from 103 above the row's centre to
        // 143 below, past the shelf's top at 95 and the bar's bottom at -124. Y is read with the
        // same fallback as in MakePalettes, so the two move together.
        const Vector2 position = cover.Point("Position", {palettes.Number("CentreX", 430), y - 20});
        // As wide as the shelf and rounded like it, so no corner reaches over the face's frame.
        const Vector2 size =
            cover.Point("Size", {palettes.Number("Width", 960) + 36, palettes.Number("Height", 176) + 70});
        UI::Image* panel =
            MakeArtPanel(tutorialCanvas, std::string(rows[i].name) + "Cover",
                         art.Text("TutorialCover", Paint::Art::PALETTE_COVER), position, size, COVER_NIGHT);
        // Set outright, so the cover has this see-through night colour whatever MakeArtPanel did
        // with the colour it was given.
        panel->SetColor(COVER_NIGHT);
        *covers[i] = &panel->gameObject();
        // Covers start switched off, so the palettes are open unless the tutorial turns a cover
        // on.
        panel->gameObject().SetActive(false);
    }
    UI::Image* handImage =
        MakeArtPanel(tutorialCanvas, "TutorialHand", art.Text("TutorialHand", Paint::Art::TUTORIAL_HAND), {0, 0},
                     tutorialLayout.Point("HandSize", {160, 200}), MOON_CREAM);
    // The hand lies over things the child is meant to touch, so touches have to pass through it.
    handImage->SetRaycastTarget(false);
    // The pivot is near the picture's top left corner: at the default 160 by 200 it is 28 units
    // from the left and 14 from the top. Placing the hand puts that spot on the target, not the
    // middle of the picture.
    handImage->rectTransform().SetPivot(tutorialLayout.Point("HandPivot", {0.175f, 0.93f}));
    tutorial.hand = handImage->gameObject().AddComponent<Paint::TutorialHand>();
    handImage->gameObject().SetActive(false);
    const Vector2 onColor = tutorialLayout.Point("HandOnColor", {0.25f, 1.22f});
    const Vector2 onMask = tutorialLayout.Point("HandOnMask", {0.25f, 3.52f});
    tutorial.handOnColor = {onColor.x, onColor.y, 0};
    tutorial.handOnMask = {onMask.x, onMask.y, 0};
    tutorial.notYet = Scenes::Wiggle::FromLayout(tutorialLayout.Section("NotYetWiggle"));
    tutorial.notYetFace = Scenes::Wiggle::FromLayout(tutorialLayout.Section("FaceNotYetWiggle"));
    return tutorial;
}

// Joins the finished widgets to the manager. The rows must have been through MakePalettes by now,
// because each scroll bar is read through its row. The listeners keep a plain pointer to the
// manager, so it has to live as long as the widgets can send events. The scroll listeners copy the
// method pointer and do not refer to the row, which is gone once the scene is built.
void WireButtons(PaintHUDManager* manager, const ToolButtons& buttons, const std::vector<ShelfRow>& rows) {
    buttons.eraser->OnValueChanged().AddListener([manager](bool on) { manager->SetEraseTool(on); });
    buttons.deleteMask->OnClick().AddListener([manager] { manager->OnClickDeleteMask(); });
    buttons.undo->OnClick().AddListener([manager] { manager->OnClickUndo(); });
    buttons.startAgain->OnClick().AddListener([manager] { manager->OnClickStartAgain(); });
    buttons.back->OnClick().AddListener([manager] { manager->OnBackButtonClicked(); });
    for (const ShelfRow& row : rows)
        (*row.bar)->OnValueChanged().AddListener([manager, f = row.onScroll](float v) { (manager->*f)(v); });
}

} // namespace

// Loads ahead the pictures the build will ask for: the fixed ones, those named in the layout file,
// and the built-in ones used where the layout names none.
void PreloadPaintArt() {
    PreloadArt(Art::PAINT_BACKGROUND);
    PreloadArt(Art::BUTTON_BACK);
    PreloadArtNamedIn(LAYOUT_FILE);
    for (const char* art : {Paint::Art::PALETTE_SHELF, Paint::Art::TOOL_GLOW, Paint::Art::ERASER_ON,
                            Paint::Art::ERASER_OFF, Paint::Art::DELETE_MASK, Paint::Art::UNDO, Paint::Art::START_AGAIN,
                            Paint::Art::COLOUR_WELL, Paint::Art::TUTORIAL_HAND})
        PreloadArt(art);
    // The chosen character's head rig (the character is chosen before the fade starts): its pictures, made at
    // the paint screen's resolution, are what the paint screen's first frame would otherwise decode.
    const auto* faces = Character::SharedCastCatalogues().characters->GetCharacterFaces();
    // Without a face table only the head rig is left out; the pictures above are already dealt
    // with. Otherwise a rig is loaded for an entry that matches the chosen character and names a
    // rig file, and other entries are passed over.
    if (!faces) return;
    for (const Character::CharacterFacePaintData& face : *faces)
        if (face.CharacterType == Utilities::GameDataContainer::CharacterType && !face.HeadRig.empty())
            Engine::Skeleton::PreloadRigPictures(Engine::AssetFolder::Resolve(face.HeadRig),
                                                 Engine::AssetFolder::Path());
}

// Puts the scene together in dependency order. The setup has to be complete before it is moved
// into the manager, so anything the manager needs must be stored before that step.
void BuildPaintScene() {
    const LayoutFile layout = LayoutFile::Load(LAYOUT_FILE);
    const LayoutFile art = layout.Section("Art");
    GameObject* camera = MakeCamera(FOREST_GREEN);
    auto* fitting = GameObject::Create("MultiResolution")->AddComponent<Corvane::Utilities::MultiResolution>();
    GameObject::Create("InputManager")->AddComponent<Corvane::Inputs::InputManager>();
    MakeBackground(camera, fitting, art);

    // Filled piece by piece below. It is a local of this function, so the row pointers into it
    // remain usable down to the final wiring.
    PaintHUDManager::Setup setup;
    Character::CastCatalogues& cast = Character::SharedCastCatalogues();
    setup.paintData = cast.paint;
    setup.characterData = cast.characters;

    const LayoutFile face = layout.Section("Face");
    // In world units, not canvas units: the head and the particles live in the world, while the
    // palettes and buttons are on a canvas. Moving the face here does not move the buttons under
    // it.
    const Vector2 facePosition = face.Point("Position", {-4.7f, 0.0f});
    setup.babyFaceParent = GameObject::Create("BabyFaceParent");
    setup.babyFaceParent->transform().SetLocalPosition({facePosition.x, facePosition.y, 0});
    setup.headScale = face.Number("HeadScale", 2.6f);
    MakeEffects(setup, facePosition);

    GameObject* cursorObject = GameObject::Create("Cursor");
    auto* cursorRenderer = cursorObject->AddComponent<Engine::SpriteRenderer>();
    // The highest order among the world pictures made here, so the tool is drawn over the sparkles
    // at 40.
    cursorRenderer->SetOrderInLayer(50);
    setup.cursor = cursorObject->AddComponent<Paint::Cursor>(cursorRenderer);

    GameObject* canvas = MakeCanvas("PaintCanvas", 0);
    // Must come after the setup is declared and before MakePalettes, which fills the setup through
    // these rows. The tutorial and the wiring use the same list.
    const std::vector<ShelfRow> rows = ShelfRows(setup);
    MakePalettes(canvas, layout.Section("Palettes"), art, rows, setup);
    const ToolButtons buttons = MakeToolButtons(canvas, layout, art);
    setup.eraseTool = buttons.eraser;
    setup.undoButton = &buttons.undo->gameObject();
    setup.startAgainButton = &buttons.startAgain->gameObject();

    // Takes names and heights from the rows; the objects it shares with the rest of the screen,
    // the face parent and the back button, are added here because MakeTutorial does not see them.
    Paint::PaintTutorial::Setup tutorial = MakeTutorial(layout, art, rows);
    tutorial.characterFacePosition = setup.babyFaceParent;
    tutorial.backButton = &buttons.backImage->gameObject();
    // Set before the setup is handed over, so the manager knows from its creation that a tutorial
    // belongs to this scene.
    setup.tutorialInScene = true;

    // The setup is given away here; fields needed elsewhere, such as the face parent for the
    // tutorial, have been copied out before this line.
    auto* manager = GameObject::Create("PaintHUDManager")->AddComponent<PaintHUDManager>(std::move(setup));
    GameObject::Create("PaintTutorial")->AddComponent<Paint::PaintTutorial>(tutorial);
    WireButtons(manager, buttons, rows);
}

} // namespace Mooncap::Scenes
