#include "character/CharacterTemplates.h"

#include <algorithm>
#include <filesystem>

#include "character/DataFileReader.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/Skin.h"
#include "engine/skeleton/RigFile.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"

namespace Mooncap::Character {

std::shared_ptr<Engine::Skeleton::SkeletonData> CharacterTemplates::LoadRig(const std::string& assetFolder,
                                                                          const std::string& rig) {
    static std::map<std::string, std::shared_ptr<Engine::Skeleton::SkeletonData>> loaded;
    const std::string path = (std::filesystem::path(assetFolder) / rig).string();
    auto& data = loaded[path];
    if (!data) data = Engine::Skeleton::LoadRigFile(path, assetFolder);
    return data;
}

namespace {
void BuildFromTemplate(Engine::GameObject& root, const CharacterTemplate& t, const std::string& assetFolder) {
    auto data = CharacterTemplates::LoadRig(assetFolder, t.Rig);
    if (!data) return;
    auto* rig = root.AddComponent<Engine::Skeleton::SkeletonAnimation>();
    rig->SetSkeletonData(data);
    auto skin = std::make_shared<Engine::Skeleton::Skin>("TemplateSkin");
    skin->CopyAttachmentsFrom(data->DefaultSkin().get());
    for (const std::string& name : t.Skins) skin->CopyAttachmentsFrom(data->FindSkin(name).get());
    rig->GetSkeleton()->SetSkin(skin);
    rig->GetSkeleton()->SetSlotsToSetupPose();
    if (!t.Animation.empty() && data->FindAnimation(t.Animation)) rig->GetAnimationState()->SetAnimation(0, t.Animation, true);
}
} // namespace

CharacterTemplates CharacterTemplates::Load(const std::string& path, const std::string& assetFolder) {
    CharacterTemplates result;
    std::vector<CharacterTemplate> templates;
    using R = DataFileReader;
    const bool ok = R::ReadFile(path, [&](const nlohmann::json& json) {
        const auto& list = R::Array(R::Member(json, "Templates", ""), "Templates");
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string place = R::At("Templates", i);
            CharacterTemplate t;
            t.Name = R::Text(R::Member(list[i], "Name", place), R::At(place, "Name"));
            t.Rig = R::Text(R::Member(list[i], "Rig", place), R::At(place, "Rig"));
            if (const auto* skins = R::OptionalMember(list[i], "Skins", place)) t.Skins = R::TextList(*skins, R::At(place, "Skins"));
            if (const auto* anim = R::OptionalMember(list[i], "Animation", place)) t.Animation = R::Text(*anim, R::At(place, "Animation"));
            for (const auto& other : templates)
                if (other.Name == t.Name) throw R::Malformed(R::At(place, "Name"), "a name no other template has");
            templates.push_back(std::move(t));
        }
    });
    if (!ok) return result;
    result.m_Templates = std::move(templates);
    result.m_AssetFolder = assetFolder;
    for (const CharacterTemplate& t : result.m_Templates)
        result.m_Prefabs[t.Name] = Engine::Prefab{t.Name, [t, assetFolder](Engine::GameObject& root) {
                                                      BuildFromTemplate(root, t, assetFolder);
                                                  }};
    return result;
}

std::array<int, 2> CharacterTemplates::SlotPictureSize(const std::string& templateName, const std::string& slotName) const {
    const auto t = std::find_if(m_Templates.begin(), m_Templates.end(), [&](const CharacterTemplate& c) { return c.Name == templateName; });
    if (t == m_Templates.end()) return {0, 0};
    const auto data = LoadRig(m_AssetFolder, t->Rig);
    const int slot = data ? data->FindSlotIndex(slotName) : -1;
    if (slot < 0) return {0, 0};
    const std::string& attachmentName = data->slots[static_cast<size_t>(slot)].attachmentName;
    std::shared_ptr<Engine::Skeleton::Attachment> found;
    for (const std::string& skin : t->Skins)
        if (const auto s = data->FindSkin(skin))
            if (auto a = s->GetAttachment(slot, attachmentName)) found = a;
    if (!found && data->DefaultSkin()) found = data->DefaultSkin()->GetAttachment(slot, attachmentName);
    const auto* region = dynamic_cast<const Engine::Skeleton::RegionAttachment*>(found.get());
    if (!region) return {0, 0};
    return {static_cast<int>(region->picture.pixelRect.width), static_cast<int>(region->picture.pixelRect.height)};
}

const Engine::Prefab* CharacterTemplates::Find(const std::string& name) const {
    const auto found = m_Prefabs.find(name);
    return found == m_Prefabs.end() ? nullptr : &found->second;
}

} // namespace Mooncap::Character
