#pragma once
#include <string>
#include <vector>

namespace Mooncap::Helper {

// App-wide constants shared by the subsystems.
class Constants {
public:
    Constants() = delete;

    static constexpr int PIXEL_PER_UNIT = 100; // screen pixels per world unit at the reference resolution
    static constexpr const char* NETWORK_ISSUE_MESSAGE = "Please check your internet connnection and try again.";
    // Physics layers that touch input hits, in this order.
    static inline std::vector<std::string> COLLISION_LAYER{"InteractableElements", "Character"};
    static constexpr const char* CHARACTER_LAYER = "Character";
    static constexpr const char* DEFAULT_SKELETON_SKIN = "default"; // also the name of an empty costume slot
    static constexpr float HIDE_SLOT_VALUE = 0.0f;                  // slot alpha
    static constexpr float SHOW_SLOT_VALUE = 1.0f;
    static constexpr const char* TOP_LAYER = "TopLayer";                        // sorting layer while dragged
    static constexpr const char* DRAGGABLE_ELEMENT_LAYER = "DraggableElements"; // sorting layer at rest
    static constexpr float PICK_DISTANCE = 1.05f; // world units a picked-up item is lifted
    static constexpr float PICK_TIME = 0.1f;      // seconds of the pick-up movement
    static constexpr const char* PAINTED_SKIN = "PaintedSkin";
    static constexpr const char* CHARACTER_SKIN = "CharacterSkin";
    static constexpr const char* FACE_MASK_SKIN = "CharacterSkin"; // the same text as CHARACTER_SKIN
    static constexpr int SCENE_OPEN_COUNT_FOR_INTERSTITIAL = 3;
};

} // namespace Mooncap::Helper
