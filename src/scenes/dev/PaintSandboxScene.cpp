/*
 * Builds a scene where a face drawn in code can be painted on with tools and colours picked from a
 * row of squares. BuildPaintSandboxScene makes the paint surface, the cursor and the controller,
 * then the squares, whose tap handlers call the controller's Use methods. Those write the tip,
 * colour and tool into the shared PaintSettings, and the cursor reads them back each frame. The
 * squares have to be added before the controller's Start picks the first colour, or no glow is set
 * by it.
 */
#include "scenes/dev/PaintSandboxScene.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/texpaint/PaintSettings.h"
#include "engine/texpaint/PaintSurface.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "paint/CurrentPaintObjectType.h"
#include "uikit/UiKit.h"

namespace Mooncap::Scenes {

namespace {

using Engine::Color;
using Engine::Image;
using Engine::TexPaint::PaintSettings;
using Engine::TexPaint::PaintTool;

// The face picture is FACE_SIDE pixels square at 100 pixels per unit, its middle FACE_Y units above the
// screen's middle; the buttons sit in a row BUTTON_Y canvas units below it.
constexpr int FACE_SIDE = 600;
constexpr float FACE_Y = 0.5f;
constexpr float BUTTON_Y = -440;
// The squares stand 140 units apart, which leaves 20 units between two squares and 4 between their
// glows, each 16 units larger than its square.
constexpr float BUTTON_SIZE = 120;

// Rises from 0 at edge0 to 1 at edge1, flat at both ends; the clamp holds values outside the edges
// at 0 or 1. The edges must differ, as their difference is the divisor. Smoothstep(5, 7, 6) has t
// = 0.5 and gives 0.25 * 2 = 0.5.
float Smoothstep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Coverage (0..1) of a disc of radius r at distance d from its middle, with a one-pixel soft edge.
float Disc(float d, float r) { return 1 - Smoothstep(r - 1, r + 0.5f, d); }

// Mixes the colours by coverage but keeps the larger alpha, so a half-covering shape never makes
// an opaque pixel see-through: with under.a = 1 and coverage * top.a = 0.6 the result stays at 1.
Color Over(Color under, Color top, float coverage) {
    const Color c = Color::Lerp(under, top, coverage);
    return {c.r, c.g, c.b, std::max(under.a, coverage * top.a)};
}

// A round, smiling face: peach skin, two eyes with highlights, rosy cheeks and a smile; transparent around
// the disc so that paint can be seen to stop at its edge.
Image MakeFace() {
    Image face(FACE_SIDE, FACE_SIDE);
    const float mid = FACE_SIDE / 2.0f, radius = 290;
    const Color skin = Color::FromHex(0xF6C9A0), outline = Color::FromHex(0xB97A57), eye = Color::FromHex(0x2A1533);
    const Color cheek = Color::FromHex(0xF29A9A), white = Color::White();
    for (int y = 0; y < FACE_SIDE; ++y) {
        for (int x = 0; x < FACE_SIDE; ++x) {
            // The half steps measure from the pixel's middle, so that pixels 299 and 300 lie
            // equally far from mid = 300.
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            auto distance = [&](float cx, float cy) { return std::hypot(px - cx, py - cy); };
            const float d = distance(mid, mid);
            // The layers go on from back to front. The outline disc has radius 290 and the skin
            // disc 282, which leaves a ring of outline 8 pixels wide.
            Color c = Over(Color::Clear(), outline, Disc(d, radius));
            c = Over(c, skin, Disc(d, radius - 8));
            // Mirrors cheeks and eyes about the middle: the eyes come out at x = 205 and x = 395.
            for (float side : {-1.0f, 1.0f}) {
                c = Over(c, cheek, 0.6f * Disc(distance(mid + side * 150, 370), 40));
                c = Over(c, eye, Disc(distance(mid + side * 95, 270), 32));
                // The + 10 is not multiplied by side, so the highlight sits on the right in both
                // eyes, as if lit from one place.
                c = Over(c, white, Disc(distance(mid + side * 95 + 10, 258), 9));
            }
            // The smile: the lower half of a ring around (mid, 380).
            const float ring = std::abs(distance(mid, 380) - 110);
            // A pixel 110 away from (300, 380) has ring = 0 and takes the full eye colour; at 117
            // away ring is 7 and the skin is left as it was.
            if (py > 380) c = Over(c, eye, 1 - Smoothstep(5, 7, ring));
            face.SetPixel(x, y, c);
        }
    }
    return face;
}

// A four-pointed sparkle in a soft glow, gold and pink at its tips and white in the middle.
Image MakeGlitterTip() {
    constexpr int side = 64;
    Image tip(side, side);
    const float mid = side / 2.0f;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float dx = std::abs(static_cast<float>(x) + 0.5f - mid) / mid,
                        dy = std::abs(static_cast<float>(y) + 0.5f - mid) / mid;
            // The exponent below 1 bends the sides inwards between the tips: (1, 0) gives exactly
            // 1, while (0.5, 0.5) gives about 1.32 and lies outside.
            const float star = std::pow(dx, 0.6f) + std::pow(dy, 0.6f); // <= 1 inside the star's curved sides
            const float glow = 1 - Smoothstep(0, 0.6f, std::hypot(dx, dy));
            // The larger of the two wins, so the glow fills the space between the star's arms
            // without dimming them. The glow adds at most 0.85 and ends at 0.6 of the half width.
            const float alpha = std::max(1 - Smoothstep(0.85f, 1.0f, star), 0.85f * glow);
            const Color tint = Color::Lerp(Color::FromHex(0xFFD23F), Color::FromHex(0xFF4FA3), std::min(1.0f, dx + dy));
            const Color c = Color::Lerp(tint, Color::White(), glow * glow);
            tip.SetPixel(x, y, {c.r, c.g, c.b, alpha});
        }
    return tip;
}

// A small pumpkin with ribs and a green stem.
Image MakeStampTip() {
    constexpr int side = 96;
    Image tip(side, side);
    const Color orange = Color::FromHex(0xF28C28), rib = Color::FromHex(0xC8621A), stem = Color::FromHex(0x2E6A3A);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            // Scales an ellipse around (48, 56) with half axes 44 and 36 to a unit circle, so the
            // hypot below is 1 on its rim: px = 92, py = 56 gives ex = 1, ey = 0.
            const float ex = (px - 48) / 44, ey = (py - 56) / 36;
            const float body = 1 - Smoothstep(0.97f, 1.0f, std::hypot(ex, ey));
            // Below 0.75 the cosine's size gives the pure rib colour. That happens around ex =
            // -0.37 and 0.37, where the cosine crosses zero, and again close to the left and right
            // rims.
            const float ribs = Smoothstep(0.75f, 0.95f, std::abs(std::cos(ex * 4.2f)));
            Color c = Over(Color::Clear(), Color::Lerp(rib, orange, ribs), body);
            // The stem reaches down to y = 24 and the body's top is at 56 - 36 = 20, so they
            // overlap and no gap shows.
            const bool inStem = px > 43 && px < 53 && py > 6 && py < 24;
            if (inStem) c = Over(c, stem, 1);
            tip.SetPixel(x, y, c);
        }
    return tip;
}

std::shared_ptr<Engine::Texture> TipTexture(Image image, const std::string& name) {
    return Engine::Texture::FromImage(std::move(image), name);
}

// One square of a row: taps are tested against rect, and glow is the panel that is active while
// the square is the chosen one. Both pointers refer to objects of the scene, so a Button must not
// be used after those are gone.
struct Button {
    Engine::UI::RectTransform* rect = nullptr;
    Engine::UI::Image* glow = nullptr;
    std::function<void()> onTap;
};

// Chooses tools and colours from taps on the row of squares, and shows a cursor of the brush tip at twice the
// brush size where the finger is.
class PaintSandboxController : public Engine::Component {
public:
    // Has to run before a tool is used: the Use methods call m_Surface without a null test, and
    // the glitter and stamp tips are made here once and reused.
    void Setup(Engine::TexPaint::PaintSurface* surface, Engine::SpriteRenderer* cursor) {
        m_Surface = surface;
        m_Cursor = cursor;
        m_GlitterTip = TipTexture(MakeGlitterTip(), "glitter tip");
        m_StampTip = TipTexture(MakeStampTip(), "pumpkin stamp");
    }

    // The order of these calls sets each square's index. Tools have to arrive as brush, glitter,
    // stamp, eraser to match the numbers 0 to 3 that the Use methods pass to Highlight.
    void AddToolButton(Button button) { m_Tools.push_back(std::move(button)); }
    void AddColourButton(Button button) { m_Colours.push_back(std::move(button)); }

    void UseBrush() {
        PaintSettings::SetBrushTip(PaintSettings::DefaultTip());
        // Glitter and stamp set the shared colour to white but leave m_Colour alone, so returning
        // to the brush brings back the last colour picked.
        PaintSettings::SetBrushColor(m_Colour);
        PaintSettings::SetTool(PaintTool::Brush);
        m_Surface->SetStampMode(false);
        Paint::SetCurrentPaintObjectType(Paint::PaintObjectType::Color);
        Highlight(m_Tools, 0);
    }
    void UseGlitter() {
        PaintSettings::SetBrushTip(m_GlitterTip);
        PaintSettings::SetBrushColor(Color::White()); // glitter is never tinted
        PaintSettings::SetTool(PaintTool::Brush);
        m_Surface->SetStampMode(false);
        Paint::SetCurrentPaintObjectType(Paint::PaintObjectType::Glitter);
        Highlight(m_Tools, 1);
    }
    void UseStamp() {
        PaintSettings::SetBrushTip(m_StampTip);
        PaintSettings::SetBrushColor(Color::White());
        PaintSettings::SetTool(PaintTool::Stamp);
        // The tool lives in PaintSettings and the stamp mode in the surface, so both are set here,
        // and the other tools each switch the mode off.
        m_Surface->SetStampMode(true);
        Highlight(m_Tools, 2);
    }
    void UseEraser() {
        PaintSettings::SetBrushTip(PaintSettings::DefaultTip());
        PaintSettings::SetTool(PaintTool::Erase);
        m_Surface->SetStampMode(false);
        Paint::SetCurrentPaintObjectType(Paint::PaintObjectType::Eraser);
        Highlight(m_Tools, 3);
    }
    // Stores the colour before calling UseBrush, which reads m_Colour. An index beyond the row
    // would leave all its squares without a glow.
    void UseColour(size_t index, Color colour) {
        m_Colour = colour;
        Highlight(m_Colours, index);
        UseBrush();
    }

protected:
    void Start() override {
        PaintSettings::SetPaintingInputEnabled(true);
        // Repeats the index and value of the first entry in the builder's colours array; change
        // them together, or the glowing square and the paint will differ.
        UseColour(0, Color::FromHex(0xE63946));
    }

    void Update() override {
        if (Engine::Input::BackKeyDown()) m_Surface->ClearPaint();
        const bool touching = Engine::Input::TouchCount() > 0;
        // Touch 0 is read only when there is one. The default touch used otherwise is not looked
        // at, since both users test touching first.
        const Engine::Touch touch = touching ? Engine::Input::GetTouch(0) : Engine::Touch{};
        // Only the start of a touch presses a square, so a finger that slides over the row while
        // painting changes nothing.
        if (touching && touch.phase == Engine::TouchPhase::Began) {
            for (std::vector<Button>* row : {&m_Tools, &m_Colours})
                for (Button& b : *row)
                    if (b.rect->Contains(touch.position)) b.onTap();
        }
        UpdateCursor(touching, touch);
    }

private:
    // Sets each glow in the row, not just the chosen one, so the previous choice goes dark without
    // having to be remembered.
    static void Highlight(std::vector<Button>& row, size_t chosen) {
        for (size_t i = 0; i < row.size(); ++i) row[i].glow->gameObject().SetActive(i == chosen);
    }

    void UpdateCursor(bool touching, const Engine::Touch& touch) {
        const Engine::Camera* camera = Engine::Camera::Main();
        // Hidden without a main camera, when the touch is over, and at a height of 200 or less.
        const bool show = touching && camera && touch.phase != Engine::TouchPhase::Ended &&
                          touch.phase != Engine::TouchPhase::Canceled && touch.position.y > 200;
        m_Cursor->SetEnabled(show);
        if (!show) return;
        // Same scale rule as the game's cursor: 2 x brush size on a sprite of the tip.
        if (m_Cursor->GetSprite() == nullptr || m_Cursor->GetSprite()->GetTexture() != PaintSettings::BrushTip())
            m_Cursor->SetSprite(Engine::Sprite::Create(PaintSettings::BrushTip()));
        // UseEraser leaves the brush colour as the last tool set it, so the eraser's cursor takes
        // white instead of reading it.
        const Color c = PaintSettings::Tool() == PaintTool::Erase ? Color::White() : PaintSettings::BrushColor();
        m_Cursor->SetColor({c.r, c.g, c.b, 0.45f});
        const float scale = 2 * PaintSettings::BrushSize();
        const Engine::Vector3 world = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 10});
        m_Cursor->transform().SetLocalPosition({world.x, world.y, 0});
        m_Cursor->transform().SetLocalScale({scale, scale, 1});
    }

    Engine::TexPaint::PaintSurface* m_Surface = nullptr;
    Engine::SpriteRenderer* m_Cursor = nullptr;
    std::shared_ptr<Engine::Texture> m_GlitterTip;
    std::shared_ptr<Engine::Texture> m_StampTip;
    std::vector<Button> m_Tools;
    std::vector<Button> m_Colours;
    Color m_Colour = Color::White();
};

// The glow is 136 units wide and the square 120, so 8 units of it show on each side. onTap is left
// empty for the caller to fill; calling an empty std::function throws.
Button MakeButton(Engine::GameObject* canvas, const std::string& name, float x, Color colour) {
    Button button;
    button.glow = MakePanel(canvas, name + " Glow", {x, BUTTON_Y}, {BUTTON_SIZE + 16, BUTTON_SIZE + 16}, MOON_CREAM);
    Engine::UI::Image* square = MakePanel(canvas, name, {x, BUTTON_Y}, {BUTTON_SIZE, BUTTON_SIZE}, colour);
    button.rect = square->gameObject().GetComponent<Engine::UI::RectTransform>();
    return button;
}

} // namespace

void BuildPaintSandboxScene() {
    MakeCamera(NIGHT_BLUE);
    Engine::GameObject* faceObject = Engine::GameObject::Create("Face");
    faceObject->transform().SetLocalPosition({0, FACE_Y, 0});
    auto* surface = faceObject->AddComponent<Engine::TexPaint::PaintSurface>();
    surface->SetSource(MakeFace());

    Engine::GameObject* cursorObject = Engine::GameObject::Create("Cursor");
    auto* cursor = cursorObject->AddComponent<Engine::SpriteRenderer>();
    cursor->SetOrderInLayer(10);
    // Stays hidden until a touch arrives; UpdateCursor then gives it a sprite and switches it on.
    cursor->SetEnabled(false);

    auto* controller = Engine::GameObject::Create("PaintSandbox")->AddComponent<PaintSandboxController>();
    controller->Setup(surface, cursor);

    Engine::GameObject* canvas = MakeCanvas("Canvas", 0);
    MakeLabel(canvas, "Title", "Paint sandbox: pick a tool and a colour, paint the face (Escape wipes it)", {0, 500},
              34, MOON_CREAM);
    struct Tool {
        const char* name;
        Color colour;
        void (PaintSandboxController::*use)();
    };
    const Tool tools[] = {{"Brush", PUMPKIN_ORANGE, &PaintSandboxController::UseBrush},
                          {"Glitter", Color::FromHex(0xFFD23F), &PaintSandboxController::UseGlitter},
                          {"Stamp", SLIME_GREEN, &PaintSandboxController::UseStamp},
                          {"Erase", Color::FromHex(0xB0B0C0), &PaintSandboxController::UseEraser}};
    float x = -800;
    for (const Tool& tool : tools) {
        Button button = MakeButton(canvas, tool.name, x, tool.colour);
        MakeLabel(canvas, std::string(tool.name) + " Label", tool.name, {x, BUTTON_Y + 90}, 28, MOON_CREAM)
            ->SetRaycastTarget(false);
        // Copies the member pointer, because tool refers to a local array that is gone when the
        // square is tapped.
        button.onTap = [controller, use = tool.use] { (controller->*use)(); };
        controller->AddToolButton(std::move(button));
        x += 140;
    }
    const Color colours[] = {Color::FromHex(0xE63946), Color::FromHex(0xF28C28), Color::FromHex(0xFFD23F),
                             Color::FromHex(0x2A9D4B), Color::FromHex(0x3A86FF), Color::FromHex(0x8E44AD),
                             Color::White(),           Color::FromHex(0x1A1A1A)};
    // The tools end at x = -800 + 3 * 140 = -380. The colours start after a wider gap and end at
    // -160 + 7 * 140 = 820.
    x = -160;
    for (size_t i = 0; i < std::size(colours); ++i) {
        Button button = MakeButton(canvas, "Colour " + std::to_string(i), x, colours[i]);
        button.onTap = [controller, i, c = colours[i]] { controller->UseColour(i, c); };
        controller->AddColourButton(std::move(button));
        x += 140;
    }
}

} // namespace Mooncap::Scenes
