#include "core/sound/AudioClipBinder.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>

#include "core/sound/ClipBinderData.h"
#include "engine/audio/ClipDecoding.h"
#include "engine/core/Log.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/SafeFile.h"
#include "engine/io/TextureCache.h"

namespace Corvane::Sound {

// Decoded a slice at a time by whichever thread gets to it: the loader's job, or the main thread when it needs
// the sound before the job finished (it then decodes the rest at once). Shared by every binding naming the
// same file.
struct AudioClipBinder::PendingClip {
    PendingClip(std::string path, std::string name) : decoding(std::move(path), std::move(name)) {}

    std::mutex mutex;
    std::condition_variable changed;
    bool busy = false; // a thread is decoding a slice
    bool done = false;
    Engine::ClipDecoding decoding; // used by the thread that set busy
    ClipPtr clip;
    std::vector<Engine::Log::HeldLine> lines; // the decoder's log lines, written on the main thread

    // Decodes up to `frames` more unless another thread is decoding; true when more is left for a next slice.
    bool DecodeSlice(size_t frames, bool holdLines) {
        {
            std::lock_guard lock(mutex);
            if (done || busy) return false;
            busy = true;
        }
        std::vector<Engine::Log::HeldLine> held;
        if (holdLines) Engine::Log::HoldLinesOfThisThread(&held);
        const bool finished = decoding.Step(frames);
        ClipPtr decoded = finished ? decoding.Take() : nullptr;
        if (holdLines) Engine::Log::HoldLinesOfThisThread(nullptr);
        {
            std::lock_guard lock(mutex);
            busy = false;
            done = finished;
            clip = std::move(decoded);
            lines.insert(lines.end(), held.begin(), held.end());
        }
        changed.notify_all();
        return !finished;
    }

    // On the main thread: the rest of the sound now.
    void Finish() {
        while (true) {
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return !busy; });
                if (done) return;
            }
            DecodeSlice(SIZE_MAX, false);
        }
    }
};

std::shared_ptr<AudioClipBinder> AudioClipBinder::Load(const std::string& relativePath) {
    return Read(relativePath, false);
}

std::shared_ptr<AudioClipBinder> AudioClipBinder::LoadInBackground(const std::string& relativePath) {
    return Read(relativePath, true);
}

std::shared_ptr<AudioClipBinder> AudioClipBinder::Read(const std::string& relativePath, bool background) {
    const std::string path = Engine::AssetFolder::Resolve(relativePath);
    std::string error;
    const auto bytes = Engine::ReadWholeFile(path, &error, MAX_CLIP_BINDER_DATA_BYTES);
    if (!bytes) {
        Engine::Log::Error("Clip binder data " + path + ": expected a readable file (" + error + ")");
        return nullptr;
    }
    auto entries = ParseClipBinderData(Engine::AsText(*bytes), path);
    if (!entries) return nullptr;

    std::vector<ClipBinding> bindings;
    bindings.reserve(entries->size());
    std::vector<std::shared_ptr<PendingClip>> pending(entries->size());
    std::map<std::string, ClipPtr> decoded; // names sharing one file share one decoded clip
    std::map<std::string, std::shared_ptr<PendingClip>> queued;
    for (ClipBinderEntry& entry : *entries) {
        ClipPtr clip;
        if (background && !entry.File.empty()) {
            auto& sound = queued[entry.File];
            if (!sound) {
                sound = std::make_shared<PendingClip>(Engine::AssetFolder::Resolve(entry.File), entry.Name);
                Engine::TextureCache::RunStepsOnLoader(
                    [sound] { return sound->DecodeSlice(Engine::ClipDecoding::SLICE_FRAMES, true); });
            }
            pending[bindings.size()] = sound;
        } else if (!entry.File.empty()) {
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
    auto binder = std::make_shared<AudioClipBinder>(std::move(bindings));
    if (background) binder->m_Pending = std::move(pending);
    return binder;
}

void AudioClipBinder::HandOver(size_t index) const {
    if (index >= m_Pending.size() || !m_Pending[index]) return;
    const std::shared_ptr<PendingClip> sound = m_Pending[index];
    sound->Finish();
    std::vector<Engine::Log::HeldLine> lines;
    {
        std::lock_guard lock(sound->mutex);
        lines = std::move(sound->lines); // written once, by the first binding handed this sound
    }
    for (const Engine::Log::HeldLine& line : lines) Engine::Log::Write(line.level, line.text);
    // Every binding naming the same file takes the same clip.
    for (size_t i = 0; i < m_Pending.size(); ++i)
        if (m_Pending[i] == sound) {
            m_ClipBindings[i].audioClip = sound->clip;
            m_Pending[i].reset();
        }
}

const std::vector<ClipBinding>& AudioClipBinder::Bindings() const {
    for (size_t i = 0; i < m_Pending.size(); ++i) HandOver(i);
    return m_ClipBindings;
}

AudioClipBinder::ClipPtr AudioClipBinder::GetAudioClip(const std::string& clipName) const {
    for (size_t i = 0; i < m_ClipBindings.size(); ++i) {
        // HandOver fills audioClip in place without resizing the vector, so this reference stays
        // valid and sees the new clip.
        const ClipBinding& binding = m_ClipBindings[i];
        if (binding.Name != clipName) continue;
        HandOver(i);
        if (binding.audioClip) return binding.audioClip;
        // Names are unique, so a match without a sound ends the search and gets the same error as
        // an unknown name.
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
