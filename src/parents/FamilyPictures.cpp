/*
 * Saves a picture of the whole cast in its home line-up and a portrait of each character as PNG
 * files, in small steps so that a caller can spread the work. A job first prepares the
 * backgrounds, then draws one character per step into both the shared line-up and its own
 * portrait, then chooses file names, then writes one file per step. The stems, pictures and names
 * run in parallel, with the line-up at index 0. A failure at any stage removes the files already
 * written and ends the job with a problem text.
 */
#include "parents/FamilyPictures.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <span>

#include "character/CastCatalogues.h"
#include "character/CharacterData.h"
#include "character/CharacterLook.h"
#include "character/RigPicture.h"
#include "core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/LayoutFile.h"
#include "engine/io/Png.h"
#include "engine/io/SafeFile.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"

namespace Mooncap::ParentSection {

namespace {

namespace fs = std::filesystem;
using Engine::Color;
using Engine::Image;
using Engine::Vector2;

constexpr float WORLD_PIXELS_PER_UNIT = 100;  // the home screen's world at 1080 pixels high
const Color NIGHT{0.106f, 0.122f, 0.294f, 1}; // behind everything when the garden picture is missing

// The garden picture grown evenly until it covers a picture of this size (cropped at the sides, never
// stretched), sampled between texels; the night colour alone when there is no garden.
Image Covered(int w, int h, const Image* garden) {
    Image picture(w, h);
    if (!garden || garden->Empty()) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) picture.SetPixel(x, y, NIGHT);
        return picture;
    }
    const Image source = garden->ConvertTo(Engine::PixelFormat::RGBA8);
    const int gw = source.Width(), gh = source.Height();
    // The larger ratio wins so that both sides are covered: a 1000x500 garden on a 1000x1000
    // picture gets scale 2, becomes 2000x1000 and loses 500 pixels at each side.
    const float scale =
        std::max(static_cast<float>(w) / static_cast<float>(gw), static_cast<float>(h) / static_cast<float>(gh));
    const float offsetX = (static_cast<float>(gw) * scale - static_cast<float>(w)) / 2;
    const float offsetY = (static_cast<float>(gh) * scale - static_cast<float>(h)) / 2;
    const std::span<const uint8_t> in = source.Bytes();
    const std::span<uint8_t> out = picture.Bytes();
    auto at = [gw](int x, int y) {
        return (static_cast<size_t>(y) * static_cast<size_t>(gw) + static_cast<size_t>(x)) * 4;
    };
    for (int y = 0; y < h; ++y) {
        // Maps a pixel's centre back to garden texels; the halves are there because centres lie at
        // .5. In the example above, column 0 gives (0.5 + 500) / 2 - 0.5 = 249.75, a blend of
        // texels 249 and 250. Clamping keeps the edges inside the garden.
        const float gy =
            std::clamp((static_cast<float>(y) + 0.5f + offsetY) / scale - 0.5f, 0.0f, static_cast<float>(gh - 1));
        const int y0 = static_cast<int>(gy), y1 = std::min(y0 + 1, gh - 1);
        const float fy = gy - static_cast<float>(y0);
        for (int x = 0; x < w; ++x) {
            const float gx =
                std::clamp((static_cast<float>(x) + 0.5f + offsetX) / scale - 0.5f, 0.0f, static_cast<float>(gw - 1));
            const int x0 = static_cast<int>(gx), x1 = std::min(x0 + 1, gw - 1);
            const float fx = gx - static_cast<float>(x0);
            const size_t a = at(x0, y0), b = at(x1, y0), c = at(x0, y1), d = at(x1, y1);
            uint8_t* p = &out[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
            for (int k = 0; k < 3; ++k) {
                const float top = in[a + k] + (in[b + k] - in[a + k]) * fx;
                const float bottom = in[c + k] + (in[d + k] - in[c + k]) * fx;
                p[k] = static_cast<uint8_t>(std::lround(top + (bottom - top) * fy));
            }
            // The garden's own alpha is ignored; the ground is opaque throughout.
            p[3] = 255;
        }
    }
    return picture;
}

// Where a character stands in the home line-up.
struct Place {
    Character::CharacterType type = Character::CharacterType::None;
    Vector2 position;
    float scale = 0.5f;
};

// Places keep the layout's order, which is also the order of drawing, so later characters are
// painted over earlier ones in the line-up. An entry's own Scale goes before the section's, and
// that before 0.5.
std::vector<Place> LineUpPlaces(const std::string& homeLayout) {
    const Engine::LayoutFile section = Engine::LayoutFile::Load(homeLayout).Section("Characters");
    const float scale = section.Number("Scale", 0.5f);
    std::vector<Place> places;
    for (const Engine::LayoutFile& entry : section.List("Places")) {
        const auto type = Helper::EnumFromName<Character::CharacterType>(entry.Text("CharacterType", "None"));
        // Entries with an unknown character name are skipped just like those with None.
        if (!type || *type == Character::CharacterType::None) continue;
        places.push_back(
            {*type, entry.Point("Position", {0, -4.8f}), entry.Has("Scale") ? entry.Number("Scale", scale) : scale});
    }
    return places;
}

// One character's home rig wearing its saved look, posed as the home screen's first frame shows it. The rig
// lives under an inactive holder: it takes no part in the scene and is gone with this object.
class PosedCharacter {
public:
    // Each early return leaves the rig null, which is how DrawCharacter learns that the character
    // could not be made.
    PosedCharacter(const Character::CastCatalogues& cast, const Place& place) {
        const Engine::Prefab* prefab = cast.characters ? cast.characters->GetCharacter(place.type) : nullptr;
        if (!prefab) return;
        m_Holder = Engine::GameObject::Create("FamilyPictureRig");
        m_Holder->SetActive(false);
        Engine::GameObject* object = Engine::Instantiate(*prefab, m_Holder);
        if (!object) return;
        object->transform().SetLocalPosition({place.position.x, place.position.y, 0});
        object->transform().SetLocalScale({place.scale, place.scale, 1});
        m_Rig = object->GetComponent<Engine::Skeleton::SkeletonAnimation>();
        if (!m_Rig || !m_Rig->GetSkeleton()) {
            m_Rig = nullptr;
            return;
        }
        const auto& materials = m_Rig->GetSkeleton()->Data().materials;
        Character::CharacterLook::Sources sources;
        sources.characterType = place.type;
        sources.characters = cast.characters.get();
        sources.paint = cast.paint.get();
        sources.sourceMaterial = materials.empty() ? nullptr : materials.front().get();
        // The cast's character data needs no null test here: the prefab came from it.
        const auto costume = cast.characters->GetCurrentCoustumeData(place.type);
        m_Look.Apply(*m_Rig->GetSkeleton(), sources, costume.value_or(Character::CostumeDataList{}));
        // Advancing by zero seconds brings the pose up to date without moving the animation on.
        m_Rig->Advance(0);
    }
    // The look is released while the skeleton it was applied to still exists; destroying the
    // holder then takes the rig with it.
    ~PosedCharacter() {
        m_Rig = nullptr;
        m_Look.Release();
        if (m_Holder) Engine::Object::DestroyImmediate(m_Holder);
    }
    // A copy would destroy the same holder a second time.
    PosedCharacter(const PosedCharacter&) = delete;
    PosedCharacter& operator=(const PosedCharacter&) = delete;

    Engine::Skeleton::SkeletonAnimation* Rig() { return m_Rig; }

private:
    Engine::GameObject* m_Holder = nullptr;
    Engine::Skeleton::SkeletonAnimation* m_Rig = nullptr;
    Character::CharacterLook m_Look;
};

// World bounds of what a posed rig shows (its visible triangles), or none.
std::optional<Engine::Rect> VisibleBounds(Engine::Skeleton::SkeletonAnimation& rig) {
    rig.GetSkeleton()->UpdateWorldTransform();
    rig.PrepareDrawData();
    // The box starts inside out, so the first visible vertex sets all four sides. If none is
    // found, the maximum stays below the minimum and the answer is none.
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const auto& batch : rig.Batches()) {
        if (!batch.texture) continue;
        for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
            // Indices count from the batch's first vertex, not from the start of the vertex list.
            const auto& v =
                rig.Vertices()[static_cast<size_t>(batch.firstVertex + rig.Indices()[static_cast<size_t>(i)])];
            if (v.color.a <= 0) continue;
            x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
        }
    }
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return Engine::Rect{x0, y0, x1 - x0, y1 - y0};
}

// The character alone, as large as the portrait allows, in the middle of the garden.
Image Portrait(Engine::Skeleton::SkeletonAnimation& rig, const FamilyPicturesSettings& settings, const Image& ground) {
    // A copy, since the same ground serves every portrait.
    Image picture = ground;
    const std::optional<Engine::Rect> bounds = VisibleBounds(rig);
    if (!bounds) return picture;
    const float w = static_cast<float>(picture.Width()), h = static_cast<float>(picture.Height());
    // The tighter side decides: bounds of 4x6 units in a 1000x1200 picture allow 250 and 200
    // pixels per unit, so a fill of 0.9 gives 180 and a figure 720x1080.
    const float ppu = settings.portraitFill * std::min(w / bounds->width, h / bounds->height);
    const Vector2 centre{bounds->x + bounds->width / 2, bounds->y + bounds->height / 2};
    // The first pair is the pixel where the world's origin lands, chosen so that the centre of the
    // bounds falls mid-picture. World y grows upwards and picture y downwards, hence the plus: a
    // centre at y = 1 puts the origin 180 pixels below the middle.
    Character::DrawRigInto(rig, picture, {{w / 2 - centre.x * ppu, h / 2 + centre.y * ppu}, ppu, {0, 0, w, h}});
    return picture;
}

// Local time to the second, with dots where a clock has colons, which some file systems refuse in
// names.
std::string DateStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H.%M.%S", &local);
    return text;
}

// Falls back to the type's enum name when there is no data, no matching entry or no usable display
// name.
std::string CharacterName(const Character::CharacterData* characters, Character::CharacterType type) {
    if (const auto* list = characters ? characters->GetCharacterSelectionDatas() : nullptr)
        for (const auto& entry : *list)
            if (entry.CharacterType == type) {
                // A display name goes into a file name: no separators, no hidden or parent-folder names.
                std::string name = entry.CharacterName;
                // "A/B" becomes "A-B"; a slash left in would make the name a path into another
                // folder.
                std::replace(name.begin(), name.end(), '/', '-');
                std::erase(name, '\0');
                if (!name.empty() && name.front() != '.') return name;
            }
    return std::string(ToString(type));
}

// File names of this save that replace nothing: the date, then " 2", " 3" ... when a save of the same second
// is already there.
std::vector<fs::path> FreeNames(const fs::path& folder, const std::vector<std::string>& stems) {
    const std::string stamp = DateStamp();
    for (int attempt = 1;; ++attempt) {
        std::vector<fs::path> names;
        bool free = true;
        for (const std::string& stem : stems) {
            names.push_back(folder /
                            (stem + " " + stamp + (attempt > 1 ? " " + std::to_string(attempt) : "") + ".png"));
            std::error_code ec;
            // The link itself is examined, not its target, so a dangling link counts as taken. So
            // does a path whose status can't be read.
            if (fs::symlink_status(names.back(), ec).type() != fs::file_type::not_found) free = false;
        }
        if (free || attempt > 99) return names;
    }
}

} // namespace

// Keys the section lacks keep the defaults of the settings struct.
FamilyPicturesSettings FamilyPicturesSettings::From(const Engine::LayoutFile& section) {
    FamilyPicturesSettings s;
    s.subfolder = section.Text("Folder", s.subfolder);
    s.lineUpName = section.Text("LineUpName", s.lineUpName);
    s.background = section.Text("Background", s.background);
    s.homeLayout = section.Text("HomeLayout", s.homeLayout);
    const Vector2 lineUp =
        section.Point("LineUpSize", {static_cast<float>(s.lineUpWidth), static_cast<float>(s.lineUpHeight)});
    const Vector2 portrait =
        section.Point("PortraitSize", {static_cast<float>(s.portraitWidth), static_cast<float>(s.portraitHeight)});
    // Fractions are cut off and the result held to 64..4096 pixels: 100.9 gives 100, 30 gives 64
    // and 5000 gives 4096.
    auto size = [](float value) { return std::clamp(static_cast<int>(value), 64, 4096); };
    s.lineUpWidth = size(lineUp.x), s.lineUpHeight = size(lineUp.y);
    s.portraitWidth = size(portrait.x), s.portraitHeight = size(portrait.y);
    s.portraitFill = std::clamp(section.Number("PortraitFill", s.portraitFill), 0.1f, 1.0f);
    return s;
}

// Working state of the drawing stage: made by Begin, dropped by ChooseNames.
struct FamilyPicturesJob::Sheets {
    std::vector<Place> places;
    Image lineUp, portraitGround;
    Character::RigPlacement onStage;
};

FamilyPicturesJob::FamilyPicturesJob(FamilyPicturesSettings settings, std::string picturesFolder)
    : m_Settings(std::move(settings)), m_Folder(std::move(picturesFolder)) {
    // Set at once, so the result names its folder even when the job fails early.
    m_Result.folder = (fs::path(m_Folder) / m_Settings.subfolder).string();
}

FamilyPicturesJob::~FamilyPicturesJob() = default;

bool FamilyPicturesJob::Step() {
    if (Done()) return false;
    // Names must be tested first: ChooseNames drops the drawing state, and testing that first
    // would begin the job anew. The number of files written doubles as the index of the next one.
    if (!m_Names.empty())
        WritePicture(m_Result.files.size());
    else if (!m_Drawing)
        Begin();
    else if (m_Drawn < m_Drawing->places.size())
        DrawCharacter(m_Drawn++);
    else
        ChooseNames();
    return !Done();
}

void FamilyPicturesJob::Finish() {
    while (Step()) {}
}

bool FamilyPicturesJob::Done() const { return m_Result.saved || !m_Result.problem.empty(); }

bool FamilyPicturesJob::StillDrawing() const { return !Done() && m_Names.empty(); }

// The problem text must not be empty, because Done recognises a failure by it. Errors while
// removing files are ignored.
void FamilyPicturesJob::Fail(std::string problem) {
    std::error_code ec;
    for (const std::string& written : m_Result.files) fs::remove(written, ec);
    m_Result.files.clear();
    m_Result.problem = std::move(problem);
}

void FamilyPicturesJob::Begin() {
    m_Drawing = std::make_unique<Sheets>();
    m_Drawing->places = LineUpPlaces(m_Settings.homeLayout);
    if (m_Drawing->places.empty()) return Fail("the game has no characters to draw (see the log)");
    const std::optional<Image> garden = Engine::LoadPngFile(Engine::AssetFolder::Resolve(m_Settings.background));
    const Image* ground = garden ? &*garden : nullptr;
    m_Drawing->lineUp = Covered(m_Settings.lineUpWidth, m_Settings.lineUpHeight, ground);
    m_Drawing->portraitGround = Covered(m_Settings.portraitWidth, m_Settings.portraitHeight, ground);
    const float w = static_cast<float>(m_Settings.lineUpWidth), h = static_cast<float>(m_Settings.lineUpHeight);
    // The stage is 10.8 units high, 1080 pixels at 100 per unit. A line-up 2160 high therefore
    // gets scale 2 and 200 pixels per unit.
    const float lineUpScale = h / (10.8f * WORLD_PIXELS_PER_UNIT);
    m_Drawing->onStage = {{w / 2, h / 2}, WORLD_PIXELS_PER_UNIT * lineUpScale, {0, 0, w, h}};
    m_Stems.push_back(m_Settings.lineUpName);
    m_Pictures.emplace_back(); // the line-up's place, filled once every character is in it
}

void FamilyPicturesJob::DrawCharacter(size_t index) {
    const Place& place = m_Drawing->places[index];
    const Character::CastCatalogues& cast = Character::SharedCastCatalogues();
    // The rig lives for this call only, so one posed character at a time is held in memory.
    PosedCharacter character(cast, place);
    if (!character.Rig())
        return Fail("the picture of " + std::string(ToString(place.type)) + " could not be drawn (see the log)");
    // Both pictures come from the same pose. The character at this index fills slot index + 1 of
    // the stems and pictures, after the line-up.
    Character::DrawRigInto(*character.Rig(), m_Drawing->lineUp, m_Drawing->onStage);
    m_Pictures.push_back(Portrait(*character.Rig(), m_Settings, m_Drawing->portraitGround));
    m_Stems.push_back(CharacterName(cast.characters.get(), place.type));
}

// Drawn first, written after: a failure to draw leaves nothing behind.
void FamilyPicturesJob::ChooseNames() {
    // The line-up is complete only now, so it moves into the slot Begin reserved for it.
    m_Pictures.front() = std::move(m_Drawing->lineUp);
    m_Drawing.reset();
    const fs::path folder = m_Result.folder;
    std::error_code ec;
    fs::create_directories(folder, ec);
    // A folder that already exists is no error for create_directories; the second test catches a
    // path that is not a folder.
    if (ec || !fs::is_directory(folder, ec))
        return Fail("the folder could not be made" + (ec ? " (" + ec.message() + ")" : ""));
    m_Names = FreeNames(folder, m_Stems);
}

void FamilyPicturesJob::WritePicture(size_t index) {
    const fs::path& name = m_Names[index];
    const std::optional<std::vector<uint8_t>> bytes = Engine::EncodePng(m_Pictures[index]);
    // Stands when encoding fails, as the write is then not tried; a failed write can put its own
    // reason here.
    std::string error = "the picture could not be encoded";
    if (!bytes || !Engine::WriteFileAtomically(name.string(), *bytes, &error))
        return Fail(name.filename().string() + " could not be written (" + error + ")");
    // Frees the pixels once they are on disk, while keeping the slot so that later indices still
    // match.
    m_Pictures[index] = Image();
    m_Result.files.push_back(name.string());
    // Five characters make six names, so the sixth write ends the job.
    m_Result.saved = m_Result.files.size() == m_Names.size();
}

// Runs all steps in one call, so the caller waits until everything is drawn and written.
FamilyPicturesResult SaveFamilyPictures(const FamilyPicturesSettings& settings, const std::string& picturesFolder) {
    FamilyPicturesJob job(settings, picturesFolder);
    job.Finish();
    return job.Result();
}

std::string FamilyPicturesMessage(const FamilyPicturesResult& result) {
    if (result.saved)
        return "The " + std::to_string(result.files.size()) +
               " pictures of the characters are saved in this folder:\n" + result.folder;
    // The whole path is in the log line; the box stays short enough for its frame.
    return "Sorry, the pictures could not be saved: " + result.problem + ".";
}

} // namespace Mooncap::ParentSection
