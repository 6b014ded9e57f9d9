/*
 * Pins down how the pictures folder is chosen from environment values and the text of
 * user-dirs.dirs, without touching the real environment or disk. The first test drives the whole
 * choice through an inputs struct whose last member is a file-reading callback, here answered from
 * a map. The second feeds single texts to the line parser with a fixed home of /home/kid. Both are
 * tables of rows, and a row whose folder is nullopt expects no answer.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "parents/PicturesFolder.h"

using Mooncap::ParentSection::ChoosePicturesFolder;
using Mooncap::ParentSection::PicturesFolderFromUserDirs;
using Mooncap::ParentSection::PicturesFolderInputs;

// An absolute XDG_PICTURES_DIR wins, then the line in user-dirs.dirs, then Pictures under HOME.
// The file is looked up in XDG_CONFIG_HOME when that is absolute, otherwise in .config under HOME.
// An absolute /cfg without the file does not fall back to .config, so that row gives
// /home/kid/Pictures. A trailing slash on the variable or on HOME leaves no trace in the result.
TEST(PicturesFolderTest, EnvironmentThenUserDirsThenHomePictures) {
    const char* none = nullptr;
    const std::string dirs = "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    struct Case {
        const char* pictures;
        const char* config;
        const char* home;
        std::map<std::string, std::string> files; // path: text
        std::optional<std::string> folder;
    } cases[] = {
        {"/x/pics/", none, "/home/kid", {}, "/x/pics"},
        {"/x/pics", "/cfg", "/home/kid", {{"/cfg/user-dirs.dirs", dirs}}, "/x/pics"},
        // An empty or relative variable is ignored.
        {"", none, "/home/kid", {{"/home/kid/.config/user-dirs.dirs", dirs}}, "/home/kid/Bilder"},
        {"pics", none, "/home/kid", {}, "/home/kid/Pictures"},
        {none, "/cfg", "/home/kid", {{"/cfg/user-dirs.dirs", dirs}}, "/home/kid/Bilder"},
        {none, "/cfg", "/home/kid", {{"/home/kid/.config/user-dirs.dirs", dirs}}, "/home/kid/Pictures"},
        {none, "cfg", "/home/kid", {{"/home/kid/.config/user-dirs.dirs", dirs}}, "/home/kid/Bilder"},
        {none, "", "/home/kid/", {{"/home/kid/.config/user-dirs.dirs", dirs}}, "/home/kid/Bilder"},
        // A file without a usable line leaves ~/Pictures.
        {none,
         none,
         "/home/kid",
         {{"/home/kid/.config/user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/M\"\n"}},
         "/home/kid/Pictures"},
        // Without an absolute HOME only an absolute variable or line can name the folder.
        {none, "/cfg", none, {{"/cfg/user-dirs.dirs", "XDG_PICTURES_DIR=\"/srv/p\"\n"}}, "/srv/p"},
        {none, "/cfg", none, {{"/cfg/user-dirs.dirs", dirs}}, std::nullopt},
        {"", "", "home/kid", {}, std::nullopt},
        {none, none, none, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        PicturesFolderInputs inputs{c.pictures, c.config, c.home,
                                    [&c](const std::string& path) -> std::optional<std::string> {
                                        // Takes the place of the disk: a path not in the row's map
                                        // counts as unreadable, so a lookup in the wrong folder
                                        // shows up as a wrong result.
                                        const auto found = c.files.find(path);
                                        if (found == c.files.end()) return std::nullopt;
                                        return found->second;
                                    }};
        std::string problem;
        EXPECT_EQ(ChoosePicturesFolder(inputs, &problem), c.folder)
            << "XDG_PICTURES_DIR=" << (c.pictures ? c.pictures : "(unset)")
            << " XDG_CONFIG_HOME=" << (c.config ? c.config : "(unset)") << " HOME=" << (c.home ? c.home : "(unset)");
        // A problem text must be given exactly when no folder is; falling back to Pictures under
        // HOME is no problem.
        EXPECT_EQ(problem.empty(), c.folder.has_value()) << problem;
    }
}

// A usable value is quoted and either absolute or begins with $HOME and a slash, so $HOMEWORK/x
// gives nothing. Backslash escapes inside the quotes are undone, and blanks around the name and
// the equals sign are allowed.
TEST(PicturesFolderTest, UserDirsLines) {
    struct Case {
        const char* text;
        std::optional<std::string> folder;
    } cases[] = {
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Pictures/Family\"\n",
         "/home/kid/Pictures/Family"},
        {"  XDG_PICTURES_DIR = \"/media/photos/\"", "/media/photos"},
        {"XDG_PICTURES_DIR=\"$HOME/My \\\"best\\\" pictures\"\n", "/home/kid/My \"best\" pictures"},
        {"XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n", "/home/kid/B"}, // the last one counts
        {"XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"rel\"\n", "/home/kid/A"},     // an unusable one does not
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", std::nullopt},                                 // the home folder: turned off
        {"XDG_PICTURES_DIR=\"$HOME\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"$HOMEWORK/x\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"Pictures\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=$HOME/Pictures\n", std::nullopt},   // not quoted
        {"XDG_PICTURES_DIR=\"$HOME/Pictures\n", std::nullopt}, // no closing quote
        {"#XDG_PICTURES_DIR=\"$HOME/Old\"\n", std::nullopt},
        {"XDG_PICTURES_DIRS=\"$HOME/x\"\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(PicturesFolderFromUserDirs(c.text, "/home/kid"), c.folder) << c.text;
}
