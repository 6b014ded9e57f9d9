#pragma once

namespace Mooncap::App {

// Each frame, just before drawing, a few pictures the loader thread has decoded for a scene not yet open are made
// ready to draw (the texture and the renderer's copy), so that the scene's first frame does only what cannot be
// done earlier. Nothing is done in the frame that opens a scene: that frame has its own work.
void InstallPicturesAhead();

// At most this many pictures a frame: a full-screen picture costs about 3 ms to make ready at 1920x1080.
inline constexpr int PICTURES_AHEAD_PER_FRAME = 2;

} // namespace Mooncap::App
