/*
 * Deals out hanger places in two passes that share one table of taken places, so no place is given
 * twice. Reserved places go to the tutorial costume first, then the remaining items take the
 * lowest free numbers. The result has one entry for each item, in the items' order.
 */
#include "dressup/HangerPlaces.h"

namespace Mooncap::Dressup {

std::vector<int> AssignHangerPlaces(const std::vector<Elements::DressupItemData>& items, size_t placeCount,
                                    const std::vector<int>& tutorialPlaces, Character::CostumeType tutorialCostume) {
    std::vector<int> assigned(items.size(), -1);
    std::vector<bool> taken(placeCount, false);
    if (tutorialCostume != Character::CostumeType::None) {
        size_t next = 0;
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].MainCostumeType != tutorialCostume) continue;
            // The position in the reserved list carries over between items. With 4 places and {2,
            // 7, 2, 0} reserved, the first tutorial item gets 2, the second skips 7 and the
            // repeated 2 and gets 0, and a third falls through to the next pass.
            while (next < tutorialPlaces.size()) {
                const int place = tutorialPlaces[next++];
                if (place < 0 || static_cast<size_t>(place) >= placeCount || taken[static_cast<size_t>(place)])
                    continue;
                taken[static_cast<size_t>(place)] = true;
                assigned[i] = place;
                break;
            }
        }
    }
    size_t free = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (assigned[i] >= 0) continue;
        while (free < placeCount && taken[free]) ++free;
        if (free == placeCount) break;
        taken[free] = true;
        assigned[i] = static_cast<int>(free);
    }
    return assigned;
}

} // namespace Mooncap::Dressup
