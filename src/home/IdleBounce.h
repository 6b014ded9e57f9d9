#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Mooncap::Home {

// A world object that hops now and then to invite a touch: every `period` seconds it makes `hops` quick hops
// of `height` world units, stretching while up and squashing as it lands, then rests. Its place and scale
// are taken when it starts, so the hop is the same at any layout scale. `delay` staggers several of them.
class IdleBounce : public Engine::Component {
public:
    struct Settings {
        float period = 3.0f;      // seconds from the start of one burst of hops to the next
        float hopSeconds = 0.35f; // one hop, up and down
        int hops = 2;
        float height = 0.22f;  // world units at the top of a hop
        float stretch = 0.06f; // scale change while up (taller, thinner) and on landing (wider, flatter)
        float delay = 0;       // seconds before the first burst
    };

    explicit IdleBounce(Settings settings) : m_Settings(settings) {}

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    Settings m_Settings;
    Engine::Vector3 m_RestPosition;
    Engine::Vector3 m_RestScale;
    bool m_Started = false;
    float m_Clock = 0;
};

} // namespace Mooncap::Home
