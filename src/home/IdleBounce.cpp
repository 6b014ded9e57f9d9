#include "home/IdleBounce.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Mooncap::Home {

void IdleBounce::Start() {
    m_RestPosition = transform().LocalPosition();
    m_RestScale = transform().LocalScale();
    m_Started = true;
    m_Clock = -m_Settings.delay;
}

void IdleBounce::Update() {
    if (!m_Started || m_Settings.period <= 0 || m_Settings.hopSeconds <= 0) return;
    m_Clock += Engine::Time::DeltaTime();
    float lift = 0;    // 0 on the ground .. 1 at the top of a hop
    float landing = 0; // 1 at the moment of touching down, fading within a fifth of a hop
    if (m_Clock >= 0) {
        const float inBurst = std::fmod(m_Clock, m_Settings.period);
        const float burst = m_Settings.hopSeconds * static_cast<float>(m_Settings.hops);
        if (inBurst < burst) {
            const float u = std::fmod(inBurst, m_Settings.hopSeconds) / m_Settings.hopSeconds;
            lift = std::sin(std::numbers::pi_v<float> * u);
            if (u < 0.2f) landing = 1 - u / 0.2f;
        } else if (inBurst < burst + 0.2f * m_Settings.hopSeconds) {
            landing = 1 - (inBurst - burst) / (0.2f * m_Settings.hopSeconds);
        }
    }
    const float up = m_Settings.stretch * (lift - landing);
    transform().SetLocalPosition({m_RestPosition.x, m_RestPosition.y + m_Settings.height * lift, m_RestPosition.z});
    transform().SetLocalScale({m_RestScale.x * (1 - up), m_RestScale.y * (1 + up), m_RestScale.z});
}

// Back at rest whenever it stops, so a hidden or paused item never stays half-way up a hop.
void IdleBounce::OnDisable() {
    if (!m_Started) return;
    transform().SetLocalPosition(m_RestPosition);
    transform().SetLocalScale(m_RestScale);
}

} // namespace Mooncap::Home
