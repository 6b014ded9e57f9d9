/*
 * Picks one absolute folder for pictures from three environment values and, when needed, one
 * configuration file. SystemPicturesFolder gathers the inputs, ChoosePicturesFolder tries them in
 * order and stops at the first that gives a folder, and PicturesFolderFromUserDirs reads the
 * file's text line by line. The choosing step reaches the environment and the disk only through
 * its inputs, so it can run on made-up ones. Whether the chosen folder exists is not checked.
 */
#include "parents/PicturesFolder.h"

#include <cstdlib>

#include "engine/io/SafeFile.h"

namespace Mooncap::ParentSection {

namespace {

constexpr std::string_view KEY = "XDG_PICTURES_DIR";
constexpr std::string_view HOME_VARIABLE = "$HOME";

bool IsAbsolute(const char* value) { return value && value[0] == '/'; }

// The size test keeps the last character, so "/" stays "/" instead of becoming empty.
std::string WithoutTrailingSlashes(std::string text) {
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

// One line of user-dirs.dirs: KEY, '=', a double-quoted value; none when the line is something else.
std::optional<std::string> QuotedValue(std::string_view line) {
    size_t at = line.find_first_not_of(" \t");
    // The key must come first apart from blanks, so a line starting with '#' ends here. A longer
    // name such as XDG_PICTURES_DIRS passes this test but fails the next one, where '=' is
    // expected.
    if (at == std::string_view::npos || line.substr(at, KEY.size()) != KEY) return std::nullopt;
    at = line.find_first_not_of(" \t", at + KEY.size());
    if (at == std::string_view::npos || line[at] != '=') return std::nullopt;
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string_view::npos || line[at] != '"') return std::nullopt;
    std::string value;
    for (size_t i = at + 1; i < line.size(); ++i) {
        if (line[i] == '"') return value;
        // The backslash is dropped and the character after it is taken as it is, so \" does not
        // end the value: "a\"b" reads as a"b.
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        value += line[i];
    }
    return std::nullopt; // no closing quote
}

} // namespace

std::optional<std::string> PicturesFolderFromUserDirs(std::string_view text, const std::string& home) {
    std::optional<std::string> found;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const std::optional<std::string> value = QuotedValue(line);
        if (!value) continue;
        std::string folder;
        // $HOME must be the whole value or be followed by a slash; "$HOMES/x" falls through to the
        // last branch and is skipped.
        if (value->rfind(HOME_VARIABLE, 0) == 0 &&
            (value->size() == HOME_VARIABLE.size() || (*value)[HOME_VARIABLE.size()] == '/')) {
            if (home.empty()) continue;
            folder = home + value->substr(HOME_VARIABLE.size());
        } else if (!value->empty() && value->front() == '/') {
            folder = *value;
        } else {
            continue; // relative: ignored
        }
        folder = WithoutTrailingSlashes(folder);
        if (folder == WithoutTrailingSlashes(home)) continue; // set to the home folder: turned off
        found = folder;
    }
    return found;
}

std::optional<std::string> ChoosePicturesFolder(const PicturesFolderInputs& inputs, std::string* problem) {
    if (IsAbsolute(inputs.picturesDir)) return WithoutTrailingSlashes(inputs.picturesDir);
    const std::string home = IsAbsolute(inputs.home) ? WithoutTrailingSlashes(inputs.home) : std::string{};
    std::string config;
    if (IsAbsolute(inputs.configHome))
        config = WithoutTrailingSlashes(inputs.configHome);
    else if (!home.empty())
        config = home + "/.config";
    // Calling an empty std::function would throw, so without a reader the choice goes straight on
    // to the default under home.
    if (!config.empty() && inputs.readText) {
        if (const std::optional<std::string> text = inputs.readText(config + "/user-dirs.dirs"))
            if (std::optional<std::string> folder = PicturesFolderFromUserDirs(*text, home)) return folder;
    }
    if (!home.empty()) return home + "/Pictures";
    if (problem) *problem = "neither XDG_PICTURES_DIR nor HOME names an absolute folder";
    return std::nullopt;
}

std::optional<std::string> SystemPicturesFolder(std::string* problem) {
    PicturesFolderInputs inputs;
    inputs.picturesDir = std::getenv("XDG_PICTURES_DIR");
    inputs.configHome = std::getenv("XDG_CONFIG_HOME");
    inputs.home = std::getenv("HOME");
    inputs.readText = [](const std::string& path) -> std::optional<std::string> {
        constexpr size_t LARGEST = 64 * 1024; // a few lines; anything larger is no user-dirs file
        const auto bytes = Engine::ReadWholeFile(path, nullptr, LARGEST);
        if (!bytes) return std::nullopt;
        return std::string(Engine::AsText(*bytes));
    };
    return ChoosePicturesFolder(inputs, problem);
}

} // namespace Mooncap::ParentSection
