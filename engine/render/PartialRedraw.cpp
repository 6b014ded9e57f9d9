/*
 * Records the scene, finds what changed since the last frame, and repaints just those areas. Two
 * things carry over between frames, the previous summaries and the kept still picture, and both
 * start afresh when the setting changes.
 */
#include "engine/render/PartialRedraw.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/RenderContext.h"

namespace Engine {

void PartialRedraw::Draw(RenderContext& context, const Setting& setting,
                         const std::function<void(RenderContext&)>& drawScene,
                         const std::function<void()>& beginWhole) {
    m_Record.Clear();
    context.RecordInto(&m_Record);
    drawScene(context);
    // Has to precede the end of recording, since SetSource reaches the record only while one is
    // set.
    context.SetSource(nullptr);
    context.RecordInto(nullptr);
    m_Record.Summarize(m_Now);

    const Vector2 size = context.OutputSize();
    const PixelBox frame{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
    if (!m_HasBefore || !(setting == m_Setting)) {
        // With no old summaries, every command counts as new.
        m_Before.clear();
        m_StillMade = false;
        m_Still.Reset(frame.x1, frame.y1);
        beginWhole();
    }
    // Runs before Classify, which needs its matches and steady counts.
    const bool ordered = m_Changes.Find(m_Before, m_Now, frame, m_Last.areas);
    if (!ordered) m_StillMade = false;
    m_Last.remade.clear();
    m_Still.Classify(m_Before, m_Now, m_Changes.Matches(), frame, m_Last.remade);
    for (size_t i = 0; i < m_Now.size(); ++i) {
        if (m_Now[i].still || m_Now[i].bounds.Empty()) continue;
        m_Record.PieceBoxes(i, m_Pieces);
        for (const PixelBox& piece : m_Pieces) m_Still.MarkMoving(piece);
    }
    if (!m_StillMade) m_Last.remade = {frame};
    std::vector<PixelBox>& areas = m_Last.areas;
    // Where the still picture is remade the frame must be repainted too, even if no command
    // changed there.
    for (const PixelBox& box : m_Last.remade) ChangedAreas::Add(box, areas);
    ChangedAreas::MergeIntoFewest(areas);
    m_Last.whole = !ordered || !m_HasBefore || ChangedAreas::MostOf(areas, frame);
    if (m_Last.whole) areas = {frame};

    SDL_Renderer* renderer = context.Native();
    const int originX = setting.picture.x0, originY = setting.picture.y0;
    for (const PixelBox& area : areas) {
        context.SetClip(&area);
        const bool remake = std::any_of(m_Last.remade.begin(), m_Last.remade.end(),
                                        [&](const PixelBox& box) { return box.Intersects(area); });
        if (remake) {
            context.ClearBeforeFirstDraw(setting.background);
            m_Record.Replay(context, &area, m_Now, true);
            context.Finish();
            // The pixels must be on the surface before Keep takes them, and Keep must come before
            // the moving commands are drawn, or they would end up in the still picture.
            SDL_RenderFlush(renderer);
            m_Still.Keep(setting.target, originX, originY, area);
        } else {
            SDL_RenderFlush(renderer);
            m_Still.Restore(setting.target, originX, originY, area);
        }
        m_Record.Replay(context, &area, m_Now, false);
    }
    context.SetClip(nullptr);
    m_StillMade = true;
    // The summaries carry their steady counts and still flags into the next comparison.
    m_Before.swap(m_Now);
    m_Setting = setting;
    m_HasBefore = true;
    m_Record.Clear(); // lets go of the textures
}

} // namespace Engine
