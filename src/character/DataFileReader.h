#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace Mooncap::Character {

// Reads catalogue files: every value is read at a named place ("DressupDatas[2].AllCostumesData[0].HideSlots"),
// and the first value of the wrong kind stops the read with that place and what was expected there.
class DataFileReader {
public:
    struct Malformed : std::runtime_error {
        Malformed(std::string place_, std::string expected_)
            : std::runtime_error(place_ + ": expected " + expected_), place(std::move(place_)), expected(std::move(expected_)) {}
        std::string place;
        std::string expected;
    };

    // Pictures named in the file are PNG paths relative to the asset folder; each distinct path is read once.
    using PictureLoader = std::function<std::shared_ptr<Engine::Sprite>(const std::string& path)>;
    explicit DataFileReader(PictureLoader pictures) : m_Pictures(std::move(pictures)) {}

    static std::string At(const std::string& place, const std::string& key) { return place.empty() ? key : place + "." + key; }
    static std::string At(const std::string& place, size_t index) { return place + "[" + std::to_string(index) + "]"; }

    static const nlohmann::json& Member(const nlohmann::json& object, const std::string& key, const std::string& place);
    static const nlohmann::json* OptionalMember(const nlohmann::json& object, const std::string& key, const std::string& place);
    static const nlohmann::json& Array(const nlohmann::json& value, const std::string& place);
    static std::string Text(const nlohmann::json& value, const std::string& place);
    static float Number(const nlohmann::json& value, const std::string& place);
    static bool Flag(const nlohmann::json& value, const std::string& place);
    // "RRGGBB" or "RRGGBBAA".
    static Engine::Color Colour(const nlohmann::json& value, const std::string& place);

    template <Helper::NamedEnum E>
    static E Enum(const nlohmann::json& value, const std::string& place, const char* enumName) {
        const std::string name = Text(value, place);
        if (auto parsed = Helper::EnumFromName<E>(name)) return *parsed;
        throw Malformed(place, std::string("a ") + enumName + " name, not \"" + name + "\"");
    }
    template <Helper::NamedEnum E>
    static std::vector<E> EnumList(const nlohmann::json& value, const std::string& place, const char* enumName) {
        std::vector<E> values;
        const auto& items = Array(value, place);
        for (size_t i = 0; i < items.size(); ++i) values.push_back(Enum<E>(items[i], At(place, i), enumName));
        return values;
    }
    static std::vector<std::string> TextList(const nlohmann::json& value, const std::string& place);

    // A picture path ending in ".png"; the sprite is none when the picture cannot be read (the asset check
    // reports that), so one missing picture does not stop the catalogue.
    std::shared_ptr<Engine::Sprite> Picture(const nlohmann::json& value, const std::string& place);

    // Parses a whole file; a missing file, bad JSON or a Malformed thrown by `read` logs one error line
    // "Data file <path>: at <place>: expected <what>; not loaded" and answers false.
    static bool ReadFile(const std::string& path, const std::function<void(const nlohmann::json&)>& read);

private:
    PictureLoader m_Pictures;
    std::vector<std::pair<std::string, std::shared_ptr<Engine::Sprite>>> m_Loaded;
};

} // namespace Mooncap::Character
