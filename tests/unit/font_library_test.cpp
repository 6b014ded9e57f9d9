#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/FontLibrary.h"

// fonts-comic-neue is one of the game's packages: fontconfig must find its regular and bold faces, not the
// closest other face it would answer with.
TEST(FontLibraryTest, FindsTheGamesFacesThroughFontconfig) {
    const std::filesystem::path regular = Engine::FontLibrary::DefaultFontFile(false);
    const std::filesystem::path bold = Engine::FontLibrary::DefaultFontFile(true);
    EXPECT_EQ(regular.filename(), "ComicNeue-Regular.otf");
    EXPECT_EQ(bold.filename(), "ComicNeue-Bold.otf");
    EXPECT_TRUE(std::filesystem::is_regular_file(regular));
}
