#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// Wall-clock durations of the frames of a run (update and drawing, milliseconds) and the process's peak
// memory, summed up in one line at exit (`--stats`).
class FrameStats {
public:
    void Add(double milliseconds) { m_Frames.push_back(milliseconds); }
    size_t Count() const { return m_Frames.size(); }
    // The frames from index `first` on (none when `first` is past the end): a stretch of the run on its own.
    FrameStats Since(size_t first) const;
    // Nearest-rank percentile, fraction 0..1; 0 with no frames.
    double Percentile(double fraction) const;
    double Max() const;
    // "frames N, frame ms p50 A p99 B max C, peak RSS D MiB", given the peak (ProcessMemory).
    std::string Summary(double peakResidentMiB) const;

    // Processor time of the whole process (every thread, user and system) so far, in seconds.
    static double ProcessCpuSeconds();

private:
    std::vector<double> m_Frames;
};

} // namespace Engine
