/*
 * Holds the table of spoken questions against what must agree with it: the messages two HUD
 * classes show, the clip names, the voice script and the clip bindings. The first loop goes from a
 * shown message to its voice line, the second from each table entry to the assets, so a gap on
 * either side fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "core/sound/AudioClipName.h"
#include "home/LeaveGameQuestion.h"
#include "paint/PaintHUDManager.h"
#include "studio/SpokenQuestions.h"

using Corvane::CommonMessageBox::SPOKEN_QUESTIONS;
using Corvane::CommonMessageBox::VoiceOverFor;

namespace {
// A file that cannot be opened gives the parser no input; it then throws, which fails the test.
nlohmann::json ReadAsset(const std::string& relative) {
    std::ifstream in(std::string(MOONCAP_SOURCE_ASSETS_DIR) + "/" + relative);
    return nlohmann::json::parse(in);
}
} // namespace

// Every question a child is asked in a box is spoken, and the voice says the words the box shows.
TEST(SpokenQuestions, EveryChildsQuestionHasItsVoiceLineWithTheBoxsWords) {
    for (const char* message :
         {Mooncap::Paint::PaintHUDManager::SAVE_MESSAGE, Mooncap::Home::LeaveGameQuestion::LEAVE_MESSAGE})
        EXPECT_NE(VoiceOverFor(message), nullptr) << message;

    const nlohmann::json script = ReadAsset("audio/voice_lines.json");
    const nlohmann::json binder = ReadAsset("data/audio_clips.json");
    const auto& all = Mooncap::AudioClipNames::AudioClipName::ALL;
    for (const auto& question : SPOKEN_QUESTIONS) {
        const std::string clip = question.voiceOver;
        EXPECT_NE(std::find(all.begin(), all.end(), clip), all.end()) << clip << " is a clip name";
        // Has to stop the test: operator[] on a const json object must not be given an absent key.
        ASSERT_TRUE(script["lines"].contains(clip)) << clip << " in the voice script";
        const nlohmann::json& line = script["lines"][clip];
        // A script line is either the bare text or an object holding it under "words".
        EXPECT_EQ(line.is_string() ? line.get<std::string>() : line["words"].get<std::string>(), question.message);
        const auto& bindings = binder["m_ClipBindings"];
        EXPECT_TRUE(
            std::any_of(bindings.begin(), bindings.end(), [&](const nlohmann::json& b) { return b["Name"] == clip; }))
            << clip << " is bound to a sound file";
    }
    EXPECT_EQ(VoiceOverFor("We are happy to know your kid enjoys our app!"), nullptr) << "grown-ups' boxes stay silent";
}
