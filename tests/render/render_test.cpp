/*
 * Builds small worlds on the headless renderer, runs a frame or more, and compares single pixels
 * of a screenshot with colours worked out beforehand. Changes to objects show up in a screenshot
 * after the next frame has run, so the order is set up, run, read. Tests that loop over cases with
 * new objects reset the world first, which takes the camera with it. At 1920 by 1080 the world's
 * origin is the screen's middle and one unit is 100 pixels. ScreenPixel counts rows up from the
 * bottom, while an Image's own rows count down from the top.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/HeadlessFixture.h"

using namespace Engine;

namespace {

// These colours use channels at 0 or 1, so a wrong layer, half or background differs from the
// right one by a full channel and can't slip through the tolerance.
constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 1, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};
constexpr Color BLACK{0, 0, 0, 1};

class RenderTest : public HeadlessFixture {
protected:
    // Without a position the sprite covers columns 860 to 1059 around the screen's middle, so
    // several of them lie on top of one another and the middle pixel tells which was drawn last.
    SpriteRenderer* AddSprite(const std::string& name, Color color, const std::string& layer = "Default", int order = 0,
                              Vector3 position = {}) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetLocalPosition(position);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(SolidSprite(200, 200, color));
        renderer->SetSortingLayerName(layer);
        renderer->SetOrderInLayer(order);
        return renderer;
    }

    GameObject* AddCanvas(int sortOrder = 0) {
        GameObject* object = GameObject::Create("Canvas");
        object->AddComponent<UI::Canvas>()->SetSortOrder(sortOrder);
        return object;
    }

    // The image has no sprite and shows as a plain area of its colour. Stretching it to its parent
    // makes it follow the canvas when the screen size changes.
    UI::Image* AddFullScreenImage(GameObject* canvas, Color color) {
        GameObject* object = GameObject::Create("Panel", canvas);
        auto* image = object->AddComponent<UI::Image>();
        image->rectTransform().SetStretchFull();
        image->SetColor(color);
        return image;
    }

    // Takes a fresh screenshot and finds the middle from its size, so it holds after a resize;
    // tests that look at several points take one screenshot themselves.
    Color Centre() {
        const Image shot = Screenshot();
        return ScreenPixel(shot, shot.Width() / 2, shot.Height() / 2);
    }
};

TEST_F(RenderTest, RedSpriteAtTheOriginCoversTheScreenCentreAtOneHundredPixelsPerUnit) {
    CreateCamera(BLACK);
    AddSprite("Red", RED);
    RunFrames(1);
    const Image shot = Screenshot();
    ASSERT_EQ(shot.Width(), 1920);
    ASSERT_EQ(shot.Height(), 1080);
    EXPECT_TRUE(ColorNear(ScreenPixel(shot, 960, 540), RED));
    // 200 pixels of sprite at 100 pixels per unit span 2 units: 860..1059 by 440..639 on screen.
    EXPECT_TRUE(ColorNear(ScreenPixel(shot, 862, 442), RED));
    EXPECT_TRUE(ColorNear(ScreenPixel(shot, 1057, 637), RED));
    // Five pixels outside the left edge at 860, and on the next line above the top edge at 640, so
    // a sprite drawn slightly too large is caught.
    EXPECT_TRUE(ColorNear(ScreenPixel(shot, 855, 540), BLACK));
    EXPECT_TRUE(ColorNear(ScreenPixel(shot, 960, 645), BLACK));
    EXPECT_TRUE(ColorNear(ScreenPixel(shot, 0, 0), BLACK));
}

TEST_F(RenderTest, NothingToDrawStillMakesAFrame) {
    // No camera: the world is skipped and the frame is black; a renderer without a sprite draws nothing.
    GameObject::Create("Empty")->AddComponent<SpriteRenderer>();
    // This sprite is there from the start. It stays unseen while there is no camera and shows once
    // one is added, so the black middle is due to the missing camera.
    AddSprite("Red", RED);
    RunFrames(2);
    EXPECT_TRUE(ColorNear(Centre(), BLACK));
    CreateCamera(BLUE);
    GameObject::Create("Empty")->AddComponent<SpriteRenderer>();
    RunFrames(1);
    EXPECT_TRUE(ColorNear(Centre(), RED));
}

TEST_F(RenderTest, LaterSortingLayerDrawsOverEarlierWhateverTheCreationOrder) {
    for (bool topFirst : {true, false}) {
        SCOPED_TRACE(topFirst ? "TopLayer created first" : "TopLayer created last");
        ResetWorld();
        CreateCamera();
        // One of the two places creates the sprite, before or after the blue one, so creation
        // order can't be what puts it on top.
        if (topFirst) AddSprite("Held", RED, "TopLayer");
        // A higher order in layer does not lift a sprite out of its layer.
        AddSprite("Hanging", BLUE, "DraggableElements", 100);
        if (!topFirst) AddSprite("Held", RED, "TopLayer");
        RunFrames(1);
        EXPECT_TRUE(ColorNear(Centre(), RED));
    }
}

TEST_F(RenderTest, OrderInLayerThenCreationBreakTies) {
    struct Case {
        int firstOrder, secondOrder;
        Color expected;
    };
    // A higher order wins whether it was created first (1 over 0) or second (1 over 0 again); at
    // equal orders, here -3, the later one is on top. The negative value shows that orders below
    // zero are accepted.
    for (const Case& c : {Case{1, 0, GREEN}, Case{0, 1, BLUE}, Case{-3, -3, BLUE}}) {
        SCOPED_TRACE("orders " + std::to_string(c.firstOrder) + ", " + std::to_string(c.secondOrder));
        ResetWorld();
        CreateCamera();
        AddSprite("First", GREEN, "Character", c.firstOrder);
        AddSprite("Second", BLUE, "Character", c.secondOrder);
        RunFrames(1);
        EXPECT_TRUE(ColorNear(Centre(), c.expected));
    }
}

TEST_F(RenderTest, UnknownSortingLayerDrawsAsDefaultWithOneWarning) {
    // Capturing starts before the layer name is set, so the warning is counted whether it comes
    // then or while drawing.
    LogCapture log;
    CreateCamera();
    AddSprite("Background", BLUE, "Background");
    AddSprite("Lost", RED, "NoSuchLayer");
    // Five units to the right puts this sprite at columns 1360 to 1559, clear of the middle, where
    // it would otherwise hide the lost one.
    AddSprite("Character", GREEN, "Character", 0, {5, 0, 0});
    RunFrames(3);
    const Image shot = Screenshot();
    EXPECT_TRUE(ColorNear(ScreenPixel(shot, 960, 540), RED));
    // Three frames have drawn the sprite by now, so a warning made once per frame would be counted
    // three times.
    EXPECT_EQ(log.Count("NoSuchLayer"), 1u);
}

TEST_F(RenderTest, TintMultipliesThePixelsAndAlphaZeroDrawsNothing) {
    struct Case {
        Color tint, expected;
    };
    // The backdrop is blue. Half-transparent red gives 0.5 red from the sprite and 0.5 blue left
    // from behind; zero alpha leaves the blue untouched. The second case is opaque, so its blue
    // comes from the white sprite and not from the backdrop.
    const Case cases[] = {
        {{1, 0, 0, 1}, RED},
        {{0.5f, 1, 1, 1}, {0.5f, 1, 1, 1}},
        {{1, 1, 1, 0}, BLUE},
        {{1, 0, 0, 0.5f}, {0.5f, 0, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tint alpha " + std::to_string(c.tint.a) + " red " + std::to_string(c.tint.r));
        ResetWorld();
        CreateCamera(BLUE);
        AddSprite("White", Color::White())->SetColor(c.tint);
        RunFrames(1);
        // Half of 255 is 127.5, which can round either way in the tint and again in the blend, so
        // three steps of 255 are allowed.
        EXPECT_TRUE(ColorNear(Centre(), c.expected, 3.0f / 255));
    }
}

TEST_F(RenderTest, TransformScaleRotationAndFlipPlaceTheSprite) {
    // 100 × 50 pixels: left half red, right half blue; on screen 1 × 0.5 units around the object.
    Image picture(100, 50);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) picture.SetPixel(x, y, x < 50 ? RED : BLUE);
    // The sprite is made once and held here, so resetting the world between cases does not take it
    // away.
    const auto sprite = Sprite::Create(Texture::FromImage(picture, "halves"));
    ASSERT_NE(sprite, nullptr);

    struct Case {
        const char* name;
        Vector3 scale;
        float rotation;
        bool flipX;
        int x, y; // screen point to look at
        Color expected;
    };
    // Unturned, the sprite covers columns 910 to 1009 and rows 515 to 564. Positive angles turn
    // anticlockwise, so 90 degrees sends the left half down. For the 30-degree case the point
    // (935, 530) is (-25, -10) from the middle; turned back it is about (-26.7, 3.8), inside the
    // red half. The point (1050, 580) is inside the sprite at double size but outside it at its
    // own.
    const Case cases[] = {
        {"plain, left half", {1, 1, 1}, 0, false, 935, 540, RED},
        {"plain, right half", {1, 1, 1}, 0, false, 985, 540, BLUE},
        {"plain, outside", {1, 1, 1}, 0, false, 1015, 540, BLACK},
        {"flipped, left half", {1, 1, 1}, 0, true, 935, 540, BLUE},
        {"scaled by 2 reaches further", {2, 2, 1}, 0, false, 1050, 580, BLUE},
        {"mirrored by scale", {-1, 1, 1}, 0, false, 935, 540, BLUE},
        {"turned a quarter: the left half goes down", {1, 1, 1}, 90, false, 960, 515, RED},
        {"turned a quarter: the right half goes up", {1, 1, 1}, 90, false, 960, 565, BLUE},
        {"turned three quarters: the right half goes down", {1, 1, 1}, 270, false, 960, 515, BLUE},
        {"turned half round", {1, 1, 1}, 180, false, 935, 540, BLUE},
        {"turned a little: still the left half", {1, 1, 1}, 30, false, 935, 530, RED},
        {"turned a little: the right half", {1, 1, 1}, 30, false, 985, 550, BLUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetWorld();
        CreateCamera();
        GameObject* object = GameObject::Create("Halves");
        object->transform().SetLocalScale(c.scale);
        object->transform().SetLocalRotation(c.rotation);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        // Flipping swaps the halves without touching the transform, while the negative x scale
        // above mirrors through it; both must show blue on the left.
        renderer->SetFlipX(c.flipX);
        RunFrames(1);
        EXPECT_TRUE(ColorNear(ScreenPixel(Screenshot(), c.x, c.y), c.expected));
    }
}

TEST_F(RenderTest, SpriteFarLargerThanTheScreenIsCutToItAndStillRight) {
    // 60 × 30 units, half red half blue, its centre 5 units left of the screen centre; also turned a little.
    Image picture(100, 50);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) picture.SetPixel(x, y, x < 50 ? RED : BLUE);
    const auto sprite = Sprite::Create(Texture::FromImage(picture, "halves"));
    // Without rotation the sides follow the screen's axes; one degree is enough to make it a
    // turned picture, so cutting to the screen is tried in both forms.
    for (float rotation : {0.0f, 1.0f}) {
        SCOPED_TRACE("rotation " + std::to_string(rotation));
        ResetWorld();
        CreateCamera();
        GameObject* object = GameObject::Create("Huge");
        object->transform().SetLocalPosition({-5, 0, 0});
        // At this scale the picture is 6000 by 3000 pixels and reaches past the screen on all four
        // sides. Cutting it must move the texture coordinates along with the corners, or the seam
        // between the halves would shift.
        object->transform().SetLocalScale({60, 60, 1});
        object->transform().SetLocalRotation(rotation);
        object->AddComponent<SpriteRenderer>()->SetSprite(sprite);
        RunFrames(1);
        const Image shot = Screenshot();
        // The halves meet at screen x 460; a texel is 60 pixels wide, so look well clear of the seam.
        for (int y : {100, 540, 980}) {
            EXPECT_TRUE(ColorNear(ScreenPixel(shot, 300, y), RED)) << "y " << y;
            EXPECT_TRUE(ColorNear(ScreenPixel(shot, 700, y), BLUE)) << "y " << y;
            EXPECT_TRUE(ColorNear(ScreenPixel(shot, 1900, y), BLUE)) << "y " << y;
        }
    }
}

TEST_F(RenderTest, EveryPixelOfATurnedSpriteComesFromItsTexture) {
    // Drawn as triangles (a quarter turn, or a slight one), a wide label-sized texture: no pixel may come from
    // outside it (SDL's software filler reads next to the edges; at the end of mapped memory that crashed).
    for (float rotation : {90.0f, 0.5f, 180.5f}) {
        SCOPED_TRACE("rotation " + std::to_string(rotation));
        ResetWorld();
        CreateCamera();
        SpriteRenderer* sprite = AddSprite("Green", GREEN);
        // Replaces the 200-pixel sprite from AddSprite with a long, low one in the same colour.
        sprite->SetSprite(SolidSprite(1800, 173, GREEN));
        sprite->transform().SetLocalRotation(rotation);
        RunFrames(1);
        const Image shot = Screenshot();
        // Black background pixels go into neither count. A pixel that is neither nearly pure green
        // nor nearly black goes into other, so a colour picked up from beyond the texture shows.
        int green = 0, other = 0;
        const auto bytes = shot.Bytes();
        for (size_t i = 0; i < bytes.size(); i += 4) {
            const bool noRed = bytes[i] < 3, noBlue = bytes[i + 2] < 3;
            if (noRed && noBlue && bytes[i + 1] > 252)
                ++green;
            else if (!(noRed && noBlue && bytes[i + 1] < 3))
                ++other;
        }
        EXPECT_EQ(other, 0);
        // Turned upright it is taller than the screen: 1080 of its 1800 rows show.
        const int visible = rotation == 90.0f ? 173 * 1080 : 1800 * 173;
        // The allowance is a fiftieth: 3736 pixels for the 186840 visible when upright, 6228 for
        // the full 311400. It covers the rounding of slanted edges but not a missing strip of the
        // picture.
        EXPECT_NEAR(green, visible, visible / 50);
    }
}

TEST_F(RenderTest, SpriteRectangleAndPivotChooseWhatIsDrawnWhere) {
    // Top row of the image red, bottom row green; the sprite is the bottom half, pivot at its bottom left.
    Image picture(100, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) picture.SetPixel(x, y, y < 50 ? RED : GREEN);
    // The rectangle counts from the image's top, so y 50 begins the green half. With the pivot at
    // its bottom left the sprite lies up and right of the origin, over columns 960 to 1059 and
    // rows 540 to 589.
    const auto sprite = Sprite::Create(Texture::FromImage(picture), Rect{0, 50, 100, 50}, {0, 0});
    ASSERT_NE(sprite, nullptr);
    // The size follows from the rectangle, not from the whole texture: 100 by 50 pixels at 100 per
    // unit.
    EXPECT_EQ(sprite->WorldSize(), (Vector2{1, 0.5f}));
    CreateCamera();
    GameObject::Create("Half")->AddComponent<SpriteRenderer>()->SetSprite(sprite);
    RunFrames(1);
    const Image shot = Screenshot();
    EXPECT_TRUE(ColorNear(ScreenPixel(shot, 1000, 560), GREEN));
    EXPECT_TRUE(ColorNear(ScreenPixel(shot, 1000, 600), BLACK)); // above the half
    EXPECT_TRUE(ColorNear(ScreenPixel(shot, 940, 560), BLACK));  // left of the pivot
}

TEST_F(RenderTest, OnlyTheRectangleMarkedDirtyIsUploadedAgain) {
    CreateCamera();
    SpriteRenderer* renderer = AddSprite("Canvas", RED);
    // This frame takes in the whole red texture, so whatever stays red later was not uploaded
    // again.
    RunFrames(1);
    Texture& texture = *renderer->GetSprite()->GetTexture();
    Image& pixels = texture.MutablePixels();
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) pixels.SetPixel(x, y, BLUE);
    // Every pixel is blue in memory by now, but the right half is left unmarked and must still
    // show the earlier red.
    texture.MarkDirty(0, 0, 100, 200); // the left half only
    RunFrames(1);
    const Image shot = Screenshot();
    EXPECT_TRUE(ColorNear(ScreenPixel(shot, 900, 540), BLUE));
    EXPECT_TRUE(ColorNear(ScreenPixel(shot, 1020, 540), RED));
    // Drawing has used the mark up; if it stayed, the next two marks would join with the left half
    // and turn it green.
    EXPECT_FALSE(texture.IsDirty());

    // A rectangle inside the texture, away from its edges; two marks join into their bounding rectangle.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) pixels.SetPixel(x, y, GREEN);
    texture.MarkDirty(120, 50, 10, 10);
    // The bounding rectangle also takes in pixels that neither mark names. Screen point (1000,
    // 570) is column 140, row 70 of the texture, which lies between the two marks and must still
    // turn green.
    texture.MarkDirty(150, 80, 10, 10);
    RunFrames(1);
    const Image after = Screenshot();
    // Texture (120..160, 50..90) is screen (980..1020, 590..550) with rows counted from the bottom.
    EXPECT_TRUE(ColorNear(ScreenPixel(after, 1000, 570), GREEN));
    // The points around it are column 180 and row 20, outside the joined rectangle and still red,
    // and column 40, which keeps the blue of the first upload.
    EXPECT_TRUE(ColorNear(ScreenPixel(after, 1040, 570), RED));
    EXPECT_TRUE(ColorNear(ScreenPixel(after, 1000, 620), RED));
    EXPECT_TRUE(ColorNear(ScreenPixel(after, 900, 570), BLUE));
}

TEST_F(RenderTest, ResizingTheHeadlessScreenKeepsTexturesDrawable) {
    CreateCamera();
    AddSprite("Red", RED);
    RunFrames(1);
    // The texture has been drawn once at the old size, so this checks that it can still be drawn
    // after the change.
    ASSERT_TRUE(SetScreenSize(640, 480));
    RunFrames(1);
    const Image shot = Screenshot();
    ASSERT_EQ(shot.Width(), 640);
    ASSERT_EQ(shot.Height(), 480);
    EXPECT_TRUE(ColorNear(ScreenPixel(shot, 320, 240), RED));
    // A screen with no width is refused, and the last good size stays in force.
    EXPECT_FALSE(SetScreenSize(0, 480));
    EXPECT_EQ(ScreenSize(), (Vector2{640, 480}));
}

TEST_F(RenderTest, FullStretchedUiImageCoversTheWholeFrameOverTheWorld) {
    CreateCamera(BLUE);
    // The highest layer used here and a large order still leave the sprite under the canvas: the
    // interface is drawn over the world as a whole.
    AddSprite("Held", RED, "TopLayer", 1000);
    AddFullScreenImage(AddCanvas(), GREEN);
    // The sizes include a square one, so the stretch can't depend on a 16:9 screen.
    for (Vector2 size : {Vector2{1920, 1080}, Vector2{1280, 720}, Vector2{1000, 1000}}) {
        ASSERT_TRUE(SetScreenSize(static_cast<int>(size.x), static_cast<int>(size.y)));
        RunFrames(1);
        const Image shot = Screenshot();
        const int w = shot.Width(), h = shot.Height();
        // The outermost corner pixels are read because an area one pixel short would show the
        // world at an edge while its middle looked right.
        for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}, {w / 2, h / 2}})
            EXPECT_TRUE(ColorNear(ScreenPixel(shot, x, y), GREEN))
                << "at " << x << ", " << y << " on " << w << "x" << h;
    }
}

TEST_F(RenderTest, CanvasesDrawBySortOrderAndImagesByTreeOrder) {
    CreateCamera();
    // The canvas meant to be in front is created first, so the sort order, not creation, has to
    // decide.
    GameObject* front = AddCanvas(5);
    AddFullScreenImage(front, RED);
    GameObject* back = AddCanvas(0);
    AddFullScreenImage(back, BLUE);
    RunFrames(1);
    EXPECT_TRUE(ColorNear(Centre(), RED));

    // Inside one canvas a later sibling draws over an earlier one, and a child over its parent.
    front->SetActive(false);
    // The sibling joins the same canvas after the blue panel. With the red canvas switched off,
    // the tree's order alone decides between the two.
    UI::Image* sibling = AddFullScreenImage(back, GREEN);
    RunFrames(1);
    EXPECT_TRUE(ColorNear(Centre(), GREEN));
    // The child hangs under the green image rather than the canvas, and covers the middle of it;
    // the point at y 700 is outside its 910 to 1009 by 490 to 589 area and stays green.
    GameObject* child = GameObject::Create("Child", &sibling->gameObject());
    auto* small = child->AddComponent<UI::Image>();
    small->SetColor(RED);
    RunFrames(1);
    const Image shot = Screenshot();
    EXPECT_TRUE(ColorNear(ScreenPixel(shot, 960, 540), RED)); // default 100 × 100 in the middle
    EXPECT_TRUE(ColorNear(ScreenPixel(shot, 960, 700), GREEN));
}

TEST_F(RenderTest, UiImageDrawsItsSpriteAndHalfTransparentColour) {
    CreateCamera(BLUE);
    GameObject* canvas = AddCanvas();
    // White at half alpha over blue gives 0.5 red and 0.5 green, while blue stays at 1.
    UI::Image* image = AddFullScreenImage(canvas, {1, 1, 1, 0.5f});
    RunFrames(1);
    EXPECT_TRUE(ColorNear(Centre(), {0.5f, 0.5f, 1, 1}, 3.0f / 255));
    // The colour also tints a sprite, so it goes back to opaque white before the sprite's own
    // green is checked.
    image->SetColor(Color::White());
    image->SetSprite(SolidSprite(4, 4, GREEN));
    RunFrames(1);
    EXPECT_TRUE(ColorNear(Centre(), GREEN));
}

TEST_F(RenderTest, AFullScreenPictureThatCropsToItsFrameIsCutNotStretched) {
    // A 16:9 picture: red and blue bands at its left and right edges, a white band along its top, green
    // inside. On a 4:3 screen it keeps its height and loses its sides; on 21:9 it keeps its width and loses its
    // top; on 16:9 it is all there.
    Image picture(32, 18);
    // The bands are thin, two rows at the top and three columns at each side, so that the cuts
    // made on the other screen shapes remove them entirely.
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 32; ++x)
            picture.SetPixel(x, y, y < 2 ? Color::White() : x < 3 ? RED : x >= 29 ? BLUE : GREEN);
    CreateCamera(BLACK);
    UI::Image* image = AddFullScreenImage(AddCanvas(), Color::White());
    image->SetSprite(Sprite::Create(Texture::FromImage(std::move(picture), "bands")));
    image->SetCropsToFrame(true);
    struct Case {
        int width, height;
        Color left, right, top;
    };
    // On 1440 by 1080 a texel is 60 pixels, the picture is 1920 wide, and 240 pixels or 4 columns
    // go from each side, more than the 3-column bands. On 2520 by 1080 a texel is 78.75 pixels,
    // the picture is 1417.5 high, and about 2.1 rows go from the top, more than the 2 white ones.
    for (const Case& c : {Case{1440, 1080, GREEN, GREEN, Color::White()}, Case{2520, 1080, RED, BLUE, GREEN},
                          Case{1920, 1080, RED, BLUE, Color::White()}}) {
        ASSERT_TRUE(SetScreenSize(c.width, c.height));
        RunFrames(1);
        const Image shot = Screenshot();
        // The points lie two pixels in from the edges: a picture squeezed to fit instead of cut
        // would still show its bands there.
        EXPECT_TRUE(ColorNear(ScreenPixel(shot, 2, c.height / 2), c.left)) << c.width << "x" << c.height;
        EXPECT_TRUE(ColorNear(ScreenPixel(shot, c.width - 3, c.height / 2), c.right)) << c.width << "x" << c.height;
        EXPECT_TRUE(ColorNear(ScreenPixel(shot, c.width / 2, c.height - 3), c.top)) << c.width << "x" << c.height;
    }
}

TEST_F(RenderTest, TextDrawsGlyphsAndIsMadeAgainOnlyWhenItsLookChanges) {
    CreateCamera(BLACK);
    GameObject* canvas = AddCanvas();
    GameObject* label = GameObject::Create("Label", canvas);
    auto* text = label->AddComponent<UI::Text>();
    text->rectTransform().SetSizeDelta({800, 200});
    text->SetText("Boo! Happy Halloween");
    text->SetFontSize(80);
    text->SetAlignment(UI::TextAlignment::Center);
    text->SetColor(Color::White());
    RunFrames(1);

    const Image shot = Screenshot();
    int lit = 0, outside = 0;
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x) {
            // Pixels below half brightness, such as faint glyph edges, are passed over in both
            // counts. Rows count from the top here, but the label is centred, so its range 440 to
            // 639 reads the same from either side.
            if (shot.GetPixel(x, y).r < 0.5f) continue;
            ++lit;
            // The label's rectangle: 800 × 200 around the centre.
            if (x < 560 || x >= 1360 || y < 440 || y >= 640) ++outside;
        }
    EXPECT_GT(lit, 2000);
    EXPECT_EQ(outside, 0);
    // The starting point for the counts below; each later change is checked by how far it moves
    // this number.
    ASSERT_EQ(text->RasterizeCount(), 1);

    text->SetColor({1, 1, 1, 0.4f}); // fading only: the copy carries the alpha
    RunFrames(2);
    EXPECT_EQ(text->RasterizeCount(), 1);
    text->SetColor({1, 0.5f, 0, 1}); // the picture is made in its colour
    RunFrames(2);
    // Two frames ran after the colour change but one picture was made, so the new picture is kept
    // from the first frame to the second.
    EXPECT_EQ(text->RasterizeCount(), 2);
    text->SetBold(true);
    RunFrames(1);
    EXPECT_EQ(text->RasterizeCount(), 3);
    ASSERT_TRUE(SetScreenSize(1280, 720)); // the canvas scale changes
    // The width falls from 1920 to 1280, a scale of 2/3. Enlarging or shrinking the old picture
    // would blur the glyphs, so it is made again for the new pixel size.
    RunFrames(1);
    EXPECT_EQ(text->RasterizeCount(), 4);
    ASSERT_NE(text->RenderedTexture(), nullptr);
    // Made at screen resolution: 80 reference pixels at scale 2/3 is a line about 53 pixels high.
    EXPECT_LT(text->RenderedTexture()->Height(), 80);
}

TEST_F(RenderTest, TextAlignmentPlacesTheLineInsideItsRectangle) {
    CreateCamera(BLACK);
    GameObject* canvas = AddCanvas();
    auto* text = GameObject::Create("Label", canvas)->AddComponent<UI::Text>();
    text->rectTransform().SetSizeDelta({1600, 100});
    text->SetText("Pumpkin");
    text->SetFontSize(60);
    auto litColumns = [&] {
        const Image shot = Screenshot();
        // With nothing lit, first stays at the screen's width and last at -1, so the check that
        // first is less than last fails for an empty frame instead of passing by accident.
        int first = shot.Width(), last = -1;
        for (int y = 0; y < shot.Height(); ++y)
            for (int x = 0; x < shot.Width(); ++x)
                if (shot.GetPixel(x, y).r > 0.5f) first = std::min(first, x), last = std::max(last, x);
        return std::pair{first, last};
    };
    struct Case {
        UI::TextAlignment alignment;
        int minFirst, maxLast;
    };
    // The rectangle spans x 160..1760.
    for (const Case& c : {Case{UI::TextAlignment::Left, 160, 700}, Case{UI::TextAlignment::Right, 1200, 1760}}) {
        text->SetAlignment(c.alignment);
        RunFrames(1);
        const auto [first, last] = litColumns();
        EXPECT_GE(first, c.minFirst);
        EXPECT_LE(last, c.maxLast);
        EXPECT_LT(first, last);
    }
    text->SetAlignment(UI::TextAlignment::Center);
    RunFrames(1);
    const auto [first, last] = litColumns();
    // The allowance of 12 pixels covers the uneven blank space beside the first and last glyph,
    // which belongs to the line's width but is not lit.
    EXPECT_NEAR((first + last) / 2.0, 960, 12);
}

TEST_F(RenderTest, BrokenRenderableIsLoggedAndTheFrameGoesOn) {
    // Stands in for a component that fails in the middle of a frame.
    struct Throwing : WorldRenderable {
        void Draw(RenderContext&) override { throw std::runtime_error("no paint left"); }
    };
    LogCapture log;
    CreateCamera();
    GameObject::Create("Broken")->AddComponent<Throwing>();
    // Placed in the top layer so that it comes after the broken one: red in the middle then shows
    // that the exception ended one object's drawing and not the frame.
    AddSprite("Red", RED, "TopLayer");
    RunFrames(1);
    EXPECT_TRUE(ColorNear(Centre(), RED));
    EXPECT_TRUE(log.Contains("no paint left"));
}

} // namespace
