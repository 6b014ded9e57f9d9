#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Corvane::CrossAdvertisement {

// One of the studio's other games, as the other-apps data file lists it:
//   {"apps": [{"name": "PumpkinPatchPals", "title": "Pumpkin Patch Pals", "description": "...",
//              "storeLink": "https://..."}, ...]}
// `name` is the game's identifier (letters and digits; analytics sends it followed by "_Clicked"); `title` and
// `description` are shown; `storeLink` opens on a press.
struct OtherApp {
    std::string name;
    std::string title;
    std::string description;
    std::string storeLink;
};

// The list, or none with what was wrong in *problem (naming the file). An entry that lacks a name, a title or
// a store link makes the whole file wrong: a half list would hide a broken file.
std::optional<std::vector<OtherApp>> LoadOtherApps(const std::string& path, std::string* problem);

} // namespace Corvane::CrossAdvertisement
