#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/io/Json.h"
#include "engine/render/Sprite.h"

namespace Mooncap::Data {

// Reads the game's data files (catalogues, templates) with the engine's JSON kit: every value is read at a
// named place ("DressupDatas[2].AllCostumesData[0].HideSlots"), and the first value of the wrong kind stops
// the read with that place and what was expected there.
class DataFileReader {
public:
    using Malformed = Engine::JsonError;

    // Pictures named in the file are PNG paths relative to the asset folder; each distinct path is read once.
    using PictureLoader = std::function<std::shared_ptr<Engine::Sprite>(const std::string& path)>;
    explicit DataFileReader(PictureLoader pictures) : m_Pictures(std::move(pictures)) {}

    static std::string At(const std::string& place, const std::string& key) { return Engine::JsonRead::At(place, key); }
    static std::string At(const std::string& place, size_t index) { return Engine::JsonRead::At(place, index); }

    static const nlohmann::json& Member(const nlohmann::json& object, const std::string& key,
                                        const std::string& place) {
        return Engine::JsonRead::Member(object, key, place);
    }
    static const nlohmann::json* OptionalMember(const nlohmann::json& object, const std::string& key,
                                                const std::string& place) {
        return Engine::JsonRead::OptionalMember(object, key, place);
    }
    static const nlohmann::json& Array(const nlohmann::json& value, const std::string& place) {
        return Engine::JsonRead::Array(value, place);
    }
    static std::string Text(const nlohmann::json& value, const std::string& place) {
        return Engine::JsonRead::Text(value, place);
    }
    // Within +-1000000.
    static float Number(const nlohmann::json& value, const std::string& place) {
        return static_cast<float>(Engine::JsonRead::Number(value, place));
    }
    static bool Flag(const nlohmann::json& value, const std::string& place) {
        return Engine::JsonRead::Flag(value, place);
    }
    // "RRGGBB" or "RRGGBBAA".
    static Engine::Color Colour(const nlohmann::json& value, const std::string& place) {
        return Engine::JsonRead::Colour(value, place);
    }
    static std::vector<std::string> TextList(const nlohmann::json& value, const std::string& place) {
        return Engine::JsonRead::TextList(value, place);
    }

    template <Helper::NamedEnum E>
    static E Enum(const nlohmann::json& value, const std::string& place, const char* enumName) {
        return Engine::JsonRead::Named<E>(
            value, place, [](std::string_view name) { return Helper::EnumFromName<E>(name); },
            std::string("a ") + enumName + " name");
    }
    template <Helper::NamedEnum E>
    static std::vector<E> EnumList(const nlohmann::json& value, const std::string& place, const char* enumName) {
        std::vector<E> values;
        const auto& items = Array(value, place);
        for (size_t i = 0; i < items.size(); ++i) values.push_back(Enum<E>(items[i], At(place, i), enumName));
        return values;
    }

    // A picture path ending in ".png"; the sprite is none when the picture cannot be read (the asset check
    // reports that), so one missing picture does not stop the catalogue.
    std::shared_ptr<Engine::Sprite> Picture(const nlohmann::json& value, const std::string& place);

    static constexpr Engine::JsonLimits LIMITS{size_t{16} * 1024 * 1024, 64};

    // Reads a whole file of at most 16 MiB; a missing, oversized, too deeply nested or invalid file, or a
    // Malformed thrown by `read`, logs one error line
    // "Data file <path>:<line>:<column>: <place>: expected <what>; not loaded" and answers false.
    static bool ReadFile(const std::string& path, const std::function<void(const nlohmann::json&)>& read);
    // The same for a file's text already in memory; `source` names it in the line.
    static bool ReadText(std::string_view text, const std::string& source,
                         const std::function<void(const nlohmann::json&)>& read);

private:
    PictureLoader m_Pictures;
    std::vector<std::pair<std::string, std::shared_ptr<Engine::Sprite>>> m_Loaded;
};

} // namespace Mooncap::Data
