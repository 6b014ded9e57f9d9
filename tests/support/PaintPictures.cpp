/*
 * Draws the disc by testing each pixel against a circle of radius side / 2 - 4.
 */
#include "support/PaintPictures.h"

Engine::Image DiscPicture(int side) {
    Engine::Image image(side, side);
    const float r = static_cast<float>(side) / 2;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // The added half measures from the pixel's centre, which keeps the disc symmetric.
            const float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
            image.SetPixel(x, y,
                           dx * dx + dy * dy < (r - 4) * (r - 4) ? Engine::Color{0.1f, 0.6f, 0.6f, 1}
                                                                 : Engine::Color{0.5f, 0.5f, 0.5f, 0});
        }
    return image;
}
