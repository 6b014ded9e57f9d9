#pragma once

namespace Corvane::Sound {

// Where the game's clip binder data lives, relative to the assets folder.
inline constexpr const char* GAME_CLIP_BINDER_FILE = "data/audio_clips.json";
// Effects that can sound at the same time; a further one cuts off the first source.
inline constexpr int SFX_POOL_SIZE = 8;

// Makes the persistent sound manager: an object "SoundManager" with a looping background-music source, a
// voice-over source and SFX_POOL_SIZE effect sources as children, and the game's clip binder loaded from
// GAME_CLIP_BINDER_FILE. When a manager exists already, the new object is destroyed and nothing is loaded.
void CreateSoundManager();

} // namespace Corvane::Sound
