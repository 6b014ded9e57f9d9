/*
 * Counts the users of SDL_ttf, picks a font file for each weight, and opens each file and size
 * once. Everything hangs on one shared State: Get answers only while some Acquire is in effect,
 * and the last Release closes the fonts and forgets the failures. Unless font paths are built in,
 * the default files are chosen through fontconfig on first request and stay the same for the rest
 * of the process.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>
#ifndef MOONCAP_PACKAGED_FONT_REGULAR
#include <fontconfig/fontconfig.h>
#endif
#include <strings.h>

#include <map>
#include <set>

#include "engine/core/Log.h"

namespace Engine {

namespace {
// The game's face, then the one it fell back to before, then whatever sans face the system has.
constexpr const char* WANTED_FAMILY = "Comic Neue";
constexpr const char* FALLBACK_FAMILY = "DejaVu Sans";

struct State {
    int users = 0;
    // Owns the fonts: Release closes them, so callers of Get must not.
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    std::set<std::string> failedFiles;
};

State& Library() {
    static State state;
    return state;
}

#ifndef MOONCAP_PACKAGED_FONT_REGULAR
// The file fontconfig gives for the family at that weight, and the family it really is (fontconfig always
// answers with some font, the closest it has).
struct Match {
    std::string file;
    std::string family;
};

// A null config gives an empty Match. Both substitutions have to run before FcFontMatch, which
// expects a completed pattern.
Match MatchFamily(FcConfig* config, const char* family, bool bold) {
    Match result;
    if (!config) return result;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult outcome = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &outcome)) {
        FcChar8* file = nullptr;
        FcChar8* matchedFamily = nullptr;
        // The string belongs to the match pattern, so it is copied before the pattern is
        // destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) result.file = reinterpret_cast<char*>(file);
        if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch)
            result.family = reinterpret_cast<char*>(matchedFamily);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return result;
}

bool SameFamily(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

// Since fontconfig offers a substitute for a missing family, only a matching family name shows
// that the one asked for is installed.
std::string PickFontFile(FcConfig* config, bool bold) {
    const Match wanted = MatchFamily(config, WANTED_FAMILY, bold);
    if (!wanted.file.empty() && SameFamily(wanted.family, WANTED_FAMILY)) return wanted.file;
    const Match fallback = MatchFamily(config, FALLBACK_FAMILY, bold);
    // With neither family installed this stays with the closest face to the wanted one, not to the
    // fallback.
    const Match& used = !fallback.file.empty() && SameFamily(fallback.family, FALLBACK_FAMILY) ? fallback : wanted;
    if (used.file.empty()) {
        Log::Error(std::string("No font was found for ") + WANTED_FAMILY + " nor any other; texts stay empty");
        return {};
    }
    Log::Warning(std::string("Font family ") + WANTED_FAMILY + " is not installed; using " + used.family + " (" +
                 used.file + ")");
    return used.file;
}
#endif
} // namespace

// A failed start leaves the count alone, so it must not be paired with a Release, which would take
// away another user's share.
bool FontLibrary::Acquire() {
    State& s = Library();
    if (s.users == 0 && !TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("The text library did not start: ") + TTF_GetError());
        return false;
    }
    ++s.users;
    return true;
}

void FontLibrary::Release() {
    State& s = Library();
    if (s.users == 0) return;
    if (--s.users > 0) return;
    // Fonts must be closed while the library still runs, so this comes before TTF_Quit. Every
    // pointer Get handed out is dead afterwards.
    for (auto& [key, font] : s.fonts) TTF_CloseFont(font);
    s.fonts.clear();
    s.failedFiles.clear();
    TTF_Quit();
}

bool FontLibrary::IsReady() { return Library().users > 0; }

#ifdef MOONCAP_PACKAGED_FONT_REGULAR
// A build without fontconfig (the browser's) ships the game's two faces with its files.
const std::string& FontLibrary::DefaultFontFile(bool bold) {
    static const std::string regular = MOONCAP_PACKAGED_FONT_REGULAR, boldFace = MOONCAP_PACKAGED_FONT_BOLD;
    return bold ? boldFace : regular;
}
#else
const std::string& FontLibrary::DefaultFontFile(bool bold) {
    // A configuration of our own, freed once both files are known: fontconfig's font list is a megabyte the
    // game has no more use for.
    static const std::pair<std::string, std::string> files = [] {
        // If this fails, both picks come back empty and each logs an error.
        FcConfig* config = FcInitLoadConfigAndFonts();
        std::pair<std::string, std::string> picked{PickFontFile(config, false), PickFontFile(config, true)};
        if (config) FcConfigDestroy(config);
        return picked;
    }();
    return bold ? files.second : files.first;
}
#endif

TTF_Font* FontLibrary::Get(const std::string& file, int pixelSize) {
    State& s = Library();
    if (s.users == 0 || pixelSize <= 0) return nullptr;
    const auto key = std::make_pair(file, pixelSize);
    // Looked up before the failures: if a file opened at 16 and then failed at 24, 16 is still
    // served, while 32 is refused without another try.
    if (auto found = s.fonts.find(key); found != s.fonts.end()) return found->second;
    if (file.empty() || s.failedFiles.count(file)) return nullptr;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) {
        // Remembered by file alone, so a text asking every frame neither reads the disk nor logs
        // again until the library restarts.
        s.failedFiles.insert(file);
        Log::Error("Font " + file + " could not be opened: " + TTF_GetError());
        return nullptr;
    }
    s.fonts.emplace(key, font);
    return font;
}

} // namespace Engine
