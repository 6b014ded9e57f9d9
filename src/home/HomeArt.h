#pragma once
#include <array>

// The home screen's own pictures, relative to the asset folder (built from assets/art/home/*.svg; sizes in
// canvas units for UI art, 100 px per world unit for world art). The decorations' and the jukebox's rig
// pictures are named by their rigs (assets/rigs/home/).
namespace Mooncap::Home::Art {

inline constexpr const char* MENU_DRESS_UP = "art/home/menu_dressup.png";        // 320x320, world
inline constexpr const char* MENU_FACE_PAINT = "art/home/menu_facepaint.png";    // 320x320, world
inline constexpr const char* POPUP_FRAME = "art/home/selection_frame.png";       // 1500x860
inline constexpr const char* CHARACTER_BUTTON = "art/home/selection_button.png"; // 300x330
inline constexpr const char* POINTING_HAND = "art/home/pointing_hand.png";       // 180x200
inline constexpr const char* NOTE_PARTICLE = "art/home/particle_note.png";       // 48x64, world
inline constexpr const char* STAR_PARTICLE = "art/home/particle_star.png";       // 48x48, world

inline constexpr std::array ALL{MENU_DRESS_UP, MENU_FACE_PAINT, POPUP_FRAME,  CHARACTER_BUTTON,
                                POINTING_HAND, NOTE_PARTICLE,   STAR_PARTICLE};

} // namespace Mooncap::Home::Art
