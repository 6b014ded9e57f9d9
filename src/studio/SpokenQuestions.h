#pragma once
#include <array>
#include <string_view>

namespace Corvane::CommonMessageBox {

// The boxes a child sees ask aloud: each question's words and the voice-over that speaks them, played when the
// box appears. The voice script must say these words (a test compares them). Boxes behind the parental gate
// are for grown-ups who read, and stay silent.
struct SpokenQuestion {
    std::string_view message;
    const char* voiceOver;
};

inline constexpr std::array SPOKEN_QUESTIONS{
    SpokenQuestion{"Love this paint?", "LoveThisPaintVO"},
    SpokenQuestion{"Do you want to stop playing?", "LeaveGameVO"},
    SpokenQuestion{"Start again with a clean face?", "StartAgainVO"},
};

// The voice-over that speaks the message, or nullptr for a box that stays silent.
inline const char* VoiceOverFor(std::string_view message) {
    for (const SpokenQuestion& question : SPOKEN_QUESTIONS)
        if (question.message == message) return question.voiceOver;
    return nullptr;
}

} // namespace Corvane::CommonMessageBox
