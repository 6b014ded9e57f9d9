#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Image.h"

namespace Engine {

class Texture;

// Pictures decoded from PNG files, shared by every scene that shows them: one texture per file while anything
// uses it. The cache owns no picture (it keeps weak references), so a picture that no scene shows any more
// is freed, and one shown by the next scene too is not decoded again. Decoding may start early on the
// loader's one worker thread (Preload), e.g. while a loading screen runs, so that opening the next scene does
// not stall a frame; the worker only decodes and hands the finished image over, and the texture is made on
// the main thread when a scene asks for it. Call from the main thread.
class TextureCache {
public:
    // The picture of the file at path (already shown, decoded by the worker, or decoded now); nullptr when
    // it cannot be read (logged by the decoder). name: the texture's name in log lines.
    static std::shared_ptr<Texture> Get(const std::string& path, const std::string& name);
    // The picture of the file if something shows it now; never decodes it.
    static std::shared_ptr<Texture> Shown(const std::string& path);
    // What a preloaded picture is for: a texture from Get (made ready ahead, see MakeReadyAhead), or a loader's
    // own copy through TakePreloaded (left as the decoded image).
    enum class PreloadFor { Drawing, OwnCopy };
    // Starts decoding the file on the worker unless it is shown, done or on its way already.
    static void Preload(const std::string& path, PreloadFor use = PreloadFor::Drawing);
    // For loaders that make their own textures from a file (each caller its own copy): the image the worker
    // decoded for a Preload of path, handed over once (waiting if the worker is decoding it now). None when
    // the file was not preloaded, the worker has not started it (it is taken off the queue), or decoding failed:
    // the caller then reads the file itself and reports any failure in its own words.
    static std::optional<Image> TakePreloaded(const std::string& path);
    // Turns up to maxPictures pictures the worker has decoded, and nobody has asked for yet, into textures held
    // here until Get asks for them, calling `prepare` on each (the renderer makes what its first drawing needs);
    // pictures preloaded for an own copy are left as they are.
    // For the frames before a scene opens (a fade, a loading bar, the child choosing), so that the scene's first
    // frame finds its pictures ready to draw. Should a loader take one through TakePreloaded after all, it gets
    // a copy of the picture. Returns how many were made. Main thread.
    static int MakeReadyAhead(int maxPictures, const std::function<void(Texture&)>& prepare = {});
    // Pictures made ready ahead and not asked for yet, for tests and figures.
    static size_t ReadyAheadCount();
    // The picture is shown, or decoded by the worker and waiting: Get answers at once without decoding.
    static bool IsReady(const std::string& path);
    // Decodes on the calling (main) thread the next picture queued for the worker that it has not started, and
    // keeps the result as if the worker had made it. For a screen that waits anyway (a loading bar) and whose
    // frames cost little: the two threads share the queue a picture a frame, so that the next scene's first
    // frame does not decode the rest at once. Only a picture of at most maxPixels pixels (read from its file's
    // header; one that cannot be read counts as small) is taken, so that no frame decodes a whole background:
    // larger ones stay for the worker. False when no such picture was waiting.
    static bool DecodeOneWaiting(uint64_t maxPixels = MAX_HELPING_PIXELS);
    // About 10 ms of decoding on the machines we measure.
    static constexpr uint64_t MAX_HELPING_PIXELS = uint64_t{1} << 20;
    // Files decoded since the start (by either thread), for tests and figures.
    static int DecodeCount();
    // Stops the worker and drops images decoded but never asked for. The program calls it at exit; Preload
    // starts the worker again.
    static void Shutdown();
    // Runs `job` on the same worker, after the jobs queued before it, whenever no picture waits (pictures are
    // asked for by the next scene's first frame; sounds, which decode there, later). The job must
    // only decode into state it shares with its owner under its own lock: the owner takes the result on the
    // main thread, and may run the job itself when it needs the result before the worker got to it. Jobs not
    // started when the worker stops are dropped.
    static void RunOnLoader(std::function<void()> job);
    // The same for work done a slice at a time: `step` is called again, before the jobs queued after it, until
    // it answers false. Pictures asked for meanwhile go first, and without a worker each WorkHere slice ends
    // between two steps, so no frame waits for the whole of a long job.
    static void RunStepsOnLoader(std::function<bool()> step);

    // Whether Preload and RunOnLoader start the worker thread. Without one (a browser page without threads) the
    // queue waits for WorkHere, and anything a scene asks for before that is decoded when it asks. Set it
    // before the first Preload; on by default where the program is built with threads.
    static void UseWorkerThread(bool use);
    // Does the worker's work on the calling thread (the main thread's spare time in each frame, when there is
    // no worker): queued pictures first, then jobs, until the queue is empty or `seconds` have passed (at least
    // one step is done when any work waits). A picture is decoded in slices of its file (PngSliceDecoder), so a
    // large background spreads over several calls instead of holding one frame. True when work is left.
    static bool WorkHere(double seconds);
};

} // namespace Engine
