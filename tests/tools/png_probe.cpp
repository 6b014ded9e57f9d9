// For the program tests: what a PNG file holds, one line each.
//   png_probe FILE [X Y]...  ->  "size W H", "pixel X Y R G B A" for each point (y from the top row),
//                                "digest D" (a hash of the pixels); exit 1 when the file is no usable PNG.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/io/Png.h"
#include "engine/io/SafeFile.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: png_probe FILE [X Y]...\n");
        return 2;
    }
    std::string error;
    const auto bytes = Engine::ReadWholeFile(argv[1], &error);
    if (!bytes) {
        std::printf("unreadable %s\n", error.c_str());
        return 1;
    }
    const auto image = Engine::DecodePng(*bytes, error);
    if (!image) {
        std::printf("undecodable %s\n", error.c_str());
        return 1;
    }
    std::printf("size %d %d\n", image->Width(), image->Height());
    for (int i = 2; i + 1 < argc; i += 2) {
        const int x = std::atoi(argv[i]), y = std::atoi(argv[i + 1]);
        if (x < 0 || y < 0 || x >= image->Width() || y >= image->Height()) {
            std::printf("pixel %d %d outside\n", x, y);
            continue;
        }
        const uint8_t* p = image->Bytes().data() + (static_cast<size_t>(y) * image->Width() + x) * 4;
        std::printf("pixel %d %d %d %d %d %d\n", x, y, p[0], p[1], p[2], p[3]);
    }
    uint64_t digest = 1469598103934665603ull; // FNV-1a over the pixels
    for (uint8_t b : image->Bytes()) digest = (digest ^ b) * 1099511628211ull;
    std::printf("digest %016llx\n", static_cast<unsigned long long>(digest));
    return 0;
}
