#pragma once
#include <array>
#include <string>
#include <vector>

namespace Engine::Anim {

// What a clip track changes on its object:
//   Position  the anchored position of a UI element (x, y) or the local position of another object (x, y[, z]);
//   Rotation  local z rotation, degrees;   Scale  local scale (x, y[, z]);
//   Color     the colour of the object's UI graphic or sprite renderer (r, g, b[, a], 0..1);
//   Alpha     only the alpha of that colour;   Sprite  the picture of its UI image or sprite renderer;
//   Active    whether the object is active (a value of 0.5 or more is on).
// Sprite and Active keys hold until the next key; the others are linear between keys.
enum class AnimatedProperty { Position, Rotation, Scale, Color, Alpha, Sprite, Active };

struct AnimatorKey {
    float time = 0;
    std::array<float, 4> value{};
    std::string sprite; // Sprite tracks: the sprite's name
};

struct AnimatorTrack {
    std::string path; // child path from the animator's object ("" is the object itself), names joined by '/'
    AnimatedProperty property = AnimatedProperty::Position;
    int components = 1;            // numbers per key that are set (position and scale: 2 leaves z alone)
    std::vector<AnimatorKey> keys; // times increasing
};

// A named call at a time of a clip, delivered to the animator's listeners for that function name.
struct AnimatorClipEvent {
    float time = 0;
    std::string function;
    std::string argument;
};

struct AnimatorClip {
    std::string name;
    float length = 0; // seconds
    bool loop = false;
    std::vector<AnimatorTrack> tracks;
    std::vector<AnimatorClipEvent> events; // times increasing
};

struct AnimatorStateData {
    std::string name;
    int clip = -1; // index into clips; -1: a state that shows nothing new and ends at once
    float speed = 1;
};

struct AnimatorTransition {
    static constexpr int ANY_STATE = -1;
    int from = ANY_STATE;
    int to = 0;
    std::string trigger; // empty: taken when the state's clip has played to its end (exit time)
};

// A state machine of clips, shared by every animator that plays it (read only once loaded).
struct AnimatorController {
    std::string name;
    std::string source; // the file it came from, for log lines
    std::vector<AnimatorClip> clips;
    std::vector<AnimatorStateData> states;
    std::vector<AnimatorTransition> transitions; // checked in this order
    int defaultState = 0;

    // -1 when there is none of that name.
    int FindState(const std::string& name) const;
    int FindClip(const std::string& name) const;
    bool UsesTrigger(const std::string& trigger) const;
};

} // namespace Engine::Anim
