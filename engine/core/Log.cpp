/*
 * Sends each log line to a thread's holding list, or to the installed sink and stderr. Every
 * public writing call ends in Emit, which cleans the line first and then picks the destination.
 * The sink, echo flag and minimum level are shared by the whole process, while the holding list is
 * set per thread. LogCapture is a sink that swaps itself in and puts the previous one back.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/Excerpt.h"

namespace Engine {
namespace {
// Built on first use, so logging also works while other static objects are still being
// constructed.
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
bool g_Echo = true;
thread_local std::vector<Log::HeldLine>* t_Held = nullptr;
LogLevel g_Minimum = LogLevel::Info;

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "[info] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
    }
    return "";
}
} // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Report(std::string_view line) { Emit(LogLevel::Info, line, true); }

void Log::HoldLinesOfThisThread(std::vector<HeldLine>* into) { t_Held = into; }

void Log::Write(LogLevel level, std::string_view line) { Emit(level, line, false); }

void Log::Emit(LogLevel level, std::string_view raw, bool atEveryLevel) {
    // Lines often quote what came from outside; whatever they copy, the terminal gets one short printable line.
    const std::string line = PrintableLine(raw, MAX_LINE_BYTES);
    // A held line skips the sink, the level test and stderr alike.
    if (t_Held) {
        t_Held->push_back({level, line});
        return;
    }
    Sink& sink = CurrentSink();
    // The sink is called before the level test, so it also gets lines too minor for stderr.
    if (sink) sink(level, line);
    if (level < g_Minimum && !atEveryLevel) return;
    // Turning echo off counts only while a sink is installed; without one, lines still go to
    // stderr.
    if (g_Echo || !sink) {
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
    }
}

void Log::SetMinimumLevel(LogLevel level) { g_Minimum = level; }

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetEchoToStderr(bool echo) { g_Echo = echo; }

LogCapture::LogCapture(bool echo) {
    // The sink holds this object's address, so the capture must stay where it is until its
    // destructor removes the sink.
    m_Previous = Log::SetSink([this](LogLevel level, const std::string& text) { m_Lines.push_back({level, text}); });
    Log::SetEchoToStderr(echo);
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(m_Previous));
    Log::SetEchoToStderr(true);
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

size_t LogCapture::Count(std::string_view fragment) const {
    size_t n = 0;
    for (const Line& line : m_Lines)
        if (line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

} // namespace Engine
