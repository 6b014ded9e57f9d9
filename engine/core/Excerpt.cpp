/*
 * Turns arbitrary bytes into bounded, printable UTF-8. Both public functions share one loop, which
 * takes the input a character at a time, asks the UTF-8 check how many bytes belong together, and
 * appends either those bytes or an escape. Pieces are added whole, so the cut never splits a
 * character or an escape.
 */
#include "engine/core/Excerpt.h"

#include <algorithm>

namespace Engine {

namespace {
// Length of the valid UTF-8 sequence starting at text[i], or 0 when the byte there does not start one.
size_t Utf8Length(std::string_view text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;  // no overlong forms
        if (lead == 0xED) high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // A second byte below 0x90 would encode a value that fits in three bytes: F0 8F BF BF
        // would be U+FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F; // nothing above U+10FFFF
    } else {
        return 0;
    }
    // Must precede the reads below, which would run past the end on a sequence the text cuts
    // short.
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

std::string Printable(std::string_view text, size_t maxBytes, bool quoting) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(std::min(text.size(), maxBytes) + 8);
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::string piece;
        size_t used = 1;
        if (c == '\\' && quoting) {
            piece = "\\\\";
        } else if ((c < 0x20 && !(c == '\t' && !quoting)) || c == 0x7F) {
            piece = {'\\', 'x', HEX[c >> 4], HEX[c & 15]};
        } else if (const size_t length = Utf8Length(text, i); length == 0) {
            // One byte is consumed, so decoding resumes at the very next: C3 41 gives \xC3 and
            // then A.
            piece = {'\\', 'x', HEX[c >> 4], HEX[c & 15]};
        } else {
            piece.assign(text.substr(i, length));
            used = length;
        }
        // The limit covers the copied part; the closing note comes on top of it.
        if (out.size() + piece.size() > maxBytes) break;
        out += piece;
        i += used;
    }
    if (i < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}
} // namespace

std::string Excerpt(std::string_view text, size_t maxBytes) { return Printable(text, maxBytes, true); }

std::string PrintableLine(std::string_view line, size_t maxBytes) { return Printable(line, maxBytes, false); }

} // namespace Engine
