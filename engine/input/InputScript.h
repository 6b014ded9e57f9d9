#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct InputScriptParseResult;

// One line of an input script. Points are pixels of the 1920×1080 reference screen, origin at the bottom
// left; durations are seconds of game time.
struct InputScriptAction {
    enum class Kind { Wait, Down, Move, Up, Tap, Drag, KeyBack, Screenshot };
    Kind kind = Kind::Wait;
    Vector2 from;       // down, move, tap, drag start
    Vector2 to;         // drag end
    double seconds = 0; // wait, drag
    std::string file;   // screenshot
    int line = 0;       // where it stands in the script, from 1
};

struct InputScriptError {
    std::string source; // the file name, or what the caller called the text
    int line = 0;       // 0 when the script could not be read at all
    std::string message;
    // "<source>:<line>: <message>" (or "<source>: <message>" without a line).
    std::string ToString() const;
};

// A plain-text script of timed pointer actions, one per line:
//   wait S                 do nothing for S seconds
//   down X Y / move X Y / up    press, move and lift the pointer (move while up only moves the cursor)
//   tap X Y                press in one frame, lift in the next
//   drag X1 Y1 X2 Y2 S     press at the first point, move in a straight line to the second over S seconds
//                          (one move a frame), lift in the frame after arriving
//   key back               the back key
//   screenshot FILE        ask for a screenshot of the frame into FILE (the rest of the line)
// Blank lines are allowed; '#' at the start of a line or after a blank starts a comment.
class InputScript {
public:
    static constexpr Vector2 REFERENCE_SIZE{1920, 1080};
    // Scripts are small: longer files are refused.
    static constexpr size_t MAX_FILE_BYTES = size_t{1} << 20;

    static InputScriptParseResult Parse(std::string_view text, std::string source = "script");
    static InputScriptParseResult LoadFile(const std::string& path);

    const std::vector<InputScriptAction>& Actions() const { return m_Actions; }

private:
    std::vector<InputScriptAction> m_Actions;
};

struct InputScriptParseResult {
    std::optional<InputScript> script; // none when there is an error
    InputScriptError error;
};

} // namespace Engine
