// Decoding the built sounds: the longest piece of music as Ogg Vorbis, whole and one loader slice at a time,
// against reading the same music from its WAV (the baseline: what decoding cost before), and every sound the
// game ships. Reads the built assets beside the program (<build>/src/assets) and the WAV files the asset build
// encodes them from (<build>/assets/wav).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/ClipDecoding.h"
#include "engine/audio/OggDecoder.h"
#include "engine/io/SafeFile.h"

namespace fs = std::filesystem;

namespace {

fs::path g_Build;

std::vector<uint8_t> Read(const fs::path& path) {
    return Engine::ReadWholeFile(path.string()).value_or(std::vector<uint8_t>{});
}

const fs::path MUSIC_OGG = "src/assets/audio/music/DressupBGMusic.ogg";
const fs::path MUSIC_WAV = "assets/wav/music/DressupBGMusic.wav";

void MusicFromWav(benchmark::State& state) {
    const std::vector<uint8_t> wav = Read(g_Build / MUSIC_WAV);
    for (auto _ : state) benchmark::DoNotOptimize(Engine::DecodeWav(wav));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * wav.size()));
}
BENCHMARK(MusicFromWav)->Unit(benchmark::kMillisecond);

void MusicFromOgg(benchmark::State& state) {
    const std::vector<uint8_t> ogg = Read(g_Build / MUSIC_OGG);
    for (auto _ : state) benchmark::DoNotOptimize(Engine::DecodeOgg(ogg));
}
BENCHMARK(MusicFromOgg)->Unit(benchmark::kMillisecond);

// One slice of the loader's decoding; the counter gives the longest slice of each pass through the file.
void MusicOggSlice(benchmark::State& state) {
    const std::vector<uint8_t> ogg = Read(g_Build / MUSIC_OGG);
    auto decoding = Engine::OggDecoding::Open(ogg);
    double longest = 0, passLongest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const auto progress =
            decoding ? decoding->Step(Engine::ClipDecoding::SLICE_FRAMES) : Engine::OggDecoding::Progress::Failed;
        passLongest = std::max(
            passLongest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (progress != Engine::OggDecoding::Progress::More) {
            state.PauseTiming();
            longest = std::max(longest, passLongest);
            passLongest = 0;
            decoding = Engine::OggDecoding::Open(ogg);
            state.ResumeTiming();
        }
    }
    state.counters["longest_slice_ms"] = std::max(longest, passLongest);
}
BENCHMARK(MusicOggSlice)->Unit(benchmark::kMicrosecond);

// Every sound of the built assets, as the loader decodes them at start-up.
void EverySound(benchmark::State& state) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(g_Build / "src/assets/audio"))
        if (entry.path().extension() == ".ogg" || entry.path().extension() == ".wav")
            files.push_back(entry.path().string());
    for (auto _ : state)
        for (const std::string& file : files) benchmark::DoNotOptimize(Engine::AudioClip::LoadFile(file, "x"));
    state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(EverySound)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    std::error_code ec;
    g_Build = fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
