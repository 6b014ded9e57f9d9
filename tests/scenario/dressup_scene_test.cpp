// The dress-up scene built from its layout for each character, played with touches: what hangs where, what
// the tutorial shows, the pick-up and drag of a costume item, and the way out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "character/CastCatalogues.h"
#include "character/CharacterBehavior.h"
#include "character/CharacterCostumePart.h"
#include "character/CharacterData.h"
#include "core/Constants.h"
#include "core/GameDataContainer.h"
#include "core/MultiResolution.h"
#include "core/sound/AudioClipName.h"
#include "core/sound/CreateSoundManager.h"
#include "core/sound/SoundManager.h"
#include "dressup/DressUpTutorial.h"
#include "dressup/DressupElement.h"
#include "dressup/DressupManager.h"
#include "dressup/LiveElements.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/Png.h"
#include "engine/io/PreferencesStore.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "scenes/GameScenes.h"
#include "services/AdvertisementManager.h"
#include "support/HeadlessFixture.h"
#include "support/SoundsHeard.h"
#include "support/TempFolder.h"
#include "uikit/Wiggle.h"

namespace {

namespace fs = std::filesystem;
using Mooncap::Character::CharacterType;
using Mooncap::Character::CostumePartType;
using Mooncap::Character::CostumeType;
using Mooncap::Dressup::DressupManager;
using Mooncap::Elements::DressupElement;
using Mooncap::Utilities::GameDataContainer;

constexpr CharacterType ROSTER[] = {CharacterType::Pipkin, CharacterType::Mabble, CharacterType::Tobble,
                                    CharacterType::Quenby, CharacterType::Bodo,   CharacterType::Frog,
                                    CharacterType::Monkey, CharacterType::Kitten};

bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
Engine::Rect FromBounds(const Engine::Bounds2D& b) {
    return {b.center.x - b.size.x / 2, b.center.y - b.size.y / 2, b.size.x, b.size.y};
}
// World point of the reference screen's pixel (origin bottom left).
Engine::Vector2 Screen(Engine::Vector3 world) { return {960 + 100 * world.x, 540 + 100 * world.y}; }

class DressupSceneTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        m_Built = fs::path(MOONCAP_TEST_BINARY_DIR) / "src/assets";
        ASSERT_TRUE(fs::is_directory(m_Built / "rigs/dressup"))
            << "no built assets in " << m_Built << " (the build makes them)";
        m_PreviousAssets = Engine::AssetFolder::Path();
        Engine::AssetFolder::Set(m_Built.string());
        Engine::PreferencesStore::Instance().Open((m_Data.Path() / "preferences.json").string());
        Mooncap::Character::ForgetSharedCastCatalogues();
        GameDataContainer::ResetToProcessStart();
        GameDataContainer::SetIsDressUpTutorialCompleted(true);
        Mooncap::Services::AdvertisementManager::SetAdvertisementEnabled(false);
    }
    void TearDown() override {
        if (!m_PreviousAssets.empty()) Engine::AssetFolder::Set(m_PreviousAssets);
        Mooncap::Character::ForgetSharedCastCatalogues();
        GameDataContainer::ResetToProcessStart();
        HeadlessFixture::TearDown();
    }
    // The scene for the character, after its first frames (the rig is set up at the first Start).
    DressupManager* Open(CharacterType type) {
        GameDataContainer::CharacterType = type;
        Mooncap::Scenes::BuildDressUpScene();
        RunFrames(2);
        auto* object = Engine::GameObject::Find("DressupManager");
        return object ? object->GetComponent<DressupManager>() : nullptr;
    }
    Mooncap::Character::CharacterBehavior* Rig() {
        auto* parent = Engine::GameObject::Find("CharacterParent");
        return parent ? parent->GetComponentInChildren<Mooncap::Character::CharacterBehavior>() : nullptr;
    }
    DressupElement* Item(DressupManager* manager, CostumeType costume, CostumePartType part) {
        for (DressupElement* item : manager->Elements())
            if (item->GetDressupItemData().MainCostumeType == costume &&
                item->GetDressupItemData().SubCostumePartType == part)
                return item;
        return nullptr;
    }
    // Press on the item, move in ten steps to `to`, let go there.
    void DragItem(DressupElement* item, Engine::Vector2 to) {
        const Engine::Vector2 from = Screen(item->transform().Position());
        Press(from);
        for (int i = 1; i <= 10; ++i) {
            const float step = static_cast<float>(i) / 10;
            MoveTo({from.x + (to.x - from.x) * step, from.y + (to.y - from.y) * step});
        }
        Release(to);
    }
    void Press(Engine::Vector2 at) {
        Engine::Input::PointerDown(0, at);
        RunFrames(1);
    }
    void MoveTo(Engine::Vector2 at) {
        Engine::Input::PointerMove(0, at);
        RunFrames(1);
    }
    void Release(Engine::Vector2 at) {
        Engine::Input::PointerUp(0, at);
        RunFrames(1);
    }
    // A tap where the child sees that body part: a point of its box where no other box lies in front.
    bool TapBodyPart(CostumePartType part) {
        for (auto* bodyPart : Rig()->gameObject().GetComponentsInChildren<Mooncap::Character::CharacterCostumePart>()) {
            if (bodyPart->BodyPartType != part || !bodyPart->Collider()) continue;
            const Engine::Bounds2D box = bodyPart->Collider()->Bounds();
            for (float fy = 0.5f; fy > 0.05f; fy -= 0.1f)
                for (float fx : {0.5f, 0.3f, 0.7f, 0.15f, 0.85f})
                    for (float sy : {1.0f, -1.0f}) {
                        const Engine::Vector2 at{box.center.x + (fx - 0.5f) * box.size.x,
                                                 box.center.y + sy * fy * box.size.y};
                        const Engine::Vector2 screen = Screen({at.x, at.y, 0});
                        const Engine::RaycastHit2D hit = Engine::Physics2D::GetRayIntersection(
                            Engine::ScreenPointToRay(*Engine::Camera::Main(), screen),
                            Mooncap::Helper::Constants::COLLISION_LAYER);
                        if (!hit || hit.collider != bodyPart->Collider()) continue;
                        Press(screen);
                        Release(screen);
                        return true;
                    }
        }
        ADD_FAILURE() << "no place to tap the " << ToString(part);
        return false;
    }
    bool Wears(CostumeType costume, CostumePartType part) {
        for (const auto& e : Rig()->CurrentCostume())
            if (e->SubCostumeType == part)
                return e->MainCostumeType == costume &&
                       e->SkinToWearType != Mooncap::Helper::Constants::DEFAULT_SKELETON_SKIN;
        return false;
    }
    // Every item is on its hanger or on the character, never both, never neither. Empty when it holds.
    std::string ItemsOutOfPlace(DressupManager* manager) {
        std::string out;
        for (DressupElement* item : manager->Elements()) {
            const auto data = item->GetDressupItemData();
            const bool worn = Wears(data.MainCostumeType, data.SubCostumePartType);
            if (worn == item->gameObject().ActiveSelf())
                out += std::string(ToString(data.MainCostumeType)) + " " +
                       std::string(ToString(data.SubCostumePartType)) +
                       (worn ? " worn and on its hanger; " : " neither worn nor on its hanger; ");
        }
        return out;
    }

    fs::path m_Built;
    std::string m_PreviousAssets;
    TempFolder m_Data;
};

// Every costume part of the character hangs on the screen, as large as a finger, clear of the other items,
// the character, the live figures and the back button, and a press on it reaches it.
TEST_F(DressupSceneTest, EveryItemOfEveryCharacterHangsInReachAndInSight) {
    for (CharacterType type : ROSTER) {
        SCOPED_TRACE(std::string(ToString(type)));
        ResetWorld();
        Mooncap::Character::ForgetSharedCastCatalogues();
        DressupManager* manager = Open(type);
        ASSERT_NE(manager, nullptr);
        size_t expected = 0;
        for (const auto& d : *Mooncap::Character::SharedCastCatalogues().characters->DressupDatas)
            if (d.CharacterType == type)
                for (const auto& c : d.AllCostumesData) expected += c->IsOnHanger;
        ASSERT_EQ(manager->Elements().size(), expected);

        std::vector<Engine::Rect> blockers;
        ASSERT_NE(Rig(), nullptr);
        blockers.push_back(FromBounds(Rig()->WholeBodyCollider()->Bounds()));
        for (const char* figure : {"Spider", "Ghost", "SinglePumpkin", "DoublePumpkin"}) {
            Engine::GameObject* object = Engine::GameObject::Find(figure);
            ASSERT_TRUE(object && object->GetComponent<Mooncap::Elements::LiveElements>()) << figure;
            blockers.push_back(FromBounds(object->GetComponent<Engine::Collider2D>()->Bounds()));
        }
        blockers.push_back({-9.6f, 3.4f, 2.0f, 2.0f}); // the back button's corner
        const Engine::Rect screen{-9.6f, -5.4f, 19.2f, 10.8f};
        std::vector<Engine::Rect> placed;
        for (DressupElement* item : manager->Elements()) {
            const std::string name(ToString(item->GetDressupItemData().MainCostumeType));
            ASSERT_TRUE(item->Picture() && item->Picture()->GetSprite()) << name;
            const Engine::Rect picture = item->Picture()->WorldBounds();
            const Engine::Rect touch = FromBounds(item->GetComponent<Engine::Collider2D>()->Bounds());
            EXPECT_GE(touch.width, 1.2f) << name;
            EXPECT_GE(touch.height, 1.2f) << name;
            EXPECT_TRUE(picture.x >= screen.x && picture.y >= screen.y &&
                        picture.x + picture.width <= screen.x + screen.width &&
                        picture.y + picture.height <= screen.y + screen.height)
                << name << " leaves the screen";
            for (const Engine::Rect& other : placed)
                EXPECT_FALSE(Overlap(touch, other)) << name << " overlaps another item";
            for (const Engine::Rect& blocker : blockers)
                EXPECT_FALSE(Overlap(picture, blocker)) << name << " is hidden";
            placed.push_back(touch);
            const Engine::Vector3 centre = item->transform().Position();
            Engine::Collider2D* hit =
                Engine::Physics2D::OverlapPoint({centre.x, centre.y}, Mooncap::Helper::Constants::COLLISION_LAYER);
            EXPECT_EQ(hit, item->GetComponent<Engine::Collider2D>()) << name << " cannot be pressed";
        }
    }
}

TEST_F(DressupSceneTest, TheFirstDressUpShowsOnlyPumpkinItemsAndNoBackButton) {
    GameDataContainer::SetIsDressUpTutorialCompleted(false);
    DressupManager* manager = Open(CharacterType::Mabble);
    int shown = 0;
    for (DressupElement* item : manager->Elements()) {
        const bool pumpkin = item->GetDressupItemData().MainCostumeType == CostumeType::Pumpkin;
        EXPECT_EQ(item->gameObject().ActiveSelf(), pumpkin);
        shown += pumpkin;
    }
    EXPECT_EQ(shown, 4);
    // The four hang side by side on one rail, and no empty hook or rail shows.
    std::vector<float> columns;
    Engine::GameObject* rail = nullptr;
    for (DressupElement* item : manager->Elements()) {
        ASSERT_TRUE(item->Hook() && item->Rail());
        if (item->GetDressupItemData().MainCostumeType != CostumeType::Pumpkin) continue;
        EXPECT_TRUE(item->Hook()->ActiveSelf());
        if (rail) {
            EXPECT_EQ(item->Rail(), rail);
        }
        rail = item->Rail();
        columns.push_back(item->transform().Position().x);
    }
    ASSERT_TRUE(rail && rail->ActiveSelf());
    std::sort(columns.begin(), columns.end());
    for (size_t i = 1; i < columns.size(); ++i) EXPECT_LT(columns[i] - columns[i - 1], 2.0f) << "a gap on the rail";
    for (DressupElement* item : manager->Elements())
        if (item->GetDressupItemData().MainCostumeType != CostumeType::Pumpkin) {
            EXPECT_FALSE(item->Hook()->ActiveSelf());
            EXPECT_EQ(item->Rail()->ActiveSelf(), item->Rail() == rail);
        }
    EXPECT_FALSE(Engine::GameObject::Find("BackButton"));
    Engine::LogCapture log;
    Engine::Input::BackKey();
    RunFrames(2);
    EXPECT_FALSE(log.Contains("DressUp_Scene_Exited"));
    // The end of the tutorial brings every item and the back button.
    Corvane::Dressup::Events::CompleteDressUpTutorial::Trigger();
    for (DressupElement* item : manager->Elements())
        EXPECT_TRUE(item->gameObject().ActiveSelf() && item->Hook()->ActiveSelf() && item->Rail()->ActiveSelf());
    EXPECT_TRUE(Engine::GameObject::Find("BackButton"));
}

TEST_F(DressupSceneTest, APartWornAtTheStartIsOffItsHanger) {
    auto& characters = *Mooncap::Character::SharedCastCatalogues().characters;
    auto costume = *characters.GetCurrentCoustumeData(CharacterType::Bodo);
    for (auto& slot : costume)
        if (slot->SubCostumeType == CostumePartType::Hat)
            slot = characters.GetCostumeData(CharacterType::Bodo, CostumeType::Pumpkin, CostumePartType::Hat);
    characters.SetCurrentCoustumeData(CharacterType::Bodo, costume);
    DressupManager* manager = Open(CharacterType::Bodo);
    DressupElement* hat = Item(manager, CostumeType::Pumpkin, CostumePartType::Hat);
    ASSERT_NE(hat, nullptr);
    EXPECT_FALSE(hat->gameObject().ActiveSelf());
    EXPECT_FALSE(hat->Enabled());
}

// Pick up, lift, follow, let go away: the item rises 1.05 units above the finger within a tenth of a second,
// follows it scaled by the screen, flies back in 0.3 s and is draggable again only on arrival.
TEST_F(DressupSceneTest, AnItemLetGoAwayFromTheCharacterFliesBackToItsHanger) {
    DressupManager* manager = Open(CharacterType::Pipkin);
    RunSeconds(0.2); // interaction on
    DressupElement* item = Item(manager, CostumeType::ElectroBaby, CostumePartType::Jumpsuit);
    ASSERT_TRUE(item && item->IsDraggable());
    const Engine::Vector3 home = item->transform().LocalPosition();
    const Engine::Vector2 finger = Screen(item->transform().Position());
    Press(finger);
    RunSeconds(0.15);
    EXPECT_NEAR(item->transform().Position().y, (finger.y - 540) / 100 + Mooncap::Helper::Constants::PICK_DISTANCE,
                0.05);
    EXPECT_EQ(item->Picture()->SortingLayerName(), Mooncap::Helper::Constants::TOP_LAYER);
    const float before = item->transform().Position().x;
    MoveTo({finger.x + 100, finger.y});
    EXPECT_NEAR(item->transform().Position().x - before, 1.0f / Corvane::Utilities::MultiResolution::ScaleFactor, 1e-3);
    Release({finger.x + 100, finger.y});
    EXPECT_FALSE(item->IsDraggable());
    RunSeconds(0.2);
    EXPECT_FALSE(item->IsDraggable());
    RunSeconds(0.2);
    EXPECT_TRUE(item->IsDraggable());
    EXPECT_NEAR(item->transform().LocalPosition().x, home.x, 1e-4);
    EXPECT_NEAR(item->transform().LocalPosition().y, home.y, 1e-4);
    EXPECT_EQ(item->Picture()->SortingLayerName(), Mooncap::Helper::Constants::DRAGGABLE_ELEMENT_LAYER);
}

TEST_F(DressupSceneTest, AnItemDroppedOnTheCharacterIsWornAndATapSendsItBack) {
    Corvane::Sound::CreateSoundManager();
    DressupManager* manager = Open(CharacterType::Pipkin);
    RunSeconds(0.2);
    DressupElement* hat = Item(manager, CostumeType::Pumpkin, CostumePartType::Hat);
    const Engine::Vector2 from = Screen(hat->transform().Position());
    Press(from);
    for (int i = 1; i <= 10; ++i) {
        const float step = static_cast<float>(i) / 10;
        MoveTo({from.x + (960 - from.x) * step, from.y + (300 - from.y) * step});
    }
    Release({960, 300});
    EXPECT_FALSE(hat->gameObject().ActiveSelf());
    RunSeconds(1.0);
    // The hat's body part takes taps again once the item is let go.
    const Engine::Vector2 head = Screen(Rig()->transform().TransformPoint({0, 4.82f, 0})); // the hat's box
    Press(head);
    Release(head);
    EXPECT_TRUE(hat->gameObject().ActiveSelf());
    EXPECT_TRUE(Heard("CostumeOffSFX")) << "the hat is heard coming off";
    RunSeconds(0.4);
    EXPECT_TRUE(hat->IsDraggable());
    EXPECT_NEAR(hat->transform().Position().y, (from.y - 540) / 100, 1e-3);
}

// The child's sequences that once left a part both worn and on its hanger: drags onto the character and taps
// on body parts; after each, every item is in one place, and an item that came back can be worn again.
TEST_F(DressupSceneTest, EveryItemIsOnItsHangerOrOnTheCharacterWhateverTheChildDoes) {
    struct Move {
        CostumeType costume; // None: a tap on the part
        CostumePartType part;
    };
    using C = CostumeType;
    using P = CostumePartType;
    struct Case {
        CharacterType character;
        std::vector<Move> moves;
        Move wearAgain; // an item that went back, dragged on once more
    };
    const Case cases[] = {
        {CharacterType::Mabble,
         {{C::Cat, P::Hoodie}, {C::Pumpkin, P::Pant}, {C::None, P::Hoodie}},
         {C::Cat, P::Hoodie}},
        {CharacterType::Pipkin,
         {{C::ElectroBaby, P::Jumpsuit}, {C::Cat, P::Hoodie}, {C::None, P::Pant}},
         {C::ElectroBaby, P::Jumpsuit}},
        {CharacterType::Pipkin,
         {{C::Cat, P::Hoodie}, {C::WonderBaby, P::Jumpsuit}, {C::None, P::Hat}},
         {C::Cat, P::Hoodie}},
        {CharacterType::Monkey,
         {{C::Mummy, P::Jumpsuit}, {C::Cat, P::Hoodie}, {C::None, P::Pant}},
         {C::Mummy, P::Jumpsuit}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.character)));
        ResetWorld();
        Mooncap::Character::ForgetSharedCastCatalogues();
        DressupManager* manager = Open(c.character);
        RunSeconds(0.2);
        std::vector<Move> moves = c.moves;
        moves.push_back(c.wearAgain);
        for (const Move& m : moves) {
            SCOPED_TRACE(std::string(m.costume == C::None ? "tap " : "drag ") + std::string(ToString(m.costume)) + " " +
                         std::string(ToString(m.part)));
            if (m.costume == C::None) {
                ASSERT_TRUE(TapBodyPart(m.part));
            } else {
                DressupElement* item = Item(manager, m.costume, m.part);
                ASSERT_TRUE(item && item->gameObject().ActiveSelf() && item->IsDraggable());
                DragItem(item, {960, 420});
                EXPECT_TRUE(Wears(m.costume, m.part));
            }
            RunSeconds(2.0); // flights home and the reactions end
            EXPECT_EQ(ItemsOutOfPlace(manager), "");
        }
    }
}

// The figures idle from the start, take taps from the first EnableInteraction on (whatever it says), and
// come back to idle after their reaction: the spider's animation length, a pumpkin's configured range.
TEST_F(DressupSceneTest, LiveFiguresReactToTapsOnceInteractionIsOn) {
    Corvane::Sound::CreateSoundManager();
    Open(CharacterType::Quenby);
    auto* spider = Engine::GameObject::Find("Spider")->GetComponent<Mooncap::Elements::LiveElements>();
    auto* pumpkin = Engine::GameObject::Find("SinglePumpkin")->GetComponent<Mooncap::Elements::LiveElements>();
    auto* rig = spider->GetComponent<Engine::Skeleton::SkeletonAnimation>();
    EXPECT_FALSE(spider->IsTapable()); // before the rig's first EnableInteraction, 0.1 s in
    RunSeconds(1.1);
    ASSERT_TRUE(rig->GetAnimationState()->GetCurrent(0));
    EXPECT_EQ(rig->GetAnimationState()->GetCurrent(0)->AnimationName(), "Idle");
    EXPECT_TRUE(spider->IsTapable());
    // A record saying false makes them tappable too.
    spider->SetIsTapable(false);
    pumpkin->SetIsTapable(false);
    Corvane::Dressup::Events::EnableInteraction::Trigger(false);
    EXPECT_TRUE(spider->IsTapable());
    EXPECT_TRUE(pumpkin->IsTapable());

    const Engine::Vector2 at = Screen(spider->transform().TransformPoint({0, -3.0f, 0}));
    Press(at);
    Release(at);
    EXPECT_FALSE(spider->IsTapable());
    EXPECT_EQ(rig->GetAnimationState()->GetCurrent(0)->AnimationName(), "Tap");
    RunSeconds(1.3);
    EXPECT_FALSE(spider->IsTapable());
    RunSeconds(0.15);
    EXPECT_TRUE(spider->IsTapable());
    EXPECT_EQ(rig->GetAnimationState()->GetCurrent(0)->AnimationName(), "Idle");

    auto* ghost = Engine::GameObject::Find("Ghost")->GetComponent<Mooncap::Elements::LiveElements>();
    ghost->OnTap({});
    RunFrames(1);
    EXPECT_TRUE(Heard("GhostSFX")) << "the ghost answers aloud";

    pumpkin->OnTap({});
    EXPECT_FALSE(pumpkin->IsTapable());
    RunSeconds(0.55); // the layout's range is 0.6 to 1.2 s
    EXPECT_FALSE(pumpkin->IsTapable());
    RunSeconds(0.7);
    EXPECT_TRUE(pumpkin->IsTapable());
}

// The first dress-up with a child who does everything else first: taps beside things, drags an item that is
// not its turn, waits a long time, lets the right item go halfway. The step waits, the hand keeps showing the
// way, and the right move always goes on; at the end the flag is stored and the wardrobe opens.
TEST_F(DressupSceneTest, TheTutorialWaitsThroughWrongMovesAndCompletesAfterTheRightOnes) {
    using Mooncap::Dressup::DressUpTutorial;
    using Step = Mooncap::Dressup::DressUpTutorialStep;
    GameDataContainer::SetIsDressUpTutorialCompleted(false);
    Corvane::Sound::CreateSoundManager();
    DressupManager* manager = Open(CharacterType::Pipkin);
    auto* tutorial = Engine::GameObject::Find("DressUpTutorial")->GetComponent<DressUpTutorial>();
    ASSERT_TRUE(tutorial && tutorial->Parts().hand);
    Engine::GameObject* hand = tutorial->Parts().hand;
    const Engine::Vector2 onPipkin{960, 300};
    struct Turn {
        CostumePartType part;
        Step show;
    };
    const Turn turns[] = {{CostumePartType::Shirt, Step::Step3},
                          {CostumePartType::Pant, Step::Step6},
                          {CostumePartType::Hat, Step::Step8},
                          {CostumePartType::Shoes, Step::Step10}};
    for (size_t t = 0; t < 4; ++t) {
        SCOPED_TRACE(std::string(ToString(turns[t].part)));
        DressupElement* item = Item(manager, CostumeType::Pumpkin, turns[t].part);
        for (int i = 0; i < 60 * 12 && tutorial->CurrentStep() != turns[t].show; ++i) RunFrames(1);
        ASSERT_EQ(tutorial->CurrentStep(), turns[t].show);
        RunFrames(2);
        EXPECT_TRUE(hand->ActiveSelf());
        // A tap beside everything.
        Press({960, 900});
        Release({960, 900});
        EXPECT_EQ(tutorial->CurrentStep(), turns[t].show);
        // The next part, whose turn it is not.
        if (t < 3) {
            DressupElement* next = Item(manager, CostumeType::Pumpkin, turns[t + 1].part);
            DragItem(next, onPipkin);
            EXPECT_TRUE(next->gameObject().ActiveSelf());
            EXPECT_EQ(tutorial->CurrentStep(), turns[t].show);
        }
        // A long wait (past the instruction's repeat the first time): the hand goes on showing the way.
        RunSeconds(t == 0 ? 10.5 : 2.5);
        EXPECT_EQ(tutorial->CurrentStep(), turns[t].show);
        EXPECT_TRUE(hand->ActiveSelf());
        // Halfway and let go: back to the hanger, the hand again.
        DragItem(item, {Screen(item->transform().Position()).x > 960 ? 1150.0f : 700.0f, 500});
        EXPECT_TRUE(item->gameObject().ActiveSelf());
        RunFrames(2);
        EXPECT_EQ(tutorial->CurrentStep(), turns[t].show);
        EXPECT_TRUE(hand->ActiveSelf());
        RunSeconds(0.4); // home again and draggable
        DragItem(item, onPipkin);
        EXPECT_FALSE(item->gameObject().ActiveSelf());
        EXPECT_FALSE(hand->ActiveSelf());
    }
    RunSeconds(12);
    EXPECT_TRUE(GameDataContainer::IsDressUpTutorialCompleted());
    EXPECT_FALSE(tutorial->gameObject().ActiveSelf());
    EXPECT_TRUE(Engine::GameObject::Find("BackButton"));
    for (DressupElement* item : manager->Elements())
        if (item->GetDressupItemData().MainCostumeType != CostumeType::Pumpkin) {
            EXPECT_TRUE(item->IsDraggable());
        }
}

// The child leaves while the tutorial's first lines are being spoken. The lines go on (the sound manager
// outlives the scene), but what the tutorial was to do after them is dropped with the tutorial: no
// instruction of a tutorial that is gone is ever heard.
TEST_F(DressupSceneTest, LeavingWhileTheTutorialSpeaksDropsWhatWasToFollowItsLines) {
    using Corvane::Sound::SoundCapture;
    using Corvane::Sound::SoundChannel;
    using Mooncap::AudioClipNames::AudioClipName;
    GameDataContainer::SetIsDressUpTutorialCompleted(false);
    Corvane::Sound::CreateSoundManager();
    SoundCapture heard;
    Open(CharacterType::Pipkin);
    auto* tutorial = Engine::GameObject::Find("DressUpTutorial")->GetComponent<Mooncap::Dressup::DressUpTutorial>();
    ASSERT_TRUE(tutorial);
    auto spoken = [&heard] {
        std::vector<std::string> lines;
        for (const SoundCapture::Played& sound : heard.Sounds())
            if (sound.channel == SoundChannel::VoiceOver) lines.push_back(sound.name);
        return lines;
    };
    auto saidFirstLine = [&spoken] {
        const std::vector<std::string> lines = spoken();
        return std::count(lines.begin(), lines.end(), AudioClipName::HelpPipkinToSelectBestCostume) > 0;
    };
    for (int i = 0; i < 60 * 5 && !saidFirstLine(); ++i) RunFrames(1);
    ASSERT_TRUE(saidFirstLine()) << "the tutorial's first line";
    RunSeconds(0.5);
    Engine::Object::Destroy(&tutorial->gameObject());
    Engine::LogCapture log;
    RunSeconds(20);
    const std::vector<std::string> lines = spoken();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), AudioClipName::TakePumpkinTopAndDropOnPipkin), 0);
    // Nothing reaches for the tutorial after it has gone: a callback that did would use freed memory (an
    // address sanitizer stops there; a plain build may go on with whatever the memory holds, and fail).
    for (const Engine::LogCapture::Line& line : log.Lines()) EXPECT_EQ(line.level, Engine::LogLevel::Info) << line.text;
    EXPECT_FALSE(GameDataContainer::IsDressUpTutorialCompleted());
}

// Before its turn a pumpkin part does not follow the finger, but it is never silent and still: it rocks with a
// soft sound, and when the hand is showing the way it starts again from the part the voice asks for. So does
// the character, whose own taps wait for the end of the tutorial.
TEST_F(DressupSceneTest, APartTouchedBeforeItsTurnRocksWithASoundAndTheHandShowsTheWayAgain) {
    using Step = Mooncap::Dressup::DressUpTutorialStep;
    GameDataContainer::SetIsDressUpTutorialCompleted(false);
    Corvane::Sound::CreateSoundManager();
    DressupManager* manager = Open(CharacterType::Pipkin);
    auto* tutorial = Engine::GameObject::Find("DressUpTutorial")->GetComponent<Mooncap::Dressup::DressUpTutorial>();
    ASSERT_TRUE(tutorial && tutorial->Parts().hand);
    Engine::GameObject* hand = tutorial->Parts().hand;
    DressupElement* shirt = Item(manager, CostumeType::Pumpkin, CostumePartType::Shirt);
    DressupElement* pant = Item(manager, CostumeType::Pumpkin, CostumePartType::Pant);
    ASSERT_TRUE(shirt && pant);
    auto notYets = [this] {
        return std::count_if(Sounds().begin(), Sounds().end(), [](const Played& p) { return p.name == "NotYetSFX"; });
    };

    // During the greeting nothing can be taken: the top rocks and sounds, and the hand is not shown early.
    RunSeconds(1.0);
    const Engine::Vector3 hanging = shirt->transform().Position();
    Press(Screen(hanging));
    Release(Screen(hanging));
    EXPECT_EQ(notYets(), 1);
    EXPECT_TRUE(Logs().Contains("Not yet: Pumpkin Shirt"));
    auto* rock = shirt->GetComponent<Mooncap::Scenes::Wiggle>();
    ASSERT_NE(rock, nullptr);
    EXPECT_TRUE(rock->IsWiggling());
    EXPECT_NE(shirt->transform().LocalRotation(), 0.0f);
    EXPECT_FALSE(hand->ActiveSelf());
    RunSeconds(0.5);
    EXPECT_FALSE(rock->IsWiggling());
    EXPECT_FLOAT_EQ(shirt->transform().LocalRotation(), 0.0f);
    EXPECT_NEAR(shirt->transform().Position().x, hanging.x, 1e-4f) << "a rock does not move the part off its hanger";

    // The hand on its way from the top to the character; the skirt is touched: the hand starts again at the top.
    for (int i = 0; i < 60 * 12 && tutorial->CurrentStep() != Step::Step3; ++i) RunFrames(1);
    ASSERT_EQ(tutorial->CurrentStep(), Step::Step3);
    RunSeconds(1.2);
    ASSERT_TRUE(hand->ActiveSelf());
    const Engine::Vector3 start = shirt->GetInitialPosition();
    ASSERT_GT(std::abs(hand->transform().Position().y - start.y), 0.5f) << "the hand is on its way";
    Press(Screen(pant->transform().Position()));
    EXPECT_EQ(notYets(), 2);
    EXPECT_TRUE(hand->ActiveSelf());
    EXPECT_LT(std::abs(hand->transform().Position().y - start.y), 0.1f) << "the hand starts again at the top";
    MoveTo({960, 300});
    Release({960, 300});
    EXPECT_TRUE(pant->gameObject().ActiveSelf()) << "the skirt is not worn before its turn";
    EXPECT_EQ(tutorial->CurrentStep(), Step::Step3);
    // The character itself, whose taps wait for the end of the tutorial, rocks on its feet.
    ASSERT_TRUE(TapBodyPart(CostumePartType::Shirt));
    EXPECT_EQ(notYets(), 3);
    auto* character = Engine::GameObject::Find("CharacterParent")->GetComponent<Mooncap::Scenes::Wiggle>();
    EXPECT_TRUE(character && character->IsWiggling());

    // And the tutorial goes on in its order: the top worn, praise, then the skirt's turn.
    DragItem(shirt, {960, 300});
    EXPECT_FALSE(shirt->gameObject().ActiveSelf());
    for (int i = 0; i < 60 * 8 && tutorial->CurrentStep() != Step::Step6; ++i) RunFrames(1);
    EXPECT_EQ(tutorial->CurrentStep(), Step::Step6);
    EXPECT_EQ(notYets(), 3);
}

// The tutorial's lines are said for whichever character is dressed: none of them names another one.
TEST_F(DressupSceneTest, NoLineOfTheTutorialNamesAnotherCharacterThanTheOneDressed) {
    using Step = Mooncap::Dressup::DressUpTutorialStep;
    std::ifstream script(std::string(MOONCAP_SOURCE_ASSETS_DIR) + "/audio/voice_lines.json");
    const nlohmann::json lines = nlohmann::json::parse(script, nullptr, false);
    ASSERT_TRUE(lines.contains("lines"));
    auto words = [&](const std::string& clip) -> std::string {
        const auto& line = lines["lines"].value(clip, nlohmann::json{});
        return line.is_string() ? line.get<std::string>() : line.value("words", std::string{});
    };
    const auto* names = Mooncap::Character::SharedCastCatalogues().characters->GetCharacterSelectionDatas();
    ASSERT_TRUE(names && !names->empty());

    for (CharacterType dressed : {CharacterType::Mabble, CharacterType::Kitten}) {
        SCOPED_TRACE(std::string(ToString(dressed)));
        ResetWorld();
        GameDataContainer::SetIsDressUpTutorialCompleted(false);
        Corvane::Sound::CreateSoundManager();
        DressupManager* manager = Open(dressed);
        auto* tutorial = Engine::GameObject::Find("DressUpTutorial")->GetComponent<Mooncap::Dressup::DressUpTutorial>();
        ASSERT_NE(tutorial, nullptr);
        const std::pair<CostumePartType, Step> turns[] = {{CostumePartType::Shirt, Step::Step3},
                                                          {CostumePartType::Pant, Step::Step6},
                                                          {CostumePartType::Hat, Step::Step8},
                                                          {CostumePartType::Shoes, Step::Step10}};
        for (auto [part, step] : turns) {
            for (int i = 0; i < 60 * 12 && tutorial->CurrentStep() != step; ++i) RunFrames(1);
            ASSERT_EQ(tutorial->CurrentStep(), step) << ToString(part);
            DragItem(Item(manager, CostumeType::Pumpkin, part), {960, 300});
        }
        RunSeconds(12);
        ASSERT_TRUE(GameDataContainer::IsDressUpTutorialCompleted());

        size_t spoken = 0;
        for (const Played& played : Sounds()) {
            if (played.channel != Corvane::Sound::SoundChannel::VoiceOver) continue;
            const std::string said = words(played.name);
            EXPECT_FALSE(said.empty()) << played.name << " has no words";
            ++spoken;
            for (const auto& other : *names) {
                if (other.CharacterType == dressed) continue;
                EXPECT_EQ(said.find(other.CharacterName), std::string::npos)
                    << played.name << " says \"" << said << "\" while " << ToString(dressed) << " is dressed";
            }
        }
        EXPECT_GE(spoken, 10u) << "the greeting, four instructions, the praise and the closing lines";
    }
}

TEST_F(DressupSceneTest, WithTheTutorialDoneOrNoPumpkinToTeachWithTheWardrobeIsOpenAtOnce) {
    Open(CharacterType::Pipkin);
    EXPECT_FALSE(Engine::GameObject::Find("DressUpTutorial"));
    EXPECT_FALSE(Engine::GameObject::Find("TutorialHand"));

    // Tobble has no pumpkin costume: the first visit cannot teach with it, so it shows everything and keeps the
    // tutorial for a later visit.
    ResetWorld();
    GameDataContainer::SetIsDressUpTutorialCompleted(false);
    DressupManager* manager = Open(CharacterType::Tobble);
    EXPECT_FALSE(Engine::GameObject::Find("DressUpTutorial"));
    EXPECT_TRUE(Engine::GameObject::Find("BackButton"));
    for (DressupElement* item : manager->Elements()) EXPECT_TRUE(item->gameObject().ActiveSelf());
    EXPECT_FALSE(GameDataContainer::IsDressUpTutorialCompleted());
}

// Tobble and Monkey have no pumpkin costume to learn with: their first visit opens the wardrobe, which then
// works fully in that visit (drop reaction, taps, boredom, back key), and the next visit hangs nothing they wear.
TEST_F(DressupSceneTest, WithoutTheTutorialsCostumeTheWardrobeWorksFullyInThatVisitAndTheNext) {
    using Mooncap::Character::AnimationState;
    for (CharacterType type : {CharacterType::Tobble, CharacterType::Monkey}) {
        SCOPED_TRACE(std::string(ToString(type)));
        ResetWorld();
        Mooncap::Character::ForgetSharedCastCatalogues();
        GameDataContainer::SetIsDressUpTutorialCompleted(false);
        DressupManager* manager = Open(type);
        RunSeconds(0.2);
        DressupElement* hat = Item(manager, CostumeType::Pirate, CostumePartType::Hat);
        DressupElement* shirt = Item(manager, CostumeType::Pirate, CostumePartType::Shirt);
        ASSERT_TRUE(hat && shirt);
        DragItem(hat, {960, 420});
        RunSeconds(0.7); // the smoke, then the reaction
        EXPECT_EQ(Rig()->CurrentAnimationState(), AnimationState::DropAnyCostume);
        RunSeconds(3.0);
        ASSERT_TRUE(TapBodyPart(CostumePartType::Hat));
        EXPECT_FALSE(Wears(CostumeType::Pirate, CostumePartType::Hat));
        EXPECT_TRUE(hat->gameObject().ActiveSelf());
        DragItem(shirt, {960, 420});
        bool bored = false;
        for (int i = 0; i < 60 * 15 && !bored; ++i) {
            RunFrames(1);
            bored = Rig()->CurrentAnimationState() == AnimationState::Inactive;
        }
        EXPECT_TRUE(bored);
        Engine::LogCapture log;
        Engine::Input::BackKey();
        RunFrames(2);
        EXPECT_TRUE(log.Contains("DressUp_Scene_Exited"));

        ResetWorld(); // the catalogue keeps the costume saved on the way out
        manager = Open(type);
        RunSeconds(0.2);
        EXPECT_TRUE(Wears(CostumeType::Pirate, CostumePartType::Shirt));
        EXPECT_EQ(ItemsOutOfPlace(manager), "");
    }
}

// A 4:3 tablet: the stage's full width stays in sight, so every item can be pressed, and a dragged item still
// keeps to the finger.
TEST_F(DressupSceneTest, OnATabletEveryItemIsOnScreenAndFollowsTheFinger) {
    ASSERT_TRUE(SetScreenSize(1440, 1080));
    DressupManager* manager = Open(CharacterType::Pipkin);
    RunSeconds(0.2);
    const Engine::Camera* camera = Engine::Camera::Main();
    for (DressupElement* item : manager->Elements()) {
        const Engine::Vector3 at = camera->WorldToScreenPoint(item->transform().Position());
        EXPECT_TRUE(at.x > 40 && at.x < 1400 && at.y > 40 && at.y < 1040)
            << ToString(item->GetDressupItemData().MainCostumeType);
    }
    DressupElement* item = Item(manager, CostumeType::BatMan, CostumePartType::Hoodie); // the top right corner
    const Engine::Vector3 start = camera->WorldToScreenPoint(item->transform().Position());
    Press({start.x, start.y});
    RunSeconds(0.15);
    const Engine::Vector3 lifted = camera->WorldToScreenPoint(item->transform().Position());
    MoveTo({start.x - 200, start.y - 100});
    const Engine::Vector3 moved = camera->WorldToScreenPoint(item->transform().Position());
    EXPECT_NEAR(moved.x - lifted.x, -200, 1);
    EXPECT_NEAR(moved.y - lifted.y, -100, 1);
    Release({start.x - 200, start.y - 100});
    if (const char* shots = std::getenv("MOONCAP_TEST_SHOTS")) {
        RunSeconds(0.5);
        Engine::SavePngFile(std::string(shots) + "/dressup_tablet.png", Screenshot());
    }
}

TEST_F(DressupSceneTest, LeavingTheThirdTimeAsksForAnInterstitialThatStaysOff) {
    Engine::LogCapture log;
    GameDataContainer::DressUpOpenCounter = 2;
    DressupManager* manager = Open(CharacterType::Frog);
    EXPECT_EQ(GameDataContainer::DressUpOpenCounter, 3);
    manager->OnBackButtonClicked();
    EXPECT_TRUE(log.Contains("Show interestitialad from derss up"));
    EXPECT_TRUE(log.Contains("Advertisement is switched off"));
    EXPECT_TRUE(log.Contains("Analytics Complete DressUp_Scene_Exited"));
}

} // namespace
