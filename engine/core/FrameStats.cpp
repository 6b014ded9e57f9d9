/*
 * Condenses recorded frame times into percentiles, a maximum and one line of text. Percentile
 * sorts a copy, so the frames stay in recording order, which Since needs to cut them by index.
 * ProcessCpuSeconds uses none of this state and asks the system instead.
 */
#include "engine/core/FrameStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Engine {

double FrameStats::Percentile(double fraction) const {
    if (m_Frames.empty()) return 0;
    std::vector<double> sorted = m_Frames;
    std::sort(sorted.begin(), sorted.end());
    // For five frames, 0.5 gives 2.5, rounded up to rank 3, index 2. A fraction of 0 gives rank 0,
    // which must not be decremented as an unsigned index.
    const double rank = std::ceil(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(sorted.size()));
    const size_t index = rank < 1 ? 0 : static_cast<size_t>(rank) - 1;
    return sorted[std::min(index, sorted.size() - 1)];
}

FrameStats FrameStats::Since(size_t first) const {
    FrameStats part;
    if (first < m_Frames.size())
        part.m_Frames.assign(m_Frames.begin() + static_cast<std::ptrdiff_t>(first), m_Frames.end());
    return part;
}

double FrameStats::Max() const { return m_Frames.empty() ? 0 : *std::max_element(m_Frames.begin(), m_Frames.end()); }

std::string FrameStats::Summary(double peakResidentMiB) const {
    char line[160];
    std::snprintf(line, sizeof line, "frames %zu, frame ms p50 %.2f p99 %.2f max %.2f, peak RSS %.1f MiB", Count(),
                  Percentile(0.5), Percentile(0.99), Max(), peakResidentMiB);
    return line;
}

double FrameStats::ProcessCpuSeconds() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace Engine
