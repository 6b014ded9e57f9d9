#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.h"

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

// One save in steps small enough for a frame each: the garden first, then one character a step (into the
// line-up and its own portrait), then the folder, then one file a step. Drawn first, written after: a failure
// to draw leaves nothing behind, and a picture that cannot be written is removed with the others of this save.
// Writes nothing else anywhere; does not log. Main thread (the rigs are posed as scene objects).
class FamilyPicturesJob {
public:
    FamilyPicturesJob(FamilyPicturesSettings settings, std::string picturesFolder);
    ~FamilyPicturesJob();
    FamilyPicturesJob(const FamilyPicturesJob&) = delete;
    FamilyPicturesJob& operator=(const FamilyPicturesJob&) = delete;

    // Does the next step; false once the save is done or has failed (Result says which).
    bool Step();
    void Finish(); // every step left, at once
    bool Done() const;
    bool StillDrawing() const; // nothing written yet
    const FamilyPicturesResult& Result() const { return m_Result; }

private:
    struct Sheets;
    void Begin();
    void DrawCharacter(size_t index);
    void ChooseNames();
    void WritePicture(size_t index);
    void Fail(std::string problem);

    FamilyPicturesSettings m_Settings;
    std::string m_Folder;
    std::unique_ptr<Sheets> m_Drawing;
    size_t m_Drawn = 0;
    std::vector<Engine::Image> m_Pictures; // the line-up first, then one portrait a character
    std::vector<std::string> m_Stems;
    std::vector<std::filesystem::path> m_Names;
    FamilyPicturesResult m_Result;
};

// Draws the pictures and writes them into `picturesFolder`/subfolder (made when missing), named with the
// local date and time so that earlier pictures are never replaced: every step of a job at once.
FamilyPicturesResult SaveFamilyPictures(const FamilyPicturesSettings& settings, const std::string& picturesFolder);

// The text of the box a parent reads afterwards.
std::string FamilyPicturesMessage(const FamilyPicturesResult& result);

} // namespace Mooncap::ParentSection
