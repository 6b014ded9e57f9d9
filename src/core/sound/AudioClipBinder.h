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

    // The sound bound to `clipName`; none, with the error "Clip you are trying to Find does not exist in the
    // array: <name>", when no binding has that name or its sound is empty.
    ClipPtr GetAudioClip(const std::string& clipName) const;
    // GetAudioClip for each name, in order: the same length as `clipNames`, none where a name is missing.
    std::vector<ClipPtr> GetAudioClips(const std::vector<std::string>& clipNames) const;

    const std::vector<ClipBinding>& Bindings() const { return m_ClipBindings; }

private:
    std::vector<ClipBinding> m_ClipBindings;
};

} // namespace Corvane::Sound
