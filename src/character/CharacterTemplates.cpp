/*
 * Turns a JSON list of templates into prefabs that build rigged characters on demand. Load parses
 * and checks the whole file first and then wraps each template in a prefab whose builder,
 * BuildFromTemplate, fetches the rig only when an object is made. Rigs come through a process-wide
 * table of weak pointers, so objects built from the same path share one SkeletonData while it is
 * alive. SlotPictureSize takes a separate route: it reads the rig file as plain JSON, caches that
 * per object, and never touches the shared rigs.
 */
#include "character/CharacterTemplates.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "character/CharacterBehavior.h"
#include "character/CharacterCostumePart.h"
#include "core/Constants.h"
#include "core/data/DataFileReader.h"
#include "engine/core/GameObject.h"
#include "engine/io/Json.h"
#include "engine/io/Png.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/RigFile.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Skin.h"

namespace Mooncap::Character {

namespace {
// Weak entries: a rig stays loaded while anything holds it (a scene showing it, or the scene preloads keeping a
// scene's rigs while the child is away from it) and its pictures are freed once nothing does.
std::map<std::string, std::weak_ptr<Engine::Skeleton::SkeletonData>>& LoadedRigs() {
    // A function-local static, created on first use and shared by all CharacterTemplates objects.
    static std::map<std::string, std::weak_ptr<Engine::Skeleton::SkeletonData>> loaded;
    return loaded;
}
} // namespace

std::shared_ptr<Engine::Skeleton::SkeletonData> CharacterTemplates::LoadRig(const std::string& assetFolder,
                                                                            const std::string& rig) {
    const std::string path = (std::filesystem::path(assetFolder) / rig).string();
    // The lookup adds an empty entry for a new path; an expired entry locks to null in the same
    // way, so both cases go on to load.
    if (auto data = LoadedRigs()[path].lock()) return data;
    auto data = Engine::Skeleton::LoadRigFile(path, assetFolder);
    // A failed load stores a null pointer, so the next call for this path tries again.
    LoadedRigs()[path] = data;
    return data;
}

std::shared_ptr<Engine::Skeleton::SkeletonData> CharacterTemplates::LoadedRig(const std::string& assetFolder,
                                                                              const std::string& rig) {
    // Uses find and not the subscript, so asking about a rig never adds an entry to the table.
    const auto found = LoadedRigs().find((std::filesystem::path(assetFolder) / rig).string());
    return found == LoadedRigs().end() ? nullptr : found->second.lock();
}

namespace {
// Dresses the root with the template's rig and, only when there is a body collider, adds the
// dress-up parts. Without a rig the root is left as it was.
void BuildFromTemplate(Engine::GameObject& root, const CharacterTemplate& t, const std::string& assetFolder) {
    auto data = CharacterTemplates::LoadRig(assetFolder, t.Rig);
    if (!data) return;
    auto* rig = root.AddComponent<Engine::Skeleton::SkeletonAnimation>();
    rig->SetSkeletonData(data);
    // The attachments are gathered in a new skin for this object, since the rig data and its own
    // skins are shared with other objects built from it.
    auto skin = std::make_shared<Engine::Skeleton::Skin>("TemplateSkin");
    skin->CopyAttachmentsFrom(data->DefaultSkin().get());
    for (const std::string& name : t.Skins) skin->CopyAttachmentsFrom(data->FindSkin(name).get());
    rig->GetSkeleton()->SetSkin(skin);
    // Has to follow SetSkin: the setup attachments are looked up in the current skin, so the slots
    // would otherwise not show the combined one.
    rig->GetSkeleton()->SetSlotsToSetupPose();
    // An animation name that the rig does not have is skipped, and the character stays in its
    // setup pose.
    if (!t.Animation.empty() && data->FindAnimation(t.Animation))
        rig->GetAnimationState()->SetAnimation(0, t.Animation, true);
    // Body parts and removing places listed in a template without a body collider are ignored from
    // here on.
    if (!t.BodyCollider) return;
    constexpr float unit = Engine::Skeleton::RIG_PIXELS_PER_UNIT;
    // Converts a box from rig pixels to world units and adds it switched off, so it takes no part
    // in physics queries until something enables it.
    auto box = [&](Engine::GameObject& object, const CharacterBodyPartBox& b) {
        auto* collider = object.AddComponent<Engine::BoxCollider2D>();
        collider->SetOffset({b.Center.x / unit, b.Center.y / unit});
        collider->SetSize({b.Size.x / unit, b.Size.y / unit});
        collider->SetEnabled(false);
    };
    root.SetLayer(Helper::Constants::CHARACTER_LAYER);
    box(root, *t.BodyCollider);
    std::vector<CostumeRemovingPlaceData> places;
    for (const CharacterBodyPartBox& part : t.BodyParts) {
        Engine::GameObject* object = Engine::GameObject::Create("BodyPart" + std::string(ToString(part.Type)), &root);
        object->SetLayer(Helper::Constants::CHARACTER_LAYER);
        box(*object, part);
        object->AddComponent<CharacterCostumePart>(part.Type);
    }
    for (const CharacterRemovingPlace& place : t.RemovingPlaces) {
        Engine::GameObject* marker =
            Engine::GameObject::Create("RemovingPlace" + std::string(ToString(place.Type)), &root);
        marker->transform().SetLocalPosition({place.Position.x / unit, place.Position.y / unit, 0});
        // The stored pointer refers to a child of root, so it stays usable as long as that child
        // exists.
        places.push_back({place.Type, &marker->transform()});
    }
    root.AddComponent<CharacterBehavior>()->SetRemovingPlaces(std::move(places));
}

// Reads only Center and Size and leaves Type at None; body parts fill in their Type afterwards.
// Throws when either is not a pair, with the place in the file for the log line.
CharacterBodyPartBox ReadBox(const nlohmann::json& json, const std::string& place) {
    using R = Data::DataFileReader;
    CharacterBodyPartBox box;
    auto pair = [&](const char* key) {
        const std::string at = R::At(place, key);
        const auto& values = R::Array(R::Member(json, key, place), at);
        if (values.size() != 2) throw R::Malformed(at, "[x, y]");
        return Engine::Vector2{R::Number(values[0], R::At(at, 0)), R::Number(values[1], R::At(at, 1))};
    };
    box.Center = pair("Center");
    box.Size = pair("Size");
    return box;
}
} // namespace

CharacterTemplates CharacterTemplates::Load(const std::string& path, const std::string& assetFolder) {
    CharacterTemplates result;
    // Filled separately from result, so an error in the fifth template does not leave the first
    // four in the returned set.
    std::vector<CharacterTemplate> templates;
    using R = Data::DataFileReader;
    const bool ok = R::ReadFile(path, [&](const nlohmann::json& json) {
        const auto& list = R::Array(R::Member(json, "Templates", ""), "Templates");
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string place = R::At("Templates", i);
            CharacterTemplate t;
            t.Name = R::Text(R::Member(list[i], "Name", place), R::At(place, "Name"));
            t.Rig = R::Text(R::Member(list[i], "Rig", place), R::At(place, "Rig"));
            if (const auto* skins = R::OptionalMember(list[i], "Skins", place))
                t.Skins = R::TextList(*skins, R::At(place, "Skins"));
            if (const auto* anim = R::OptionalMember(list[i], "Animation", place))
                t.Animation = R::Text(*anim, R::At(place, "Animation"));
            if (const auto* body = R::OptionalMember(list[i], "BodyCollider", place))
                t.BodyCollider = ReadBox(*body, R::At(place, "BodyCollider"));
            if (const auto* parts = R::OptionalMember(list[i], "BodyParts", place)) {
                const std::string at = R::At(place, "BodyParts");
                const auto& items = R::Array(*parts, at);
                for (size_t k = 0; k < items.size(); ++k) {
                    CharacterBodyPartBox box = ReadBox(items[k], R::At(at, k));
                    // Read here and not in ReadBox because a BodyCollider box has no Type of its
                    // own.
                    box.Type = R::Enum<CostumePartType>(R::Member(items[k], "Type", R::At(at, k)),
                                                        R::At(R::At(at, k), "Type"), "CostumePartType");
                    t.BodyParts.push_back(box);
                }
            }
            if (const auto* places = R::OptionalMember(list[i], "RemovingPlaces", place)) {
                const std::string at = R::At(place, "RemovingPlaces");
                const auto& items = R::Array(*places, at);
                for (size_t k = 0; k < items.size(); ++k) {
                    const std::string here = R::At(at, k);
                    CharacterRemovingPlace marker;
                    marker.Type = R::Enum<CostumeRemovingPlaceType>(R::Member(items[k], "Type", here),
                                                                    R::At(here, "Type"), "CostumeRemovingPlaceType");
                    const auto& xy = R::Array(R::Member(items[k], "Position", here), R::At(here, "Position"));
                    if (xy.size() != 2) throw R::Malformed(R::At(here, "Position"), "[x, y]");
                    marker.Position = {R::Number(xy[0], R::At(here, "Position[0]")),
                                       R::Number(xy[1], R::At(here, "Position[1]"))};
                    t.RemovingPlaces.push_back(marker);
                }
            }
            // Names must be unique because they become the keys of m_Prefabs, where a second one
            // would replace the first.
            for (const auto& other : templates)
                if (other.Name == t.Name) throw R::Malformed(R::At(place, "Name"), "a name no other template has");
            templates.push_back(std::move(t));
        }
    });
    if (!ok) return result;
    result.m_Templates = std::move(templates);
    result.m_AssetFolder = assetFolder;
    // The builder captures its own copies of the template and folder, so a prefab still works
    // after this set has been moved or destroyed. No rig is loaded at this point.
    for (const CharacterTemplate& t : result.m_Templates)
        result.m_Prefabs[t.Name] = Engine::Prefab{
            t.Name, [t, assetFolder](Engine::GameObject& root) { BuildFromTemplate(root, t, assetFolder); }};
    return result;
}

std::array<int, 2> CharacterTemplates::SlotPictureSize(const std::string& templateName,
                                                       const std::string& slotName) const {
    // Read from the rig file and the picture's PNG header only: nothing is decoded and no texture is made, so
    // loading the catalogue keeps no rig picture alive.
    try {
        const auto t = std::find_if(m_Templates.begin(), m_Templates.end(),
                                    [&](const CharacterTemplate& c) { return c.Name == templateName; });
        if (t == m_Templates.end()) return {0, 0};
        const std::filesystem::path rigPath = std::filesystem::path(m_AssetFolder) / t->Rig;
        auto& rig = m_RigFiles[rigPath.string()];
        // Null means this path has not been tried yet. A failed read is stored as an empty object,
        // which is not null, so the file is not opened again; having no "slots", it leads to {0,
        // 0}.
        if (rig.is_null()) {
            // Quiet: a rig that cannot be read or parsed is reported when the character is built from it.
            const auto document = Engine::JsonDocument::Load(
                rigPath.string(), {Engine::Skeleton::MAX_RIG_FILE_BYTES, Engine::Skeleton::MAX_RIG_NESTING});
            rig = document ? document->Root() : nlohmann::json::object();
        }
        std::string attachment;
        if (rig.contains("slots") && rig["slots"].is_array())
            for (const auto& slot : rig["slots"])
                if (slot.value("name", "") == slotName) attachment = slot.value("attachment", "");
        if (attachment.empty() || !rig.contains("skins") || !rig["skins"].is_array()) return {0, 0};
        std::string picture;
        // Same order as BuildFromTemplate: the default skin first, then the template's own skins.
        std::vector<std::string> skins{"default"};
        skins.insert(skins.end(), t->Skins.begin(), t->Skins.end());
        // The outer loop follows the template's order, not the file's, and there is no early exit,
        // so the last match wins. If both "default" and "Pipkin_Head" define the attachment, the
        // picture of "Pipkin_Head" is measured.
        for (const std::string& skinName : skins)
            for (const auto& skin : rig["skins"])
                if (skin.value("name", "") == skinName && skin.contains("attachments") &&
                    skin["attachments"].is_array())
                    for (const auto& a : skin["attachments"])
                        if (a.value("slot", "") == slotName && a.value("name", "") == attachment)
                            picture = a.value("picture", "");
        if (picture.empty()) return {0, 0};
        // The "picture" value carries no extension and is relative to the asset folder.
        const auto size = Engine::ReadPngSize((std::filesystem::path(m_AssetFolder) / (picture + ".png")).string());
        return size ? std::array<int, 2>{size->first, size->second} : std::array<int, 2>{0, 0};
    } catch (const std::exception&) {
        // JSON values of an unexpected type throw, for example a slot entry that is not an object;
        // they count as a missing picture.
        return {0, 0};
    }
}

// The pointer refers into m_Prefabs, so it must not outlive this object.
const Engine::Prefab* CharacterTemplates::Find(const std::string& name) const {
    const auto found = m_Prefabs.find(name);
    return found == m_Prefabs.end() ? nullptr : &found->second;
}

} // namespace Mooncap::Character
