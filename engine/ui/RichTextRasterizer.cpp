/*
 * Turns parsed colour runs into one picture in two passes. The first pass cuts the runs into words
 * at spaces and line breaks, measures them with the font and hands them to a line builder, which
 * gives each piece an x position on its line. The second pass renders the placed pieces, shifts
 * each line by the alignment and blends the glyphs into the picture in their own colours.
 * Measuring has to be finished first, because the picture's width is that of the widest line.
 */
#include "engine/ui/RichTextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Text.h"

namespace Engine::UI {

namespace {

// A run of characters in one colour. Its x is in pixels from the start of its line, before
// alignment, and stays 0 until the line builder places it.
struct Piece {
    std::string text;
    Color color;
    int x = 0;
    int width = 0;
};

struct Line {
    std::vector<Piece> pieces;
    int width = 0;
};

// The parts of one word (a word may change colour in its middle).
struct Word {
    std::vector<Piece> parts;
    int width = 0;
};

// Empty text and a failed measurement both count as width 0.
int MeasureWidth(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

Color Resolve(const std::optional<Color>& own, Color base) {
    return own ? Color{own->r, own->g, own->b, own->a * base.a} : base;
}

// Holds at least one line from construction on, so taking the last line is valid at any time.
class LineBuilder {
public:
    LineBuilder(TTF_Font* font, int wrapPixels) : m_Wrap(wrapPixels), m_Space(MeasureWidth(font, " ")) {
        m_Lines.emplace_back();
    }

    void AddWord(Word& word) {
        if (word.parts.empty()) return;
        Line& line = m_Lines.back();
        // Spaces become a gap only between two words of the same line; those at the start of a
        // line are dropped.
        const int gap = line.pieces.empty() ? 0 : m_Space * m_PendingSpaces;
        if (m_Wrap > 0 && !line.pieces.empty() && line.width + gap + word.width > m_Wrap) {
            NewLine();
            // Place fetches the last line again, since NewLine may have moved the vector's storage
            // and left `line` dangling.
            Place(word, 0);
        } else {
            Place(word, gap);
        }
        m_PendingSpaces = 0;
        // The caller goes on filling the same Word, so it must come back empty.
        word = Word{};
    }
    void AddSpace() { ++m_PendingSpaces; }
    void NewLine() {
        m_Lines.emplace_back();
        m_PendingSpaces = 0;
    }
    std::vector<Line>& Lines() { return m_Lines; }

private:
    void Place(Word& word, int gap) {
        Line& line = m_Lines.back();
        int x = line.width + gap;
        for (Piece& part : word.parts) {
            part.x = x;
            x += part.width;
            line.pieces.push_back(std::move(part));
        }
        line.width = x;
    }

    int m_Wrap;
    int m_Space;
    int m_PendingSpaces = 0;
    std::vector<Line> m_Lines;
};

// Glyph coverage of a piece drawn over the picture in its colour ("over" blending of straight alpha).
void Composite(Engine::Image& image, SDL_Surface* glyphs, int left, int top, Color color) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return;
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x) {
            // RGBA32 is in byte order, so alpha is the fourth byte on every platform. Rows are
            // stepped by pitch, which may be larger than four times the width.
            const float coverage =
                pixels[static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch) + static_cast<size_t>(x) * 4 + 3] /
                255.0f;
            if (coverage <= 0) continue;
            const float a = coverage * color.a;
            const Color under = image.GetPixel(left + x, top + y);
            // Half coverage over a pixel of alpha 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. The colours
            // are divided by that result because the picture holds straight alpha.
            const float outA = a + under.a * (1 - a);
            if (outA <= 0) continue;
            auto mix = [&](float top_, float bottom) { return (top_ * a + bottom * under.a * (1 - a)) / outA; };
            image.SetPixel(left + x, top + y,
                           {mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), outA});
        }
    SDL_FreeSurface(rgba);
}

} // namespace

std::optional<Engine::Image> RasterizeRichText(TTF_Font* font, const RichText& text, TextAlignment alignment,
                                               int wrapPixels, Color baseColor) {
    if (!font) return std::nullopt;
    LineBuilder builder(font, wrapPixels);
    Word word;
    for (const RichTextRun& run : text.runs) {
        const Color color = Resolve(run.color, baseColor);
        std::string part;
        // Closes the piece but not the word, so a colour change inside a word gives two parts that
        // wrap together.
        auto endPart = [&] {
            if (part.empty()) return;
            const int width = MeasureWidth(font, part);
            word.parts.push_back({part, color, 0, width});
            word.width += width;
            part.clear();
        };
        for (char c : run.text) {
            if (c == ' ' || c == '\n') {
                endPart();
                builder.AddWord(word);
                if (c == ' ')
                    builder.AddSpace();
                else
                    builder.NewLine();
            } else {
                part += c;
            }
        }
        endPart();
    }
    builder.AddWord(word);

    std::vector<Line>& lines = builder.Lines();
    int width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    // Blank lines count towards the height too, as each line takes one full line skip.
    const int lineSkip = std::max(1, TTF_FontLineSkip(font));
    const int height = lineSkip * static_cast<int>(lines.size());
    if (width <= 0) return std::nullopt;
    Engine::Image image(width, height);
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        int offset = 0;
        if (alignment == TextAlignment::Center) offset = (width - line.width) / 2;
        if (alignment == TextAlignment::Right) offset = width - line.width;
        for (const Piece& piece : line.pieces) {
            // Rendered in white because only the coverage is used; Composite brings in the colour.
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, piece.text.c_str(), SDL_Color{255, 255, 255, 255});
            if (!glyphs) continue;
            Composite(image, glyphs, offset + piece.x, static_cast<int>(i) * lineSkip, piece.color);
            SDL_FreeSurface(glyphs);
        }
    }
    return image;
}

} // namespace Engine::UI
