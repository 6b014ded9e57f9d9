#pragma once
#include <map>
#include <memory>
#include <string>

namespace Engine {
class Texture;
}

namespace Engine::Skeleton {

// What an attachment's picture is drawn with: a texture and named settings (shader properties in a GPU
// pipeline). Textures of this engine hold straight (not premultiplied) alpha; the premultiplied flag records
// how the picture was asked to be treated and travels with copies of the material.
class Material {
public:
    static std::shared_ptr<Material> Create(std::string name, std::shared_ptr<Texture> texture);
    // A new material with the properties and flags of `propertySource` (none: defaults) and its own texture.
    static std::shared_ptr<Material> CreateFrom(const Material* propertySource, std::string name,
                                                std::shared_ptr<Texture> texture);

    ~Material();
    Material(const Material&) = delete;
    Material& operator=(const Material&) = delete;

    const std::string& Name() const { return m_Name; }
    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { m_Texture = std::move(texture); }

    bool PremultipliedAlpha() const { return m_PremultipliedAlpha; }
    void SetPremultipliedAlpha(bool premultiplied) { m_PremultipliedAlpha = premultiplied; }

    // Named numeric properties; an unknown name answers `fallback`.
    float GetFloat(const std::string& name, float fallback = 0) const;
    void SetFloat(const std::string& name, float value) { m_Floats[name] = value; }
    const std::map<std::string, float>& Floats() const { return m_Floats; }

    // Materials alive in the process (tests check that repacks leave no stray ones).
    static int LiveCount();

private:
    Material(std::string name, std::shared_ptr<Texture> texture);

    std::string m_Name;
    std::shared_ptr<Texture> m_Texture;
    bool m_PremultipliedAlpha = false;
    std::map<std::string, float> m_Floats;
};

} // namespace Engine::Skeleton
