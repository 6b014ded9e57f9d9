#pragma once

// The dress-up scene's own pictures, relative to the asset folder (written by tools/make_dressup_art.py): the
// built-in values of the pictures assets/data/scenes/dressup.json names (so --check-assets checks them), with
// the live figures' rigs and the particles' pictures.
namespace Mooncap::Dressup::Art {
inline constexpr const char* HANGER_RAIL = "art/dressup/hanger_rail.png";       // 720x28
inline constexpr const char* HANGER_HOOK = "art/dressup/hanger_hook.png";       // 120x70
inline constexpr const char* TUTORIAL_HAND = "art/dressup/tutorial_hand.png";   // 150x212, fingertip at (61, 10)
inline constexpr const char* TUTORIAL_ARROW = "art/dressup/tutorial_arrow.png"; // 156x120, pointing right
inline constexpr const char* TUTORIAL_HAND_ANIMATOR = "data/animators/tutorial_hand.json";
inline constexpr const char* COSTUME_ITEMS_FILE = "data/characters/costume_items.json";
inline constexpr const char* LAYOUT_FILE = "data/scenes/dressup.json";
} // namespace Mooncap::Dressup::Art
