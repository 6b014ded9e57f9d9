/*
 * Wraps the engine's whole-file read and atomic write so that a failure comes back as an empty or
 * false result with a log line. Reading first sorts out a missing file from an unreadable one;
 * writing first checks the path. No state is kept between calls.
 */
#include "core/FileManager.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/SafeFile.h"

namespace Mooncap::FileIOManager {

std::string FileManager::CreateFilePath(const std::string& directory, const std::string& fileName,
                                        const std::string& fileExtension) {
    // The extension is appended as plain text, so it must bring its own dot. An absolute fileName
    // replaces the directory, as the path operator / does.
    return (std::filesystem::path(directory) / (fileName + fileExtension)).string();
}

std::optional<std::vector<uint8_t>> FileManager::ReadFile(const std::string& filePath, size_t maxBytes,
                                                          Absence absence) {
    std::error_code code;
    const std::filesystem::file_status status = std::filesystem::status(filePath, code);
    // Tested before `code`, because a missing file may set `code` too and would then be logged as
    // an error instead of at the level `absence` selects.
    if (status.type() == std::filesystem::file_type::not_found || filePath.empty()) {
        Engine::Log::Write(absence == Absence::Expected ? Engine::LogLevel::Info : Engine::LogLevel::Warning,
                           "File not available on destination path " + filePath);
        return std::nullopt;
    }
    if (code) {
        Engine::Log::Error("ReadFile cannot inspect '" + filePath + "': " + code.message());
        return std::nullopt;
    }
    std::string error;
    std::optional<std::vector<uint8_t>> bytes = Engine::ReadWholeFile(filePath, &error, maxBytes);
    if (!bytes) Engine::Log::Error("ReadFile '" + filePath + "': " + error);
    return bytes;
}

bool FileManager::WriteFile(const std::string& filePath, std::span<const uint8_t> data) {
    // Saved files live in the data folder, an absolute path; anything else would land in the working folder.
    if (filePath.empty() || !std::filesystem::path(filePath).is_absolute()) {
        Engine::Log::Error("WriteFile refused '" + filePath + "': saved files go only into the data folder");
        return false;
    }
    std::string error;
    bool written = false;
    // An exception leaves `written` false and puts its text in `error`, so it ends in the same
    // branch as a false return.
    try {
        written = Engine::WriteFileAtomically(filePath, data, &error);
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    if (!written) {
        Engine::Log::Error("WriteFile " + error);
        return false;
    }
    Engine::Log::Info("File write on path " + filePath);
    return true;
}

} // namespace Mooncap::FileIOManager
