#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/sound/SoundManager.h"

namespace Engine {
class Object;
}

// How the game makes sound: every call goes to the persistent sound manager (SoundManager::Instance). Without
// one (tools, and tests that build a scene without sound) nothing sounds, by design: a call does nothing, and
// a voice-over's callback runs at once so that the steps waiting for it still go on.
namespace Corvane::Sound {

// What to do when a voice-over has been heard to its end. Tied to the life of its owner (the component that
// asked): once the owner is destroyed the callback is dropped, never run, so a line that ends after its scene
// has gone calls nobody.
class Then {
public:
    Then() = default;
    Then(std::nullptr_t) {} // NOLINT: `nullptr` converts, as it does to a std::function
    Then(const Engine::Object* owner, std::function<void()> fn);
    // For a callback that must run even after every scene object is gone; it may hold no pointer into a scene
    // unless it checks that pointer's life itself.
    static Then Unowned(std::function<void()> fn);

    explicit operator bool() const { return static_cast<bool>(m_Fn); }
    void operator()() const;

private:
    std::function<void()> m_Fn;
};

// Sound effects, at full volume, on the first free effect source. Play answers the clip's length in seconds
// (0 when nothing plays); a looping effect goes on until StopPlaying.
float Play(const std::string& clip);
void PlayLooping(const std::string& clip);
void StopPlaying(const std::string& clip);

// Voice-over: each line first stops the one before it, whose callback is then dropped. A line no binder has
// calls `then` at once; so does a missing manager.
void Say(const std::string& line, Then then = {});
void Say(const std::vector<std::string>& lines, Then then = {});
// The same, with `then` tied to `owner`.
inline void Say(const std::string& line, const Engine::Object* owner, std::function<void()> then) {
    Say(line, Then(owner, std::move(then)));
}
inline void Say(const std::vector<std::string>& lines, const Engine::Object* owner, std::function<void()> then) {
    Say(lines, Then(owner, std::move(then)));
}
void SayOneOf(const std::vector<std::string>& lines);
// Stops the voice-over and drops its callback; music and effects go on.
void StopSaying();

// Background music, on its own looping channel.
void PlayMusic(const std::string& clip);
// The music channel's stored volume, 0..1; the music playing now changes too.
void SetMusicVolume(float volume);

// A muted channel goes on playing silently.
void Mute(SoundChannel channel, bool mute);

} // namespace Corvane::Sound
