#include "engine/render/WorldRenderable.h"

#include <vector>

#include "engine/render/SortingLayers.h"

namespace Engine {

namespace {
uint64_t g_NextCreationIndex = 1;
std::vector<WorldRenderable*>& Registry() {
    // Never destroyed: components and textures may outlive static destruction (the world's objects go last).
    static auto* all = new std::vector<WorldRenderable*>();
    return *all;
}
} // namespace

WorldRenderable::WorldRenderable() : m_CreationIndex(g_NextCreationIndex++) { Registry().push_back(this); }

WorldRenderable::~WorldRenderable() { std::erase(Registry(), this); }

const std::vector<WorldRenderable*>& WorldRenderable::All() { return Registry(); }

int WorldRenderable::SortingLayerIndex() const {
    if (m_LayerVersion != SortingLayers::Version()) {
        m_LayerIndex = SortingLayers::IndexOf(m_SortingLayer);
        m_LayerVersion = SortingLayers::Version();
    }
    return m_LayerIndex;
}

} // namespace Engine
