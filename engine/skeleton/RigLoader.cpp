/*
 * Turns the text of a rig file into SkeletonData and gives up the whole rig at the first value
 * that does not fit. ParseRig parses the JSON and runs one Reader over its root; the Reader fills
 * the data section by section, in an order that lets later sections replace names with indices
 * into earlier ones. The helpers above it read single members and carry a place text along, so
 * that an error can say where in the file it happened. Errors travel as exceptions up to ParseRig,
 * which drops the half-filled data.
 */
#include "engine/skeleton/RigLoader.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/render/Texture.h"

namespace Engine::Skeleton {

namespace {

using json = nlohmann::json;

// Upper bounds that keep a hostile file from taking unbounded memory or time.
constexpr size_t MAX_ITEMS = 10000;
// Applies to key times as well as positions. Values within it also stay small enough for a float
// to hold every whole number exactly.
constexpr float MAX_COORDINATE = 1e6f;

using Engine::JsonError;
using Engine::JsonRead;

// Ends the read by throwing. Being noreturn, it lets functions such as Text and the key readers
// stop on a failing path without returning a dummy value.
[[noreturn]] void Fail(const std::string& place, const std::string& expected) { throw JsonError(place, expected); }

std::string At(const std::string& place, const std::string& key) { return JsonRead::At(place, key); }
std::string At(const std::string& place, size_t index) { return JsonRead::At(place, index); }

const json& Object(const json& value, const std::string& place) { return JsonRead::Object(value, place); }

const json& Array(const json& value, const std::string& place) { return JsonRead::Array(value, place, MAX_ITEMS); }

// An optional array member: an absent one reads as empty.
const json& OptionalArray(const json& object, const char* key, const std::string& place) {
    // Static because the function returns a reference, which a local array would leave dangling.
    // Only an absent member reads as empty; one that is present goes through the checks of Array
    // even if it is null.
    static const json empty = json::array();
    auto found = object.find(key);
    if (found == object.end()) return empty;
    return Array(*found, At(place, key));
}

// An absent member gives the fallback as it is, without testing it against low and high; only a
// value from the file is range checked.
float Number(const json& object, const char* key, const std::string& place, float fallback, float low = -MAX_COORDINATE,
             float high = MAX_COORDINATE) {
    auto found = object.find(key);
    if (found == object.end()) return fallback;
    return static_cast<float>(JsonRead::Number(*found, At(place, key), low, high));
}

// A null fallback marks the member as required. With a fallback, a missing member is accepted, but
// a present one must still be a text.
std::string Text(const json& object, const char* key, const std::string& place, const std::string* fallback = nullptr) {
    auto found = object.find(key);
    if (found == object.end()) {
        if (fallback) return *fallback;
        Fail(At(place, key), "a text (it is missing)");
    }
    return JsonRead::Text(*found, At(place, key));
}

// For names that others look up: missing and empty both fail, whereas Text lets an empty string
// through.
std::string Name(const json& object, const char* key, const std::string& place) {
    std::string name = Text(object, key, place);
    if (name.empty()) Fail(At(place, key), "a name that is not empty");
    return name;
}

// "RRGGBB" or "RRGGBBAA".
Color ColorValue(const json& object, const char* key, const std::string& place, Color fallback) {
    auto found = object.find(key);
    if (found == object.end()) return fallback;
    return JsonRead::Colour(*found, At(place, key));
}

CurveKind Curve(const json& object, const std::string& place) {
    auto found = object.find("curve");
    if (found == object.end()) return CurveKind::Linear;
    return JsonRead::Named<CurveKind>(
        *found, At(place, "curve"),
        {{"linear", CurveKind::Linear}, {"stepped", CurveKind::Stepped}, {"smooth", CurveKind::Smooth}});
}

// Reads a required flat list, such as x and y in turn for vertices. An empty array passes, since 0
// is a multiple of anything, so callers that need a minimum count check it themselves.
std::vector<float> Numbers(const json& object, const char* key, const std::string& place, size_t multipleOf) {
    const std::string where = At(place, key);
    auto found = object.find(key);
    if (found == object.end()) Fail(where, "an array of numbers (it is missing)");
    const json& list = *found;
    // Flat lists hold several numbers per item, so they get six times the usual bound: 60000
    // numbers, or at most 30000 vertices.
    if (!list.is_array() || list.size() > MAX_ITEMS * 6) Fail(where, "an array of numbers");
    if (list.size() % multipleOf != 0)
        Fail(where, "a count of numbers that is a multiple of " + std::to_string(multipleOf));
    std::vector<float> values;
    values.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_number()) Fail(At(where, i), "a number");
        const double v = list[i].get<double>();
        if (!std::isfinite(v) || std::fabs(v) > MAX_COORDINATE) Fail(At(where, i), "a finite number");
        values.push_back(static_cast<float>(v));
    }
    return values;
}

std::vector<Vector2> Points(const std::vector<float>& flat) {
    std::vector<Vector2> points;
    points.reserve(flat.size() / 2);
    // Pairs up neighbours: six numbers become three points. The bound i + 1 keeps an odd trailing
    // number from reading past the end; callers ask Numbers for a multiple of two, so none is
    // dropped.
    for (size_t i = 0; i + 1 < flat.size(); i += 2) points.push_back({flat[i], flat[i + 1]});
    return points;
}

// Has to run before the new item is added, or the item would find itself. It scans the whole list
// for each new item, so 10000 bones cost about 50 million name comparisons; MAX_ITEMS is what
// bounds this.
template <typename List> void RequireUnique(const List& list, const std::string& name, const std::string& place) {
    for (const auto& item : list)
        if (item.name == name) Fail(place, "a name not used before (\"" + name + "\" is taken)");
}

// Fills one SkeletonData from one document. It keeps references to the lookup and to the data, so
// both must outlive it; ParseRig uses it as a temporary within a single call.
class Reader {
public:
    Reader(const PictureLookup& pictures, SkeletonData& data) : m_Pictures(pictures), m_Data(data) {}

    void Read(const json& root) {
        Object(root, "");
        static const std::string unnamed = "rig";
        m_Data.name = Text(root, "name", "", &unnamed);
        // A missing version is accepted. A present one must be the integer 1, so 1.0 and "1" both
        // fail.
        if (auto version = root.find("version"); version != root.end())
            if (!version->is_number_integer() || version->get<long long>() != 1) Fail("version", "1");
        // The order matters: slots look up bones, attachments look up slots, and animations look
        // up bones, slots and events. Reading a section earlier would make valid names appear
        // unknown.
        ReadBones(root);
        ReadSlots(root);
        ReadEvents(root);
        ReadSkins(root);
        ReadAnimations(root);
    }

private:
    void ReadBones(const json& root) {
        const json& bones = OptionalArray(root, "bones", "");
        if (bones.empty()) Fail("bones", "at least one bone");
        for (size_t i = 0; i < bones.size(); ++i) {
            const std::string place = At("bones", i);
            const json& item = Object(bones[i], place);
            BoneData bone;
            bone.name = Name(item, "name", place);
            RequireUnique(m_Data.bones, bone.name, At(place, "name"));
            if (item.contains("parent")) {
                const std::string parent = Name(item, "parent", place);
                // The bone itself is not in the list yet, so it can name neither itself nor a
                // later bone. A parent's index is therefore lower than its child's, which rules
                // out cycles and lets a single pass in list order meet parents first.
                bone.parent = m_Data.FindBoneIndex(parent);
                if (bone.parent < 0) Fail(At(place, "parent"), "the name of a bone listed before this one");
            } else if (i > 0) {
                Fail(At(place, "parent"), "a parent (only the first bone is the root)");
            }
            bone.x = Number(item, "x", place, 0);
            bone.y = Number(item, "y", place, 0);
            bone.rotation = Number(item, "rotation", place, 0);
            bone.scaleX = Number(item, "scaleX", place, 1);
            bone.scaleY = Number(item, "scaleY", place, 1);
            // The second 0 is the lower limit: a length may be zero but not negative.
            bone.length = Number(item, "length", place, 0, 0);
            m_Data.bones.push_back(std::move(bone));
        }
    }

    void ReadSlots(const json& root) {
        const json& slots = OptionalArray(root, "slots", "");
        for (size_t i = 0; i < slots.size(); ++i) {
            const std::string place = At("slots", i);
            const json& item = Object(slots[i], place);
            SlotData slot;
            slot.name = Name(item, "name", place);
            RequireUnique(m_Data.slots, slot.name, At(place, "name"));
            slot.bone = m_Data.FindBoneIndex(Name(item, "bone", place));
            if (slot.bone < 0) Fail(At(place, "bone"), "the name of a bone of this rig");
            static const std::string none;
            // A slot without "attachment" starts with an empty attachment name. The name is kept
            // as text and not looked up, as the skins are read later.
            slot.attachmentName = Text(item, "attachment", place, &none);
            slot.color = ColorValue(item, "color", place, Color::White());
            m_Data.slots.push_back(std::move(slot));
        }
    }

    void ReadEvents(const json& root) {
        const json& events = OptionalArray(root, "events", "");
        for (size_t i = 0; i < events.size(); ++i) {
            const std::string place = At("events", i);
            // The type test comes first because get<std::string>() on another type would throw the
            // JSON library's own exception, without the place that Fail adds.
            if (!events[i].is_string() || events[i].get<std::string>().empty()) Fail(place, "an event name");
            EventData event{events[i].get<std::string>()};
            RequireUnique(m_Data.events, event.name, place);
            m_Data.events.push_back(std::move(event));
        }
    }

    void ReadSkins(const json& root) {
        const json& skins = OptionalArray(root, "skins", "");
        for (size_t i = 0; i < skins.size(); ++i) {
            const std::string place = At("skins", i);
            const json& item = Object(skins[i], place);
            const std::string name = Name(item, "name", place);
            if (m_Data.FindSkin(name)) Fail(At(place, "name"), "a name not used before (\"" + name + "\" is taken)");
            auto skin = std::make_shared<Skin>(name);
            const json& attachments = OptionalArray(item, "attachments", place);
            for (size_t a = 0; a < attachments.size(); ++a)
                ReadAttachment(*skin, attachments[a], At(At(place, "attachments"), a));
            m_Data.skins.push_back(skin);
        }
        // The data gets a default skin even if the file has none: an empty one is then put at the
        // front of the list. A skin of that name in the file is used where it stands.
        std::shared_ptr<Skin> fallback = m_Data.FindSkin(SkeletonData::DEFAULT_SKIN_NAME);
        if (!fallback) {
            fallback = std::make_shared<Skin>(SkeletonData::DEFAULT_SKIN_NAME);
            m_Data.skins.insert(m_Data.skins.begin(), fallback);
        }
        m_Data.SetDefaultSkin(fallback);
    }

    // The picture's material (looked up once per name) and its rectangle: the whole texture, or "rect".
    void ReadPicture(PictureRef& picture, const json& item, const std::string& place, float& width, float& height) {
        const std::string name = Text(item, "name", place);
        // Without "picture" the attachment's own name doubles as the picture name, so a region
        // "arm" shows the picture "arm".
        picture.pictureName = Text(item, "picture", place, &name);
        if (picture.pictureName.empty()) Fail(At(place, "picture"), "a picture name");
        auto cached = m_Materials.find(picture.pictureName);
        if (cached == m_Materials.end()) {
            std::shared_ptr<Material> material = m_Pictures ? m_Pictures(picture.pictureName) : nullptr;
            if (!material)
                Fail(At(place, "picture"), "the name of a picture that exists (\"" + picture.pictureName + "\")");
            // Attachments only borrow the material, and m_Materials goes away with this reader.
            // This list in the skeleton data is what keeps the material alive afterwards.
            m_Data.materials.push_back(material);
            cached = m_Materials.emplace(picture.pictureName, material).first;
        }
        picture.Borrow(cached->second);
        const Texture* texture = cached->second->GetTexture().get();
        // A material without a texture is tolerated: the rectangle starts as 0 × 0, and a "rect"
        // from the file is then not checked against any picture size.
        const float textureW = texture ? static_cast<float>(texture->Width()) : 0;
        const float textureH = texture ? static_cast<float>(texture->Height()) : 0;
        picture.pixelRect = {0, 0, textureW, textureH};
        if (item.contains("rect")) {
            const std::vector<float> rect = Numbers(item, "rect", place, 4);
            // The count is tested again because Numbers also accepts 0 or 8 values here. In a 256
            // × 128 texture [200, 0, 56, 32] just fits, as 200 + 56 = 256, while a width of 64
            // would reach 264 and fail.
            if (rect.size() != 4 || rect[0] < 0 || rect[1] < 0 || !(rect[2] > 0) || !(rect[3] > 0) ||
                (texture && (rect[0] + rect[2] > textureW || rect[1] + rect[3] > textureH)))
                Fail(At(place, "rect"), "[x, y, width, height] of a rectangle inside the picture");
            picture.pixelRect = {rect[0], rect[1], rect[2], rect[3]};
        }
        // Comes after "rect" because the default size is that of the final rectangle: a 56 × 32
        // part of a larger texture is 56 × 32 rig pixels unless the file says otherwise.
        width = Number(item, "width", place, picture.pixelRect.width, 0);
        height = Number(item, "height", place, picture.pixelRect.height, 0);
    }

    void ReadAttachment(Skin& skin, const json& value, const std::string& place) {
        const json& item = Object(value, place);
        // The slot is stored as an index, and names need to be unique only within a slot of one
        // skin. Two slots, or two skins, can each have an attachment "arm".
        const int slot = m_Data.FindSlotIndex(Name(item, "slot", place));
        if (slot < 0) Fail(At(place, "slot"), "the name of a slot of this rig");
        const std::string name = Name(item, "name", place);
        if (skin.GetAttachment(slot, name))
            Fail(At(place, "name"), "one attachment per slot and name (\"" + name + "\" is taken)");
        static const std::string region = "region";
        const std::string type = Text(item, "type", place, &region);
        if (type == "region") {
            auto attachment = std::make_shared<RegionAttachment>(name);
            ReadPicture(attachment->picture, item, place, attachment->width, attachment->height);
            attachment->x = Number(item, "x", place, 0);
            attachment->y = Number(item, "y", place, 0);
            attachment->rotation = Number(item, "rotation", place, 0);
            attachment->scaleX = Number(item, "scaleX", place, 1);
            attachment->scaleY = Number(item, "scaleY", place, 1);
            attachment->color = ColorValue(item, "color", place, Color::White());
            skin.SetAttachment(slot, name, attachment);
        } else if (type == "mesh") {
            auto mesh = std::make_shared<MeshAttachment>(name);
            ReadPicture(mesh->picture, item, place, mesh->width, mesh->height);
            const std::vector<float> vertices = Numbers(item, "vertices", place, 2);
            const std::vector<float> uvs = Numbers(item, "uvs", place, 2);
            // The list is flat, so three vertices are six numbers.
            if (vertices.size() < 6) Fail(At(place, "vertices"), "at least three vertices");
            // Geometry pairs vertices and uvs by position, so both lists must have the same
            // length.
            if (uvs.size() != vertices.size()) Fail(At(place, "uvs"), "one uv pair per vertex");
            for (size_t i = 0; i < uvs.size(); ++i)
                if (uvs[i] < 0 || uvs[i] > 1) Fail(At(At(place, "uvs"), i), "a number from 0 to 1");
            const std::vector<float> triangles = Numbers(item, "triangles", place, 3);
            if (triangles.empty()) Fail(At(place, "triangles"), "at least one triangle");
            std::vector<int> indices;
            indices.reserve(triangles.size());
            // Indices arrive as floats because they share Numbers with coordinates. With at most
            // 30000 vertices they are exact in a float.
            const float vertexCount = static_cast<float>(vertices.size() / 2);
            for (size_t i = 0; i < triangles.size(); ++i) {
                // With four vertices 0 to 3 pass, while 4, -1 and 1.5 fail. This check is what
                // allows the cast below and later use of the indices without going outside the
                // vertex list.
                if (triangles[i] < 0 || triangles[i] >= vertexCount || triangles[i] != std::floor(triangles[i]))
                    Fail(At(At(place, "triangles"), i), "the index of a vertex of this mesh");
                indices.push_back(static_cast<int>(triangles[i]));
            }
            mesh->SetGeometry(Points(vertices), Points(uvs), std::move(indices));
            mesh->color = ColorValue(item, "color", place, Color::White());
            skin.SetAttachment(slot, name, mesh);
        } else if (type == "boundingbox") {
            auto box = std::make_shared<BoundingBoxAttachment>(name);
            // An absent list fails inside Numbers, while an empty or too short one passes there
            // and is caught by the point count below.
            box->polygon = Points(Numbers(item, "vertices", place, 2));
            if (box->polygon.size() < 3) Fail(At(place, "vertices"), "at least three vertices");
            skin.SetAttachment(slot, name, box);
        } else if (type == "point") {
            auto point = std::make_shared<PointAttachment>(name);
            point->x = Number(item, "x", place, 0);
            point->y = Number(item, "y", place, 0);
            point->rotation = Number(item, "rotation", place, 0);
            skin.SetAttachment(slot, name, point);
        } else {
            Fail(At(place, "type"), "\"region\", \"mesh\", \"boundingbox\" or \"point\"");
        }
    }

    // Key times are seconds from 0 in non-decreasing order; the animation lasts at least until its last key.
    float Time(const json& key, const std::string& place, float& previous) {
        // A key without "time" counts as 0, which works only while the keys before it are also at
        // 0. Equal times are allowed: 0, 0.5, 0.5 passes, but 0.5 followed by 0.2 fails.
        const float time = Number(key, "time", place, 0, 0, MAX_COORDINATE);
        if (time < previous) Fail(At(place, "time"), "a time not before the previous key's");
        previous = time;
        // Unlike `previous`, which belongs to one timeline, m_LastKey gathers the latest time over
        // all timelines and events of the animation being read.
        m_LastKey = std::max(m_LastKey, time);
        return time;
    }

    template <typename KeyList, typename ReadKey>
    void Keys(const json& timeline, const char* key, const std::string& place, KeyList& keys, ReadKey&& readKey) {
        const json& list = OptionalArray(timeline, key, place);
        // Starts anew for each timeline, so time order is required within a timeline but not
        // between two of them.
        float previous = 0;
        for (size_t k = 0; k < list.size(); ++k) {
            const std::string where = At(At(place, key), k);
            const json& item = Object(list[k], where);
            // Time runs before readKey because its result is an argument. A bad time is thus
            // reported before a bad value in the same key.
            keys.push_back(readKey(item, where, Time(item, where, previous)));
        }
    }

    void ReadAnimations(const json& root) {
        const json& animations = OptionalArray(root, "animations", "");
        for (size_t i = 0; i < animations.size(); ++i) {
            const std::string place = At("animations", i);
            const json& item = Object(animations[i], place);
            const std::string name = Name(item, "name", place);
            if (m_Data.FindAnimation(name))
                Fail(At(place, "name"), "a name not used before (\"" + name + "\" is taken)");
            // Must be cleared for each animation, or a long one would force its duration on the
            // shorter ones after it.
            m_LastKey = 0;
            Animation animation(name, 0);
            ReadAnimationBody(animation, item, place);
            // With the last key at 1.5, a missing duration gives 1.5, a duration of 2 is kept and
            // 1 fails.
            float duration = Number(item, "duration", place, m_LastKey, 0, MAX_COORDINATE);
            if (duration < m_LastKey) Fail(At(place, "duration"), "a duration not shorter than the last key's time");
            // The duration goes in through the constructor but is known only after the keys are
            // read. The keys are therefore collected in a temporary animation of length 0 and
            // moved into the final one.
            Animation sized(name, duration);
            sized.bones = std::move(animation.bones);
            sized.slots = std::move(animation.slots);
            sized.events = std::move(animation.events);
            m_Data.animations.push_back(std::move(sized));
        }
    }

    void ReadAnimationBody(Animation& animation, const json& item, const std::string& place) {
        const json& bones = OptionalArray(item, "bones", place);
        for (size_t b = 0; b < bones.size(); ++b) {
            const std::string where = At(At(place, "bones"), b);
            const json& timeline = Object(bones[b], where);
            BoneTimeline bone;
            bone.bone = m_Data.FindBoneIndex(Name(timeline, "bone", where));
            if (bone.bone < 0) Fail(At(where, "bone"), "the name of a bone of this rig");
            // The key readers differ in their defaults: an absent rotation or translation value is
            // 0, an absent scale is 1. A scale key with only "x": 2 therefore leaves y at 1.
            Keys(timeline, "rotate", where, bone.rotate, [](const json& k, const std::string& p, float t) {
                return FloatKey{t, Number(k, "value", p, 0), Curve(k, p)};
            });
            Keys(timeline, "translate", where, bone.translate, [](const json& k, const std::string& p, float t) {
                return PairKey{t, Number(k, "x", p, 0), Number(k, "y", p, 0), Curve(k, p)};
            });
            Keys(timeline, "scale", where, bone.scale, [](const json& k, const std::string& p, float t) {
                return PairKey{t, Number(k, "x", p, 1), Number(k, "y", p, 1), Curve(k, p)};
            });
            animation.bones.push_back(std::move(bone));
        }
        const json& slots = OptionalArray(item, "slots", place);
        for (size_t s = 0; s < slots.size(); ++s) {
            const std::string where = At(At(place, "slots"), s);
            const json& timeline = Object(slots[s], where);
            SlotTimeline slot;
            slot.slot = m_Data.FindSlotIndex(Name(timeline, "slot", where));
            if (slot.slot < 0) Fail(At(where, "slot"), "the name of a slot of this rig");
            Keys(timeline, "attachment", where, slot.attachment, [](const json& k, const std::string& p, float t) {
                // null or "" shows nothing.
                auto found = k.find("name");
                // The member must be present even to show nothing, so a forgotten "name" is an
                // error and not a silent hide. Null becomes the same empty name that "" gives.
                if (found == k.end()) Fail(At(p, "name"), "an attachment name, or null");
                if (found->is_null()) return AttachmentKey{t, ""};
                if (!found->is_string()) Fail(At(p, "name"), "an attachment name, or null");
                return AttachmentKey{t, found->get<std::string>()};
            });
            Keys(timeline, "color", where, slot.color, [](const json& k, const std::string& p, float t) {
                // ColorValue would answer white for a missing member, so presence is required
                // first and the fallback passed below never comes into use.
                if (!k.contains("color")) Fail(At(p, "color"), "a colour as RRGGBB or RRGGBBAA hex digits");
                return ColorKey{t, ColorValue(k, "color", p, Color::White()), Curve(k, p)};
            });
            animation.slots.push_back(std::move(slot));
        }
        // Event keys sit directly in the animation rather than under a bone or slot. The lambda
        // captures this because it turns the event's name into an index into the rig's event list.
        Keys(item, "events", place, animation.events, [this](const json& k, const std::string& p, float t) {
            const int index = m_Data.FindEventIndex(Name(k, "name", p));
            if (index < 0) Fail(At(p, "name"), "the name of an event listed in \"events\"");
            return EventKey{t, index};
        });
    }

    const PictureLookup& m_Pictures;
    SkeletonData& m_Data;
    // Materials already looked up in this rig, by picture name. Attachments that show parts of one
    // picture share a material, and its texture is made once.
    std::map<std::string, std::shared_ptr<Material>> m_Materials;
    float m_LastKey = 0;
};

} // namespace

std::shared_ptr<SkeletonData> ParseRig(std::string_view text, const std::string& sourceName,
                                       const PictureLookup& pictures) {
    std::string error;
    const auto document = JsonDocument::Parse(text, sourceName, {MAX_RIG_FILE_BYTES, MAX_RIG_NESTING}, &error);
    auto data = std::make_shared<SkeletonData>();
    data->sourceFile = sourceName;
    // If parsing failed, Read is skipped and `error` still holds the parser's message; otherwise
    // Read puts its own there. Either way one line is logged, and the partly filled data is
    // released when the function returns nullptr.
    if (document && document->Read([&](const json& root) { Reader(pictures, *data).Read(root); }, &error)) return data;
    Log::Error("Rig file " + error + "; not loaded");
    return nullptr;
}

} // namespace Engine::Skeleton
