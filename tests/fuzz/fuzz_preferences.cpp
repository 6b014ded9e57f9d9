// Any bytes as the preferences file. A file the store accepts must save and reopen to the same file.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/PreferencesStore.h"

namespace {
namespace fs = std::filesystem;

// One folder for the whole run, emptied after every input (rejected files are moved aside in it).
class FuzzFolder {
public:
    FuzzFolder() {
        std::string pattern = (fs::temp_directory_path() / "mooncap-fuzz-preferences-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        m_Path = pattern;
    }
    ~FuzzFolder() {
        std::error_code ec;
        fs::remove_all(m_Path, ec);
    }
    void Empty() const {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(m_Path, ec)) fs::remove_all(entry.path(), ec);
    }
    const fs::path& Path() const { return m_Path; }

private:
    fs::path m_Path;
};

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetSink([](Engine::LogLevel, const std::string&) {});
    Engine::Log::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzFolder folder;
    const std::string path = (folder.Path() / "prefs.json").string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    Engine::PreferencesStore store;
    if (store.Open(path)) {
        if (!store.Save()) std::abort();
        const std::string saved = ReadText(path);
        Engine::PreferencesStore reopened;
        if (!reopened.Open(path) || !reopened.Save() || ReadText(path) != saved) std::abort();
    } else if (fs::exists(path)) {
        // A file of the right shape keeps its good values: it was saved again without the bad ones and now reads
        // cleanly. Any other rejected file must have been moved aside.
        Engine::PreferencesStore reopened;
        if (!reopened.Open(path)) std::abort();
    }
    folder.Empty();
    return 0;
}
