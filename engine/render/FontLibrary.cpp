/*
 * Counts the users of SDL2_ttf and caches its opened fonts in one process-wide State. Get() works
 * only while at least one Acquire() is held, and the last Release() closes the fonts, which makes
 * earlier pointers from Get() invalid. DefaultFontFile() only picks a path and needs no Acquire().
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <set>

#include "engine/core/Log.h"

#ifndef MOONCAP_FONT_DIR
#define MOONCAP_FONT_DIR "/usr/share/fonts/opentype/comic-neue"
#endif

namespace Engine {

namespace {
constexpr const char* FALLBACK_DIR = "/usr/share/fonts/truetype/dejavu/";

struct State {
    int users = 0;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    std::set<std::string> failedFiles;
};

State& Library() {
    static State state;
    return state;
}

std::string PickFontFile(const char* wanted, const char* fallback) {
    const std::filesystem::path path = std::filesystem::path(MOONCAP_FONT_DIR) / wanted;
    std::error_code error;
    // The error_code form returns false instead of throwing. The replacement is not checked here;
    // Get() logs it if it does not open.
    if (std::filesystem::is_regular_file(path, error)) return path.string();
    const std::string replacement = std::string(FALLBACK_DIR) + fallback;
    Log::Warning("Font " + path.string() + " is missing; using " + replacement);
    return replacement;
}
} // namespace

bool FontLibrary::Acquire() {
    State& s = Library();
    if (s.users == 0 && !TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("The text library did not start: ") + TTF_GetError());
        return false;
    }
    // Counted only on success, so a failed Acquire() must not be matched by a Release().
    ++s.users;
    return true;
}

void FontLibrary::Release() {
    State& s = Library();
    if (s.users == 0) return;
    if (--s.users > 0) return;
    // Fonts have to be closed before TTF_Quit(), not after it.
    for (auto& [key, font] : s.fonts) TTF_CloseFont(font);
    s.fonts.clear();
    s.failedFiles.clear();
    TTF_Quit();
}

bool FontLibrary::IsReady() { return Library().users > 0; }

const std::string& FontLibrary::DefaultFontFile(bool bold) {
    // Both files are picked on the first call, whichever is asked for, and stay for the process.
    static const std::string regular = PickFontFile("ComicNeue-Regular.otf", "DejaVuSans.ttf");
    static const std::string boldFile = PickFontFile("ComicNeue-Bold.otf", "DejaVuSans-Bold.ttf");
    return bold ? boldFile : regular;
}

TTF_Font* FontLibrary::Get(const std::string& file, int pixelSize) {
    State& s = Library();
    if (s.users == 0 || pixelSize <= 0) return nullptr;
    const auto key = std::make_pair(file, pixelSize);
    if (auto found = s.fonts.find(key); found != s.fonts.end()) return found->second;
    // Failures are kept per file, not per size: after one size fails, sizes not yet opened give
    // nullptr until the last Release().
    if (s.failedFiles.count(file)) return nullptr;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) {
        s.failedFiles.insert(file);
        Log::Error("Font " + file + " could not be opened: " + TTF_GetError());
        return nullptr;
    }
    s.fonts.emplace(key, font);
    return font;
}

} // namespace Engine
