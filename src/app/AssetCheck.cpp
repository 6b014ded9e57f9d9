/*
 * Checks the asset folder by loading its files through the engine's and studio's own loaders and
 * collecting what goes wrong as a list of problems. A Checker runs one group of checks after
 * another; each load goes through Quietly, which turns logged complaints into the text of a
 * problem, and a failure does not stop the checks that follow. RunAssetCheck joins these lists
 * with those of the scene layout and cast checks, logs them and returns 0 or 1.
 */
#include "app/AssetCheck.h"

#include "app/SceneLayoutCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "character/CastAssetCheck.h"
#include "core/sound/AudioClipName.h"
#include "core/sound/ClipBinderData.h"
#include "core/sound/CreateSoundManager.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/Json.h"
#include "engine/io/LayoutFile.h"
#include "engine/io/Png.h"
#include "engine/io/SafeFile.h"
#include "engine/skeleton/RigFile.h"
#include "studio/OtherApp.h"
#include "studio/StudioSettings.h"
#include "uikit/UiKit.h"

namespace Mooncap::App {

namespace {
namespace fs = std::filesystem;

// Runs a load that logs its own failure and returns that line instead, so each problem is reported once,
// in the check's words. A load that logs a warning or an error is not in order even when it returns something:
// the game would run with a default or a part of what the file says.
template <typename Load> std::string Quietly(Load load, bool& ok) {
    // Has to exist before load runs, so that the loader's lines are caught here.
    Engine::LogCapture capture;
    ok = load();
    std::string said;
    // When several lines were logged, the last one above Info level is kept as the reason.
    for (const auto& line : capture.Lines())
        if (line.level != Engine::LogLevel::Info) said = line.text;
    // Overrides the loader's own result: a load that returns true after logging a warning still
    // ends with ok false. A load that fails without a word gets the general text below.
    if (!said.empty()) ok = false;
    return !said.empty() ? said : std::string("cannot be loaded");
}

std::vector<fs::path> JsonFilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    // A folder that does not exist gives an empty list, so the checks built on it report nothing
    // for it.
    if (!fs::is_directory(folder, ec)) return files;
    for (const auto& item : fs::recursive_directory_iterator(folder, ec))
        if (item.is_regular_file() && item.path().extension() == ".json") files.push_back(item.path());
    std::sort(files.begin(), files.end()); // the report reads the same on every machine
    return files;
}

// Gathers problems from the checks called on it. The checks share only the folder and the list, so
// they can run in any order, which is also the order of the report; TakeProblems comes last
// because it moves the list out.
class Checker {
public:
    explicit Checker(fs::path folder) : m_Folder(std::move(folder)) {}

    void CheckClips() {
        const std::string binderFile = Corvane::Sound::GAME_CLIP_BINDER_FILE;
        // Opened here instead of inside the parser, so that an absent file is reported as missing
        // and not as a parse failure.
        std::ifstream in(m_Folder / binderFile, std::ios::binary);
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
        // The loop below dereferences entries, which is sure to hold a value only when ok is true.
        if (!ok) return Report(binderFile, "clip binder", why);
        // Goes from the names the code knows to the bindings, not the other way round, so an entry
        // whose name is not in ALL passes unnoticed. If a name is bound twice, only the first
        // entry is looked at.
        for (const char* name : AudioClipNames::AudioClipName::ALL) {
            const auto entry =
                std::find_if(entries->begin(), entries->end(), [&](const auto& e) { return e.Name == name; });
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
        std::error_code ec;
        // Takes in the sub-folders of data/ as well, so animator and scene files are also searched
        // for pictures here, besides being loaded by their own checks.
        for (const fs::path& file : JsonFilesUnder(m_Folder / "data")) {
            const std::string relative = fs::relative(file, m_Folder, ec).generic_string();
            // The kit's depth limit bounds the walk below; its size limit keeps a huge file from being read.
            std::string error;
            const auto document = Engine::JsonDocument::Load(file.string(), {}, &error);
            if (!document) {
                Report(relative, "data file", "is not valid JSON (" + error + ")");
                // A broken file costs one problem and the rest are still read.
                continue;
            }
            FindPictures(document->Root(), "", relative);
        }
    }

    // These pictures are named by code and not by a data file, so the walk through the JSON
    // documents would not find them.
    void CheckRequiredArt(std::span<const char* const> art) {
        for (const char* picture : art) CheckPicture(picture, "frame art");
    }

    // Every rig, loaded as the game loads it: those at the top of rigs/ are the development viewer's (pictures
    // from rigs/pictures/); the scenes' rigs in sub-folders name their pictures from the asset folder. The
    // characters' rigs are the cast check's.
    void CheckRigs() {
        std::error_code ec;
        for (const fs::path& file : JsonFilesUnder(m_Folder / "rigs")) {
            const std::string relative = fs::relative(file, m_Folder, ec).generic_string();
            // The relative path is in generic form, with forward slashes on every platform, so
            // this prefix matches on Windows too.
            if (relative.starts_with("rigs/characters/")) continue;
            bool ok = false;
            // Only files directly in rigs/ compare equal: rigs/a.json is loaded with an empty
            // picture folder, rigs/b/a.json with the asset folder.
            const bool viewers = file.parent_path() == m_Folder / "rigs";
            const std::string pictures = viewers ? std::string() : m_Folder.string();
            const std::string why =
                Quietly([&] { return Engine::Skeleton::LoadRigFile(file.string(), pictures) != nullptr; }, ok);
            if (!ok) Report(relative, "rig", why);
        }
    }

    void CheckAnimators() {
        std::error_code ec;
        for (const fs::path& file : JsonFilesUnder(m_Folder / "data/animators")) {
            const std::string relative = fs::relative(file, m_Folder, ec).generic_string();
            bool ok = false;
            // The loaded controller is dropped at once; only whether it loaded and what was logged
            // matter.
            const std::string why =
                Quietly([&] { return Engine::Anim::LoadAnimatorController(file.string()) != nullptr; }, ok);
            if (!ok) Report(relative, "animator controller", why);
        }
    }

    // Each scene's layout file reads as a layout; its fields are checked when the scene's builder asks.
    void CheckLayouts() {
        std::error_code ec;
        for (const fs::path& file : JsonFilesUnder(m_Folder / "data/scenes")) {
            const std::string relative = fs::relative(file, m_Folder, ec).generic_string();
            bool ok = false;
            const std::string why = Quietly(
                [&] {
                    std::string error;
                    const auto bytes = Engine::ReadWholeFile(file.string(), &error);
                    // Logged so that Quietly captures it and returns it as the reason; otherwise
                    // the read error would be lost behind the general text.
                    if (!bytes) Engine::Log::Warning("cannot be read: " + error);
                    // The text is parsed only when the bytes were read, as the && stops before
                    // dereferencing an empty result.
                    return bytes && Engine::LayoutFile::FromText(relative, Engine::AsText(*bytes)).IsLoaded();
                },
                ok);
            if (!ok) Report(relative, "scene layout", why);
        }
    }

    void CheckStudioSettings() {
        const std::string file = Corvane::Studio::StudioSettings::FILE;
        Corvane::Studio::StudioSettings settings;
        bool ok = false;
        const std::string why = Quietly(
            [&] {
                settings = Corvane::Studio::StudioSettings::Load((m_Folder / file).string());
                // Load hands back settings in any case, so this check can fail only through a
                // warning or error that was logged.
                return true;
            },
            ok);
        if (!ok) Report(file, "studio settings", why);
        // Reached even after a problem with the settings, so the list of apps they name is checked
        // as well. An empty name means there is no list to check.
        if (settings.otherAppsFile.empty()) return;
        std::string problem;
        const std::string apps = Quietly(
            [&] {
                return Corvane::CrossAdvertisement::LoadOtherApps((m_Folder / settings.otherAppsFile).string(),
                                                                  &problem)
                    .has_value();
            },
            ok);
        // The loader's own description is preferred; the captured log line serves when it left
        // none.
        if (!ok) Report(settings.otherAppsFile, "cross-promotion apps", problem.empty() ? apps : problem);
    }

    // Leaves the list moved from, so it is meant as the last call on a Checker.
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
                // A file that opens but holds no frames counts as a failure, since it would play
                // nothing.
                return clip && clip->Frames() > 0;
            },
            ok);
        if (!ok) Report(file, name, why);
    }

    void CheckPicture(const std::string& file, const std::string& name) {
        bool ok = false;
        // Decodes the whole picture instead of looking for the file, so a damaged PNG is reported
        // as well as an absent one.
        const std::string why =
            Quietly([&] { return Engine::LoadPngFile((m_Folder / file).string()).has_value(); }, ok);
        if (!ok) Report(file, name, why);
    }

    // Every string of the document that ends in ".png" names a picture relative to the asset folder.
    void FindPictures(const nlohmann::json& value, const std::string& place, const std::string& dataFile) {
        if (value.is_object()) {
            // The place grows on the way down so that a report can point into the document: {"a":
            // {"b": ["x.png"]}} leads to "a.b[0]". Numbers, booleans and nulls fall through all
            // the branches.
            for (const auto& [key, item] : value.items())
                FindPictures(item, place.empty() ? key : place + "." + key, dataFile);
        } else if (value.is_array()) {
            for (size_t i = 0; i < value.size(); ++i)
                FindPictures(value[i], place + "[" + std::to_string(i) + "]", dataFile);
        } else if (value.is_string()) {
            const std::string& text = value.get_ref<const std::string&>();
            std::string lower = text;
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
            // Lower case serves the test only. The picture is opened under the name as written, so
            // on a case-sensitive file system "Sky.PNG" must match the file exactly. A bare ".png"
            // has no name in front and is skipped.
            if (lower.size() > 4 && lower.ends_with(".png")) CheckPicture(text, dataFile + ": " + place);
        }
    }

    fs::path m_Folder;
    std::vector<AssetProblem> m_Problems;
};
} // namespace

// Covers what can be judged file by file: sounds, pictures named in the data and the art the
// caller requires. The span is only read during the call.
std::vector<AssetProblem> CheckAssets(const std::string& assetFolder, std::span<const char* const> requiredArt) {
    Checker checker(assetFolder);
    checker.CheckClips();
    checker.CheckDataPictures();
    checker.CheckRequiredArt(requiredArt);
    return checker.TakeProblems();
}

// Covers the files that need the game's own loaders to be judged: rigs, animator controllers,
// layouts and studio settings.
std::vector<AssetProblem> CheckGameLoads(const std::string& assetFolder) {
    Checker checker(assetFolder);
    checker.CheckRigs();
    checker.CheckAnimators();
    checker.CheckLayouts();
    checker.CheckStudioSettings();
    return checker.TakeProblems();
}

// Runs all the checks before logging anything, so the problems come out together, followed by
// their count. Three problems give three error lines, then a line saying "3 problem(s)", and the
// result 1; none gives one info line and 0.
int RunAssetCheck() {
    const std::string& folder = Engine::AssetFolder::Path();
    auto problems = CheckAssets(folder, Scenes::Art::ALL);
    // The list is a temporary that lives until the loop ends, so its strings can be moved instead
    // of copied.
    for (AssetProblem& p : CheckGameLoads(folder)) problems.push_back(std::move(p));
    for (AssetProblem& p : CheckSceneLayouts()) problems.push_back(std::move(p));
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

} // namespace Mooncap::App
