#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "character/CharacterType.h"

namespace Mooncap::App {

// Bounds of each side of a window or headless screen asked for with --size, in pixels: the long side of the
// largest screens sold (8K), either way round.
inline constexpr int MIN_SCREEN_SIDE = 16;
inline constexpr int MAX_SCREEN_SIDE = 7680;

struct ProgramOptions {
    bool headless = false;
    uint64_t frames = 0;              // 0: run until quit
    std::optional<float> stepSeconds; // fixed time step
    std::optional<std::string> dataDir;
    std::optional<std::string> assetsDir;
    std::optional<std::string> screenshotFile;
    std::optional<uint32_t> seed;
    std::optional<std::string> scene;
    std::optional<std::string> scriptFile;
    std::optional<std::string> renderCastDir;
    // The character the scenes build (GameDataContainer::CharacterType), as a CharacterType name.
    std::optional<Character::CharacterType> character;
    std::optional<std::pair<int, int>> size; // window size, or the headless screen's, in pixels
    bool fullscreen = false;
    std::optional<uint32_t> monkeySeed; // random play with this seed
    bool checkAssets = false;
    bool stats = false;   // frame figures and peak memory at exit
    bool paced = false;   // headless frames paced to 60 Hz as in a window
    bool verbose = false; // the log's info lines too (else only warnings and errors)
    bool help = false;
    bool version = false;
    bool helpMan = false; // the manual page (roff), made from the same table as --help; for the build
};

// One line of --help and of the manual page.
struct OptionHelp {
    const char* name;     // "--frames"
    const char* argument; // "N", or "" for a switch
    std::string meaning;
};

struct ParseResult {
    std::optional<ProgramOptions> options;
    std::string error; // one line, set when options is empty
};

ParseResult ParseProgramOptions(const std::vector<std::string>& arguments);
const std::vector<OptionHelp>& ProgramOptionTable();
const char* ProgramUsage();
// The scenes --scene opens, as "A, B, C".
std::string JoinedSceneNames();

} // namespace Mooncap::App
