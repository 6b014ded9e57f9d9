/*
 * Feeds argument lists straight to ParseProgramOptions and checks both outcomes: an accepted list
 * gives a set options value, a refused one leaves it empty and explains itself in the error text.
 * Error and usage texts are matched by fragments, so rewording those parts of the messages means
 * changing these tests too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ProgramOptions.h"
#include "scenes/GameScenes.h"

namespace {

using Mooncap::App::ParseProgramOptions;

// A bad value is quoted short, whichever option it was given to, and the error says what is wanted.
TEST(ProgramOptionsTest, BadValuesAreRefusedWithAShortExcerpt) {
    // Digits only, so the numeric options meet a number far out of range rather than stray
    // letters. At 131072 characters, an error quoting the value in full could not stay under the
    // 400 checked below.
    const std::string huge(131072, '7');
    struct Case {
        std::string option, value, wanted;
    };
    for (const Case& c : {Case{"--monkey", huge, "--monkey needs a whole number"},
                          Case{"--size", huge + "x720", "--size needs WIDTHxHEIGHT"},
                          Case{"--character", huge, "--character needs one of Pipkin"},
                          Case{"--scene", huge, "--scene needs one of SplashScene"},
                          Case{"--frames", huge, "--frames needs"}, Case{"--seed", huge, "--seed needs"}}) {
        const auto parsed = ParseProgramOptions({c.option, c.value});
        ASSERT_FALSE(parsed.options) << c.option;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // starts-with test.
        EXPECT_EQ(parsed.error.rfind(c.wanted, 0), 0u) << parsed.error.substr(0, 200);
        EXPECT_LT(parsed.error.size(), 400u) << c.option;
        EXPECT_NE(parsed.error.find(" bytes)'"), std::string::npos) << c.option;
    }
}

TEST(ProgramOptionsTest, SizesAreBoundToWhatAScreenCanBe) {
    for (const char* good : {"16x16", "7680x4320", "4320x7680", "1280x720"})
        EXPECT_TRUE(ParseProgramOptions({"--size", good}).options) << good;
    // The limits are tried one step outside, 7681 above 7680 and 15 below 16, on either side of
    // the x; the last two lack numbers or the separator.
    for (const char* bad : {"16384x16384", "7681x720", "1280x7681", "15x720", "1280x-1", "x", "1280"})
        EXPECT_FALSE(ParseProgramOptions({"--size", bad}).options) << bad;
    EXPECT_NE(std::string(Mooncap::App::ProgramUsage()).find("each side 16 to 7680 px"), std::string::npos);
}

// An unknown scene is refused with the list, which --help shows too; every listed name is accepted.
TEST(ProgramOptionsTest, SceneNamesAreListedAndChecked) {
    const auto unknown = ParseProgramOptions({"--scene", "DressupScene"});
    ASSERT_FALSE(unknown.options);
    const std::string usage = Mooncap::App::ProgramUsage();
    // The names come from the game's own list, so a scene added there is covered here without a
    // change.
    for (const std::string& name : Mooncap::Scenes::GameSceneNames()) {
        EXPECT_NE(unknown.error.find(name), std::string::npos) << name;
        EXPECT_NE(usage.find(name), std::string::npos) << name;
        const auto parsed = ParseProgramOptions({"--scene", name});
        ASSERT_TRUE(parsed.options) << name;
        EXPECT_EQ(parsed.options->scene, name);
    }
    EXPECT_NE(unknown.error.find("not 'DressupScene'"), std::string::npos) << unknown.error;
}

} // namespace
