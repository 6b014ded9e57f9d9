#pragma once

// The paint screen's own pictures, relative to the asset folder; the layout file
// (data/scenes/paint.json, "Art") may name others. Sizes in canvas units.
namespace Mooncap::Paint::Art {
inline constexpr const char* PALETTE_SHELF = "art/paint/ui/palette_shelf.png"; // 1000x190
inline constexpr const char* TOOL_GLOW = "art/paint/ui/tool_glow.png";         // 180x180
inline constexpr const char* ERASER_ON = "art/paint/ui/eraser_on.png";         // 150x150
inline constexpr const char* ERASER_OFF = "art/paint/ui/eraser_off.png";       // 150x150
inline constexpr const char* DELETE_MASK = "art/paint/ui/delete_mask.png";     // 150x150
inline constexpr const char* UNDO = "art/paint/ui/undo.png";                   // 170x170
inline constexpr const char* START_AGAIN = "art/paint/ui/start_again.png";     // 150x150
inline constexpr const char* COLOUR_WELL = "art/paint/ui/colour_well.png";     // 150x150, behind each colour
inline constexpr const char* TUTORIAL_HAND = "art/paint/ui/tutorial_hand.png"; // 160x200, fingertip at (28, 14)
// A palette's scroll bar: the groove, and the handle's middle (stretched sideways) between its round ends.
inline constexpr const char* SCROLL_TRACK = "art/paint/ui/scroll_track.png";                       // 880x26
inline constexpr const char* SCROLL_HANDLE = "art/paint/ui/scroll_handle.png";                     // 16x26
inline constexpr const char* SCROLL_HANDLE_CAP_LEFT = "art/paint/ui/scroll_handle_cap_left.png";   // 13x26
inline constexpr const char* SCROLL_HANDLE_CAP_RIGHT = "art/paint/ui/scroll_handle_cap_right.png"; // 13x26
inline constexpr const char* PALETTE_COVER = "art/paint/ui/palette_cover.png"; // 996x246, white, tinted
} // namespace Mooncap::Paint::Art
