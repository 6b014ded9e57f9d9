#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace Engine {

struct JsonError;

// A scene's layout file: the positions, sizes, names and tuning values a scene builder places its objects
// with, so a layout changes without a rebuild. Every getter takes the value the builder would use without the
// file; a field that is missing or of the wrong kind logs one warning naming the file and the field's path
// ("Layout data/scenes/home.json:12:17: Jukebox.Position: expected [x, y], found "up"; using the built-in value") and answers
// that fallback, so the scene still opens with whatever is valid. Every value must also lie in its field's sane
// range (`LayoutRanges`: scales, sizes, counts, text lengths, list lengths); one outside is refused the same way,
// with the range in the line. A missing or unreadable file logs one line
// and behaves as an empty layout. Cheap to copy: sections share the parsed file.
class LayoutFile {
public:
    // Reads `relativePath` under Engine::AssetFolder.
    static LayoutFile Load(const std::string& relativePath);
    // Parses `text` as the file named `name` (tests, tools).
    static LayoutFile FromText(const std::string& name, std::string_view text);

    LayoutFile();
    ~LayoutFile();
    LayoutFile(const LayoutFile&);
    LayoutFile& operator=(const LayoutFile&);

    // False for a missing or unreadable file, and for a missing section.
    bool IsLoaded() const { return m_Node != nullptr; }
    bool Has(std::string_view key) const;
    const std::string& FileName() const;
    // Path of this section inside the file ("" at the top, "Decor[2]" in a list).
    const std::string& Place() const { return m_Place; }

    // A nested object; a missing one logs (unless optional) and answers an empty section.
    LayoutFile Section(std::string_view key, bool optional = false) const;
    // The objects of a list, each a section; a missing list logs (unless optional) and answers none.
    std::vector<LayoutFile> List(std::string_view key, bool optional = false) const;

    float Number(std::string_view key, float fallback) const;
    int Integer(std::string_view key, int fallback) const;
    bool Flag(std::string_view key, bool fallback) const;
    std::string Text(std::string_view key, const std::string& fallback) const;
    // [x, y] / [x, y, z]: a Vector3 field may also be written [x, y] (z = fallback's z).
    Vector2 Point(std::string_view key, Vector2 fallback) const;
    Vector3 Point3(std::string_view key, Vector3 fallback) const;
    // "RRGGBB" or "RRGGBBAA".
    Color Colour(std::string_view key, Color fallback) const;
    std::vector<std::string> TextList(std::string_view key, const std::vector<std::string>& fallback) const;
    std::vector<float> NumberList(std::string_view key, const std::vector<float>& fallback) const;

private:
    struct Shared;
    LayoutFile(std::shared_ptr<const Shared> file, const nlohmann::json* node, std::string place);
    const nlohmann::json* Field(std::string_view key, const char* expected, bool optional = false) const;
    void Complain(std::string_view key, const char* expected) const;
    void Complain(const JsonError& problem, const char* consequence = "using the built-in value") const;
    // The field at key read by `read` (which throws JsonError), or the fallback after one line.
    template <typename T, typename Reader>
    T ReadField(std::string_view key, const char* expected, T fallback, Reader read) const;

    std::shared_ptr<const Shared> m_File;
    const nlohmann::json* m_Node = nullptr;
    std::string m_Place;
};

} // namespace Engine
