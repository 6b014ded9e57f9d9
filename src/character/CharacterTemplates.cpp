#include "character/CharacterTemplates.h"

#include <filesystem>

#include "core/data/DataFileReader.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/RigFile.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"

namespace Mooncap::Character {

std::shared_ptr<Engine::Skeleton::SkeletonData> CharacterTemplates::LoadRig(const std::string& assetFolder,
                                                                          const std::string& rig) {
    // Weak entries: a rig stays loaded while a scene shows it (the next scene is built before the last one's
    // objects are freed, so scenes that follow each other share it) and its pictures are freed once none does.
    static std::map<std::string, std::weak_ptr<Engine::Skeleton::SkeletonData>> loaded;
    const std::string path = (std::filesystem::path(assetFolder) / rig).string();
    if (auto data = loaded[path].lock()) return data;
    auto data = Engine::Skeleton::LoadRigFile(path, assetFolder);
    loaded[path] = data;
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
    using R = Data::DataFileReader;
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
    for (const CharacterTemplate& t : result.m_Templates)
        result.m_Prefabs[t.Name] = Engine::Prefab{t.Name, [t, assetFolder](Engine::GameObject& root) {
                                                      BuildFromTemplate(root, t, assetFolder);
                                                  }};
    return result;
}

const Engine::Prefab* CharacterTemplates::Find(const std::string& name) const {
    const auto found = m_Prefabs.find(name);
    return found == m_Prefabs.end() ? nullptr : &found->second;
}

} // namespace Mooncap::Character
