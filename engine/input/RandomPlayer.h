#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <random>

#include "engine/core/Math.h"

namespace Engine {

// A seeded random child at the screen: taps, drags, presses and holds anywhere on the screen, with pauses
// between them, and now and then the back key. It plays through Input in the AfterInput phase, in game
// time, like a script's finger (finger 0). Its own random source keeps the game's one untouched, so the same
// game seed and player seed give the same run.
class RandomPlayer {
public:
    static constexpr const char* SYSTEM_NAME = "RandomPlayer";

    struct Settings {
        uint32_t seed = 1;
        // Asked before each press of the back key; false skips it (the home screen quits on back).
        std::function<bool()> backAllowed;
    };
    struct Counts {
        uint64_t taps = 0, drags = 0, holds = 0, backs = 0;
    };

    explicit RandomPlayer(Settings settings);

    void Step(double deltaSeconds);
    const Counts& Played() const { return m_Counts; }

    // Plays from the next frame on (replacing a player installed before).
    static std::shared_ptr<RandomPlayer> Install(Settings settings);
    static void Uninstall();

private:
    enum class Phase { Pause, Holding, Dragging };

    Vector2 RandomPoint();
    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_Random); }
    void Begin();

    Settings m_Settings;
    std::mt19937 m_Random;
    Counts m_Counts;
    Phase m_Phase = Phase::Pause;
    double m_Left = 0.5;   // game seconds until the current phase ends
    double m_Duration = 0; // of the current drag
    Vector2 m_From, m_To;  // screen pixels of the current drag
    bool m_Down = false;
};

} // namespace Engine
