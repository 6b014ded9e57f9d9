#include "core/sound/AudioClipBinder.h"

#include <map>

#include "core/sound/ClipBinderData.h"
#include "engine/core/Log.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/SafeFile.h"

namespace Corvane::Sound {

std::shared_ptr<AudioClipBinder> AudioClipBinder::Load(const std::string& relativePath) {
    const std::string path = Engine::AssetFolder::Resolve(relativePath);
    std::string error;
    const auto bytes = Engine::ReadWholeFile(path, &error, MAX_CLIP_BINDER_DATA_BYTES);
    if (!bytes) {
        Engine::Log::Error("Clip binder data " + path + ": expected a readable file (" + error + ")");
        return nullptr;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    auto entries = ParseClipBinderData(text, path);
    if (!entries) return nullptr;

    std::vector<ClipBinding> bindings;
    bindings.reserve(entries->size());
    std::map<std::string, ClipPtr> decoded; // names sharing one file share one decoded clip
    for (ClipBinderEntry& entry : *entries) {
        ClipPtr clip;
        if (!entry.File.empty()) {
            auto known = decoded.find(entry.File);
            if (known != decoded.end()) {
                clip = known->second;
            } else {
                clip = Engine::AudioClip::LoadFile(Engine::AssetFolder::Resolve(entry.File), entry.Name);
                decoded.emplace(entry.File, clip);
            }
        }
        bindings.push_back({std::move(entry.Name), std::move(entry.Discription), std::move(clip)});
    }
    return std::make_shared<AudioClipBinder>(std::move(bindings));
}

AudioClipBinder::ClipPtr AudioClipBinder::GetAudioClip(const std::string& clipName) const {
    for (const ClipBinding& binding : m_ClipBindings) {
        if (binding.Name != clipName) continue;
        if (binding.audioClip) return binding.audioClip;
        break;
    }
    Engine::Log::Error("Clip you are trying to Find does not exist in the array: " + clipName);
    return nullptr;
}

std::vector<AudioClipBinder::ClipPtr> AudioClipBinder::GetAudioClips(const std::vector<std::string>& clipNames) const {
    std::vector<ClipPtr> clips;
    clips.reserve(clipNames.size());
    for (const std::string& name : clipNames) clips.push_back(GetAudioClip(name));
    return clips;
}

} // namespace Corvane::Sound
