#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Mooncap::FileIOManager {

// Whole-file reads and writes for the game's saved files (painted faces). Failures are logged as one line
// and answered with an empty result; nothing here stops the game.
class FileManager {
public:
    FileManager() = delete;

    static constexpr const char* EXTENSION_PNG = ".png";

    // directory + separator + fileName + fileExtension ("a/b" + "c" + ".png" -> "a/b/c.png").
    static std::string CreateFilePath(const std::string& directory, const std::string& fileName,
                                      const std::string& fileExtension);

    // How a missing file is logged: a picture of the game that is not there is a fault (a warning); a saved
    // file not made yet (a face not painted yet) is the normal first state (an info line).
    enum class Absence { Fault, Expected };

    // All bytes of the file, or none: a missing file logs "File not available on destination path <path>",
    // a file that cannot be read (no access, a folder, above 256 MiB) logs "ReadFile <what went wrong>".
    // maxBytes lowers the 256 MiB bound for files that cannot honestly be larger.
    static std::optional<std::vector<uint8_t>>
    ReadFile(const std::string& filePath, size_t maxBytes = size_t{256} << 20, Absence absence = Absence::Fault);

    // Replaces the file as a whole: the bytes go to a temporary file beside it, which is flushed and renamed
    // over the old one, so a crash in the middle leaves either the old file or the new one, never a mix.
    // Logs "File write on path <path>" on success and "WriteFile <what went wrong>" on failure, in which
    // case the old file stays as it was. Returns whether the new bytes are in place. An empty or relative
    // path (no data folder) is refused, so nothing is written into the working folder.
    static bool WriteFile(const std::string& filePath, std::span<const uint8_t> data);
};

} // namespace Mooncap::FileIOManager
