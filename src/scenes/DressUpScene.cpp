/*
 * Assembles the dress-up scene from a layout file, with a default beside nearly every value read.
 * BuildDressUpScene is the entry: it makes the camera and room, then hangers, live figures, back
 * button, character and tutorial, by way of the helpers above it. The order matters, because the
 * items made by BuildHangers move into the manager, and the tutorial later reads them back from
 * there and hangs its markers under the character's parent. PreloadDressUpArt is the separate step
 * that requests the pictures beforehand.
 */
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "character/CastCatalogues.h"
#include "character/CharacterBehavior.h"
#include "character/CharacterController.h"
#include "character/CharacterData.h"
#include "character/CharacterTemplates.h"
#include "core/Constants.h"
#include "core/GameDataContainer.h"
#include "core/MultiResolution.h"
#include "dressup/CostumeItemCatalogue.h"
#include "dressup/DressUpTutorial.h"
#include "dressup/DressupArt.h"
#include "dressup/DressupElement.h"
#include "dressup/DressupManager.h"
#include "dressup/HangerPlaces.h"
#include "dressup/LiveElements.h"
#include "dressup/TutorialHand.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/LayoutFile.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "input/InputManager.h"
#include "scenes/GameScenes.h"
#include "scenes/PreloadNamedArt.h"
#include "uikit/FitStageToScreen.h"
#include "uikit/UiKit.h"

// The dress-up scene: the room, the chosen character in the middle, hangers with every costume item the
// character can wear to both sides, four live figures, and the back button. Places and tuning come from
// data/scenes/dressup.json.
namespace Mooncap::Scenes {

namespace {

using Character::CostumePartType;
using Character::CostumeType;
using Engine::GameObject;
using Engine::LayoutFile;
using Engine::Vector2;
using Engine::Vector3;

// Shared by the hanger items and the live figures, the two kinds of object here that get a touch
// collider.
constexpr const char* INTERACTABLE_LAYER = "InteractableElements";

// The position is local to the parent; a null parent makes a top-level object. The renderer may
// end up without a sprite, so callers test GetSprite before they measure or scale anything by it.
Engine::SpriteRenderer* MakeWorldArt(GameObject* parent, const std::string& name, const std::string& art,
                                     Vector3 position, const char* sortingLayer, int order = 0) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().SetLocalPosition(position);
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(LoadArt(art));
    renderer->SetSortingLayerName(sortingLayer);
    renderer->SetOrderInLayer(order);
    return renderer;
}

// The parts of the character that have their own item, in catalogue order.
std::vector<Elements::DressupItemData> HangerParts(Character::CharacterType type) {
    std::vector<Elements::DressupItemData> parts;
    auto& catalogue = *Character::SharedCastCatalogues().characters;
    // Without character data the list is empty, and BuildHangers then makes its root object with
    // no rails and no items.
    if (!catalogue.DressupDatas) return parts;
    for (const auto& record : *catalogue.DressupDatas) {
        // The loop does not stop at the first match, so several records of the same character type
        // all add their parts.
        if (record.CharacterType != type) continue;
        for (const auto& costume : record.AllCostumesData)
            if (costume && costume->IsOnHanger) parts.push_back({costume->MainCostumeType, costume->SubCostumeType});
    }
    return parts;
}

// During the first visit's tutorial its items take the places Tutorial.HangerPlaces names (numbers of the
// places in the Hangers order), so they hang together.
std::vector<int> TutorialHangerPlaces(const LayoutFile& layout, size_t placeCount) {
    std::vector<int> reserved;
    for (float value : layout.Section("Tutorial").NumberList("HangerPlaces", {})) {
        // The range test must come first, because casting a float that does not fit an int is
        // undefined. The cast then exposes fractions: 2.5 becomes 2 and no longer matches. With 32
        // places, 0 to 31 are taken, while 32, -1 and 2.5 are each warned about and dropped.
        if (value >= 0 && value < static_cast<float>(placeCount) &&
            value == static_cast<float>(static_cast<int>(value)))
            reserved.push_back(static_cast<int>(value));
        else
            Engine::Log::Warning("Layout " + layout.FileName() + ": Tutorial.HangerPlaces: " + std::to_string(value) +
                                 " is not one of the " + std::to_string(placeCount) +
                                 " place numbers (from 0); it reserves nothing");
    }
    return reserved;
}

// Where the hangers go and what they look like (Hangers in the layout), world units.
struct HangerLayout {
    std::vector<float> rows, left, right; // rows' heights; the columns' x on each side of the character
    float drop = 0;                       // an item hangs this far under its hook's row
    Vector2 box, minTouch, hookSize;
    std::string railPicture, hookPicture;
};

HangerLayout ReadHangerLayout(const LayoutFile& layout) {
    const LayoutFile hangers = layout.Section("Hangers");
    HangerLayout h;
    // The defaults give 4 rows of 4 + 4 columns, so 32 places, with x from -3.35 to 3.35 left free
    // for the character.
    h.rows = hangers.NumberList("Rows", {3.2f, 1.05f, -1.1f, -3.25f});
    h.left = hangers.NumberList("LeftColumns", {-8.6f, -6.85f, -5.1f, -3.35f});
    h.right = hangers.NumberList("RightColumns", {3.35f, 5.1f, 6.85f, 8.6f});
    h.drop = hangers.Number("ItemDrop", 0.95f);
    h.box = hangers.Point("ItemBox", {1.6f, 1.45f});
    h.minTouch = hangers.Point("MinTouch", {1.3f, 1.3f});
    h.hookSize = hangers.Point("HookSize", {0.9f, 0.52f});
    h.railPicture = hangers.Text("RailPicture", Dressup::Art::HANGER_RAIL);
    h.hookPicture = hangers.Text("HookPicture", Dressup::Art::HANGER_HOOK);
    return h;
}

// Row and side together say which rail the place hangs from; the side also picks the column list
// that rail is measured by.
struct HangerPlace {
    float x, y;
    size_t row;
    bool leftSide;
};

// The rail of one row on one side, as wide as its columns.
GameObject* MakeRail(GameObject* root, const HangerLayout& h, const HangerPlace& place) {
    const std::vector<float>& columns = place.leftSide ? h.left : h.right;
    // Front and back are taken as the outermost columns, so the layout must list them in order
    // across the side. The list cannot be empty here, because the place itself was made from one
    // of its entries. The default left columns, -8.6 to -3.35, give a middle of -5.975.
    const float middle = (columns.front() + columns.back()) / 2;
    Engine::SpriteRenderer* rail = MakeWorldArt(root, "Rail", h.railPicture, {middle, place.y, 0}, "Default", 1);
    if (auto sprite = rail->GetSprite()) {
        // The absolute value lets the columns run in either direction. One item box is added so
        // that the rail reaches half a box past each outer column: 5.25 + 1.6 = 6.85 units by
        // default. Dividing by the sprite's width turns this into a scale, and the height is left
        // alone.
        const float span = std::abs(columns.back() - columns.front()) + h.box.x;
        rail->transform().SetLocalScale({span / sprite->WorldSize().x, 1, 1});
    }
    return &rail->gameObject();
}

// A hook at the place and the draggable item under it, shrunk into the item box, touchable over at least
// MinTouch.
Elements::DressupElement* MakeHangerItem(GameObject* root, const HangerLayout& h, const HangerPlace& place,
                                         const Elements::DressupItemData& part,
                                         const Dressup::CostumeItemPictures& pictures, GameObject* rail) {
    const std::string name =
        std::string(ToString(part.MainCostumeType)) + std::string(ToString(part.SubCostumePartType));
    // The hook is placed half its height under the row line, less a small overlap with the rail:
    // with the default height of 0.52 it sits 0.21 below the line.
    Engine::SpriteRenderer* hook = MakeWorldArt(root, "Hook" + name, h.hookPicture,
                                                {place.x, place.y - h.hookSize.y / 2 + 0.05f, 0}, "Default", 2);
    if (auto sprite = hook->GetSprite())
        hook->transform().SetLocalScale(
            {h.hookSize.x / sprite->WorldSize().x, h.hookSize.y / sprite->WorldSize().y, 1});

    GameObject* item = GameObject::Create("Item" + name, root);
    item->SetLayer(INTERACTABLE_LAYER);
    // Measured from the row line and not from the hook, so the default drop of 0.95 puts an item
    // of the row at 3.2 at a height of 2.25.
    item->transform().SetLocalPosition({place.x, place.y - h.drop, 0});
    auto* renderer = item->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSortingLayerName(Helper::Constants::DRAGGABLE_ELEMENT_LAYER);
    const auto found = pictures.find({part.MainCostumeType, part.SubCostumePartType});
    // A missing picture is only logged. The item is still made, and its collider then takes the
    // plain item box.
    if (found == pictures.end())
        Engine::Log::Warning("Costume items " + std::string(Dressup::Art::COSTUME_ITEMS_FILE) +
                             ": no hanger picture for " + name);
    else
        renderer->SetSprite(LoadArt(found->second));
    Vector2 size = h.box;
    if (auto sprite = renderer->GetSprite()) {
        const Vector2 world = sprite->WorldSize();
        // The smaller ratio keeps the picture's proportions, and the 1 stops small pictures from
        // being enlarged. A sprite of 3.2 by 1.45 in the default box of 1.6 by 1.45 gives ratios
        // 0.5 and 1, so it is drawn at 0.5.
        const float scale = std::min({h.box.x / world.x, h.box.y / world.y, 1.0f});
        item->transform().SetLocalScale({scale, scale, 1});
        // The collider is sized before the object's scale applies, so the minimum is divided by
        // that scale. In the 0.5 example, 1.3 becomes 2.6: the width stays 3.2 (1.6 on screen) and
        // the height grows from 1.45 to 2.6 (1.3 on screen).
        size = {std::max(world.x, h.minTouch.x / scale), std::max(world.y, h.minTouch.y / scale)};
    }
    item->AddComponent<Engine::BoxCollider2D>()->SetSize(size);
    auto* element = item->AddComponent<Elements::DressupElement>(part, true);
    // The hook belongs to this item alone, while the rail is shared with the other items of its
    // row and side.
    element->SetHanger(&hook->gameObject(), rail);
    return element;
}

std::vector<Elements::DressupElement*> BuildHangers(const LayoutFile& layout, Character::CharacterType type) {
    const HangerLayout h = ReadHangerLayout(layout);
    // The order of these loops defines the place numbers that Tutorial.HangerPlaces uses: row by
    // row, left columns before right. By default 0 to 3 are the first row's left side, 4 to 7 its
    // right side, and 8 starts the second row. Changing the order would move the tutorial's items.
    std::vector<HangerPlace> places;
    for (size_t r = 0; r < h.rows.size(); ++r) {
        for (float x : h.left) places.push_back({x, h.rows[r], r, true});
        for (float x : h.right) places.push_back({x, h.rows[r], r, false});
    }
    const std::vector<Elements::DressupItemData> parts = HangerParts(type);
    if (parts.size() > places.size())
        Engine::Log::Warning("Layout " + layout.FileName() + ": Hangers: " + std::to_string(places.size()) +
                             " places for " + std::to_string(parts.size()) +
                             " costume items; the last ones are left out");
    const bool tutorial = !Utilities::GameDataContainer::IsDressUpTutorialCompleted();
    // The result runs parallel to parts and holds an index into places for each. Until the
    // tutorial is completed, the Pumpkin costume is named together with the reserved places;
    // afterwards the list is empty and no costume is singled out.
    const std::vector<int> placeOf = Dressup::AssignHangerPlaces(
        parts, places.size(), tutorial ? TutorialHangerPlaces(layout, places.size()) : std::vector<int>{},
        tutorial ? CostumeType::Pumpkin : CostumeType::None);
    const Dressup::CostumeItemPictures pictures =
        Dressup::LoadCostumeItemPictures(Engine::AssetFolder::Resolve(Dressup::Art::COSTUME_ITEMS_FILE));

    GameObject* root = GameObject::Create("Hangers");
    std::vector<Elements::DressupElement*> items;
    std::map<std::pair<size_t, bool>, GameObject*> rails; // by row and side
    for (size_t i = 0; i < parts.size(); ++i) {
        // A negative number marks a part that got no place; testing it first keeps it from being
        // used as an index.
        if (placeOf[i] < 0) continue;
        const HangerPlace& place = places[static_cast<size_t>(placeOf[i])];
        // A reference into the map: the first use of a row and side creates a null entry, which
        // the next line fills for later items to share. A side of a row without items therefore
        // gets no rail.
        GameObject*& rail = rails[{place.row, place.leftSide}];
        if (!rail) rail = MakeRail(root, h, place);
        items.push_back(MakeHangerItem(root, h, place, parts[i], pictures, rail));
    }
    return items;
}

Engine::Anim::ParticleSystem* MakeParticles(GameObject* parent, const LayoutFile& entry) {
    GameObject* object = GameObject::Create("Particles" + entry.Text("Kind", ""), parent);
    const Vector2 at = entry.Point("Position", {0, 2.5f});
    object->transform().SetLocalPosition({at.x, at.y, 0});
    auto* system = object->AddComponent<Engine::Anim::ParticleSystem>();
    Engine::Anim::ParticleSettings s;
    s.duration = entry.Number("Duration", 1);
    // With no steady rate, the particles come from the single burst at time 0, 10 of them unless
    // Count says otherwise.
    s.rateOverTime = 0;
    s.bursts = {{0, entry.Integer("Count", 10)}};
    const std::vector<float> life = entry.NumberList("Lifetime", {0.6f, 1.0f});
    const std::vector<float> speed = entry.NumberList("Speed", {1, 2});
    const std::vector<float> size = entry.NumberList("Size", {0.3f, 0.5f});
    // Two or more numbers use the first two as the range, one number stands alone, and an empty
    // list counts as 1, so a short list never reads past its end.
    auto range = [](const std::vector<float>& v) {
        return v.size() >= 2 ? Engine::Anim::FloatRange{v[0], v[1]} : Engine::Anim::FloatRange{v.empty() ? 1 : v[0]};
    };
    s.startLifetime = range(life);
    s.startSpeed = range(speed);
    s.startSize = range(size);
    s.startRotation = {-30, 30};
    s.angularVelocity = {-90, 90};
    s.shape = Engine::Anim::ParticleSettings::Shape::Circle;
    s.radius = entry.Number("Radius", 0.5f);
    s.drag = 0.6f;
    // Fully opaque for the first 70% of a particle's life, then fading to transparent by its end.
    s.colorOverLife = {{0, Engine::Color::White()}, {0.7f, Engine::Color::White()}, {1, Engine::Color(1, 1, 1, 0)}};
    system->SetSettings(s);
    system->SetSprite(LoadArt(entry.Text("Picture", "")));
    system->SetSortingLayerName(Helper::Constants::TOP_LAYER);
    return system;
}

void BuildLiveElements(const LayoutFile& layout) {
    for (const LayoutFile& entry : layout.List("LiveElements")) {
        const std::string typeName = entry.Text("Type", "None");
        const auto type = Helper::EnumFromName<Elements::LiveElementType>(typeName);
        if (!type) {
            Engine::Log::Warning("Layout " + layout.FileName() + ": " + entry.Place() + ".Type: no live element '" +
                                 typeName + "'");
            // Only this entry is given up; the figures after it are still built.
            continue;
        }
        GameObject* object = GameObject::Create(typeName);
        object->SetLayer(INTERACTABLE_LAYER);
        const Vector2 at = entry.Point("Position", {0, 0});
        const float scale = entry.Number("Scale", 1);
        object->transform().SetLocalPosition({at.x, at.y, 0});
        object->transform().SetLocalScale({scale, scale, 1});
        auto* rig = object->AddComponent<Engine::Skeleton::SkeletonAnimation>();
        rig->SetSkeletonData(
            Character::CharacterTemplates::LoadRig(Engine::AssetFolder::Path(), entry.Text("Rig", "")));
        rig->SetSortingLayerName("Default");
        const LayoutFile touch = entry.Section("Touch");
        // Touch areas are written in rig pixels, as the skeleton is, and the division turns them
        // into units. The object's Scale is not multiplied in, because the collider sits on the
        // scaled object itself.
        constexpr float unit = Engine::Skeleton::RIG_PIXELS_PER_UNIT;
        auto* collider = object->AddComponent<Engine::BoxCollider2D>();
        const Vector2 centre = touch.Point("Center", {0, 0});
        const Vector2 size = touch.Point("Size", {150, 150});
        collider->SetOffset({centre.x / unit, centre.y / unit});
        collider->SetSize({size.x / unit, size.y / unit});
        Elements::LiveElements::Settings settings;
        settings.elementType = *type;
        settings.minAnimationTimeRange = entry.Number("MinTime", 1);
        settings.maxAnimationTimeRange = entry.Number("MaxTime", 2);
        settings.idleAnimation = entry.Text("Idle", "Idle");
        settings.tapAnimation = entry.Text("Tap", "Tap");
        object->AddComponent<Elements::LiveElements>(settings);
    }
}

// The first dress-up's guide: the hand, the arrow, and the four places on the character (rig pixels of the
// layout, scaled like the character).
void BuildTutorial(const LayoutFile& layout, GameObject* characterParent,
                   const std::vector<Elements::DressupElement*>& items, Character::CharacterType character) {
    const LayoutFile tutorial = layout.Section("Tutorial");
    const LayoutFile places = tutorial.Section("Places");
    // The markers are placed under the character's parent and not under its rig, so the
    // character's own scale has to be worked into their positions by hand.
    const float scale = Character::SharedCastCatalogues().characters->GetCharacterScale(character);
    constexpr float unit = Engine::Skeleton::RIG_PIXELS_PER_UNIT;
    Dressup::DressUpTutorial::Setup setup;
    // Makes an empty marker that follows the character's parent. The default shirt point of 224
    // rig pixels, at a character scale of 0.5, counts as 112 pixels before the division into
    // units.
    auto place = [&](const char* name, Vector2 fallback) {
        GameObject* marker = GameObject::Create(std::string(name) + "OnCharacter", characterParent);
        const Vector2 at = places.Point(name, fallback);
        marker->transform().SetLocalPosition({at.x * scale / unit, at.y * scale / unit, 0});
        return &marker->transform();
    };
    // Gives the first Pumpkin item of that part, or null when none was hung, for instance because
    // the places ran out. The item pointers in the setup can therefore be null.
    auto item = [&](CostumePartType part) -> Elements::DressupElement* {
        for (Elements::DressupElement* e : items)
            if (e->GetDressupItemData().MainCostumeType == CostumeType::Pumpkin &&
                e->GetDressupItemData().SubCostumePartType == part)
                return e;
        return nullptr;
    };
    setup.pumpkinShirt = item(CostumePartType::Shirt);
    setup.shirtOnPipkin = place("Shirt", {0, 224});
    setup.pumpkinPant = item(CostumePartType::Pant);
    setup.pantOnPipkin = place("Pant", {0, 102});
    setup.pumpkinHat = item(CostumePartType::Hat);
    setup.hatOnPipkin = place("Hat", {0, 482});
    setup.pumpkinShoes = item(CostumePartType::Shoes);
    setup.shoesOnPipkin = place("Shoes", {0, 22});
    setup.notYet = Scenes::Wiggle::FromLayout(tutorial.Section("NotYetWiggle"));
    setup.notYetCharacter = Scenes::Wiggle::FromLayout(tutorial.Section("CharacterNotYetWiggle"));

    // The hand's fingertip is the hand object's origin.
    setup.hand = GameObject::Create("TutorialHand");
    // The picture is a child shifted away from the hand object, so whatever moves the hand moves
    // the fingertip to that point. The default shift puts the picture's position 0.96 under the
    // tip.
    const Vector2 tip = tutorial.Point("HandPictureOffset", {0.14f, -0.96f});
    MakeWorldArt(setup.hand, "Picture", tutorial.Text("HandPicture", Dressup::Art::TUTORIAL_HAND), {tip.x, tip.y, 0},
                 Helper::Constants::TOP_LAYER, 100);
    auto* animator = setup.hand->AddComponent<Engine::Anim::Animator>();
    animator->LoadController(Engine::AssetFolder::Resolve(Dressup::Art::TUTORIAL_HAND_ANIMATOR));
    // The hand component works with the animator on its own object, so the animator is added and
    // given its controller first.
    setup.hand->AddComponent<Tutorial::TutorialHand>(animator);
    setup.arrow = GameObject::Create("TutorialArrow");
    const Vector2 arrowOffset = tutorial.Point("ArrowPictureOffset", {0.85f, 0});
    // One order below the hand's 100 in the same layer, so the hand is drawn over the arrow where
    // they meet.
    MakeWorldArt(setup.arrow, "Picture", tutorial.Text("ArrowPicture", Dressup::Art::TUTORIAL_ARROW),
                 {arrowOffset.x, arrowOffset.y, 0}, Helper::Constants::TOP_LAYER, 99);
    // The setup is passed when the component is made, so every field has to be filled before this
    // line. This function does not test whether the tutorial was completed; BuildDressUpScene
    // calls it on every visit.
    GameObject::Create("DressUpTutorial")->AddComponent<Dressup::DressUpTutorial>(setup);
}

} // namespace

// Covers the room and button pictures, those named in the layout, and those named in the costume
// catalogue. A built-in picture added to the builders needs its place here too if it is to be
// requested ahead of the build.
void PreloadDressUpArt() {
    PreloadArt(Art::DRESSUP_BACKGROUND);
    PreloadArt(Art::BUTTON_BACK);
    // The layout's own choices first, then the built-in pictures it may leave out (queued once either way).
    PreloadArtNamedIn(Dressup::Art::LAYOUT_FILE);
    for (const char* art : {Dressup::Art::HANGER_RAIL, Dressup::Art::HANGER_HOOK, Dressup::Art::TUTORIAL_HAND,
                            Dressup::Art::TUTORIAL_ARROW})
        PreloadArt(art);
    PreloadArtNamedIn(Dressup::Art::COSTUME_ITEMS_FILE);
}

namespace {

// The room beyond its picture, for screens of another shape: each piece is made the first time the view
// reaches past the picture on its side (most screens never need one), at its own size, never stretched.
class RoomSurround {
public:
    explicit RoomSurround(const LayoutFile& layout) {
        const LayoutFile section = layout.Section("RoomSurround");
        // Each side is a unit direction with exactly one coordinate set, y pointing up. Show
        // relies on this both to choose the axis it compares and to place the piece.
        m_Pieces = {{section.Text("Above", "art/backgrounds/dressup_room_above.png"), {0, 1}},
                    {section.Text("Below", "art/backgrounds/dressup_room_below.png"), {0, -1}},
                    {section.Text("Left", "art/backgrounds/dressup_room_left.png"), {-1, 0}},
                    {section.Text("Right", "art/backgrounds/dressup_room_right.png"), {1, 0}}};
    }
    // Can be called again for each new view size; pieces already made stay, even when the view
    // shrinks back inside the picture.
    void Show(Vector2 viewHalf, Vector2 pictureHalf) {
        for (Piece& piece : m_Pieces) {
            // The small margin keeps a rounding difference from counting as a gap. With a picture
            // half of 9.6 by 5.4 and a view half of 9.6 by 7.2, only the pieces above and below
            // are needed. The two pieces of an axis always come together, since only half sizes
            // are compared.
            const bool needed =
                piece.side.x != 0 ? viewHalf.x > pictureHalf.x + 0.005f : viewHalf.y > pictureHalf.y + 0.005f;
            if (!needed || piece.made) continue;
            // Set before the sprite is looked at, so a picture that fails to load is tried once
            // and not again at every change of view.
            piece.made = true;
            Engine::SpriteRenderer* art = MakeWorldArt(nullptr, "RoomSurround", piece.picture, {0, 0, 0}, "Background");
            auto sprite = art->GetSprite();
            if (!sprite) continue;
            // Two pixels over the picture's edge, so no seam of the clear colour shows between them.
            constexpr float OVERLAP = 0.02f;
            const Vector2 size = sprite->WorldSize();
            // The zero coordinate leaves the piece centred on the other axis. A right piece 4
            // units wide beside a picture half of 9.6 goes to 9.6 + 2 - 0.02 = 11.58, which puts
            // its inner edge at 9.58, just inside the picture.
            art->transform().SetLocalPosition({piece.side.x * (pictureHalf.x + size.x / 2 - OVERLAP),
                                               piece.side.y * (pictureHalf.y + size.y / 2 - OVERLAP), 0});
        }
    }

private:
    struct Piece {
        std::string picture;
        Vector2 side;
        bool made = false;
    };
    std::vector<Piece> m_Pieces;
};

} // namespace

void BuildDressUpScene() {
    const LayoutFile layout = LayoutFile::Load(Dressup::Art::LAYOUT_FILE);
    GameObject* camera = MakeCamera(DEEP_PURPLE);
    // The room at its own size, with the stage: the rug under the character, the window round.
    Engine::SpriteRenderer* background =
        MakeWorldArt(nullptr, "Background", Art::DRESSUP_BACKGROUND, {0, 0, 0}, "Background");
    // When the background has no sprite, a fixed half size stands in, so the surround still has an
    // edge to compare the view with.
    const Vector2 pictureHalf =
        background->GetSprite() ? background->GetSprite()->WorldSize() * 0.5f : Vector2{9.6f, 5.4f};
    GameObject::Create("InputManager")->AddComponent<Corvane::Inputs::InputManager>();
    auto* fitting = GameObject::Create("MultiResolution")->AddComponent<Corvane::Utilities::MultiResolution>();
    // The callback below is kept beyond this function, so it shares ownership of the surround.
    // Copies of the callback then also work on the same pieces and their made flags.
    auto surround = std::make_shared<RoomSurround>(layout);
    camera->AddComponent<FitStageToScreen>(
        camera->GetComponent<Engine::Camera>(), fitting, FitStageToScreen::Stage{},
        [surround, pictureHalf](Vector2 viewHalf) { surround->Show(viewHalf, pictureHalf); });

    // Read once here and handed on, so that the hangers and the tutorial are built for the same
    // character.
    const Character::CharacterType character = Utilities::GameDataContainer::CharacterType;
    std::vector<Elements::DressupElement*> items = BuildHangers(layout, character);
    BuildLiveElements(layout);

    GameObject* canvas = MakeCanvas("DressUpCanvas", 0);
    const LayoutFile back = layout.Section("BackButton");
    Engine::UI::Image* backButton =
        MakeCornerArt(canvas, "BackButton", Art::BUTTON_BACK, {0, 1}, back.Point("Inset", {40, 40}),
                      back.Point("Size", {160, 160}), PUMPKIN_ORANGE);
    // The item list is moved into the manager, so the local one must not be used after this; the
    // tutorial gets the items through manager->Elements().
    auto* manager = GameObject::Create("DressupManager")
                        ->AddComponent<Dressup::DressupManager>(std::move(items), &backButton->gameObject());
    // The listener holds a plain pointer, so the manager has to live as long as the button can be
    // clicked.
    backButton->gameObject().AddComponent<Engine::UI::Button>()->OnClick().AddListener(
        [manager] { manager->OnBackButtonClicked(); });

    // Made before the controller and the tutorial, which both take it: the one as the character's
    // parent, the other to hang its markers under.
    GameObject* parent = GameObject::Create("CharacterParent");
    const Vector2 at = layout.Section("Character").Point("Position", {0, -4.05f});
    parent->transform().SetLocalPosition({at.x, at.y, 0});
    std::vector<LayoutFile> particles = layout.List("Particles", true);
    // Handed to the controller to finish a character's rig: it sets the sorting layer and adds the
    // particle effects. It carries its own copy of the layout entries, so it still works when
    // called after this function has returned.
    auto dressRig = [particles](Character::CharacterBehavior& rig) {
        if (auto* skeleton = rig.SkeletonAnimation()) skeleton->SetSortingLayerName(Helper::Constants::CHARACTER_LAYER);
        std::vector<Character::ParticleEffectsData> effects;
        for (const LayoutFile& entry : particles) {
            const auto kind = Helper::EnumFromName<Character::ParticleEffectType>(entry.Text("Kind", "None"));
            // A missing Kind reads as "None" and is refused just like an unknown name; the
            // remaining entries are still used.
            if (!kind || *kind == Character::ParticleEffectType::None) {
                Engine::Log::Warning("Layout " + entry.FileName() + ": " + entry.Place() +
                                     ".Kind: not a particle effect kind");
                continue;
            }
            // The particle object becomes a child of the rig's object, so the effect moves with
            // the character. Each call makes new systems for the rig it is given.
            effects.push_back({*kind, MakeParticles(&rig.gameObject(), entry)});
        }
        rig.SetParticleEffects(std::move(effects));
    };
    GameObject::Create("CharacterController")
        ->AddComponent<Character::Controller::CharacterController>(parent, Character::SharedCastCatalogues().characters,
                                                                   dressRig);
    // Comes last because it needs the manager's items and the character's parent; it reads the
    // character's scale from the catalogue, so it does not depend on a finished rig.
    BuildTutorial(layout, parent, manager->Elements(), character);
}

} // namespace Mooncap::Scenes
