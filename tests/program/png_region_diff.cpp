// Counts the pixels that differ between two screenshots inside a rectangle, for the program tests.
//   png_region_diff A.png B.png X0 Y0 X1 Y1
// Coordinates are pixels with the origin at the bottom left (as script positions are), X1 and Y1 exclusive.
// Prints the count; exit 0, or 2 when a file cannot be read or the sizes differ.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/io/Png.h"
#include "engine/render/Image.h"

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: png_region_diff A.png B.png X0 Y0 X1 Y1\n");
        return 2;
    }
    const auto a = Engine::LoadPngFile(argv[1]);
    const auto b = Engine::LoadPngFile(argv[2]);
    if (!a || !b || a->Width() != b->Width() || a->Height() != b->Height()) {
        std::fprintf(stderr, "png_region_diff: cannot compare %s and %s\n", argv[1], argv[2]);
        return 2;
    }
    const int x0 = std::atoi(argv[3]), y0 = std::atoi(argv[4]), x1 = std::atoi(argv[5]), y1 = std::atoi(argv[6]);
    long differing = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const int row = a->Height() - 1 - y; // images are stored top row first
            const Engine::Color p = a->GetPixel(x, row), q = b->GetPixel(x, row);
            const float d = std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b);
            if (d > 6.0f / 255) ++differing;
        }
    std::printf("%ld\n", differing);
    return 0;
}
