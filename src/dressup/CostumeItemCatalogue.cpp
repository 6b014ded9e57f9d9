/*
 * Fills a map of hanger pictures from a JSON list, one list entry at a time, with the costume and
 * the part together as the key.
 */
#include "dressup/CostumeItemCatalogue.h"

#include "core/data/DataFileReader.h"

namespace Mooncap::Dressup {

CostumeItemPictures LoadCostumeItemPictures(const std::string& path) {
    using R = Data::DataFileReader;
    CostumeItemPictures pictures;
    const bool ok = R::ReadFile(path, [&](const nlohmann::json& json) {
        const auto& list = R::Array(R::Member(json, "CostumeItems", ""), "CostumeItems");
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string place = R::At("CostumeItems", i);
            const auto main = R::Enum<Character::CostumeType>(R::Member(list[i], "MainCostumeType", place),
                                                              R::At(place, "MainCostumeType"), "CostumeType");
            const auto part = R::Enum<Character::CostumePartType>(R::Member(list[i], "SubCostumeType", place),
                                                                  R::At(place, "SubCostumeType"), "CostumePartType");
            // A pair listed twice keeps the later picture.
            pictures[{main, part}] = R::Text(R::Member(list[i], "HangerPicture", place), R::At(place, "HangerPicture"));
        }
    });
    // A failure partway can leave the entries read before it, so the map is emptied rather than
    // returned half filled.
    if (!ok) pictures.clear();
    return pictures;
}

} // namespace Mooncap::Dressup
