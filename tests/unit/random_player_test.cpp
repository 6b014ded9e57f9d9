/*
 * Lets a seeded random player drive the input for a stretch of simulated time and records each
 * frame as one letter, so that whole runs can be compared and counted. Play resets the input,
 * installs the player, adds a tracing frame system, runs the frames and takes both away again. The
 * player object stays in m_Player, so its totals can still be read afterwards.
 */
#include "engine/input/RandomPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/FrameSystems.h"
#include "engine/input/Input.h"
#include "support/EngineFixture.h"

namespace {

using Engine::RandomPlayer;

class RandomPlayerTest : public EngineFixture {
protected:
    // What the player's finger did over `seconds`, one letter a frame: D down, M moving, U up, B back, - nothing.
    std::string Play(uint32_t seed, bool backAllowed, double seconds) {
        Engine::Input::Reset();
        RandomPlayer::Settings settings;
        settings.seed = seed;
        settings.backAllowed = [backAllowed] { return backAllowed; };
        m_Player = RandomPlayer::Install(settings);
        std::string trace;
        Engine::FrameSystems::Add(Engine::FramePhase::Animation, "trace", [&trace] {
            char c = '-';
            // The touch is looked at second and overwrites the letter, so a frame with both shows
            // only the touch. S marks a touch in any phase not listed.
            if (Engine::Input::BackKeyDown()) c = 'B';
            if (Engine::Input::TouchCount() > 0) {
                switch (Engine::Input::GetTouch(0).phase) {
                case Engine::TouchPhase::Began: c = 'D'; break;
                case Engine::TouchPhase::Moved: c = 'M'; break;
                case Engine::TouchPhase::Ended: c = 'U'; break;
                default: c = 'S'; break;
                }
            }
            trace += c;
        });
        RunSeconds(seconds);
        // The tracing function holds a reference to the local string, so it must be gone before
        // Play returns.
        Engine::FrameSystems::Remove("trace");
        RandomPlayer::Uninstall();
        return trace;
    }
    std::shared_ptr<RandomPlayer> m_Player;
};

TEST_F(RandomPlayerTest, TheSameSeedPlaysTheSameChildAndEveryPressIsLifted) {
    const std::string first = Play(5, true, 60);
    // Copied here because the next Play puts a new player into m_Player.
    const auto counts = m_Player->Played();
    EXPECT_EQ(Play(5, true, 60), first);
    EXPECT_NE(Play(6, true, 60), first);
    EXPECT_GT(counts.taps, 10u);
    EXPECT_GT(counts.drags, 2u);
    EXPECT_NE(first.find('M'), std::string::npos);
    // Every press but perhaps the last one, still held when the time ran out, was lifted.
    const auto downs = std::count(first.begin(), first.end(), 'D');
    const auto ups = std::count(first.begin(), first.end(), 'U');
    EXPECT_TRUE(ups == downs || ups + 1 == downs) << downs << " presses, " << ups << " lifts";
}

TEST_F(RandomPlayerTest, TheBackKeyIsPressedOnlyWhereAllowed) {
    // Both runs use seed 3, so the permission is the only setting that differs.
    EXPECT_NE(Play(3, true, 120).find('B'), std::string::npos);
    EXPECT_EQ(Play(3, false, 120).find('B'), std::string::npos);
    EXPECT_EQ(m_Player->Played().backs, 0u);
}

} // namespace
