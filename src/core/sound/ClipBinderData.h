#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Sound {

// The clip binder data file, UTF-8 JSON, one binder per file, its keys named after the binder's fields:
//
//   {
//     "name": "GameAudioClips",
//     "m_ClipBindings": [
//       {"Name": "BGMusic", "Discription": "home-screen loop", "audioClip": "audio/music/BGMusic.ogg"},
//       {"Name": "VO/21_Hmmmm", "Discription": "Hmmm...", "audioClip": "audio/vo/VO_21_Hmmmm.ogg"},
//       {"Name": "NotRecordedYet", "audioClip": ""}
//     ]
//   }
//
// "name" (optional) names the binder for people; "m_ClipBindings" (required) lists the bindings in the order
// the binder keeps them. In each binding:
//   "Name"        required: a non-empty string, used once in the file; callers' names are compared with it
//                 exactly (case-sensitive, character for character);
//   "audioClip"   required: a WAV file's path relative to the assets folder, with '/' between folders,
//                 neither absolute nor climbing out with "..": or "" (or null) for a binding without a sound;
//   "Discription" optional free text for people; the game never reads it (spelt so in the stored files).
// No other keys are accepted, so a misspelt key is reported instead of being ignored.
struct ClipBinderEntry {
    std::string Name;
    std::string Discription;
    std::string File;
};

// Larger data files are refused unread.
inline constexpr size_t MAX_CLIP_BINDER_DATA_BYTES = size_t{1} * 1024 * 1024;

// The entries of a data file's text. When the text is not such a file, logs one error naming `fileName`, the
// place in it (line and column, or the key path such as m_ClipBindings[3].Name) and what was expected there, and
// returns none: a malformed file gives no entries at all.
std::optional<std::vector<ClipBinderEntry>> ParseClipBinderData(std::string_view text, const std::string& fileName);

} // namespace Corvane::Sound
