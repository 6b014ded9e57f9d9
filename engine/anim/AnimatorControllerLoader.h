#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"

namespace Engine::Anim {

// Animator controllers are JSON files:
//   { "name": "MessageBox", "defaultState": "Appear",
//     "states": [ { "name": "Appear", "clip": "appear", "speed": 1 }, { "name": "Hidden" } ],
//     "transitions": [ { "from": "Appear", "to": "Close", "trigger": "Close" },
//                      { "from": "*", "to": "Idle", "trigger": "Idle" },          "*": from any state
//                      { "from": "Close", "to": "Hidden", "exitTime": true } ],   at the end of the clip
//     "clips": [ { "name": "appear", "length": 0.3, "loop": false,
//                  "tracks": [ { "path": "Panel", "property": "scale",
//                                "keys": [ { "time": 0, "value": [0, 0] }, { "time": 0.3, "value": [1, 1] } ] } ],
//                  "events": [ { "time": 0.3, "function": "OnClipEnded", "argument": "appear" } ] } ] }
// Properties: "position", "rotation", "scale", "color", "alpha", "sprite", "active" (see AnimatedProperty);
// values are numbers, arrays of numbers, "#RRGGBB[AA]" for colours, names for sprites, true/false for active.
// A clip without "length" lasts until its last key or event. "defaultState" may be left out (the first state).

// None, with one log line naming the file, the place in it and what was expected, when the data is wrong.
std::shared_ptr<const AnimatorController> ParseAnimatorController(std::string_view text, const std::string& source);
std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::string& path);

} // namespace Engine::Anim
