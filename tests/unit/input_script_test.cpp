/*
 * Tests input scripts in two stages: text is parsed into actions or into an error with a line
 * number, then a player carries the actions out frame by frame. The player feeds the engine's
 * touch and key input, which the game sees one frame later, so a press made in frame 1 shows in
 * frame 2. TouchWatcher turns what a component sees into frame-stamped strings for comparison. The
 * last test sends a script through the input manager to objects with colliders.
 */
#include "engine/input/InputScript.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/FrameSystems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/render/Camera.h"
#include "input/InputManager.h"
#include "support/ColliderBuilder.h"
#include "support/FakeTouchables.h"
#include "support/HeadlessFixture.h"
#include "support/TempFolder.h"

using namespace Engine;
using Kind = InputScriptAction::Kind;

namespace {

// A parse error becomes a test failure and an empty script, so the caller does not read an empty
// optional.
InputScript Parsed(std::string_view text) {
    InputScriptParseResult result = InputScript::Parse(text);
    EXPECT_TRUE(result.script) << result.error.ToString();
    return result.script.value_or(InputScript{});
}

TEST(InputScriptParse, ReadsEveryActionSkippingCommentsAndBlankLines) {
    const InputScript script = Parsed("# opening the dress-up\n"
                                      "\n"
                                      "wait 1.5\n"
                                      "  down 10 20   # the hat\n"
                                      "move 30.5 40\r\n"
                                      "up\n"
                                      "tap 960 540\n"
                                      "drag 100 200 300 400 0.25\n"
                                      "key back\n"
                                      "screenshot shots/after #2.png\n"
                                      "screenshot shots/a#1.png");
    const auto& a = script.Actions();
    ASSERT_EQ(a.size(), 9u);
    EXPECT_EQ(a[0].kind, Kind::Wait);
    EXPECT_EQ(a[0].seconds, 1.5);
    EXPECT_EQ(a[0].line, 3);
    EXPECT_EQ(a[1].kind, Kind::Down);
    EXPECT_EQ(a[1].from, (Vector2{10, 20}));
    EXPECT_EQ(a[2].kind, Kind::Move);
    EXPECT_EQ(a[2].from, (Vector2{30.5f, 40}));
    EXPECT_EQ(a[3].kind, Kind::Up);
    EXPECT_EQ(a[4].kind, Kind::Tap);
    EXPECT_EQ(a[5].kind, Kind::Drag);
    EXPECT_EQ(a[5].from, (Vector2{100, 200}));
    EXPECT_EQ(a[5].to, (Vector2{300, 400}));
    EXPECT_EQ(a[5].seconds, 0.25);
    EXPECT_EQ(a[6].kind, Kind::KeyBack);
    EXPECT_EQ(a[7].file, "shots/after"); // a '#' after a blank starts a comment
    EXPECT_EQ(a[8].file, "shots/a#1.png");
    EXPECT_EQ(a[8].line, 11);

    EXPECT_TRUE(Parsed("").Actions().empty());
}

TEST(InputScriptParse, ABadLineIsReportedWithItsNumber) {
    // Some numbers fail by range, not form: 1e999 overflows a double, while 1e39 and -3.5e38 fit a
    // double but not a float coordinate, whose limit is about 3.4028e38.
    const std::vector<std::string> bad{
        "jump 1 2",     "wait",        "wait -1",    "wait nan",       "wait 1e999",
        "tap 1",        "tap 1 x",     "tap 1 2 3",  "drag 1 2 3 4",   "key home",
        "key",          "up now",      "screenshot", "screenshot   ",  "Tap 1 2",
        "move 1.5.2 3", "down 0x10 1", "tap 1e39 2", "down 5 -3.5e38", "drag 0 0 1 1 1e300",
    };
    for (const std::string& line : bad) {
        // The bad line comes third, behind an action and a comment, so the expected 3 shows that
        // comments are counted.
        const InputScriptParseResult result = InputScript::Parse("wait 0\n# fine so far\n" + line + "\nup\n", "s.txt");
        EXPECT_FALSE(result.script) << line;
        EXPECT_EQ(result.error.line, 3) << line;
        EXPECT_EQ(result.error.ToString().rfind("s.txt:3: ", 0), 0u) << result.error.ToString();
    }
    EXPECT_NE(InputScript::Parse("drag 1 2 3 4").error.message.find("drag X1 Y1 X2 Y2 S"), std::string::npos);
    EXPECT_EQ(Parsed("tap 3.4e38 -3.4e38").Actions()[0].from, (Vector2{3.4e38f, -3.4e38f})) << "a float holds these";
}

TEST(InputScriptParse, ABadWordIsQuotedShortAndPrintable) {
    const std::string huge(1 << 20, 'w');
    // The expected texts are mostly raw strings: byte 1B must come out as four visible characters.
    // C3 opens a two-byte UTF-8 sequence, but 28 is a plain bracket and cannot continue it, so C3
    // is escaped and the bracket kept.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"tap 1 " + huge, "'" + std::string(48, 'w') + "... (1048576 bytes)' is not a number"},
        {"jump\x1B[31mred\x07", R"(unknown action 'jump\x1B[31mred\x07')"},
        {"jump\\x41", R"(unknown action 'jump\\x41')"}, // a backslash in the word cannot pose as an escape
        {"key b\xC3\x28\xFF", R"(unknown key 'b\xC3(\xFF')"},
        {"key h\xC3\xA9", "unknown key 'h\xC3\xA9'"}, // valid UTF-8 is kept
    };
    for (const auto& [line, expected] : cases) {
        const std::string message = InputScript::Parse(line).error.message;
        EXPECT_LT(message.size(), 200u);
        EXPECT_NE(message.find(expected), std::string::npos) << message;
    }
}

TEST(InputScriptParse, AFileThatCannotBeReadIsAnErrorWithoutALine) {
    TempFolder temp;
    const std::string path = (temp.Path() / "play.txt").string();
    InputScriptParseResult missing = InputScript::LoadFile(path);
    EXPECT_FALSE(missing.script);
    EXPECT_EQ(missing.error.line, 0);
    EXPECT_EQ(missing.error.ToString().rfind(path + ": ", 0), 0u) << missing.error.ToString();

    // The unnamed stream closes at the end of the statement, so the text is written out before
    // LoadFile opens the file.
    std::ofstream(path) << "tap 1 2\nbogus\n";
    EXPECT_EQ(InputScript::LoadFile(path).error.ToString().rfind(path + ":2: ", 0), 0u);
    std::ofstream(path) << "tap 1 2\n";
    EXPECT_TRUE(InputScript::LoadFile(path).script);
}

// Writes down, each frame, what the game's components see of the first touch.
class TouchWatcher : public Component {
public:
    std::vector<std::string> seen;

protected:
    void Update() override {
        std::string frame = std::to_string(Time::FrameCount()) + ":";
        if (Input::TouchCount() > 0) {
            const Touch t = Input::GetTouch(0);
            static const char* const NAMES[] = {"began", "moved", "stationary", "ended", "canceled"};
            // The phase serves as an index, so NAMES must follow the order of the enum.
            frame += std::string(NAMES[static_cast<int>(t.phase)]) + " " + std::to_string(std::lround(t.position.x)) +
                     "," + std::to_string(std::lround(t.position.y));
        }
        if (Input::BackKeyDown()) frame += " back";
        // A frame with neither touch nor key still ends in the colon of its prefix and is not
        // recorded.
        if (frame.back() != ':') seen.push_back(frame);
    }
};

class InputScriptPlayerTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        m_Watcher = GameObject::Create("watcher")->AddComponent<TouchWatcher>();
    }
    void TearDown() override {
        // gtest runs TearDown after a failed assertion too, so the player is removed in that case
        // as well.
        InputScriptPlayer::Uninstall();
        HeadlessFixture::TearDown();
    }
    // The installed player keeps running even when the returned pointer is dropped, as several
    // tests do. The first hook receives a screenshot's file name, the second is called when the
    // script has finished.
    std::shared_ptr<InputScriptPlayer> Play(std::string_view text, InputScriptPlayer::Hooks hooks = {}) {
        return InputScriptPlayer::Install(Parsed(text), std::move(hooks));
    }
    TouchWatcher* m_Watcher = nullptr;
};

// One action a frame: a down, moves and an up are a stroke of as many frames, each seen by the game.
TEST_F(InputScriptPlayerTest, EveryMoveOfAStrokeIsAFrameOfItsOwn) {
    std::vector<uint64_t> shots;
    Play("down 100 100\nmove 110 100\nmove 120 100\nmove 130 100\nup\nscreenshot a.png\ntap 5 5",
         {[&](const std::string&) { shots.push_back(Time::FrameCount()); }, {}});
    RunFrames(10);
    // The down runs in frame 1 and the moves in 2 to 4, each seen a frame later; the up repeats
    // the last position. The screenshot runs in frame 6, when the game sees the lift, and the tap
    // then takes two frames.
    EXPECT_EQ(m_Watcher->seen,
              (std::vector<std::string>{"2:began 100,100", "3:moved 110,100", "4:moved 120,100", "5:moved 130,100",
                                        "6:ended 130,100", "8:began 5,5", "9:ended 5,5"}));
    EXPECT_EQ(shots, (std::vector<uint64_t>{6}));
}

TEST_F(InputScriptPlayerTest, ActionsRunInGameTimeAndShowInTheNextFrame) {
    // 1/60 s frames; the player's clock starts at 0 in frame 1, so "wait 0.05" ends in frame 4.
    Play("wait 0.05\ntap 960 540\nkey back\ndown 10 20\nmove 30 40\nup");
    RunFrames(10);
    // The clock reaches 3/60 = 0.05 in frame 4 and the tap starts in that same frame, so its press
    // is seen in frame 5.
    EXPECT_EQ(m_Watcher->seen, (std::vector<std::string>{"5:began 960,540", "6:ended 960,540", "7: back",
                                                         "8:began 10,20", "9:moved 30,40", "10:ended 30,40"}));
}

TEST_F(InputScriptPlayerTest, ReferencePixelsAreScaledToTheScreen) {
    ASSERT_TRUE(SetScreenSize(960, 720));
    Play("tap 1920 1080\ntap 480 270");
    RunFrames(6);
    // Each axis has its own factor: 960/1920 = 0.5 and 720/1080 = 2/3, so 480,270 becomes 240,180.
    EXPECT_EQ(m_Watcher->seen,
              (std::vector<std::string>{"2:began 960,720", "3:ended 960,720", "4:began 240,180", "5:ended 240,180"}));
}

TEST_F(InputScriptPlayerTest, ADragMovesOnceAFrameAndLiftsAfterArriving) {
    std::vector<std::string> shots;
    int finished = 0;
    auto player =
        Play("drag 100 100 400 100 0.05\nscreenshot end.png",
             {[&](const std::string& file) { shots.push_back(file + "@" + std::to_string(Time::FrameCount())); },
              [&] { ++finished; }});
    RunFrames(10);
    // 0.05 s is three frames, so the 300 pixels are crossed in steps of 100, and the lift takes a
    // frame of its own.
    EXPECT_EQ(m_Watcher->seen, (std::vector<std::string>{"2:began 100,100", "3:moved 200,100", "4:moved 300,100",
                                                         "5:moved 400,100", "6:ended 400,100"}));
    EXPECT_EQ(shots, (std::vector<std::string>{"end.png@6"})) << "the frame after the lift";
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(player->Finished());
}

TEST_F(InputScriptPlayerTest, AScriptPlaysTheGameThroughTheDragAndTapInput) {
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    GameObject::Create("input")->AddComponent<Corvane::Inputs::InputManager>();
    auto* pumpkin = ColliderBuilder::Box("pumpkin", "InteractableElements", {0, 0, 0})
                        ->gameObject()
                        .AddComponent<FakeTouchables::FakeTapable>();
    auto* hat = ColliderBuilder::Box("hat", "InteractableElements", {-5, 0, 0})
                    ->gameObject()
                    .AddComponent<FakeTouchables::FakeDraggable>();
    // The drag's 0.01 s is shorter than a 1/60 s frame, so one move jumps to the end and the hat
    // logs a single Dragging call. It starts at 460, on the hat left of the centre, while the tap
    // at 960 hits the pumpkin.
    Play("tap 960 540\nwait 0.1\ndrag 460 540 660 540 0.01");
    RunFrames(20);
    EXPECT_EQ(pumpkin->calls, (FakeTouchables::CallLog{"OnTap 960 540"}));
    EXPECT_EQ(hat->calls, (FakeTouchables::CallLog{"DragStarted 460 540 DragStarted", "Dragging 660 540 Dragging",
                                                   "DragEnded 660 540 None"}));
}

} // namespace
