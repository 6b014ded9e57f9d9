#pragma once
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace Engine {

// SDL2_ttf for the whole process: started by the first platform that draws and stopped by the last one, and
// a cache of opened fonts by (file, pixel size). Single-threaded: use from the render thread.
class FontLibrary {
public:
    // Each Acquire needs one Release; fonts are closed and the library stopped when the count returns to 0.
    // False (and one log line) when SDL2_ttf cannot start.
    static bool Acquire();
    static void Release();
    static bool IsReady();

    // The game's font file, found through fontconfig: Comic Neue (bold or regular), else DejaVu Sans, else the
    // system's closest face (one log line for either); empty when the system has no font at all.
    static const std::string& DefaultFontFile(bool bold);
    // An opened font, kept until the library stops; nullptr (logged once per file) when it cannot be opened.
    static TTF_Font* Get(const std::string& file, int pixelSize);
};

} // namespace Engine
