#pragma once
#include <optional>
#include <string>

namespace Engine {

// The folder where the game keeps what it saves (preferences, painted faces).
class DataFolder {
public:
    // Picks the folder: `fromCommandLine` (the --data-dir value), else the environment variable
    // MOONCAP_DATA_DIR, else the platform's per-user folder for Mooncap/Halloween. Empty values
    // count as not given. Creates the folder when needed, removes temporaries left by an
    // interrupted save, and remembers it for Path(). On failure logs one line, remembers nothing
    // and returns none; an explicit choice that fails is not replaced by another folder.
    static std::optional<std::string> Resolve(std::optional<std::string> fromCommandLine);

    // The folder Resolve or Set chose, as an absolute path without a trailing separator; empty before.
    static const std::string& Path();

    // Uses `path` as it is (tests point the game at a temporary folder).
    static void Set(std::string path);

    // The per-user folder for Mooncap/Halloween on a desktop of the XDG rules: under $XDG_DATA_HOME, else under
    // $HOME/.local/share. A value that is unset, empty or not an absolute path counts as not given (a relative
    // one would land in the working folder, an empty one at the file-system root). None, with *problem saying
    // why, when neither gives a folder. Pure: the values are passed in (null for unset).
    static std::optional<std::string> XdgFolder(const char* xdgDataHome, const char* home, std::string* problem);

    static constexpr const char* ENVIRONMENT_VARIABLE = "MOONCAP_DATA_DIR";

private:
    static std::string& Current();
};

} // namespace Engine
