/*
 * Keeps a bounded list of undo steps: pushing at the limit drops the oldest, popping hands back
 * the newest or nullopt.
 */
#include "paint/PaintUndo.h"

namespace Mooncap::Paint {

void PaintUndo::Push(Step step) {
    if (!step.paint && !step.mask) return;
    if (m_Steps.size() >= m_MaxSteps) m_Steps.pop_front();
    m_Steps.push_back(step);
}

std::optional<PaintUndo::Step> PaintUndo::Pop() {
    if (m_Steps.empty()) return std::nullopt;
    const Step step = m_Steps.back();
    m_Steps.pop_back();
    return step;
}

} // namespace Mooncap::Paint
