#include "character/CharacterTemplates.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/data/DataFileReader.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/AnimationState.h"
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
    result.m_AssetFolder = assetFolder;
    for (const CharacterTemplate& t : result.m_Templates)
        result.m_Prefabs[t.Name] = Engine::Prefab{t.Name, [t, assetFolder](Engine::GameObject& root) {
                                                      BuildFromTemplate(root, t, assetFolder);
                                                  }};
    return result;
}

namespace {
// Width and height a PNG file declares in its header, or {0, 0}.
std::array<int, 2> PngFileSize(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return {0, 0};
    if (header[0] != 0x89 || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return {0, 0};
    auto word = [&](int at) {
        return static_cast<int>((uint32_t{header[at]} << 24) | (uint32_t{header[at + 1]} << 16) |
                                (uint32_t{header[at + 2]} << 8) | uint32_t{header[at + 3]});
    };
    return {word(16), word(20)};
}
} // namespace

std::array<int, 2> CharacterTemplates::SlotPictureSize(const std::string& templateName, const std::string& slotName) const {
    // Read from the rig file and the picture's PNG header only: nothing is decoded and no texture is made, so
    // loading the catalogue keeps no rig picture alive.
    try {
        const auto t = std::find_if(m_Templates.begin(), m_Templates.end(),
                                    [&](const CharacterTemplate& c) { return c.Name == templateName; });
        if (t == m_Templates.end()) return {0, 0};
        const std::filesystem::path rigPath = std::filesystem::path(m_AssetFolder) / t->Rig;
        auto& rig = m_RigFiles[rigPath.string()];
        if (rig.is_null()) {
            std::ifstream in(rigPath);
            rig = nlohmann::json::parse(in, nullptr, false);
            if (rig.is_discarded()) rig = nlohmann::json::object();
        }
        std::string attachment;
        if (rig.contains("slots") && rig["slots"].is_array())
            for (const auto& slot : rig["slots"])
                if (slot.value("name", "") == slotName) attachment = slot.value("attachment", "");
        if (attachment.empty() || !rig.contains("skins") || !rig["skins"].is_array()) return {0, 0};
        std::string picture;
        std::vector<std::string> skins{"default"};
        skins.insert(skins.end(), t->Skins.begin(), t->Skins.end());
        for (const std::string& skinName : skins)
            for (const auto& skin : rig["skins"])
                if (skin.value("name", "") == skinName && skin.contains("attachments") && skin["attachments"].is_array())
                    for (const auto& a : skin["attachments"])
                        if (a.value("slot", "") == slotName && a.value("name", "") == attachment) picture = a.value("picture", "");
        if (picture.empty()) return {0, 0};
        return PngFileSize(std::filesystem::path(m_AssetFolder) / (picture + ".png"));
    } catch (const std::exception&) {
        return {0, 0};
    }
}

const Engine::Prefab* CharacterTemplates::Find(const std::string& name) const {
    const auto found = m_Prefabs.find(name);
    return found == m_Prefabs.end() ? nullptr : &found->second;
}

} // namespace Mooncap::Character
