/*
 * Builds the whole manual page as one string, section by section. Fixed text is written directly
 * in roff with its escapes in place, while the version and the option table pass through
 * RoffEscape first. Text added to the fixed parts therefore has to carry its own escapes.
 */
#include "app/ManualPage.h"

namespace Mooncap::App {

std::string RoffEscape(const std::string& text) {
    std::string out;
    bool lineStart = true;
    for (char c : text) {
        // The zero-width \& keeps a leading dot or quote from being read as a request. The
        // character itself still follows, so ".x" becomes "\&.x".
        if (lineStart && (c == '.' || c == '\'')) out += "\\&";
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
        // Set after each character, so the guard also covers lines inside the text: "a-b", a
        // newline and ".c" give "a\-b", a newline and "\&.c".
        lineStart = c == '\n';
    }
    return out;
}

std::string ManualPage(const std::vector<OptionHelp>& options, const std::string& version) {
    std::string page;
    page += ".TH MOONCAP 6 \"\" \"mooncap " + RoffEscape(version) + "\" \"Games\"\n";
    page += ".SH NAME\nmooncap \\- Halloween dress\\-up and face\\-paint game for young children\n";
    page += ".SH SYNOPSIS\n.B mooncap\n[\\fIoptions\\fR]\n";
    page += ".SH DESCRIPTION\n"
            "Pick one of eight characters, dress them in Halloween costumes or paint their faces, and see them "
            "dance on the home screen. The game is played with the mouse or a touch screen.\n"
            ".PP\n"
            "The parent section (sound switches, rating, sharing, the studio's other apps) is behind a parental "
            "gate on the home screen.\n";
    page += ".SH OPTIONS\n";
    for (const OptionHelp& option : options) {
        // .TP takes the next line as the tag and what follows as the indented body, so name and
        // argument must stay on one line.
        page += ".TP\n.B " + RoffEscape(option.name);
        // An option without an argument has an empty string here, never null, because its first
        // character is read.
        if (*option.argument) page += std::string(" \\fI") + RoffEscape(option.argument) + "\\fR";
        page += "\n" + RoffEscape(option.meaning) + "\n";
    }
    page += ".SH KEYS\n"
            ".TP\n.B F11\\fR, \\fBAlt+Enter\nswitch between a window and fullscreen\n"
            ".TP\n.B Escape\nthe back key\n";
    page += ".SH ENVIRONMENT\n"
            ".TP\n.B MOONCAP_DATA_DIR\nfolder of the saved state, when \\fB\\-\\-data\\-dir\\fR is not given\n"
            ".TP\n.B SDL_RENDER_DRIVER\nthe renderer to draw with (e.g. \\fBopengl\\fR or \\fBsoftware\\fR)\n";
    page += ".SH FILES\n"
            ".TP\n.I ~/.local/share/Mooncap/Halloween/\nthe saved state: preferences, saved looks and painted faces\n"
            ".TP\n.I /usr/share/games/mooncap/assets/\nthe game's pictures, sounds and data\n";
    page += ".SH EXIT STATUS\n"
            "0 when the game ends normally, 1 when it cannot run (no window, no assets, a screenshot that cannot "
            "be written), 2 for a command line it cannot read.\n";
    return page;
}

} // namespace Mooncap::App
