#pragma once
#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace Engine::TexPaint {

// Where the dabs of one stroke go: evenly spaced along the straight segments between the points the finger
// passed, however far apart those points arrive. The distance walked since the last dab carries over from
// one segment (and frame) to the next, so the spacing stays even across frames.
class StrokePath {
public:
    // More dabs than this on one segment are spread out: a point far off the picture cannot stall a frame.
    static constexpr float MAX_DABS_PER_SEGMENT = 20000;

    // Starts a stroke at the point and lays its first dab there.
    template <typename LayDab> void Begin(Vector2 point, LayDab&& layDab) {
        m_Last = point;
        m_SinceLastDab = 0;
        m_Active = true;
        layDab(point);
    }

    // Continues to the point, laying a dab every `spacing` (picture pixels, at least 1) along the way.
    template <typename LayDab> void LineTo(Vector2 point, float spacing, LayDab&& layDab) {
        if (!m_Active) return Begin(point, layDab);
        const Vector2 delta = point - m_Last;
        const float length = delta.Length();
        if (!(length > 0) || !std::isfinite(length)) return;
        spacing = std::max({spacing, 1.0f, length / MAX_DABS_PER_SEGMENT});
        const Vector2 direction = delta * (1.0f / length);
        // A dab may already be due when the spacing shrank since the last one.
        const float first = std::max(spacing - m_SinceLastDab, 0.0f);
        if (first > length) {
            m_SinceLastDab += length;
        } else {
            // Counted, not accumulated, so long segments lay exactly as many dabs as fit.
            const int count = static_cast<int>(std::floor((length - first) / spacing)) + 1;
            for (int i = 0; i < count; ++i) layDab(m_Last + direction * (first + spacing * static_cast<float>(i)));
            m_SinceLastDab = length - (first + spacing * static_cast<float>(count - 1));
        }
        m_Last = point;
    }

    // Follows the finger without laying anything (the next LineTo starts from here).
    void MoveTo(Vector2 point) {
        m_Last = point;
        m_SinceLastDab = 0;
        m_Active = true;
    }

    void End() { m_Active = false; }
    bool Active() const { return m_Active; }
    Vector2 Last() const { return m_Last; }

private:
    Vector2 m_Last;
    float m_SinceLastDab = 0;
    bool m_Active = false;
};

} // namespace Engine::TexPaint
