#pragma once
#include "engine/render/Image.h"

// A round picture to paint on: opaque teal inside a circle 4 pixels inside the square, fully transparent (but
// not black) outside, so paint inside the shape can be told from paint on the surround.
Engine::Image DiscPicture(int side);
