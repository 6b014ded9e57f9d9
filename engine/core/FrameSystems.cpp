/*
 * Keeps one process-wide list of named callbacks and runs those of the requested phase.
 */
#include "engine/core/FrameSystems.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace Engine {

std::vector<FrameSystems::Entry>& FrameSystems::Entries() {
    // Built on first use, so registration does not depend on the order of static initialisation.
    static std::vector<Entry> entries;
    return entries;
}

void FrameSystems::Add(FramePhase phase, const std::string& name, System system) {
    for (Entry& e : Entries())
        if (e.name == name) {
            // Replaced in place: the entry keeps its position in the running order, even if its
            // phase changes.
            e = {phase, name, std::move(system)};
            return;
        }
    Entries().push_back({phase, name, std::move(system)});
}

void FrameSystems::Remove(const std::string& name) {
    std::erase_if(Entries(), [&](const Entry& e) { return e.name == name; });
}

void FrameSystems::Run(FramePhase phase) {
    auto& entries = Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].phase != phase) continue;
        // Caught per system, so one that throws a standard exception is logged and the later ones
        // still run.
        try {
            entries[i].system();
        } catch (const std::exception& e) {
            Log::Error("System " + entries[i].name + " failed: " + e.what());
        }
    }
}

void FrameSystems::Clear() { Entries().clear(); }

} // namespace Engine
