/*
 * Turns the command line into a ProgramOptions value and holds the help text for the same options.
 * ParseProgramOptions walks the arguments from left to right: SetSwitch takes those without a
 * value, MissingValue recognises those that need one, and SetValue checks and stores it. The first
 * mistake ends the walk with an error and no options. The help table does not drive the parsing,
 * so a new option has to be added to both. The scene names in the help come from the same list
 * that --scene is checked against.
 */
#include "app/ProgramOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/core/Excerpt.h"
#include "scenes/GameScenes.h"

namespace Mooncap::App {

namespace {
// Accepts a text only when the whole of it is one number: "12x" stops before the x and is refused,
// as are an empty text and a value too big for T. std::from_chars takes no leading space or plus
// sign, and no minus sign for an unsigned T.
template <typename T> std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// None is left out because SetValue refuses it as a choice.
std::string JoinedCharacterNames() {
    std::string names;
    for (const auto& entry : Character::CHARACTER_TYPE_NAMES)
        if (entry.value != Character::CharacterType::None)
            names += (names.empty() ? "" : ", ") + std::string(entry.name);
    return names;
}

// Wraps a list after ", " so that no line of the usage text runs past 118 columns; further lines start
// under the option's text.
std::string WrappedList(const std::string& list, size_t firstLineRoom) {
    // INDENT is the two leading spaces plus COLUMN in ProgramUsage, 2 + 20 = 22. Change them
    // together, or further lines no longer start under the first.
    constexpr size_t INDENT = 22, WIDTH = 118;
    std::string out;
    size_t room = firstLineRoom, start = 0;
    while (list.size() - start > room) {
        size_t cut = list.rfind(", ", start + room);
        // A separator before start was already used for the last break. With no later one in
        // reach, the rest goes out as one long line; without this exit the loop would not advance.
        if (cut == std::string::npos || cut < start) break;
        // The comma stays at the end of the line and its space is dropped, which is why start
        // moves two characters past the cut.
        out += list.substr(start, cut + 1 - start) + "\n" + std::string(INDENT, ' ');
        start = cut + 2;
        room = WIDTH - INDENT;
    }
    return out + list.substr(start);
}
} // namespace

std::string JoinedSceneNames() {
    std::string names;
    for (const std::string& name : Scenes::GameSceneNames()) names += (names.empty() ? "" : ", ") + name;
    return names;
}

// Built on the first call and kept, so the reference stays valid. SetSwitch also takes -h and
// --help-man, which have no row here and so do not show in the help.
const std::vector<OptionHelp>& ProgramOptionTable() {
    static const std::vector<OptionHelp> table = {
        {"--headless", "", "no window and no sound device; fixed time step"},
        {"--frames", "N", "run N frames, then exit 0"},
        {"--dt", "SECONDS", "fixed time step per frame (default 1/60 when headless)"},
        {"--data-dir", "DIR", "folder for saved state (else $MOONCAP_DATA_DIR, else the user's data folder)"},
        {"--assets", "DIR", "folder of the game's assets (else found from where the program is installed)"},
        {"--screenshot", "FILE", "write the last frame (see --frames) to a PNG file"},
        {"--seed", "N", "seed of the random source"},
        {"--size", "WxH",
         "window size (default two thirds of the screen), or the headless screen's (default 1920x1080), each side " +
             std::to_string(MIN_SCREEN_SIDE) + " to " + std::to_string(MAX_SCREEN_SIDE) + " px"},
        {"--fullscreen", "", "start in fullscreen (F11 or Alt+Enter switch in the game)"},
        {"--scene", "NAME", "open a scene directly (development): " + JoinedSceneNames()},
        {"--script", "FILE", "play a script of timed pointer actions (see the README)"},
        {"--character", "NAME", "the chosen character (" + JoinedCharacterNames() + ")"},
        {"--monkey", "SEED", "play as a seeded random child (taps, drags, holds, back), never quitting"},
        {"--render-cast", "DIR", "write contact sheets of every character, costume, mask and the palette"},
        {"--check-assets", "", "check that every sound and picture the game names exists and decodes"},
        {"--stats", "", "at exit, one line of frame times and peak memory"},
        {"--paced", "", "headless: each frame waits for its turn at 60 Hz, as in a window (to compare figures)"},
        {"--verbose", "", "log the info lines too (what loads, opens and is saved), as $MOONCAP_LOG=info does"},
        {"--version", "", "print the version and exit"},
        {"--help", "", "this text"},
    };
    return table;
}

const char* ProgramUsage() {
    static const std::string usage = [] {
        constexpr size_t COLUMN = 20; // where the meanings start, after two spaces of indent
        std::string text = "Usage: mooncap [options]\n";
        for (const OptionHelp& option : ProgramOptionTable()) {
            // "--frames N" is 10 characters, padded to 20, which leaves 118 - 2 - 20 = 96 columns
            // for the meaning. A left part of 20 characters or more still gets one space after it.
            std::string left = std::string(option.name) + (*option.argument ? " " : "") + option.argument;
            left.resize(std::max(COLUMN, left.size() + 1), ' ');
            text += "  " + left + WrappedList(option.meaning, 118 - 2 - left.size()) + "\n";
        }
        return text;
    }();
    // The pointer outlives the call because the string is static.
    return usage.c_str();
}

namespace {

// A switch (an option without a value) set in o; false for any other argument.
bool SetSwitch(const std::string& arg, ProgramOptions& o) {
    // Switches are only ever set, so repeating one changes nothing.
    if (arg == "--headless")
        o.headless = true;
    else if (arg == "--stats")
        o.stats = true;
    else if (arg == "--paced")
        o.paced = true;
    else if (arg == "--verbose")
        o.verbose = true;
    else if (arg == "--fullscreen")
        o.fullscreen = true;
    else if (arg == "--check-assets")
        o.checkAssets = true;
    else if (arg == "--help" || arg == "-h")
        o.help = true;
    else if (arg == "--version")
        o.version = true;
    else if (arg == "--help-man")
        o.helpMan = true;
    else
        return false;
    return true;
}

// The line for an option given without its value (or, for names and paths, an empty one); empty for an
// argument that is no option with a value.
std::string MissingValue(const std::string& arg) {
    // Also decides which arguments are options with a value: ParseProgramOptions calls anything
    // that gets an empty answer here an unknown option. An option handled in SetValue but not
    // listed here would therefore never reach it.
    if (arg == "--size") return "--size needs a width and height, e.g. 1280x720";
    if (arg == "--frames") return "--frames needs a number of frames";
    if (arg == "--dt") return "--dt needs a number of seconds";
    if (arg == "--seed") return "--seed needs a number";
    if (arg == "--character") return "--character needs a name: " + JoinedCharacterNames();
    if (arg == "--monkey") return "--monkey needs a seed";
    if (arg == "--scene") return "--scene needs a name: " + JoinedSceneNames();
    if (arg == "--data-dir" || arg == "--assets" || arg == "--screenshot" || arg == "--script" ||
        arg == "--render-cast")
        return arg + " needs a value";
    return {};
}

// Options whose value is a name or a path, which may not be empty.
bool RefusesEmpty(const std::string& arg) {
    // Numbers and sizes are not listed, since an empty one fails to parse in SetValue, whose
    // message says which form is expected.
    return arg == "--scene" || arg == "--data-dir" || arg == "--assets" || arg == "--screenshot" || arg == "--script" ||
           arg == "--render-cast";
}

// Splits at the first x, so "1280x720" gives 1280 and 720, while "1280x720x2" fails because
// "720x2" is not a whole number. A capital X is not a separator.
std::optional<std::pair<int, int>> ParseSize(const std::string& v) {
    const size_t x = v.find('x');
    const auto w = x == std::string::npos ? std::nullopt : ParseNumber<int>(std::string_view(v).substr(0, x));
    const auto h = x == std::string::npos ? std::nullopt : ParseNumber<int>(std::string_view(v).substr(x + 1));
    const auto inRange = [](const std::optional<int>& side) {
        return side && *side >= MIN_SCREEN_SIDE && *side <= MAX_SCREEN_SIDE;
    };
    // An absent side, one that did not parse and a negative one all fail the same range test.
    if (!inRange(w) || !inRange(h)) return std::nullopt;
    return std::make_pair(*w, *h);
}

// An option's value v set in o; the line saying what is wrong with it, if anything.
std::optional<std::string> SetValue(const std::string& arg, const std::string& v, ProgramOptions& o) {
    // The common end of the refusals below, which quotes the value that was given.
    const std::string given = ", not '" + Engine::Excerpt(v) + "'";
    if (arg == "--size") {
        // A refused size leaves o.size empty, but the caller then returns the error without o.
        o.size = ParseSize(v);
        if (!o.size)
            return "--size needs WIDTHxHEIGHT, each side from " + std::to_string(MIN_SCREEN_SIDE) + " to " +
                   std::to_string(MAX_SCREEN_SIDE) + " pixels" + given;
    } else if (arg == "--frames") {
        auto n = ParseNumber<uint64_t>(v);
        // 0 is refused because in ProgramOptions it means running until quit.
        if (!n || *n == 0) return "--frames needs a whole number above 0" + given;
        o.frames = *n;
    } else if (arg == "--dt") {
        auto dt = ParseNumber<float>(v);
        // std::from_chars also reads "nan", and a NaN would pass both comparisons, so the finite
        // test is needed.
        if (!dt || !std::isfinite(*dt) || *dt <= 0 || *dt > 1)
            return "--dt needs seconds above 0 and at most 1" + given;
        o.stepSeconds = *dt;
    } else if (arg == "--seed" || arg == "--monkey") {
        // Both seeds share the range of uint32_t: 4294967296 is one too many and does not parse.
        auto n = ParseNumber<uint32_t>(v);
        if (!n) return arg + " needs a whole number from 0 to 4294967295" + given;
        (arg == "--seed" ? o.seed : o.monkeySeed) = *n;
    } else if (arg == "--character") {
        // None belongs to the enum but is no character to play, so it is refused like an unknown
        // name.
        const auto type = Helper::EnumFromName<Character::CharacterType>(v);
        if (!type || *type == Character::CharacterType::None)
            return "--character needs one of " + JoinedCharacterNames() + given;
        o.character = *type;
    } else if (arg == "--scene") {
        const auto& scenes = Scenes::GameSceneNames();
        if (std::find(scenes.begin(), scenes.end(), v) == scenes.end())
            return "--scene needs one of " + JoinedSceneNames() + given;
        o.scene = v;
    } else {
        // Names of files and folders are stored as given; whether they exist is not looked at
        // here.
        if (arg == "--data-dir") o.dataDir = v;
        if (arg == "--assets") o.assetsDir = v;
        if (arg == "--screenshot") o.screenshotFile = v;
        if (arg == "--script") o.scriptFile = v;
        if (arg == "--render-cast") o.renderCastDir = v;
    }
    return std::nullopt;
}

} // namespace

// On success the error is empty, on failure the options are. An option given twice keeps its last
// value.
ParseResult ParseProgramOptions(const std::vector<std::string>& arguments) {
    ProgramOptions o;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        if (SetSwitch(arg, o)) continue;
        const std::string missing = MissingValue(arg);
        if (missing.empty()) return {std::nullopt, "unknown option '" + Engine::Excerpt(arg) + "' (see --help)"};
        // An option at the end of the line has no value to take. Otherwise the next argument is
        // its value, even if it begins with dashes.
        if (i + 1 >= arguments.size() || (RefusesEmpty(arg) && arguments[i + 1].empty()))
            return {std::nullopt, missing};
        // The increment steps over the value, so that the loop does not read it as an option of
        // its own.
        if (const std::optional<std::string> error = SetValue(arg, arguments[++i], o)) return {std::nullopt, *error};
    }
    // Rules between options wait until the loop is done, so their order on the command line does
    // not matter.
    if (o.monkeySeed && o.scriptFile) return {std::nullopt, "--monkey and --script both play the pointer; pick one"};
    // Without a frame count the run has no last frame known beforehand, and so none to write.
    if (o.screenshotFile && o.frames == 0) return {std::nullopt, "--screenshot needs --frames N (the frame to write)"};
    return {o, {}};
}

} // namespace Mooncap::App
