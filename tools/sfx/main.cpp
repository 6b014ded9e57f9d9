// mooncap_sfx: makes the game's sound effects and music from their recipes, and evens out the level of the
// spoken lines.
//   mooncap_sfx make NAME OUT.wav    one clip from its recipe
//   mooncap_sfx voice IN.wav OUT.wav a spoken line: trimmed, softened, faded and levelled like the rest
//   mooncap_sfx list                 name, kind and recipe of every clip, tab-separated
#include <cstdio>
#include <string>

#include "Recipes.h"

using namespace Mooncap::Sfx;

namespace {

// Target loudness (RMS of the sounding part, dBFS) per kind: steady sounds are heard as louder than short
// ones of the same RMS, so loops and music sit a few decibels lower. Nothing peaks above -1 dBFS.
constexpr float PEAK_CEILING_DB = -1.0f;
float TargetRmsDb(Kind kind) {
    switch (kind) {
    case Kind::Effect: return -16.0f;
    case Kind::Loop: return -20.0f;
    case Kind::Music: return -21.0f;
    case Kind::Tune: return -18.0f;
    }
    return -18.0f;
}
constexpr float VOICE_RMS_DB = -16.0f;

const char* KindName(Kind kind) {
    switch (kind) {
    case Kind::Effect: return "effect";
    case Kind::Loop: return "loop";
    case Kind::Music: return "music";
    case Kind::Tune: return "tune";
    }
    return "?";
}

int Make(const std::string& name, const std::string& out) {
    const Recipe* recipe = FindRecipe(name);
    if (!recipe) {
        std::fprintf(stderr, "mooncap_sfx: no recipe named '%s'\n", name.c_str());
        return 1;
    }
    Buffer buffer = recipe->make();
    Normalise(buffer, TargetRmsDb(recipe->kind), PEAK_CEILING_DB);
    if (recipe->kind == Kind::Effect || recipe->kind == Kind::Tune) FadeEdges(buffer, 0.001f, 0.01f);
    if (!WriteWav(out, buffer)) {
        std::fprintf(stderr, "mooncap_sfx: could not write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

int Voice(const std::string& in, const std::string& out) {
    Buffer buffer;
    if (!ReadWav(in, buffer)) {
        std::fprintf(stderr, "mooncap_sfx: %s is no PCM WAV file\n", in.c_str());
        return 1;
    }
    TrimSilence(buffer, 0.01f, 0.05f);
    LowPass(buffer, 6000); // takes the edge off the synthetic buzz
    Normalise(buffer, VOICE_RMS_DB, PEAK_CEILING_DB);
    FadeEdges(buffer, 0.01f, 0.03f);
    if (!WriteWav(out, buffer)) {
        std::fprintf(stderr, "mooncap_sfx: could not write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "make" && argc == 4) return Make(argv[2], argv[3]);
    if (command == "voice" && argc == 4) return Voice(argv[2], argv[3]);
    if (command == "list" && argc == 2) {
        for (const Recipe& r : AllRecipes()) std::printf("%s\t%s\t%s\n", r.name, KindName(r.kind), r.about);
        return 0;
    }
    std::fprintf(stderr, "usage: mooncap_sfx make NAME OUT.wav | voice IN.wav OUT.wav | list\n");
    return 2;
}
