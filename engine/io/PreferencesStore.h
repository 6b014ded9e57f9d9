#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

// Named 32-bit ints, floats and strings that outlive the process, in one file in the data folder.
// Changes stay in memory until Save(), which replaces the file atomically, so the file always holds
// one whole saved state even when the process is killed in the middle of a save.
//
// File format, UTF-8 JSON:
//   {"version": 1, "int": {"key": 3}, "float": {"key": 0.5}, "string": {"key": "text"}}
// Each key stands in exactly one of the three objects. Ints lie in the 32-bit range; floats are
// finite and within float range. A file of another shape or a newer version is not understood.
class PreferencesStore {
public:
    static constexpr int FORMAT_VERSION = 1;
    // Larger files are not ours: they are moved aside like any other unreadable file.
    static constexpr size_t MAX_FILE_BYTES = size_t{16} * 1024 * 1024;

    // The one store the game uses.
    static PreferencesStore& Instance();

    // Forgets the current values and loads `path`. A missing file gives an empty store. A file that
    // cannot be read or understood is renamed to "<path>.bad-<unix seconds>" (kept for a person to
    // look at), one warning names it and says what was wrong, the store starts empty and false is
    // returned. A file of the right shape with some values that do not read (an int written 7.0, a
    // text under "float") keeps every other value: each bad one is left out with one warning, a copy
    // of the whole file is kept under that name, the rest is saved at once and false is returned.
    // Either way later saves go to `path`.
    bool Open(const std::string& path);
    const std::string& Path() const { return m_Path; }

    // A missing key, or one holding another type, reads as the default.
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    // A key keeps one value of one type: setting another type replaces it. Keys must be valid UTF-8
    // (an invalid key is refused with a warning).
    void SetInt(std::string_view key, int32_t value);
    // Only finite values can be stored; NaN and infinities are refused with a warning.
    void SetFloat(std::string_view key, float value);
    // Invalid UTF-8 sequences are saved as U+FFFD.
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every value to Path(). On failure logs one line and returns false; the file keeps its
    // previous contents and the values stay in memory. While an unreadable file could not be moved
    // aside, saving is refused so that it is not overwritten. Before any Open (no data folder) nothing is
    // written anywhere and only the first refusal is logged.
    bool Save();
    // Save with the file written on the background runner's thread (below), so that the frame asking does not wait for
    // the disk (a save to disk waits for it to confirm the write: usually a few milliseconds, at times a
    // hundred). Saves keep their order: a later one, in the background or not, is never overwritten by an
    // earlier one, and waiting saves are written once, as the newest of them. False at once where Save
    // refuses; a failed background write is logged as Save logs it, by the next save or
    // WaitForBackgroundSaves on this thread, and the values stay in memory. Open, Save and
    // WaitForBackgroundSaves write a waiting save first.
    bool SaveInBackground();
    // Runs a background save's job on another thread (the program gives the engine's loader). Without one,
    // SaveInBackground writes at once, as Save does.
    static void SetBackgroundRunner(std::function<void(std::function<void()>)> runner);
    // Writes a save still waiting for the loader here, at once; afterwards every save asked for so far is on
    // disk or logged as failed.
    void WaitForBackgroundSaves();

private:
    struct Writes; // shared with the loader's jobs
    // The document Save writes, or nothing when saving is refused now (logged).
    std::optional<std::string> SavedText();
    void LogBackgroundFailures();

    using Value = std::variant<int32_t, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    template <typename T> const T* Find(std::string_view key) const;
    void Put(std::string_view key, Value value);
    void MoveAside(const std::string& problem);
    // "<path>.bad-<unix seconds>[-n]" that names nothing yet; empty when none is free.
    std::string FreeAsideName() const;

    Values m_Values;
    std::string m_Path;
    bool m_SaveBlocked = false;
    bool m_UnopenedReported = false;
    std::shared_ptr<Writes> m_Writes;
};

} // namespace Engine
