// Counts pixels of screenshots inside a rectangle, for the program tests:
//   png_region_diff A.png B.png X0 Y0 X1 Y1        the pixels that differ between two screenshots
//   png_region_diff --colour RRGGBB A.png X0 Y0 X1 Y1   the pixels of about that colour in one
// Coordinates are pixels with the origin at the bottom left (as script positions are), X1 and Y1 exclusive.
// Prints the count; exit 0, or 2 when a file cannot be read or the sizes differ.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/io/Png.h"
#include "engine/render/Image.h"

namespace {
int CountColour(const char* hex, const char* file, int x0, int y0, int x1, int y1) {
    const auto image = Engine::LoadPngFile(file);
    if (!image) {
        std::fprintf(stderr, "png_region_diff: cannot read %s\n", file);
        return 2;
    }
    const long rgb = std::strtol(hex, nullptr, 16);
    const float r = static_cast<float>((rgb >> 16) & 255) / 255, g = static_cast<float>((rgb >> 8) & 255) / 255,
                b = static_cast<float>(rgb & 255) / 255;
    long matching = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Engine::Color p = image->GetPixel(x, image->Height() - 1 - y);
            if (std::fabs(p.r - r) + std::fabs(p.g - g) + std::fabs(p.b - b) < 40.0f / 255) ++matching;
        }
    std::printf("%ld\n", matching);
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    if (argc == 8 && std::string(argv[1]) == "--colour")
        return CountColour(argv[2], argv[3], std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]),
                           std::atoi(argv[7]));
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
