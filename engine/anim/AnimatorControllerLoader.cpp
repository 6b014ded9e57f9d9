/*
 * Turns the JSON text of an animator controller into an AnimatorController, checking each value as
 * it is read. Loading reads the file and hands its text to the parser, which runs ReadController
 * over the document. The readers go down from controller to clip, track and key, passing along the
 * place they are at, and throw a Problem with that place and what was expected there. Clips are
 * read before states and states before transitions, because names are turned into indices into the
 * lists already filled. Any failure ends in a log line and a null result, so callers never get a
 * half-read controller.
 */
#include "engine/anim/AnimatorControllerLoader.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/SafeFile.h"

namespace Engine::Anim {

namespace {

using Json = nlohmann::json;

// Controllers are small hand-written files; anything this big is not one.
constexpr size_t MAX_CONTROLLER_BYTES = size_t{4} * 1024 * 1024;

using Problem = Engine::JsonError;
using Engine::JsonRead;

std::string Shown(const Json& value) { return JsonRead::Excerpt(value); }

std::string At(const std::string& place, const char* key) { return JsonRead::At(place, key); }
std::string At(const std::string& place, size_t index) { return JsonRead::At(place, index); }

const Json& Member(const Json& object, const std::string& place, const char* key) {
    return JsonRead::Member(object, key, place);
}

// Empty text is refused unless the caller allows it, because empty has a meaning of its own in
// places: an empty trigger marks an exit-time transition, and an empty path is the animator's own
// object.
std::string String(const Json& value, const std::string& place, bool allowEmpty = false) {
    std::string text = JsonRead::Text(value, place);
    if (text.empty() && !allowEmpty) throw Problem{place, "a text that is not empty"};
    return text;
}

// Passes limits of a billion either way, then narrows to float, which keeps about seven digits:
// 16777217 becomes 16777216.
float Number(const Json& value, const std::string& place) {
    return static_cast<float>(JsonRead::Number(value, place, -1e9, 1e9));
}

bool Bool(const Json& value, const std::string& place) { return JsonRead::Flag(value, place); }

const Json& Array(const Json& value, const std::string& place) { return JsonRead::Array(value, place); }

const Json& Object(const Json& value, const std::string& place) { return JsonRead::Object(value, place); }

AnimatedProperty Property(const Json& value, const std::string& place) {
    static const std::pair<const char*, AnimatedProperty> NAMES[] = {
        {"position", AnimatedProperty::Position}, {"rotation", AnimatedProperty::Rotation},
        {"scale", AnimatedProperty::Scale},       {"color", AnimatedProperty::Color},
        {"alpha", AnimatedProperty::Alpha},       {"sprite", AnimatedProperty::Sprite},
        {"active", AnimatedProperty::Active}};
    const std::string name = String(value, place);
    // The match is exact, so "Position" with a capital is refused.
    for (const auto& [text, property] : NAMES)
        if (name == text) return property;
    throw Problem{place, "one of position, rotation, scale, color, alpha, sprite, active, found " + Shown(value)};
}

// Reads a key's value for the property; returns how many numbers it gave.
int ReadValue(const Json& value, AnimatedProperty property, const std::string& place, AnimatorKey& key) {
    switch (property) {
    // A sprite key holds a name and no numbers, hence 0.
    case AnimatedProperty::Sprite: key.sprite = String(value, place); return 0;
    case AnimatedProperty::Active:
        // True and false become 1 and 0, which fall on either side of the 0.5 that playback tests
        // against. A plain number is taken too.
        if (value.is_boolean()) {
            key.value[0] = value.get<bool>() ? 1.0f : 0.0f;
            return 1;
        }
        key.value[0] = Number(value, place);
        return 1;
    case AnimatedProperty::Rotation:
    case AnimatedProperty::Alpha: key.value[0] = Number(value, place); return 1;
    case AnimatedProperty::Scale:
        if (value.is_number()) {
            // One number scales x and y alike.
            key.value[0] = key.value[1] = Number(value, place);
            // Counts as two numbers, so z is left alone in playback.
            return 2;
        }
        // A scale that is not a single number is read as a list, just like a position.
        [[fallthrough]];
    case AnimatedProperty::Position: {
        const Json& list = Array(value, place);
        if (list.size() < 2 || list.size() > 3) throw Problem{place, "a list of 2 or 3 numbers, found " + Shown(value)};
        for (size_t i = 0; i < list.size(); ++i) key.value[i] = Number(list[i], At(place, i));
        // The count decides whether playback writes z: [1, 2] leaves it alone, [1, 2, 3] sets it.
        return static_cast<int>(list.size());
    }
    case AnimatedProperty::Color: {
        // Starts opaque, so a list of three numbers keeps alpha 1: [1, 0, 0] gives 1, 0, 0, 1.
        key.value = {1, 1, 1, 1};
        if (value.is_string()) {
            const std::string& hex = value.get_ref<const std::string&>();
            // The '#' is required and cut off before parsing: "#FF0000" is passed on as "FF0000",
            // while "FF0000" alone is refused.
            const auto colour =
                hex.starts_with('#') ? JsonRead::ParseColour(std::string_view(hex).substr(1)) : std::nullopt;
            if (!colour) throw Problem{place, "a colour as \"#RRGGBB\" or \"#RRGGBBAA\", found " + Shown(value)};
            key.value = {colour->r, colour->g, colour->b, colour->a};
            return 4;
        }
        const Json& list = Array(value, place);
        if (list.size() < 3 || list.size() > 4)
            throw Problem{place, "a list of 3 or 4 numbers 0..1, found " + Shown(value)};
        for (size_t i = 0; i < list.size(); ++i) key.value[i] = Number(list[i], At(place, i));
        // Returns 4 even for three numbers, since alpha is filled in. One track may therefore mix
        // keys with and without alpha.
        return 4;
    }
    }
    return 0;
}

AnimatorTrack ReadTrack(const Json& json, const std::string& place) {
    Object(json, place);
    AnimatorTrack track;
    if (json.contains("path")) track.path = String(json["path"], At(place, "path"), true);
    // The property comes before the keys, because it decides how each key's value is read.
    track.property = Property(Member(json, place, "property"), At(place, "property"));
    const std::string keysPlace = At(place, "keys");
    const Json& keys = Array(Member(json, place, "keys"), keysPlace);
    // ReadClip takes the last key of each track for the clip's length, so a track must not be
    // empty.
    if (keys.empty()) throw Problem{keysPlace, "at least one key"};
    int components = -1;
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string keyPlace = At(keysPlace, i);
        Object(keys[i], keyPlace);
        AnimatorKey key;
        key.time = Number(Member(keys[i], keyPlace, "time"), At(keyPlace, "time"));
        if (key.time < 0) throw Problem{At(keyPlace, "time"), "a time of 0 or more, found " + Shown(keys[i]["time"])};
        // Equal times pass. Two keys at the same time make the value jump there instead of
        // blending.
        if (!track.keys.empty() && key.time < track.keys.back().time)
            throw Problem{At(keyPlace, "time"), "times in increasing order, found " + Shown(keys[i]["time"]) +
                                                    " after " + std::to_string(track.keys.back().time)};
        const int count = ReadValue(Member(keys[i], keyPlace, "value"), track.property, At(keyPlace, "value"), key);
        // Keys are blended number by number, so all must give the same count. After [1, 2], a key
        // [3, 4, 5] would blend its z with a 0 that the file never gave.
        if (components >= 0 && count != components)
            throw Problem{At(keyPlace, "value"),
                          "as many numbers as the track's first key (" + std::to_string(components) + ")"};
        components = count;
        track.keys.push_back(std::move(key));
    }
    // The count is 0 for sprite tracks.
    track.components = std::max(components, 0);
    return track;
}

// A clip may have neither tracks nor events; its length is then 0 unless the file gives one.
AnimatorClip ReadClip(const Json& json, const std::string& place) {
    Object(json, place);
    AnimatorClip clip;
    clip.name = String(Member(json, place, "name"), At(place, "name"));
    if (json.contains("loop")) clip.loop = Bool(json["loop"], At(place, "loop"));
    // The latest time of any key or event so far. It is the default length and the least length
    // the file may give.
    float last = 0;
    if (json.contains("tracks")) {
        const Json& tracks = Array(json["tracks"], At(place, "tracks"));
        for (size_t i = 0; i < tracks.size(); ++i) {
            clip.tracks.push_back(ReadTrack(tracks[i], At(At(place, "tracks"), i)));
            // Key times do not decrease, so the last key has the track's latest time.
            last = std::max(last, clip.tracks.back().keys.back().time);
        }
    }
    if (json.contains("events")) {
        const std::string eventsPlace = At(place, "events");
        const Json& events = Array(json["events"], eventsPlace);
        for (size_t i = 0; i < events.size(); ++i) {
            const std::string eventPlace = At(eventsPlace, i);
            Object(events[i], eventPlace);
            AnimatorClipEvent event;
            event.time = Number(Member(events[i], eventPlace, "time"), At(eventPlace, "time"));
            if (event.time < 0) throw Problem{At(eventPlace, "time"), "a time of 0 or more"};
            event.function = String(Member(events[i], eventPlace, "function"), At(eventPlace, "function"));
            if (events[i].contains("argument"))
                event.argument = String(events[i]["argument"], At(eventPlace, "argument"), true);
            clip.events.push_back(std::move(event));
            last = std::max(last, clip.events.back().time);
        }
        // Events, unlike keys, may stand in any order in the file. The stable sort keeps those at
        // the same time in file order, which is the order they fire in.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimatorClipEvent& a, const AnimatorClipEvent& b) { return a.time < b.time; });
    }
    // Keys up to 0.5 s and an event at 0.8 s give a length of 0.8 s.
    clip.length = last;
    if (json.contains("length")) {
        clip.length = Number(json["length"], At(place, "length"));
        // A longer length is allowed and holds the last keys until the clip ends. A shorter one
        // would leave keys or events that playback never reaches.
        if (clip.length < last)
            throw Problem{At(place, "length"),
                          "a length that holds every key and event (" + std::to_string(last) + " s or more)"};
    }
    // Playback treats a clip without length as ended at once, so it could not repeat.
    if (clip.loop && !(clip.length > 0)) throw Problem{At(place, "length"), "a length above 0 for a looping clip"};
    return clip;
}

std::shared_ptr<AnimatorController> ReadController(const Json& root, const std::string& source) {
    Object(root, "");
    auto controller = std::make_shared<AnimatorController>();
    controller->source = source;
    if (root.contains("name")) controller->name = String(root["name"], "name", true);

    if (root.contains("clips")) {
        const Json& clips = Array(root["clips"], "clips");
        for (size_t i = 0; i < clips.size(); ++i) {
            AnimatorClip clip = ReadClip(clips[i], At("clips", i));
            // Checked before the clip is added, so the search sees only earlier clips. Names must
            // be unique because states refer to clips by name.
            if (controller->FindClip(clip.name) >= 0)
                throw Problem{At(At("clips", i), "name"),
                              "a clip name not used before, found " + Shown(clips[i]["name"])};
            controller->clips.push_back(std::move(clip));
        }
    }

    const Json& states = Array(Member(root, "", "states"), "states");
    if (states.empty()) throw Problem{"states", "at least one state"};
    for (size_t i = 0; i < states.size(); ++i) {
        const std::string place = At("states", i);
        Object(states[i], place);
        AnimatorStateData state;
        state.name = String(Member(states[i], place, "name"), At(place, "name"));
        // Transitions write "*" for any state, so a state of that name could not be told apart.
        if (state.name == "*") throw Problem{At(place, "name"), "a state name other than \"*\" (it means any state)"};
        if (controller->FindState(state.name) >= 0)
            throw Problem{At(place, "name"), "a state name not used before, found " + Shown(states[i]["name"])};
        // A missing clip and a null one mean the same: the index stays -1 and the state has no
        // clip.
        if (states[i].contains("clip") && !states[i]["clip"].is_null()) {
            const std::string clipName = String(states[i]["clip"], At(place, "clip"));
            state.clip = controller->FindClip(clipName);
            if (state.clip < 0)
                throw Problem{At(place, "clip"), "the name of a clip of this file, found " + Shown(states[i]["clip"])};
        }
        if (states[i].contains("speed")) {
            state.speed = Number(states[i]["speed"], At(place, "speed"));
            // A speed of 0 is allowed and holds the clip where it starts.
            if (state.speed < 0) throw Problem{At(place, "speed"), "a speed of 0 or more"};
        }
        controller->states.push_back(std::move(state));
    }
    // Without this entry the index stays 0, the first state, which exists because an empty list
    // was refused above.
    if (root.contains("defaultState")) {
        controller->defaultState = controller->FindState(String(root["defaultState"], "defaultState"));
        if (controller->defaultState < 0)
            throw Problem{"defaultState", "the name of a state of this file, found " + Shown(root["defaultState"])};
    }

    if (root.contains("transitions")) {
        const Json& transitions = Array(root["transitions"], "transitions");
        for (size_t i = 0; i < transitions.size(); ++i) {
            const std::string place = At("transitions", i);
            Object(transitions[i], place);
            AnimatorTransition t;
            const std::string from = String(Member(transitions[i], place, "from"), At(place, "from"));
            // Any state and a name that is not found both give -1, so the check below looks at the
            // text as well as the index.
            t.from = from == "*" ? AnimatorTransition::ANY_STATE : controller->FindState(from);
            if (from != "*" && t.from < 0)
                throw Problem{At(place, "from"),
                              "\"*\" or the name of a state, found " + Shown(transitions[i]["from"])};
            t.to = controller->FindState(String(Member(transitions[i], place, "to"), At(place, "to")));
            if (t.to < 0) throw Problem{At(place, "to"), "the name of a state, found " + Shown(transitions[i]["to"])};
            const bool exitTime =
                transitions[i].contains("exitTime") && Bool(transitions[i]["exitTime"], At(place, "exitTime"));
            if (transitions[i].contains("trigger")) t.trigger = String(transitions[i]["trigger"], At(place, "trigger"));
            // Exactly one of the two must be given. With a trigger alone the test compares false
            // with true and passes; with both it compares true with true, with neither false with
            // false, and both of those are refused. An exitTime of false counts as not given.
            if (exitTime == !t.trigger.empty()) throw Problem{place, "either a \"trigger\" or \"exitTime\": true"};
            // Exit transitions are matched against the current state's index, so one from "*"
            // would never be taken.
            if (exitTime && t.from == AnimatorTransition::ANY_STATE)
                throw Problem{At(place, "from"), "a named state for an exit-time transition"};
            controller->transitions.push_back(std::move(t));
        }
    }
    return controller;
}

} // namespace

std::shared_ptr<const AnimatorController> ParseAnimatorController(std::string_view text, const std::string& source) {
    std::string error;
    const auto document = Engine::JsonDocument::Parse(text, source, {MAX_CONTROLLER_BYTES, 32}, &error);
    std::shared_ptr<AnimatorController> controller;
    // The controller is assigned only when ReadController returns, so a Problem thrown on the way
    // leaves it null.
    if (document && document->Read([&](const Json& root) { controller = ReadController(root, source); }, &error))
        return controller;
    // Both parsing and reading put their message into the same error text, so one log line serves
    // either failure.
    Log::Error("Animator controller " + error);
    return nullptr;
}

std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::string& path) {
    std::string error;
    // The size limit is given here as well as in the parser, because the parser can also be called
    // with text that did not come from a file.
    const auto bytes = ReadWholeFile(path, &error, MAX_CONTROLLER_BYTES);
    if (!bytes) {
        Log::Error("Animator controller " + path + ": expected a readable file (" + error + ")");
        return nullptr;
    }
    // The path becomes the controller's source, which the animator's trigger warnings name.
    return ParseAnimatorController(AsText(*bytes), path);
}

} // namespace Engine::Anim
