/*
 * Holds typed preference values in memory and keeps them in one versioned JSON file. Open loads
 * the file, or moves an unusable one aside, and sets the path without which nothing is saved.
 * Getters and setters touch memory only; a change reaches the disk at the next save. Both kinds of
 * save build the text on the calling thread, and a background job shares only the Writes record,
 * whose mutex and counters keep an older text from replacing a newer one. Failures in jobs are
 * collected there and logged by later calls.
 */
#include "engine/io/PreferencesStore.h"

#include <cfloat>
#include <cmath>
#include <condition_variable>
#include <ctime>
#include <filesystem>
#include <limits>
#include <mutex>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/SafeFile.h"

namespace Engine {
namespace {
using Json = nlohmann::json;

constexpr std::string_view INT_SECTION = "int";
constexpr std::string_view FLOAT_SECTION = "float";
constexpr std::string_view STRING_SECTION = "string";

// A strict dump throws on bytes that are not UTF-8, so the library's own check decides which keys
// can be stored.
bool IsValidUtf8(std::string_view text) {
    try {
        (void)Json(text).dump();
        return true;
    } catch (const Json::exception&) {
        return false;
    }
}

// Keeps log lines to one readable line whatever the file holds; never walks into a nested value.
std::string Shortened(const Json& value) { return JsonRead::Excerpt(value, 60); }

// The parser keeps whole numbers from 0 up as unsigned and negative ones as signed, hence two
// branches. 2147483647 is read, 2147483648 is not, and 3.0 counts as a floating number and gives
// none.
std::optional<int32_t> AsInt32(const Json& value) {
    if (value.is_number_unsigned()) {
        const uint64_t v = value.get<uint64_t>();
        if (v <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return static_cast<int32_t>(v);
    } else if (value.is_number_integer()) {
        const int64_t v = value.get<int64_t>();
        if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(v);
    }
    return std::nullopt;
}

std::optional<float> AsFloat(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double v = value.get<double>();
    // Checked before the cast, which has no defined result for a double beyond float's range: 1e39
    // is refused, being above FLT_MAX (about 3.4e38). A whole number such as 2 is accepted as 2.0.
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) return std::nullopt;
    return static_cast<float>(v);
}

// Reads the three sections into `values`. A problem with the file's shape is returned (nothing of it is
// used); a value that does not read is left out and described in `dropped`, so every other value survives.
template <typename Values>
std::optional<std::string> ParseDocument(const Json& document, Values& values, std::vector<std::string>& dropped) {
    if (!document.is_object()) return "holds no JSON object";
    const auto version = document.find("version");
    if (version == document.end()) return "has no \"version\"";
    if (!version->is_number_integer()) return "has a \"version\" that is no whole number";
    if (*version != PreferencesStore::FORMAT_VERSION)
        return "has version " + Shortened(*version) + ", this build reads version " +
               std::to_string(PreferencesStore::FORMAT_VERSION);

    // The sections share one map and are read in this order, so a key found in two keeps the
    // earlier value: "a" under both int and string stays an int.
    for (const std::string_view section : {INT_SECTION, FLOAT_SECTION, STRING_SECTION}) {
        const auto entries = document.find(section);
        if (entries == document.end()) continue;
        const std::string name(section);
        if (!entries->is_object()) return "has a \"" + name + "\" that is no JSON object";
        for (const auto& [key, value] : entries->items()) {
            std::optional<typename Values::mapped_type> parsed;
            if (section == INT_SECTION) {
                if (auto v = AsInt32(value)) parsed = *v;
            } else if (section == FLOAT_SECTION) {
                if (auto v = AsFloat(value)) parsed = *v;
            } else if (value.is_string()) {
                parsed = value.template get<std::string>();
            }
            if (!parsed)
                dropped.push_back("holds " + Shortened(value) + " under \"" + name + "\" key " + Shortened(Json(key)));
            else if (!values.emplace(key, std::move(*parsed)).second)
                dropped.push_back("holds key " + Shortened(Json(key)) + " under more than one type, also under \"" +
                                  name + "\"");
        }
    }
    return std::nullopt;
}
} // namespace

PreferencesStore& PreferencesStore::Instance() {
    static PreferencesStore store;
    return store;
}

// True means the file read cleanly or does not exist yet. False still leaves a usable store:
// empty, or holding the values that could be read.
bool PreferencesStore::Open(const std::string& path) {
    // A pending save may be for this very file, so it has to land before the file is read.
    WaitForBackgroundSaves();
    m_Values.clear();
    m_Path = path;
    m_SaveBlocked = false;
    m_UnopenedReported = false;

    std::error_code ec;
    // symlink_status does not follow links, so a link to nothing counts as present. Plain absence
    // is a clean first start; another error, such as a denied folder, goes on to the read below.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
        if (!ec || ec == std::errc::no_such_file_or_directory) return true;
    }

    std::string error;
    const auto bytes = ReadWholeFile(path, &error, MAX_FILE_BYTES);
    if (!bytes) {
        MoveAside("Preferences file '" + m_Path + "' cannot be read (" + error + ")");
        return false;
    }
    // The depth limit keeps a file of nested brackets from exhausting the stack before it is moved aside.
    const auto document = JsonDocument::Parse(AsText(*bytes), path, {MAX_FILE_BYTES, 16}, &error);
    if (!document) {
        MoveAside("Preferences file " + error);
        return false;
    }
    // A local map, so that a shape problem in a later section leaves m_Values empty instead of
    // half filled.
    Values loaded;
    std::vector<std::string> dropped;
    if (auto problem = ParseDocument(document->Root(), loaded, dropped)) {
        MoveAside("Preferences file '" + m_Path + "' " + *problem);
        return false;
    }
    m_Values = std::move(loaded);
    if (dropped.empty()) return true;
    // The whole file is kept for a person to look at; the values that read are saved at once without the bad
    // ones, so the file in place reads cleanly from now on (a failed save leaves it as it was).
    const std::string aside = FreeAsideName();
    if (!aside.empty()) std::filesystem::copy_file(m_Path, aside, ec);
    const std::string kept =
        aside.empty() || ec ? "could not keep a copy of the file" : "the whole file is kept at '" + aside + "'";
    for (const std::string& problem : dropped)
        Log::Warning("Preferences file '" + m_Path + "' " + problem + "; left that value out (" + kept + ")");
    Save();
    return false;
}

// For 'p.json' this is 'p.json.bad-' and the time in seconds; if that is taken, the same with
// '-2', then '-3' and so on up to '-1000'. Empty when all are taken.
std::string PreferencesStore::FreeAsideName() const {
    const std::string base = m_Path + ".bad-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string aside = base;
    std::error_code ec;
    auto taken = [&ec](const std::string& name) {
        return std::filesystem::exists(std::filesystem::symlink_status(name, ec));
    };
    // Never over an earlier bad file: each one is kept.
    for (int n = 2; taken(aside) && n <= 1000; ++n) aside = base + "-" + std::to_string(n);
    return taken(aside) ? std::string() : aside;
}

void PreferencesStore::MoveAside(const std::string& problem) {
    // `problem` names the file and says what is wrong with it.
    const std::string aside = FreeAsideName();
    std::error_code ec;
    if (aside.empty())
        ec = std::make_error_code(std::errc::file_exists);
    else
        std::filesystem::rename(m_Path, aside, ec);
    if (ec) {
        // Blocks saving until the next Open, so the bad file, still in place, is not overwritten.
        m_SaveBlocked = true;
        Log::Warning(problem + "; could not move it aside (" + ec.message() +
                     "), starting from defaults and not saving over it");
        return;
    }
    Log::Warning(problem + "; moved it to '" + aside + "' and starting from defaults");
}

// Null both for an absent key and for a value of another type, so the getters never convert: an
// int 5 asked for as a float gives the float default. The pointer holds only until the entry is
// erased or changes type.
template <typename T> const T* PreferencesStore::Find(std::string_view key) const {
    const auto it = m_Values.find(key);
    return it == m_Values.end() ? nullptr : std::get_if<T>(&it->second);
}

int32_t PreferencesStore::GetInt(std::string_view key, int32_t defaultValue) const {
    const int32_t* value = Find<int32_t>(key);
    return value ? *value : defaultValue;
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

// Replaces the type along with the value, so a key has one type at a time: SetInt then SetFloat
// leaves a float. Each key therefore lands in one section when saved.
void PreferencesStore::Put(std::string_view key, Value value) {
    if (!IsValidUtf8(key)) {
        Log::Warning("Preferences key " + Json(key).dump(-1, ' ', true, Json::error_handler_t::replace) +
                     " is not valid UTF-8; not stored");
        return;
    }
    const auto it = m_Values.find(key);
    if (it != m_Values.end())
        it->second = std::move(value);
    else
        m_Values.emplace(std::string(key), std::move(value));
}

void PreferencesStore::SetInt(std::string_view key, int32_t value) { Put(key, value); }

void PreferencesStore::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity; the library would write null, which the next load would drop.
    if (!std::isfinite(value)) {
        Log::Warning("Preferences key '" + std::string(key) + "': cannot store the float " + std::to_string(value) +
                     "; keeping the previous value");
        return;
    }
    Put(key, value);
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool PreferencesStore::HasKey(std::string_view key) const { return m_Values.find(key) != m_Values.end(); }

void PreferencesStore::DeleteKey(std::string_view key) {
    const auto it = m_Values.find(key);
    if (it != m_Values.end()) m_Values.erase(it);
}

void PreferencesStore::DeleteAll() { m_Values.clear(); }

// Writes of one store, from the main thread and the loader's jobs, one at a time and in the order asked.
struct PreferencesStore::Writes {
    std::mutex mutex;
    uint64_t asked = 0;                   // saves numbered in the order they were asked for
    uint64_t written = 0;                 // the newest of them written or failed
    std::string waitingPath, waitingText; // the newest background save, while asked > written
    std::vector<std::string> failures;    // lines for the main thread's log

    // With the mutex held: the waiting save, if still newer than the last written.
    void WriteWaiting() {
        // Each request queues a job, yet the first to run writes the newest text. After three
        // requests asked is 3 and written 0; the first job sets written to 3 and the other two
        // stop here.
        if (written >= asked || waitingPath.empty()) return;
        std::string error;
        if (!WriteFileAtomically(waitingPath, AsBytes(waitingText), &error))
            failures.push_back("Cannot save preferences file '" + waitingPath + "': " + error);
        // Set even after a failed write, so the jobs behind it do not try the same text again.
        written = asked;
        waitingText.clear();
        waitingText.shrink_to_fit();
    }
    static std::span<const uint8_t> AsBytes(const std::string& text) {
        return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
    }
};

namespace {
std::function<void(std::function<void()>)>& BackgroundRunner() {
    static std::function<void(std::function<void()>)> runner;
    return runner;
}
} // namespace

void PreferencesStore::SetBackgroundRunner(std::function<void(std::function<void()>)> runner) {
    BackgroundRunner() = std::move(runner);
}

std::optional<std::string> PreferencesStore::SavedText() {
    if (m_Path.empty()) {
        if (!m_UnopenedReported) Log::Warning("Preferences not saved: no file has been opened");
        m_UnopenedReported = true;
        return std::nullopt;
    }
    if (m_SaveBlocked) {
        Log::Warning("Preferences not saved: '" + m_Path + "' is an unreadable file that could not be moved aside");
        return std::nullopt;
    }
    Json document = {{"version", FORMAT_VERSION},
                     {INT_SECTION, Json::object()},
                     {FLOAT_SECTION, Json::object()},
                     {STRING_SECTION, Json::object()}};
    for (const auto& [key, value] : m_Values) {
        if (const auto* i = std::get_if<int32_t>(&value))
            document[INT_SECTION][key] = *i;
        else if (const auto* f = std::get_if<float>(&value))
            document[FLOAT_SECTION][key] = *f;
        else
            document[STRING_SECTION][key] = std::get<std::string>(value);
    }
    // String values are not checked when set, so invalid bytes in them are replaced here; a strict
    // dump would throw.
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

bool PreferencesStore::Save() {
    const std::optional<std::string> text = SavedText();
    if (!text) return false;
    std::string error;
    bool saved = false;
    {
        std::unique_lock<std::mutex> lock;
        if (m_Writes) {
            lock = std::unique_lock(m_Writes->mutex);
            // This save is newer than any waiting one: that one is dropped.
            m_Writes->written = ++m_Writes->asked;
            m_Writes->waitingText.clear();
        }
        // Written with the mutex still held, so a job already writing finishes first and none
        // starts meanwhile. The block must end before LogBackgroundFailures, which takes the same
        // mutex and would deadlock.
        saved = WriteFileAtomically(m_Path, Writes::AsBytes(*text), &error);
    }
    LogBackgroundFailures();
    if (saved) return true;
    Log::Warning("Cannot save preferences file '" + m_Path + "': " + error);
    return false;
}

bool PreferencesStore::SaveInBackground() {
    if (!BackgroundRunner()) return Save();
    // The text is made here, so the job never reads m_Values while this thread changes them.
    std::optional<std::string> text = SavedText();
    if (!text) return false;
    if (!m_Writes) m_Writes = std::make_shared<Writes>();
    {
        std::lock_guard lock(m_Writes->mutex);
        ++m_Writes->asked;
        m_Writes->waitingPath = m_Path;
        m_Writes->waitingText = std::move(*text);
    }
    LogBackgroundFailures();
    // Saves asked for before the job runs are written by it at once, as the newest.
    BackgroundRunner()([writes = m_Writes] {
        std::lock_guard lock(writes->mutex);
        writes->WriteWaiting();
    });
    // True means accepted, not written: a failed write shows only in a later log line.
    return true;
}

// Does the waiting write on this thread; if a job is in the middle of one, the mutex makes this
// wait for it. A job that runs later finds nothing left.
void PreferencesStore::WaitForBackgroundSaves() {
    if (!m_Writes) return;
    {
        std::lock_guard lock(m_Writes->mutex);
        m_Writes->WriteWaiting();
    }
    LogBackgroundFailures();
}

void PreferencesStore::LogBackgroundFailures() {
    if (!m_Writes) return;
    std::vector<std::string> lines;
    {
        std::lock_guard lock(m_Writes->mutex);
        // Taken out under the mutex and logged after it, so a job is not held up by the log.
        lines.swap(m_Writes->failures);
    }
    for (const std::string& line : lines) Log::Warning(line);
}

} // namespace Engine
