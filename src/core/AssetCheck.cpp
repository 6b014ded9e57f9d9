/*
 * Finds broken assets by loading them through the engine's own loaders instead of only testing
 * that files exist. One Checker goes through the clip binder, the JSON files under data and the
 * required pictures in turn, and gathers what fails in one list that is moved out at the end. A
 * failure becomes a list entry and does not end the run, so later sources are still checked.
 * RunAssetCheck adds the cast's problems, logs the list and turns it into an exit code.
 */
#include "core/AssetCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>


#include "character/CastAssetCheck.h"
#include "core/sound/AudioClipName.h"
#include "core/sound/ClipBinderData.h"
#include "core/sound/CreateSoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/Json.h"
#include "engine/io/Png.h"
#include "uikit/UiKit.h"

namespace Mooncap::Helper {

namespace {
namespace fs = std::filesystem;

// Runs a load that logs its own failure and returns that line instead, so each problem is reported once,
// in the check's words.
template <typename Load>
std::string Quietly(Load load, bool& ok) {
    // The capture must exist before the load runs. Its last line becomes the reason, and the
    // general text stands in when the load logged nothing. The result means something only when ok
    // is false, so callers test ok first.
    Engine::LogCapture capture;
    ok = load();
    return capture.Lines().empty() ? std::string("cannot be loaded") : capture.Lines().back().text;
}

class Checker {
public:
    explicit Checker(fs::path folder) : m_Folder(std::move(folder)) {}

    void CheckClips() {
        const std::string binderFile = Corvane::Sound::GAME_CLIP_BINDER_FILE;
        std::ifstream in(m_Folder / binderFile, std::ios::binary);
        // Without the binder no name can be looked up, so one entry replaces a failure for each
        // clip name.
        if (!in) return Report(binderFile, "clip binder", "is missing");
        std::stringstream text;
        text << in.rdbuf();
        bool ok = false;
        std::optional<std::vector<Corvane::Sound::ClipBinderEntry>> entries;
        const std::string why = Quietly(
            [&] {
                entries = Corvane::Sound::ParseClipBinderData(text.str(), binderFile);
                return entries.has_value();
            },
            ok);
        if (!ok) return Report(binderFile, "clip binder", why);
        for (const char* name : AudioClipNames::AudioClipName::ALL) {
            // The first entry with the name decides; a later duplicate is not looked at.
            const auto entry = std::find_if(entries->begin(), entries->end(), [&](const auto& e) { return e.Name == name; });
            if (entry == entries->end()) {
                Report(binderFile, name, "has no binding for this clip name");
            } else if (entry->File.empty()) {
                Report(binderFile, name, "binds this clip name to no sound file");
            } else {
                CheckSound(entry->File, name);
            }
        }
    }

    void CheckDataPictures() {
        const fs::path data = m_Folder / "data";
        std::error_code ec;
        // An absent data folder is no problem in itself: nothing is reported and the required
        // pictures are still checked.
        if (!fs::is_directory(data, ec)) return;
        std::vector<fs::path> files;
        for (const auto& item : fs::recursive_directory_iterator(data, ec))
            if (item.is_regular_file() && item.path().extension() == ".json") files.push_back(item.path());
        std::sort(files.begin(), files.end()); // the report reads the same on every machine
        for (const fs::path& file : files) {
            // The generic form uses forward slashes on every platform, which keeps the reported
            // names alike.
            const std::string relative = fs::relative(file, m_Folder, ec).generic_string();
            // The kit's depth limit bounds the walk below; its size limit keeps a huge file from being read.
            std::string error;
            const auto document = Engine::JsonDocument::Load(file.string(), {}, &error);
            if (!document) {
                Report(relative, "data file", "is not valid JSON (" + error + ")");
                continue;
            }
            FindPictures(document->Root(), "", relative);
        }
    }

    void CheckRequiredArt(std::span<const char* const> art) {
        for (const char* picture : art) CheckPicture(picture, "frame art");
    }

    // Moves the list out, so it is called once, after the checks.
    std::vector<AssetProblem> TakeProblems() { return std::move(m_Problems); }

private:
    void Report(std::string file, std::string name, std::string what) {
        m_Problems.push_back({std::move(file), std::move(name), std::move(what)});
    }

    void CheckSound(const std::string& file, const std::string& name) {
        bool ok = false;
        const std::string why = Quietly(
            [&] {
                const auto clip = Engine::AudioClip::LoadFile((m_Folder / file).string(), name);
                // A file that opens but holds no frames fails too; if nothing was logged, its
                // reason is "cannot be loaded".
                return clip && clip->Frames() > 0;
            },
            ok);
        if (!ok) Report(file, name, why);
    }

    void CheckPicture(const std::string& file, const std::string& name) {
        bool ok = false;
        const std::string why = Quietly([&] { return Engine::LoadPngFile((m_Folder / file).string()).has_value(); }, ok);
        if (!ok) Report(file, name, why);
    }

    // Every string of the document that ends in ".png" names a picture relative to the asset folder.
    void FindPictures(const nlohmann::json& value, const std::string& place, const std::string& dataFile) {
        if (value.is_object()) {
            // The place grows with the depth: for the image of the third item under "characters"
            // it goes from "characters" to "characters[2]" to "characters[2].image". The root's
            // place is empty, so its keys get no leading dot.
            for (const auto& [key, item] : value.items()) FindPictures(item, place.empty() ? key : place + "." + key, dataFile);
        } else if (value.is_array()) {
            for (size_t i = 0; i < value.size(); ++i) FindPictures(value[i], place + "[" + std::to_string(i) + "]", dataFile);
        } else if (value.is_string()) {
            const std::string& text = value.get_ref<const std::string&>();
            // Only this copy is lower-cased, for the suffix test. CheckPicture gets the original
            // spelling, because file names can be case-sensitive.
            std::string lower = text;
            // The parameter is an unsigned char because tolower is undefined for negative values
            // other than EOF.
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
            // The length test leaves out a bare ".png", which has 4 characters and no name;
            // "A.PNG" has 5 and is checked.
            if (lower.size() > 4 && lower.ends_with(".png")) CheckPicture(text, dataFile + ": " + place);
        }
    }

    fs::path m_Folder;
    std::vector<AssetProblem> m_Problems;
};
} // namespace

std::vector<AssetProblem> CheckAssets(const std::string& assetFolder, std::span<const char* const> requiredArt) {
    Checker checker(assetFolder);
    checker.CheckClips();
    checker.CheckDataPictures();
    checker.CheckRequiredArt(requiredArt);
    return checker.TakeProblems();
}

int RunAssetCheck() {
    const std::string& folder = Engine::AssetFolder::Path();
    auto problems = CheckAssets(folder, Scenes::Art::ALL);
    // The cast's problems join the same list, so they count in the total and in the exit code.
    for (AssetProblem& p : Character::CheckCastAssets(folder)) problems.push_back(std::move(p));
    for (const AssetProblem& p : problems)
        Engine::Log::Error("Asset check: " + p.file + " (" + p.name + "): " + p.what);
    if (problems.empty()) {
        Engine::Log::Info("Asset check: every clip, picture and cast invariant in " + folder + " is in order");
        return 0;
    }
    Engine::Log::Error("Asset check: " + std::to_string(problems.size()) + " problem(s) in " + folder);
    return 1;
}

} // namespace Mooncap::Helper
