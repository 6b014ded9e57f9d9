#include "engine/io/TextureCache.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Png.h"
#include "engine/io/PngSlices.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {

std::atomic<int> g_Decodes{0};
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
std::atomic<bool> g_UseWorker{false};
#else
std::atomic<bool> g_UseWorker{true};
#endif

std::optional<Image> Decode(const std::string& path) {
    ++g_Decodes;
    return LoadPngFile(path);
}

// What the worker made of one file: the image, or none and the decoder's log lines, written by the main
// thread when it takes the result.
struct Decoded {
    std::optional<Image> image;
    std::vector<Log::HeldLine> lines;
};

// Decodes a queued file; its log lines wait for the thread that takes the result.
Decoded DecodeHoldingLines(const std::string& path) {
    Decoded result;
    Log::HoldLinesOfThisThread(&result.lines);
    result.image = Decode(path);
    Log::HoldLinesOfThisThread(nullptr);
    return result;
}

// The worker and what passes between it and the main thread, guarded by `mutex`.
struct Loader {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::string> waiting;
    std::set<std::string> underway; // waiting or being decoded
    std::map<std::string, Decoded> done;
    std::set<std::string> ownCopies; // preloaded for TakePreloaded: not made ready ahead
    // RunOnLoader's jobs, run in order whenever no picture waits: a picture stalls the frame that asks for it,
    // while a job's owner (the sounds) needs its result later or runs the job itself. A job that answers true
    // has more to do and stays first in line.
    std::deque<std::function<bool()>> jobs;
    std::thread worker;
    bool stopping = false;
    // Without a worker: the picture WorkHere decodes a slice at a time (taken off `waiting`, still underway).
    std::unique_ptr<PngSliceDecoder> slicing;
    std::string slicingPath;

    ~Loader() { Stop(); }

    void Start() {
        if (worker.joinable() || !g_UseWorker) return;
        stopping = false;
        worker = std::thread([this] { Work(); });
    }

    void Stop() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
            waiting.clear();
            jobs.clear();
            slicing.reset();
        }
        changed.notify_all();
        if (worker.joinable()) worker.join();
        std::lock_guard lock(mutex);
        jobs.clear(); // one put back by the worker's last slice
        underway.clear();
        done.clear();
        ownCopies.clear();
    }

    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [&] { return stopping || !waiting.empty() || !jobs.empty(); });
            if (stopping) return;
            DoOne(lock);
        }
    }

    // The next picture, else the next job; false when neither waits. Called and returns with the lock held.
    bool DoOne(std::unique_lock<std::mutex>& lock) {
        if (waiting.empty()) {
            if (jobs.empty()) return false;
            std::function<bool()> job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            const bool more = job();
            lock.lock();
            if (more && !stopping) jobs.push_front(std::move(job));
            return true;
        }
        const std::string path = waiting.front();
        waiting.pop_front();
        lock.unlock();
        Decoded result = DecodeHoldingLines(path);
        lock.lock();
        done[path] = std::move(result);
        underway.erase(path);
        changed.notify_all();
        return true;
    }

    // WorkHere's step: the next slice of the picture being decoded, else a new picture begun, else the next
    // job (as DoOne). False when nothing waits. Called and returns with the lock held.
    bool DoOneSlice(std::unique_lock<std::mutex>& lock) {
        if (!slicing) {
            if (waiting.empty()) return DoOne(lock);
            slicingPath = waiting.front();
            waiting.pop_front();
            lock.unlock();
            auto decoder = std::make_unique<PngSliceDecoder>(slicingPath);
            lock.lock();
            slicing = std::move(decoder);
            return true;
        }
        lock.unlock();
        const bool finished = slicing->Step(PngSliceDecoder::STEP_PIXELS);
        lock.lock();
        if (finished) FinishSlicing(lock);
        return true;
    }

    // Ends the picture being sliced at once: the rest decoded now, or the whole file when the slices could
    // not take it (LoadPngFile then says what was wrong). Called and returns with the lock held.
    void FinishSlicing(std::unique_lock<std::mutex>& lock) {
        std::unique_ptr<PngSliceDecoder> decoder = std::move(slicing);
        const std::string path = std::move(slicingPath);
        lock.unlock();
        while (!decoder->Step(PngSliceDecoder::STEP_PIXELS)) {}
        Decoded result;
        result.image = decoder->Take();
        if (result.image)
            ++g_Decodes;
        else
            result = DecodeHoldingLines(path);
        lock.lock();
        done[path] = std::move(result);
        underway.erase(path);
        changed.notify_all();
    }
};

Loader& TheLoader() {
    static Loader loader;
    return loader;
}

// Main thread only.
std::map<std::string, std::weak_ptr<Texture>>& ShownTextures() {
    static std::map<std::string, std::weak_ptr<Texture>> shown;
    return shown;
}

// Textures made ahead by MakeReadyAhead, held until a scene asks for them. Main thread only.
std::map<std::string, std::shared_ptr<Texture>>& ReadyAhead() {
    static std::map<std::string, std::shared_ptr<Texture>> ready;
    return ready;
}

// The texture made ahead for path, handed over (the cache holds it no more); nullptr when there is none.
std::shared_ptr<Texture> TakeReadyAhead(const std::string& path) {
    auto& ready = ReadyAhead();
    auto found = ready.find(path);
    if (found == ready.end()) return nullptr;
    std::shared_ptr<Texture> texture = std::move(found->second);
    ready.erase(found);
    return texture;
}

// A texture's name in log lines: its file's name.
std::string FileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

namespace {
// What the worker made of a preloaded file, once it is done; nothing when the file was not preloaded or the
// worker had not started it (it is then taken off the queue, for the caller to decode). Main thread.
bool TakeFromLoader(const std::string& path, Decoded& taken) {
    Loader& loader = TheLoader();
    std::unique_lock lock(loader.mutex);
    // Not started yet: taken back and decoded by the caller, so both threads work. Being decoded: wait for the
    // worker rather than decoding it twice.
    if (auto queued = std::find(loader.waiting.begin(), loader.waiting.end(), path); queued != loader.waiting.end()) {
        loader.waiting.erase(queued);
        loader.underway.erase(path);
    }
    // Begun in slices on this thread: the rest now (nothing else would finish it while this thread waits).
    if (loader.slicing && loader.slicingPath == path) loader.FinishSlicing(lock);
    loader.changed.wait(lock, [&] { return loader.underway.count(path) == 0; });
    auto ready = loader.done.find(path);
    if (ready == loader.done.end()) return false;
    taken.image = std::move(ready->second.image);
    taken.lines = std::move(ready->second.lines);
    loader.done.erase(ready);
    return true;
}
} // namespace

std::shared_ptr<Texture> TextureCache::Get(const std::string& path, const std::string& name) {
    auto& shown = ShownTextures();
    if (auto found = shown.find(path); found != shown.end()) {
        if (auto texture = found->second.lock()) return texture;
        shown.erase(found);
    }
    if (std::shared_ptr<Texture> texture = TakeReadyAhead(path)) {
        shown[path] = texture;
        return texture;
    }
    Decoded decoded;
    if (TakeFromLoader(path, decoded))
        for (const Log::HeldLine& line : decoded.lines) Log::Write(line.level, line.text);
    else
        decoded.image = Decode(path);
    std::optional<Image>& image = decoded.image;
    if (!image) return nullptr;
    std::shared_ptr<Texture> texture = Texture::FromImage(std::move(*image), name);
    if (texture) shown[path] = texture;
    return texture;
}

std::shared_ptr<Texture> TextureCache::Shown(const std::string& path) {
    const auto found = ShownTextures().find(path);
    return found == ShownTextures().end() ? nullptr : found->second.lock();
}

std::optional<Image> TextureCache::TakePreloaded(const std::string& path) {
    if (std::shared_ptr<Texture> texture = TakeReadyAhead(path)) return texture->Pixels();
    Decoded decoded;
    if (!TakeFromLoader(path, decoded) || !decoded.image) return std::nullopt;
    for (const Log::HeldLine& line : decoded.lines) Log::Write(line.level, line.text);
    return std::move(decoded.image);
}

bool TextureCache::IsReady(const std::string& path) {
    if (auto found = ShownTextures().find(path); found != ShownTextures().end() && !found->second.expired())
        return true;
    if (ReadyAhead().count(path)) return true;
    Loader& loader = TheLoader();
    std::lock_guard lock(loader.mutex);
    return loader.done.count(path) > 0;
}

void TextureCache::Preload(const std::string& path, PreloadFor use) {
    if (auto found = ShownTextures().find(path); found != ShownTextures().end() && !found->second.expired()) return;
    if (ReadyAhead().count(path)) return;
    Loader& loader = TheLoader();
    {
        std::lock_guard lock(loader.mutex);
        if (use == PreloadFor::OwnCopy) loader.ownCopies.insert(path);
        if (loader.underway.count(path) || loader.done.count(path)) return;
        loader.underway.insert(path);
        loader.waiting.push_back(path);
        loader.Start();
    }
    loader.changed.notify_all();
}

bool TextureCache::DecodeOneWaiting(uint64_t maxPixels) {
    // The first few waiting pictures are looked at (their headers read without the lock).
    constexpr size_t LOOKED_AT = 8;
    Loader& loader = TheLoader();
    std::vector<std::string> front;
    {
        std::lock_guard lock(loader.mutex);
        for (size_t i = 0; i < loader.waiting.size() && i < LOOKED_AT; ++i) front.push_back(loader.waiting[i]);
    }
    // Each file's header is read once: a large picture stays at the queue's front for many frames.
    static auto* pixelsOf = new std::map<std::string, uint64_t>(); // main thread only; 0: unreadable, small
    for (const std::string& path : front) {
        auto known = pixelsOf->find(path);
        if (known == pixelsOf->end()) {
            const auto size = ReadPngSize(path);
            const uint64_t pixels = size ? static_cast<uint64_t>(size->first) * static_cast<uint64_t>(size->second) : 0;
            known = pixelsOf->emplace(path, pixels).first;
        }
        if (known->second > maxPixels) continue;
        std::unique_lock lock(loader.mutex);
        auto queued = std::find(loader.waiting.begin(), loader.waiting.end(), path);
        if (queued == loader.waiting.end()) continue; // the worker took it meanwhile
        loader.waiting.erase(queued);                 // stays underway until its result is kept
        lock.unlock();
        Decoded result = DecodeHoldingLines(path);
        lock.lock();
        loader.done[path] = std::move(result);
        loader.underway.erase(path);
        lock.unlock();
        loader.changed.notify_all();
        return true;
    }
    return false;
}

int TextureCache::DecodeCount() { return g_Decodes.load(); }

void TextureCache::Shutdown() {
    TheLoader().Stop();
    ReadyAhead().clear();
}

int TextureCache::MakeReadyAhead(int maxPictures, const std::function<void(Texture&)>& prepare) {
    int made = 0;
    while (made < maxPictures) {
        std::string path;
        Decoded decoded;
        {
            Loader& loader = TheLoader();
            std::lock_guard lock(loader.mutex);
            // A failed decode stays for Get, which reports it once.
            auto next = std::find_if(loader.done.begin(), loader.done.end(), [&](const auto& entry) {
                return entry.second.image.has_value() && loader.ownCopies.count(entry.first) == 0;
            });
            if (next == loader.done.end()) break;
            path = next->first;
            decoded = std::move(next->second);
            loader.done.erase(next);
        }
        for (const Log::HeldLine& line : decoded.lines) Log::Write(line.level, line.text);
        std::shared_ptr<Texture> texture = Texture::FromImage(std::move(*decoded.image), FileNameOf(path));
        if (!texture) continue;
        if (prepare) prepare(*texture);
        ReadyAhead()[path] = std::move(texture);
        ++made;
    }
    return made;
}

size_t TextureCache::ReadyAheadCount() { return ReadyAhead().size(); }

void TextureCache::RunOnLoader(std::function<void()> job) {
    if (!job) return;
    RunStepsOnLoader([job = std::move(job)] {
        job();
        return false;
    });
}

void TextureCache::RunStepsOnLoader(std::function<bool()> step) {
    if (!step) return;
    Loader& loader = TheLoader();
    {
        std::lock_guard lock(loader.mutex);
        loader.jobs.push_back(std::move(step));
        loader.Start();
    }
    loader.changed.notify_all();
}

void TextureCache::UseWorkerThread(bool use) { g_UseWorker = use; }

bool TextureCache::WorkHere(double seconds) {
    Loader& loader = TheLoader();
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::unique_lock lock(loader.mutex);
    while (loader.DoOneSlice(lock) && std::chrono::steady_clock::now() < until) {}
    return !loader.waiting.empty() || !loader.jobs.empty() || loader.slicing;
}

} // namespace Engine
