#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/DrawOrdered.h"

namespace Engine {

class RenderContext;

// Base of everything drawn in the world (sprites, skeleton meshes, particles, paint surfaces). The renderer
// draws every enabled one on an active object, ordered by sorting layer, then order in layer, then creation.
class WorldRenderable : public DrawOrdered {
public:
    WorldRenderable();
    ~WorldRenderable() override;

    const std::string& SortingLayerName() const { return m_SortingLayer; }
    void SetSortingLayerName(std::string name) {
        m_SortingLayer = std::move(name);
        m_LayerVersion = 0;
    }
    // Position of the sorting layer in SortingLayers (unknown names count as "Default").
    int SortingLayerIndex() const;
    int OrderInLayer() const { return m_OrderInLayer; }
    void SetOrderInLayer(int order) { m_OrderInLayer = order; }
    // Increases with every renderable made: the last tie-breaker.
    uint64_t CreationIndex() const { return m_CreationIndex; }
    DrawOrder GetDrawOrder() const override { return {SortingLayerIndex(), m_OrderInLayer, m_CreationIndex}; }

    // Draws in world coordinates. Called in frame step 8 only while enabled on an active object.
    virtual void Draw(RenderContext& context) = 0;

    // Every live renderable, in creation order, active or not (for renderers).
    static const std::vector<WorldRenderable*>& All();

private:
    std::string m_SortingLayer = "Default";
    int m_OrderInLayer = 0;
    uint64_t m_CreationIndex;
    mutable int m_LayerIndex = 0;
    mutable uint64_t m_LayerVersion = 0;
};

} // namespace Engine
