#include "character/CostumeWearingRules.h"

#include <algorithm>
#include <string>

#include "character/CharacterDressupData.h"
#include "character/CharacterLook.h"
#include "core/Constants.h"
#include "core/data/SingleMatch.h"
#include "engine/core/Log.h"

namespace Mooncap::Character::CostumeWearingRules {

namespace {

using Helper::Constants;

bool Contains(const SharedList<CostumePartType>& list, CostumePartType type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

// One move worked out on a copy of the costume.
class Move {
public:
    Move(const CostumeDataList& current, const CharacterDressupData& wardrobe) : m_Wardrobe(wardrobe) {
        for (const CostumeDataPtr& entry : current)
            if (entry) m_Outcome.costume.push_back(CopyOf(*entry));
    }

    CostumeDataPtr* Slot(CostumePartType type) {
        for (CostumeDataPtr& entry : m_Outcome.costume)
            if (entry->SubCostumeType == type) return &entry;
        return nullptr;
    }

    // The single entry of that part type, or null with the lookup's log line.
    CostumeDataPtr SingleEntry(CostumePartType type) {
        const auto found = Data::FindSingle(
            &m_Outcome.costume, [type](const CostumeDataPtr& e) { return e->SubCostumeType == type; },
            "current-costume entry of " + std::string(ToString(m_Wardrobe.CharacterType)) + " for " +
                std::string(ToString(type)));
        if (found) return *found.record;
        Engine::Log::Info("SingleEntry " + found.failure.message);
        return nullptr;
    }

    // Empties a worn entry: a part with a hanger goes back to it, and the companions it brought leave with it.
    void Empty(CostumeData& entry) {
        if (!IsWorn(entry)) return;
        entry.SkinToWearType = Constants::DEFAULT_SKELETON_SKIN;
        if (entry.IsOnHanger) SendBack(entry);
        for (CostumePartType a : entry.AddSubCostumeParts) {
            if (a == entry.SubCostumeType) continue;
            for (const CostumeDataPtr& e : m_Outcome.costume)
                if (e->SubCostumeType == a && e->MainCostumeType == entry.MainCostumeType) Empty(*e);
        }
    }

    // Makes room for `part`: its own slot and every slot it cannot be worn with, either way round.
    void MakeRoomFor(const CostumeData& part) {
        if (CostumeDataPtr* own = Slot(part.SubCostumeType)) Empty(**own);
        for (CostumePartType excluded : part.RemoveSubCostumeParts) {
            if (excluded == part.SubCostumeType) continue;
            for (const CostumeDataPtr& e : m_Outcome.costume)
                if (e->SubCostumeType == excluded) Empty(*e);
        }
        for (const CostumeDataPtr& e : m_Outcome.costume)
            if (e->SubCostumeType != part.SubCostumeType && IsWorn(*e) &&
                Contains(e->RemoveSubCostumeParts, part.SubCostumeType))
                Empty(*e);
    }

    void DressUncoveredBody() {
        for (const CostumeDataPtr& e : m_Outcome.costume)
            if (IsInnerGarment(e->SubCostumeType)) e->SkinToWearType = Constants::DEFAULT_SKELETON_SKIN;
        if (!IsCurrentlyWorn(CostumePartType::Jumpsuit)) {
            for (size_t i = 0; i < m_Outcome.costume.size(); ++i) {
                const CostumeData& e = *m_Outcome.costume[i];
                if (IsWorn(e)) continue;
                if (e.SubCostumeType == CostumePartType::Hoodie) AddInnerGarment(CostumePartType::InnerHoodie);
                if (e.SubCostumeType == CostumePartType::Pant) AddInnerGarment(CostumePartType::InnerShort);
                if (e.SubCostumeType == CostumePartType::Shirt) AddInnerGarment(CostumePartType::InnerTshirt);
            }
        }
        if (!IsCurrentlyWorn(CostumePartType::Shoes) && Slot(CostumePartType::Shoes))
            AddInnerGarment(CostumePartType::InnerShoes);
    }

    bool IsCurrentlyWorn(CostumePartType type) const {
        return std::any_of(m_Outcome.costume.begin(), m_Outcome.costume.end(),
                           [type](const CostumeDataPtr& e) { return e->SubCostumeType == type && IsWorn(*e); });
    }

    const CharacterDressupData& Wardrobe() const { return m_Wardrobe; }

    WearingOutcome Done() {
        DressUncoveredBody();
        m_Outcome.changed = true;
        return std::move(m_Outcome);
    }

private:
    void SendBack(const CostumeData& entry) {
        const HangerReturn item{entry.MainCostumeType, entry.SubCostumeType, entry.RemovingPlaceType};
        auto& back = m_Outcome.backToHangers;
        if (std::none_of(back.begin(), back.end(),
                         [&](const HangerReturn& b) { return b.costume == item.costume && b.part == item.part; }))
            back.push_back(item);
    }

    // The catalogue's undergarment of that type dresses the first entry of its part type (only its skin).
    void AddInnerGarment(CostumePartType type) {
        const CostumeData* inner = m_Wardrobe.GetInnerCostumeByType(type);
        if (!inner) return;
        if (CostumeDataPtr* slot = Slot(inner->SubCostumeType)) (*slot)->SkinToWearType = inner->SkinToWearType;
    }

    const CharacterDressupData& m_Wardrobe;
    WearingOutcome m_Outcome;
};

} // namespace

bool IsWorn(const CostumeData& entry) { return entry.SkinToWearType != Constants::DEFAULT_SKELETON_SKIN; }

bool IsInnerGarment(CostumePartType type) {
    return type == CostumePartType::InnerTshirt || type == CostumePartType::InnerShort ||
           type == CostumePartType::InnerShoes || type == CostumePartType::InnerHoodie;
}

WearingOutcome PutOn(const CostumeDataList& current, const CharacterDressupData& wardrobe, const CostumeData& dropped) {
    Move move(current, wardrobe);
    // A part the costume has no slot for cannot be worn: the item stays where it was released.
    if (!move.Slot(dropped.SubCostumeType)) return {};
    std::vector<CostumeDataPtr> parts{CopyOf(dropped)};
    for (CostumePartType a : dropped.AddSubCostumeParts) {
        if (a == dropped.SubCostumeType) continue;
        const CostumeData* companion = wardrobe.GetCostumeByType(dropped.MainCostumeType, a);
        if (companion && CharacterLook::Dresses(*companion) && move.Slot(companion->SubCostumeType))
            parts.push_back(CopyOf(*companion));
    }
    for (const CostumeDataPtr& part : parts) move.MakeRoomFor(*part);
    for (const CostumeDataPtr& part : parts) *move.Slot(part->SubCostumeType) = part;
    return move.Done();
}

WearingOutcome TakeOff(const CostumeDataList& current, const CharacterDressupData& wardrobe, CostumePartType tapped) {
    Move move(current, wardrobe);
    CostumePartType target = tapped;
    if (tapped == CostumePartType::Pant || tapped == CostumePartType::Shirt) {
        const CostumeDataPtr entry = move.SingleEntry(tapped);
        if (entry && !IsWorn(*entry)) {
            const CostumeDataPtr jumpsuit = move.SingleEntry(CostumePartType::Jumpsuit);
            if (jumpsuit && IsWorn(*jumpsuit)) target = CostumePartType::Jumpsuit;
        }
    }
    if (target == CostumePartType::None) return {};
    const CostumeDataPtr entry = move.SingleEntry(target);
    // Nothing worn there: nothing comes off (the slot's last costume must not send worn parts home).
    if (!entry || !IsWorn(*entry)) return {};
    const CostumeData* costume = wardrobe.GetCostumeByType(entry->MainCostumeType, entry->SubCostumeType);
    if (!costume) return {};
    // The character's own clothes stay on: the same part of the same costume, not just the same part type.
    for (const CostumeDataPtr& own : wardrobe.DefaultCostumeData)
        if (own && own->SubCostumeType == costume->SubCostumeType && own->MainCostumeType == costume->MainCostumeType)
            return {};
    for (CostumePartType a : costume->AddSubCostumeParts)
        Engine::Log::Info("removing type: " + std::string(ToString(a)));
    // The catalogue's record decides the hanger, its marker and the companions, not what a save kept.
    CostumeData& worn = **move.Slot(target);
    const std::string skin = worn.SkinToWearType;
    worn.Copy(*costume);
    worn.SkinToWearType = skin;
    move.Empty(worn);
    return move.Done();
}

} // namespace Mooncap::Character::CostumeWearingRules
