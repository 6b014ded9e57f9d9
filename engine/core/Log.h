#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

// One plain line per call, to stderr. A test may install a capture that receives every line too, whatever
// the minimum level. Every line is made printable first (control bytes and invalid UTF-8 as \xNN) and cut at MAX_LINE_BYTES; callers
// quoting outside input use Excerpt (engine/core/Excerpt.h) to keep the quote short.
class Log {
public:
    static constexpr size_t MAX_LINE_BYTES = 2048;

    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static void Write(LogLevel level, std::string_view line);
    // An info line the run asked for by an option (the --stats figures): written at every minimum level.
    static void Report(std::string_view line);

    // Lines below this level reach the sink but not stderr (the program shows info lines only with --verbose).
    static void SetMinimumLevel(LogLevel level);

    using Sink = std::function<void(LogLevel, const std::string&)>;
    // Returns the previous sink; pass an empty function to remove.
    static Sink SetSink(Sink sink);
    // When false, lines only reach the sink (tests keep their output readable).
    static void SetEchoToStderr(bool echo);

    struct HeldLine {
        LogLevel level;
        std::string text;
    };
    // Lines written on the calling thread are kept in `into` instead of being written (nullptr: written
    // again). A worker thread holds its lines this way and the main thread writes them, so sinks and the
    // order of the log stay the main thread's.
    static void HoldLinesOfThisThread(std::vector<HeldLine>* into);

private:
    static void Emit(LogLevel level, std::string_view line, bool atEveryLevel);
};

// Collects log lines for as long as it lives; nests (the outer capture sees nothing while an inner one is alive).
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return m_Lines; }
    bool Contains(std::string_view fragment) const;
    size_t Count(std::string_view fragment) const;
    void Clear() { m_Lines.clear(); }

private:
    std::vector<Line> m_Lines;
    Log::Sink m_Previous;
};

} // namespace Engine
