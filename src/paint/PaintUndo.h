#pragma once
#include <cstddef>
#include <deque>
#include <optional>

#include "paint/catalogue/MaskType.h"

namespace Mooncap::Paint {

// What the undo button takes back, newest last: paint laid on the face (a stroke, a stamp, a glitter line), a
// mask put on or taken off, or a start again (its paint and its mask together). The face's paint surface keeps
// the pixels of each paint step; this list keeps the order and the mask each step replaced. The oldest step goes
// when more than the limit are kept, so the surface, keeping as many paint steps, always has the ones listed.
class PaintUndo {
public:
    struct Step {
        bool paint = false; // the face's surface undoes its last step
        bool mask = false;  // the mask goes back to maskBefore
        MaskType maskBefore = MaskType::None;
    };

    explicit PaintUndo(size_t maxSteps) : m_MaxSteps(maxSteps > 0 ? maxSteps : 1) {}

    // A step that neither paints nor changes the mask is not kept.
    void Push(Step step);
    std::optional<Step> Pop();
    size_t Size() const { return m_Steps.size(); }
    bool Empty() const { return m_Steps.empty(); }

private:
    size_t m_MaxSteps;
    std::deque<Step> m_Steps;
};

} // namespace Mooncap::Paint
