/*
 * Creates materials, copies their settings from one to another and counts how many are alive.
 * Create and CreateFrom both end in the private constructor, which raises the count that the
 * destructor lowers.
 */
#include "engine/skeleton/Material.h"

#include <atomic>

namespace Engine::Skeleton {

namespace {
// Relaxed order is enough, since the count guards no other data.
std::atomic<int> g_LiveMaterials{0};
}

Material::Material(std::string name, std::shared_ptr<Texture> texture)
    : m_Name(std::move(name)), m_Texture(std::move(texture)) {
    g_LiveMaterials.fetch_add(1, std::memory_order_relaxed);
}

Material::~Material() { g_LiveMaterials.fetch_sub(1, std::memory_order_relaxed); }

std::shared_ptr<Material> Material::Create(std::string name, std::shared_ptr<Texture> texture) {
    // Uses new because std::make_shared cannot reach the private constructor.
    return std::shared_ptr<Material>(new Material(std::move(name), std::move(texture)));
}

std::shared_ptr<Material> Material::CreateFrom(const Material* propertySource, std::string name,
                                               std::shared_ptr<Texture> texture) {
    std::shared_ptr<Material> made = Create(std::move(name), std::move(texture));
    if (propertySource) {
        // The settings are copied by value, so later changes to the source do not reach the new
        // material.
        made->m_Floats = propertySource->m_Floats;
        made->m_PremultipliedAlpha = propertySource->m_PremultipliedAlpha;
    }
    return made;
}

float Material::GetFloat(const std::string& name, float fallback) const {
    auto found = m_Floats.find(name);
    return found == m_Floats.end() ? fallback : found->second;
}

int Material::LiveCount() { return g_LiveMaterials.load(std::memory_order_relaxed); }

} // namespace Engine::Skeleton
