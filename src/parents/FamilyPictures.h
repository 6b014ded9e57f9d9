#pragma once
#include <string>
#include <vector>

namespace Engine {
class LayoutFile;
}

namespace Mooncap::ParentSection {

// Pictures for the family: the eight characters in their looks as the home screen lines them up (costumes,
// painted faces, masks as saved) and each character alone, written as PNG files into a folder of the user's
// pictures. Drawn without a screen, from the saved looks in the shared catalogues.
struct FamilyPicturesSettings {
    std::string subfolder = "Mooncap Halloween";  // made inside the pictures folder
    std::string lineUpName = "Halloween friends"; // file name of the line-up, before the date
    std::string background = "art/backgrounds/home_background.png";
    std::string homeLayout = "data/scenes/main_menu.json"; // its "Characters" places and scale
    int lineUpWidth = 1920, lineUpHeight = 1080;           // pixels; the world at 100 pixels a unit shown at 1080
    int portraitWidth = 1080, portraitHeight = 1350;       // pixels
    float portraitFill = 0.86f; // share of the portrait's height (or width) the character takes

    // From a layout section; what it leaves out keeps the values above.
    static FamilyPicturesSettings From(const Engine::LayoutFile& section);
};

struct FamilyPicturesResult {
    bool saved = false;
    std::string folder;             // where they went (or were meant to go)
    std::vector<std::string> files; // full paths of the files written
    std::string problem;            // what went wrong, in words for a parent; empty when saved
};

// Draws the pictures and writes them into `picturesFolder`/subfolder (made when missing), named with the
// local date and time so that earlier pictures are never replaced. Writes nothing else anywhere; a picture
// that cannot be written is removed with the others of this save. Does not log.
FamilyPicturesResult SaveFamilyPictures(const FamilyPicturesSettings& settings, const std::string& picturesFolder);

// The text of the box a parent reads afterwards.
std::string FamilyPicturesMessage(const FamilyPicturesResult& result);

// The "Save pictures" button: sounds its click, chooses the user's pictures folder, saves, logs one line and shows the message
// in the common OK box.
void SaveFamilyPicturesAndTell(const FamilyPicturesSettings& settings);

} // namespace Mooncap::ParentSection
