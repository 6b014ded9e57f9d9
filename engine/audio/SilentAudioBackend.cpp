/*
 * Answers Start with a fresh id and notes the clip's name, dropping the oldest once the history is
 * full; a null clip gets 0 and is not noted.
 */
#include "engine/audio/SilentAudioBackend.h"

#include "engine/audio/AudioClip.h"

namespace Engine {

VoiceId SilentAudioBackend::Start(std::shared_ptr<const AudioClip> clip, float, bool) {
    if (!clip) return 0;
    if (m_Started.size() == HISTORY_SIZE) m_Started.pop_front();
    m_Started.push_back(clip->Name());
    return m_NextVoice++;
}

} // namespace Engine
