#include "engine/render/PartialRedraw.h"

#include "engine/render/RenderContext.h"

namespace Engine {

void PartialRedraw::Draw(RenderContext& context, const Setting& setting,
                         const std::function<void(RenderContext&)>& drawScene,
                         const std::function<void()>& beginWhole) {
    m_Record.Clear();
    context.RecordInto(&m_Record);
    drawScene(context);
    context.SetSource(nullptr);
    context.RecordInto(nullptr);
    m_Record.Summarize(m_Now);

    const Vector2 size = context.OutputSize();
    const PixelBox frame{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
    const bool partial =
        m_HasBefore && setting == m_Setting && m_Changes.Find(m_Before, m_Now, frame, m_Last.areas);
    m_Last.whole = !partial;
    if (!partial) {
        m_Last.areas.clear();
        beginWhole();
        m_Record.Replay(context, nullptr);
        context.Finish();
    } else {
        for (const PixelBox& area : m_Last.areas) {
            context.SetClip(&area);
            context.ClearBeforeFirstDraw(setting.background);
            m_Record.Replay(context, &area);
            context.Finish();
        }
        context.SetClip(nullptr);
    }
    m_Before.swap(m_Now);
    m_Setting = setting;
    m_HasBefore = true;
    m_Record.Clear(); // lets go of the textures
}

} // namespace Engine
