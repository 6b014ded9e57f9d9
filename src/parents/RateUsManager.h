#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Mooncap::ParentSection {

// Opens the game's page in the app store, where a parent can rate it. One for the whole run: the first one
// made becomes Instance and survives every scene change; a later one removes itself at once.
class RateUsManager : public Engine::Component {
public:
    static inline RateUsManager* Instance = nullptr;

    // `storeDetailsPage` is the store's details-page address, to which the identifier is appended
    // ("https://play.google.com/store/apps/details?id=" + "com.mooncap.halloween").
    RateUsManager(std::string storeDetailsPage, std::string androidAppIdentifier)
        : m_StoreDetailsPage(std::move(storeDetailsPage)), AndroidAppIdentifier(std::move(androidAppIdentifier)) {}

    // The store page opens through the platform's address opener, which refuses what is not a web or store
    // address (one log line). False when it could not open; the parent then reads a short note saying so.
    bool OnRateUs();
    // The other store rates inside the app; nothing to do here.
    void OnNativeIOSRate() {}

    std::string AppRatingLink() const { return m_StoreDetailsPage + AndroidAppIdentifier; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string m_StoreDetailsPage;

public:
    std::string AndroidAppIdentifier;
};

} // namespace Mooncap::ParentSection
