#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/sound/ClipBinding.h"

namespace Corvane::Sound {

// A data asset mapping names to sounds, in a fixed order; every name occurs at most once.
class AudioClipBinder {
public:
    using ClipPtr = std::shared_ptr<const Engine::AudioClip>;

    AudioClipBinder() = default;
    explicit AudioClipBinder(std::vector<ClipBinding> bindings) : m_ClipBindings(std::move(bindings)) {}

    // Reads a binder data file (shape in ClipBinderData.h) given relative to the assets folder and decodes
    // the sounds it names. A missing or malformed data file logs one line and gives none. A sound file that is
    // missing or cannot be decoded logs one line and leaves its binding without a sound; the rest load.
    static std::shared_ptr<AudioClipBinder> Load(const std::string& relativePath);
    // The same, but the sounds decode on the engine's loader, a slice at a time
    // (Engine::TextureCache::RunStepsOnLoader), so the start-up frame does not wait for them. Each sound is handed over on the main thread the first time it
    // is asked for (waiting for it, or decoding it there, if the loader has not finished it), and a bad sound
    // file's log line is written then.
    static std::shared_ptr<AudioClipBinder> LoadInBackground(const std::string& relativePath);

    // The sound bound to `clipName`; none, with the error "Clip you are trying to Find does not exist in the
    // array: <name>", when no binding has that name or its sound is empty.
    ClipPtr GetAudioClip(const std::string& clipName) const;
    // GetAudioClip for each name, in order: the same length as `clipNames`, none where a name is missing.
    std::vector<ClipPtr> GetAudioClips(const std::vector<std::string>& clipNames) const;

    // Every sound handed over first.
    const std::vector<ClipBinding>& Bindings() const;

    struct PendingClip; // a sound on its way from the loader thread

private:
    static std::shared_ptr<AudioClipBinder> Read(const std::string& relativePath, bool background);
    void HandOver(size_t index) const;

    // Main thread only; mutable because sounds on their way are filled in when first asked for.
    mutable std::vector<ClipBinding> m_ClipBindings;
    mutable std::vector<std::shared_ptr<PendingClip>> m_Pending; // per binding; null once handed over
};

} // namespace Corvane::Sound
