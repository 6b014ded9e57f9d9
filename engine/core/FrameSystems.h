#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Engine {

// Engine systems that run at fixed points of the frame besides the components, e.g. a scripted input player
// after the platform's events, or skeletons, animators, tweens and particles in the animation step. BeforeRender
// runs after LateUpdate, just before drawing: it sees what the frame will draw (e.g. to give a panel that is
// about to show its picture).
enum class FramePhase { AfterInput, Animation, BeforeRender };

class FrameSystems {
public:
    using System = std::function<void()>;
    // Systems run in the order they were added; a name added again replaces the earlier one.
    static void Add(FramePhase phase, const std::string& name, System system);
    static void Remove(const std::string& name);
    static void Run(FramePhase phase);
    static void Clear();

private:
    struct Entry {
        FramePhase phase;
        std::string name;
        System system;
    };
    static std::vector<Entry>& Entries();
};

} // namespace Engine
