#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Mooncap::ParentSection {

// What the pictures folder is chosen from; null for a variable that is not set.
struct PicturesFolderInputs {
    const char* picturesDir = nullptr; // XDG_PICTURES_DIR
    const char* configHome = nullptr;  // XDG_CONFIG_HOME
    const char* home = nullptr;        // HOME
    // The text of a file, none when it is missing or unreadable (the user-dirs.dirs file is read through it).
    std::function<std::optional<std::string>(const std::string& path)> readText;
};

// The user's pictures folder by the XDG rules: XDG_PICTURES_DIR, else the XDG_PICTURES_DIR line of
// user-dirs.dirs in $XDG_CONFIG_HOME (else ~/.config), else ~/Pictures. An empty or relative value counts as
// not given, and so does a folder that is the home folder itself (how that file turns a folder off). Without
// trailing separators. None, with *problem saying why, when nothing names an absolute folder.
std::optional<std::string> ChoosePicturesFolder(const PicturesFolderInputs& inputs, std::string* problem);

// The pictures line of a user-dirs.dirs text ("$HOME/..." or an absolute path in double quotes, backslash
// escapes; the last valid line counts), with $HOME put in; none when there is no usable line.
std::optional<std::string> PicturesFolderFromUserDirs(std::string_view text, const std::string& home);

// ChoosePicturesFolder over this process's environment and files.
std::optional<std::string> SystemPicturesFolder(std::string* problem);

} // namespace Mooncap::ParentSection
