// Included by its own name so that the fuzz target can build this file without the game's include path.
#include "ClipBinderData.h"

#include <filesystem>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Json.h"

namespace Corvane::Sound {
namespace {
using Json = nlohmann::json;

// A problem found at a place of the file: says what was expected there.
struct Problem {
    std::string place;
    std::string expected;
};

// A text as a JSON string literal, cut short: keeps odd keys and names on one readable line.
std::string Quoted(const std::string& text) { return Engine::JsonRead::Excerpt(Json(text), 58); }

// Looks at the path's text only and never at the disk. Any ".." part is refused, even one that
// stays inside the folder: "audio/../x.wav" splits into "audio", ".." and "x.wav" and fails, while
// "audio/..x.wav" passes because no part equals "..".
bool IsSafeRelativePath(const std::string& file) {
    // Where '\' is not a separator, "..\x.wav" would be one single part and get past the ".." test
    // below, so backslashes are refused on every platform.
    if (file.find('\\') != std::string::npos || file.find('\0') != std::string::npos) return false;
    const std::filesystem::path path(file);
    // On Windows "C:x.wav" has a root name and "/x.wav" a root directory, yet neither counts as
    // absolute, hence three tests.
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

// Keys are matched exactly as spelt here, "Discription" included, so changing one makes existing
// data files fail. "Name" belongs to a binding and "name" to the top level.
constexpr const char* NAME = "Name";
constexpr const char* FILE = "audioClip";
constexpr const char* DESCRIPTION = "Discription";
constexpr const char* BINDINGS = "m_ClipBindings";
constexpr const char* BINDER_NAME = "name";

// Returns the first problem met, or nothing when the binding is good. On a problem `entry` may be
// half filled, and the caller drops it.
std::optional<Problem> ReadEntry(const Json& item, const std::string& place, ClipBinderEntry& entry) {
    if (!item.is_object()) return Problem{place, "an object with \"Name\" and \"audioClip\""};
    for (const auto& [key, value] : item.items()) {
        const bool known = key == NAME || key == FILE || key == DESCRIPTION;
        const std::string at = place + "." + (known ? key : Quoted(key));
        if (key == NAME) {
            if (!value.is_string() || value.get_ref<const std::string&>().empty())
                return Problem{at, "a non-empty string"};
            entry.Name = value.get<std::string>();
        } else if (key == FILE) {
            // Null leaves File empty, the same result as "", and the key still counts as present
            // in the check after the loop.
            if (value.is_null()) continue;
            if (!value.is_string()) return Problem{at, "a string (a path relative to the assets folder, or \"\")"};
            entry.File = value.get<std::string>();
            if (!entry.File.empty() && !IsSafeRelativePath(entry.File))
                return Problem{at, "a path inside the assets folder, not " + Quoted(entry.File)};
        } else if (key == DESCRIPTION) {
            if (!value.is_string()) return Problem{at, "a string"};
            entry.Discription = value.get<std::string>();
        } else {
            return Problem{at, "only the keys \"Name\", \"audioClip\" and \"Discription\""};
        }
    }
    // The loop sees only keys that exist, so required ones are checked afterwards.
    if (!item.contains(NAME)) return Problem{place, "a \"Name\""};
    if (!item.contains(FILE)) return Problem{place, "an \"audioClip\" (\"\" when there is no sound)"};
    return std::nullopt;
}

std::optional<Problem> ReadDocument(const Json& document, std::vector<ClipBinderEntry>& entries) {
    if (!document.is_object()) return Problem{"", "an object with \"m_ClipBindings\""};
    // This pass only rules out unknown keys and a wrongly typed "name", whose text is then
    // dropped; the list itself is checked below.
    for (const auto& [key, value] : document.items()) {
        if (key == BINDER_NAME) {
            if (!value.is_string()) return Problem{key, "a string"};
        } else if (key != BINDINGS) {
            return Problem{Quoted(key), "only the keys \"name\" and \"m_ClipBindings\" at the top level"};
        }
    }
    const auto bindings = document.find(BINDINGS);
    if (bindings == document.end()) return Problem{"", "an \"m_ClipBindings\" list"};
    if (!bindings->is_array()) return Problem{BINDINGS, "a list of bindings"};

    // Remembers the index where each name first appeared. With "A" at 0 and again at 2, the second
    // emplace adds nothing, and the problem is placed at m_ClipBindings[2].Name and points back to
    // m_ClipBindings[0].
    std::map<std::string, size_t, std::less<>> firstUse;
    for (size_t i = 0; i < bindings->size(); ++i) {
        const std::string place = std::string(BINDINGS) + "[" + std::to_string(i) + "]";
        ClipBinderEntry entry;
        if (auto problem = ReadEntry((*bindings)[i], place, entry)) return problem;
        const auto [previous, added] = firstUse.emplace(entry.Name, i);
        if (!added)
            return Problem{place + "." + NAME, "a name not used before (" + Quoted(entry.Name) + " is also " +
                                                   BINDINGS + "[" + std::to_string(previous->second) + "])"};
        // Moving comes last, because the duplicate message still needs entry.Name.
        entries.push_back(std::move(entry));
    }
    return std::nullopt;
}

} // namespace

std::optional<std::vector<ClipBinderEntry>> ParseClipBinderData(std::string_view text, const std::string& fileName) {
    std::string error;
    const auto document = Engine::JsonDocument::Parse(text, fileName, {MAX_CLIP_BINDER_DATA_BYTES, 16}, &error);
    if (!document) {
        Engine::Log::Error("Clip binder data " + error);
        return std::nullopt;
    }
    std::vector<ClipBinderEntry> entries;
    // Entries read before a problem are discarded with the vector. An empty "m_ClipBindings" list
    // is no problem: it gives an empty vector, which callers can tell from no result.
    if (auto problem = ReadDocument(document->Root(), entries)) {
        Engine::Log::Error("Clip binder data " + document->Describe(Engine::JsonError(problem->place, problem->expected)));
        return std::nullopt;
    }
    return entries;
}

} // namespace Corvane::Sound
