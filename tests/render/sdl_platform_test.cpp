/*
 * Opens SdlPlatform windows on SDL's dummy driver and checks what the platform makes of SDL
 * events: touches, keys, pauses, redraws and window sizes. An event is either handed straight to
 * HandleEvent or pushed on SDL's queue and taken off by PollEvents. Its effect on touches and the
 * back key is read from Input after BeginFrame, which starts the next input frame. Input and SDL's
 * hints are shared by the whole process, so the fixture resets them around its tests. The tests
 * outside the fixture either create a platform with their own settings or need no window.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Image.h"
#include "engine/render/SdlRenderer.h"

using namespace Engine;

namespace {

// The real window backend on SDL's dummy video driver: events are made by hand and fed to the platform.
class SdlPlatformTest : public ::testing::Test {
protected:
    // The hint has to be set before the platform is created, because SDL reads it when its video
    // starts. With the override priority it also wins over an SDL_VIDEODRIVER set in the
    // environment.
    void SetUp() override {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        Input::Reset();
        m_Platform = CreateSdlPlatform();
        // Skipping here returns from SetUp and the test body does not run, so the bodies can use
        // m_Platform and m_Sdl without a null check. TearDown still runs, and resetting an empty
        // pointer does nothing.
        if (!m_Platform) GTEST_SKIP() << "no SDL video driver";
        m_Sdl = static_cast<SdlPlatform*>(m_Platform.get());
        // Read once, for the window as it opens. A test that resizes the window has to ask
        // ScreenSize again.
        m_Size = m_Platform->ScreenSize();
    }
    // The platform goes first, while the hint it was created under still stands. Multi-touch is
    // switched off because one test turns it on and Input outlives the fixture.
    void TearDown() override {
        m_Platform.reset();
        Input::SetMultiTouchEnabled(false);
        Input::Reset();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

    // Feeds one mouse event in window pixels from the top left. The parts of SDL_Event share
    // memory, so only the part that fits the type is filled, and a motion ignores the button
    // argument. HandleEvent is expected to return true even for a press that makes no touch, so
    // tests must look at Input to see the effect.
    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.which = which;
        } else {
            e.button.x = x, e.button.y = y, e.button.button = button, e.button.which = which;
        }
        EXPECT_TRUE(m_Sdl->HandleEvent(e));
    }
    // Positions are fractions from 0 to 1 with y counted from the top, as SDL reports them. One
    // touch device id serves for all fingers, so they differ only by finger id.
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x, e.tfinger.y = y;
        EXPECT_TRUE(m_Sdl->HandleEvent(e));
    }
    // Only the scancode and the repeat flag are filled in. The key symbol and modifiers stay 0, so
    // keys sent this way must be recognised by scancode, and combinations such as Alt+Enter need
    // an event of their own. The result is returned for the caller to check.
    bool Key(SDL_Scancode code, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat ? 1 : 0;
        return m_Sdl->HandleEvent(e);
    }

    // Owns the platform; it stays null when SDL has no video driver.
    std::unique_ptr<Platform> m_Platform;
    // The same object as m_Platform, not owned, for the calls that the tests make on SdlPlatform
    // itself. It is no longer valid once m_Platform is reset.
    SdlPlatform* m_Sdl = nullptr;
    Vector2 m_Size;
};

TEST_F(SdlPlatformTest, OpensAResizableWindowWithARenderer) {
    EXPECT_FALSE(m_Platform->IsHeadless());
    SDL_Rect usable; // the window's default size: two thirds of the screen, 16:9
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    // On a desktop with 1200 usable pixels across, the window would be 800x450. The tolerances
    // leave room for rounding to whole pixels.
    EXPECT_NEAR(m_Size.x, usable.w * 2.0 / 3.0, 1.0);
    EXPECT_NEAR(m_Size.x / m_Size.y, 16.0 / 9.0, 0.01);
    EXPECT_NE(m_Platform->GetRenderer(), nullptr);
    EXPECT_TRUE(SDL_GetWindowFlags(m_Sdl->Window()) & SDL_WINDOW_RESIZABLE);
    EXPECT_STREQ(SDL_GetWindowTitle(m_Sdl->Window()), "Mooncap");
    EXPECT_FALSE(m_Platform->IsPaused());
    const double t0 = m_Platform->RealTimeSeconds();
    // SDL_Delay waits at least the time asked for, so the clock has to have moved on by the strict
    // comparison below.
    SDL_Delay(2);
    EXPECT_GT(m_Platform->RealTimeSeconds(), t0);
}

TEST_F(SdlPlatformTest, LeftMouseButtonIsFingerZeroWithTheOriginAtTheBottomLeft) {
    Mouse(SDL_MOUSEMOTION, 10, 20); // hover only
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::MousePosition(), (Vector2{10, m_Size.y - 20}));

    Mouse(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_BUTTON_RIGHT);                   // not the left button
    // The finger event already stands for this press. Counting its mouse copy too would turn one
    // touch into two fingers.
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID); // made by SDL from a touch
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);

    Mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{100, m_Size.y - 50}));

    Mouse(SDL_MOUSEMOTION, 130, 40);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // From (100, 50) to (130, 40) in the window is 30 to the right and 10 up. Input's y grows
    // upwards, so the change is +10 and not -10.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{30, 10}));

    Mouse(SDL_MOUSEBUTTONUP, 130, 40);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch is still listed in the frame that reports its end, and only the next
    // BeginFrame drops it.
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(SdlPlatformTest, TouchFingersGetTheSmallestFreeNumbersInDrawablePixels) {
    Input::SetMultiTouchEnabled(true);
    Finger(SDL_FINGERDOWN, 1001, 0.5f, 0.25f);
    Finger(SDL_FINGERDOWN, 1002, 0.25f, 1.0f);
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // 0.25 from the top is 0.75 from the bottom. The second finger's y of 1.0 is the bottom edge
    // and becomes 0.
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{m_Size.x / 2, m_Size.y * 0.75f}));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, (Vector2{m_Size.x / 4, 0}));

    // The first finger lifts; the next finger down takes its number again.
    Finger(SDL_FINGERUP, 1001, 0.5f, 0.25f);
    Finger(SDL_FINGERMOTION, 1003, 0.1f, 0.1f); // never went down: ignored
    Input::BeginFrame();
    Finger(SDL_FINGERDOWN, 1003, 0.75f, 0.5f);
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 2);
    // The index in the list is not the finger's number. The finger that stayed down has moved to
    // the front and keeps number 1, while the new one is added behind it with the freed number 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).position, (Vector2{m_Size.x * 0.75f, m_Size.y / 2}));

    // The system taking the screen away cancels every finger.
    SDL_Event away{};
    away.type = SDL_APP_WILLENTERBACKGROUND;
    EXPECT_TRUE(m_Sdl->HandleEvent(away));
    Input::BeginFrame();
    for (int i = 0; i < Input::TouchCount(); ++i) EXPECT_EQ(Input::GetTouch(i).phase, TouchPhase::Canceled);
}

TEST_F(SdlPlatformTest, EscapeAndAndroidBackAreTheBackKeyAndClosingEndsTheRun) {
    for (SDL_Scancode code : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
        EXPECT_TRUE(Key(code));
        Input::BeginFrame();
        EXPECT_TRUE(Input::BackKeyDown()) << code;
    }
    EXPECT_TRUE(Key(SDL_SCANCODE_ESCAPE, true)); // held down: repeats are not new presses
    EXPECT_TRUE(Key(SDL_SCANCODE_SPACE));
    // BackKeyDown holds for one frame. The loop's last press was used up by its own BeginFrame, so
    // a true here could only come from the repeat or the space bar.
    Input::BeginFrame();
    EXPECT_FALSE(Input::BackKeyDown());

    EXPECT_TRUE(m_Platform->PollEvents());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // PollEvents returns true as long as the run should go on, and false once it has met SDL_QUIT.
    EXPECT_FALSE(m_Platform->PollEvents());
}

TEST_F(SdlPlatformTest, OnlyWebAndStoreAddressesAreOpened) {
    LogCapture log;
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm", ""})
        EXPECT_FALSE(m_Platform->OpenURL(url)) << url;
    // A refusal returns false and logs one line, so four addresses give four lines. The capture is
    // created before the loop to catch them all.
    EXPECT_EQ(log.Count("Refused to open"), 4u);
}

TEST(SdlPlatformLetterbox, TheLargest16By9RectangleInTheMiddle) {
    struct Case {
        Vector2 drawable;
        Rect area;
    };
    // 1000x1000 is limited by its width: 1000 * 9 / 16 = 562.5 gives a height of 563, and half of
    // the remaining 437 is cut to 218. 1921x1080 is limited by its height, and the one spare pixel
    // moves nothing. A drawable without width gives an empty rectangle.
    for (const Case& c : {Case{{1280, 720}, {0, 0, 1280, 720}}, Case{{1000, 1000}, {0, 218, 1000, 563}},
                          Case{{2560, 1080}, {320, 0, 1920, 1080}}, Case{{1921, 1080}, {0, 0, 1920, 1080}},
                          Case{{800, 600}, {0, 75, 800, 450}}, Case{{0, 600}, {}}})
        EXPECT_EQ(SdlPlatform::LetterboxFor(c.drawable), c.area) << c.drawable.x << "x" << c.drawable.y;
}

TEST_F(SdlPlatformTest, AResizedWindowKeepsThe16By9PictureAndScalesTouchesWithIt) {
    SDL_SetWindowSize(m_Sdl->Window(), 1000, 1000);
    // SDL reports the new size as a window event, so the queue is polled before the sizes are
    // checked.
    EXPECT_TRUE(m_Platform->PollEvents());
    ASSERT_EQ(m_Platform->ScreenSize(), (Vector2{1000, 563}));
    EXPECT_EQ(m_Sdl->GameArea(), (Rect{0, 218, 1000, 563}));

    // The middle of the window is the middle of the picture; the top of the picture is 218 px down.
    Mouse(SDL_MOUSEBUTTONDOWN, 500, 218 + 563 / 2);
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    // The press was at window y 218 + 281 = 499. Taking off the bar leaves 281 from the picture's
    // top, which is 563 - 281 = 282 from its bottom.
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{500, 563 - 281}));
    Mouse(SDL_MOUSEBUTTONUP, 500, 218);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{500, 563})) << "the picture's top edge";

    // Drawn and read back at the picture's size, with black bars above and below.
    Renderer* renderer = m_Platform->GetRenderer();
    renderer->RenderFrame();
    // Read before any Present, because SDL does not promise the back buffer's contents after one.
    const std::optional<Image> frame = renderer->ReadPixels();
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->Width(), 1000);
    EXPECT_EQ(frame->Height(), 563);
    SDL_Renderer* native = static_cast<SdlRenderer*>(renderer)->Native();
    // SDL limits reading to the viewport. The corner lies in the top bar, outside the picture, so
    // the viewport is widened to the whole target first.
    SDL_RenderSetViewport(native, nullptr);
    // Starts at 1 so that a read which writes nothing fails the check for black below.
    uint8_t bar[4] = {1, 1, 1, 1};
    const SDL_Rect corner{0, 0, 1, 1};
    ASSERT_EQ(SDL_RenderReadPixels(native, &corner, SDL_PIXELFORMAT_RGBA32, bar, 4), 0);
    EXPECT_EQ(bar[0] + bar[1] + bar[2], 0) << "the bar is black";
}

// A touch screen's events come through SDL's queue, where its renderer makes them 0..1 across the picture
// (its viewport); a touch on a bar is at the picture's nearest edge.
TEST_F(SdlPlatformTest, TouchesThroughTheEventQueueLandOnThePictureInOddShapedWindows) {
    struct Case {
        int width, height;
        Vector2 windowPoint; // window pixels from the top left
        Vector2 expected;    // the picture's pixels from the bottom left
    };
    for (const Case& c : {
             // 700x1000: the picture is 700x394 from y 303; the back button drawn at y 346 is 43 px down.
             Case{700, 1000, {60, 346}, {60, 394 - 43}},
             Case{700, 1000, {350, 500}, {350, 394 - 197}},
             Case{700, 1000, {100, 50}, {100, 394}}, // on the top bar
             // 2000x600: the picture is 1067x600 from x 466.
             Case{2000, 600, {466 + 100, 300}, {100, 300}},
             Case{2000, 600, {1990, 150}, {1067, 450}}, // on the right bar
             Case{1280, 720, {640, 180}, {640, 540}},
         }) {
        SDL_SetWindowSize(m_Sdl->Window(), c.width, c.height);
        EXPECT_TRUE(m_Platform->PollEvents());
        SDL_Event e{};
        e.type = SDL_FINGERDOWN;
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = 1;
        e.tfinger.x = c.windowPoint.x / static_cast<float>(c.width); // what a touch screen reports
        e.tfinger.y = c.windowPoint.y / static_cast<float>(c.height);
        // For the first case the window fraction 346 / 1000 = 0.346 should reach the platform as
        // 43 / 394, about 0.109 of the picture. HandleEvent called directly would skip that
        // conversion, so the event goes through the queue.
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        EXPECT_TRUE(m_Platform->PollEvents());
        Input::BeginFrame();
        ASSERT_EQ(Input::TouchCount(), 1);
        const Vector2 at = Input::GetTouch(0).position;
        // The tolerance covers float fractions and bars cut to whole pixels, such as 466.5 to 466
        // in the 2000 wide window.
        EXPECT_NEAR(at.x, c.expected.x, 1.5f) << c.width << "x" << c.height << " at " << c.windowPoint.x;
        EXPECT_NEAR(at.y, c.expected.y, 1.5f) << c.width << "x" << c.height << " at " << c.windowPoint.y;
        e.type = SDL_FINGERUP;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        EXPECT_TRUE(m_Platform->PollEvents());
        // The first BeginFrame shows the finger as ended and the second removes it, so the next
        // case again finds exactly one touch.
        Input::BeginFrame();
        Input::BeginFrame();
    }
}

// Another window dragged across a paused game's leaves the last frame, drawn again, not its own picture.
TEST_F(SdlPlatformTest, APausedWindowUncoveredShowsItsLastFrameAgain) {
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_TRUE(m_Sdl->HandleEvent(focus));
    ASSERT_TRUE(m_Platform->IsPaused());
    SDL_Surface* shown = SDL_GetWindowSurface(m_Sdl->Window());
    ASSERT_NE(shown, nullptr);
    // Red differs from the black frame expected later, so a black pixel proves that the window was
    // painted again.
    ASSERT_EQ(SDL_FillRect(shown, nullptr, SDL_MapRGB(shown->format, 255, 0, 0)), 0); // the other window's image

    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    exposed.window.windowID = SDL_GetWindowID(m_Sdl->Window());
    ASSERT_EQ(SDL_PushEvent(&exposed), 1);
    EXPECT_TRUE(m_Platform->PollEvents());
    // The focus has not come back, so this call must return while the game is still paused or the
    // test would hang.
    m_Platform->WaitWhilePaused();
    Uint8 r = 1, g = 1, b = 1;
    SDL_GetRGB(static_cast<const Uint32*>(shown->pixels)[0], shown->format, &r, &g, &b);
    EXPECT_EQ(r + g + b, 0) << "the game's frame (black without a camera) is shown again";
}

// Drawing only what changed, the window shows only the rectangles drawn again, until another window lay over it.
TEST_F(SdlPlatformTest, AWindowShowsOnlyWhatAFrameDrewAgainUntilItIsUncovered) {
    auto* renderer = dynamic_cast<SdlRenderer*>(m_Platform->GetRenderer());
    ASSERT_NE(renderer, nullptr);
    if (!renderer->SoftwareTarget()) GTEST_SKIP() << "not SDL's software renderer";
    renderer->SetRedrawOnlyChanges(true);
    // Draws and shows one frame, and tells whether the whole window was presented and not just the
    // changed rectangles.
    auto frame = [&] {
        renderer->RenderFrame();
        renderer->Present();
        return renderer->LastPresentWhole();
    };
    EXPECT_TRUE(frame()) << "the first frame";
    EXPECT_FALSE(frame()) << "nothing changed";
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    EXPECT_TRUE(m_Sdl->HandleEvent(exposed));
    EXPECT_TRUE(frame()) << "uncovered";
    // An uncovering costs one whole present. With nothing changed, the next frame goes back to
    // showing only changes.
    EXPECT_FALSE(frame());
}

TEST_F(SdlPlatformTest, F11AndAltEnterSwitchFullscreen) {
    ASSERT_FALSE(m_Sdl->IsFullscreen());
    EXPECT_TRUE(Key(SDL_SCANCODE_F11));
    EXPECT_TRUE(m_Sdl->IsFullscreen());
    EXPECT_TRUE(Key(SDL_SCANCODE_F11, true)) << "a held key does not switch back";
    EXPECT_TRUE(m_Sdl->IsFullscreen());
    // Built by hand because Key leaves the modifiers at 0. It ends the fullscreen that F11 began,
    // so both ways switch the same state.
    SDL_Event altEnter{};
    altEnter.type = SDL_KEYDOWN;
    altEnter.key.keysym.scancode = SDL_SCANCODE_RETURN;
    altEnter.key.keysym.mod = KMOD_LALT;
    EXPECT_TRUE(m_Sdl->HandleEvent(altEnter));
    EXPECT_FALSE(m_Sdl->IsFullscreen());
    EXPECT_TRUE(Key(SDL_SCANCODE_RETURN)) << "Enter alone is no switch";
    EXPECT_FALSE(m_Sdl->IsFullscreen());
}

TEST_F(SdlPlatformTest, LosingTheFocusPausesFreesTheScreenSaverAndLiftsTheFinger) {
    std::vector<bool> heard;
    m_Platform->SetPauseListener([&heard](bool paused) { heard.push_back(paused); });
    // The request outlasts the pause: it has no effect while the focus is away and takes effect
    // again on return, without a second call.
    m_Platform->SetKeepDisplayAwake(true);
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    Input::BeginFrame();

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_TRUE(m_Sdl->HandleEvent(focus));
    EXPECT_TRUE(m_Platform->IsPaused());
    EXPECT_FALSE(m_Platform->IsKeepingDisplayAwake()) << "the screen saver may run while the game is in the back";
    Input::BeginFrame();
    // The button's release may go to another window, so the touch has to end here. It is canceled,
    // not ended, which lets the game tell it from a finished tap.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);

    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    EXPECT_TRUE(m_Sdl->HandleEvent(focus));
    EXPECT_FALSE(m_Platform->IsPaused());
    EXPECT_TRUE(m_Platform->IsKeepingDisplayAwake());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST(SdlPlatformWindow, TheWindowCarriesTheGamesTitleAndIcon) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SdlWindowSettings settings;
    settings.title = "Mooncap Halloween";
    settings.iconFile = std::string(MOONCAP_TEST_BINARY_DIR) + "/src/assets/art/frame/app_icon.png";
    {
        // The inner scope destroys this platform and its log capture before the second platform is
        // created, so the two icon cases do not mix.
        LogCapture log;
        std::unique_ptr<Platform> platform = CreateSdlPlatform(settings);
        if (!platform) GTEST_SKIP() << "no SDL video driver";
        EXPECT_STREQ(SDL_GetWindowTitle(static_cast<SdlPlatform*>(platform.get())->Window()), "Mooncap Halloween");
        // The desktop names the game so in its list of what holds the screen saver off.
        EXPECT_STREQ(SDL_GetHint(SDL_HINT_APP_NAME), "Mooncap Halloween");
        EXPECT_FALSE(log.Contains("icon")) << "the icon was read and set";
    }
    settings.iconFile = "/nonexistent/icon.png";
    LogCapture log;
    std::unique_ptr<Platform> platform = CreateSdlPlatform(settings);
    // The unreadable icon has to be logged with its path. Whether a window opened is not checked
    // here.
    EXPECT_TRUE(log.Contains("The window's icon /nonexistent/icon.png cannot be read"));
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

TEST(SdlPlatformWindow, ATooSmallWindowIsRaisedToTheSmallestAndCannotBeMadeSmaller) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SdlWindowSettings settings;
    settings.width = 100;
    settings.height = 100;
    std::unique_ptr<Platform> platform = CreateSdlPlatform(settings);
    if (!platform) GTEST_SKIP() << "no SDL video driver";
    SDL_Window* window = static_cast<SdlPlatform*>(platform.get())->Window();
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    // 100x100 is below the limit both ways and becomes 320x180, which is again 16:9. The same size
    // is set as SDL's minimum for the window, so later resizing is held to it too.
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 180);
    SDL_GetWindowMinimumSize(window, &w, &h);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 180);
    // Destroys the window before the hint is reset; the window pointer must not be used after
    // this.
    platform.reset();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

TEST_F(SdlPlatformTest, KeepsTheDisplayAwakeOnRequest) {
    // With the focus held, the state follows each request at once. The focus test covers how a
    // pause suspends it.
    m_Platform->SetKeepDisplayAwake(true);
    EXPECT_TRUE(m_Platform->IsKeepingDisplayAwake());
    m_Platform->SetKeepDisplayAwake(false);
    EXPECT_FALSE(m_Platform->IsKeepingDisplayAwake());
}

} // namespace
