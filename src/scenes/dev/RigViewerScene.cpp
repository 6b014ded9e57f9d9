/*
 * Shows one rig at a time from a list of files and lets taps step through its skins and
 * animations. Opening a file drops the old rig object, loads the data and makes a new
 * SkeletonAnimation under the enlarged stage, then puts on a skin and starts an animation. Both of
 * those steps rewrite the listing from the current indices, while callbacks from the animation
 * state fill a short log through Note. m_Rig is null while no rig is loaded, and taps are ignored
 * then.
 */
#include "scenes/dev/RigViewerScene.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/AssetFolder.h"
#include "engine/platform/Platform.h"
#include "engine/skeleton/RigFile.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "uikit/UiKit.h"

namespace Mooncap::Scenes {

namespace {

using Engine::Skeleton::SkeletonAnimation;

// A MOONCAP_RIG that is set but empty counts as unset; otherwise its value is used as given, not
// resolved against the asset folder. The list always has an entry, so OpenFile(0) has a file to
// try.
std::vector<std::string> RigFiles() {
    if (const char* chosen = std::getenv("MOONCAP_RIG"); chosen && *chosen) return {chosen};
    return {Engine::AssetFolder::Resolve("rigs/figure.json"), Engine::AssetFolder::Resolve("rigs/hand.json")};
}

class RigViewerController : public Engine::Component {
public:
    void Setup(Engine::GameObject* stage, Engine::UI::Text* listing, Engine::UI::Text* happenings) {
        m_Stage = stage;
        m_Listing = listing;
        m_Happenings = happenings;
        m_Files = RigFiles();
        OpenFile(0);
    }

protected:
    void Update() override {
        // Runs before the test of m_Rig, so a file that failed to load can still be left. With two
        // files, (1 + 1) % 2 = 0 leads back to the first.
        if (Engine::Input::BackKeyDown() && m_Files.size() > 1) OpenFile((m_File + 1) % m_Files.size());
        if (Engine::Input::TouchCount() == 0) return;
        const Engine::Touch touch = Engine::Input::GetTouch(0);
        if (touch.phase != Engine::TouchPhase::Began || !m_Rig) return;
        const float half = Engine::Platform::Current().ScreenSize().x / 2;
        if (touch.position.x < half) {
            PlayAnimation(m_Animation + 1);
        } else {
            WearSkin(m_Skin + 1);
        }
    }

private:
    void OpenFile(size_t index) {
        m_File = index;
        // Both pointers are cleared before the new file is tried, so a failed load leaves nothing
        // that refers to the destroyed rig.
        if (m_RigObject) Engine::Object::Destroy(m_RigObject);
        m_RigObject = nullptr;
        m_Rig = nullptr;
        m_Lines.clear();
        auto data = Engine::Skeleton::LoadRigFile(m_Files[index]);
        if (!data) {
            m_Listing->SetText("Could not load " + m_Files[index] + " (see the log)");
            m_Happenings->SetText("");
            return;
        }
        m_RigObject = Engine::GameObject::Create("Rig", m_Stage);
        m_Rig = m_RigObject->AddComponent<SkeletonAnimation>();
        m_Rig->SetSkeletonData(data);
        auto* state = m_Rig->GetAnimationState();
        // Subscribed before PlayAnimation(0) below, so the first animation can show up in the log
        // too.
        state->SubscribeStart([this](Engine::Skeleton::TrackEntry& e) { Note("start " + e.AnimationName()); });
        state->SubscribeComplete([this](Engine::Skeleton::TrackEntry& e) { Note("complete " + e.AnimationName()); });
        state->SubscribeEvent([this](Engine::Skeleton::TrackEntry& e, const Engine::Skeleton::EventData& event) {
            Note("event " + event.name + (e.IsComplete() ? " (after the end)" : ""));
        });
        // Show the first named skin when there is one: the default skin often holds only the shared parts.
        m_Skin = data->skins.size() > 1 ? 1 : 0;
        WearSkin(m_Skin);
        PlayAnimation(0);
    }

    void WearSkin(size_t index) {
        const auto& skins = m_Rig->GetSkeleton()->Data().skins;
        if (skins.empty()) return;
        // Callers pass the current index plus one and rely on this wrap: with 3 skins, 3 % 3 = 0.
        // The test for an empty list has to come first, since a remainder by zero is undefined.
        m_Skin = index % skins.size();
        m_Rig->GetSkeleton()->SetSkin(skins[m_Skin]);
        m_Rig->GetSkeleton()->SetSlotsToSetupPose();
        Refresh();
    }

    void PlayAnimation(size_t index) {
        const auto& animations = m_Rig->GetSkeleton()->Data().animations;
        if (!animations.empty()) {
            m_Animation = index % animations.size();
            m_Rig->GetAnimationState()->SetAnimation(0, animations[m_Animation].Name(), true);
        }
        // Runs even for a rig without animations, so its name and skins are still listed.
        Refresh();
    }

    void Note(const std::string& line) {
        m_Lines.push_back(line);
        // Keeps the latest six lines: a seventh pushes out the oldest, at the front.
        if (m_Lines.size() > 6) m_Lines.erase(m_Lines.begin());
        std::string text;
        for (const std::string& l : m_Lines) text += l + "\n";
        m_Happenings->SetText(text);
    }

    void Refresh() {
        const auto& data = m_Rig->GetSkeleton()->Data();
        std::string text = "Rig: " + data.name + "  (" + m_Files[m_File] + ")\n\nSkins (right half):\n";
        for (size_t i = 0; i < data.skins.size(); ++i)
            text += (i == m_Skin ? "  > " : "     ") + data.skins[i]->Name() + "\n";
        text += "\nAnimations (left half):\n";
        // std::to_string writes six decimals, so the first four characters turn 1.2 into "1.20"
        // and 12.5 into "12.5".
        for (size_t i = 0; i < data.animations.size(); ++i)
            text += (i == m_Animation ? "  > " : "     ") + data.animations[i].Name() + "  " +
                    std::to_string(data.animations[i].Duration()).substr(0, 4) + " s\n";
        if (m_Files.size() > 1) text += "\nBack key: next rig file";
        m_Listing->SetText(text);
    }

    Engine::GameObject* m_Stage = nullptr;
    Engine::GameObject* m_RigObject = nullptr;
    SkeletonAnimation* m_Rig = nullptr;
    Engine::UI::Text* m_Listing = nullptr;
    Engine::UI::Text* m_Happenings = nullptr;
    std::vector<std::string> m_Files;
    std::vector<std::string> m_Lines;
    size_t m_File = 0, m_Skin = 0, m_Animation = 0;
};

// MakeLabel gives a box for one centred line; both its size and its alignment are replaced here
// for a tall block of text that starts at the top left.
Engine::UI::Text* MakeBlock(Engine::GameObject* canvas, const std::string& name, Engine::Vector2 position) {
    Engine::UI::Text* text = MakeLabel(canvas, name, "", position, 34, MOON_CREAM);
    text->rectTransform().SetSizeDelta({640, 900});
    text->SetAlignment(Engine::UI::TextAlignment::Left);
    text->SetVerticalAlignment(Engine::UI::TextVerticalAlignment::Top);
    return text;
}

} // namespace

void BuildRigViewerScene() {
    MakeCamera(NIGHT_BLUE);
    Engine::GameObject* canvas = MakeCanvas("Canvas", 0);
    Engine::UI::Text* listing = MakeBlock(canvas, "Listing", {-580, 20});
    Engine::UI::Text* happenings = MakeBlock(canvas, "Happenings", {620, 20});
    // The rig stands in the middle, three times its size so the small test rigs are easy to see.
    Engine::GameObject* stage = Engine::GameObject::Create("Stage");
    stage->transform().SetLocalPosition({0, -2.5f, 0});
    stage->transform().SetLocalScale({3, 3, 1});
    // Setup opens the first file at once and writes to both texts, so the stage and the texts have
    // to exist by now.
    Engine::GameObject::Create("RigViewer")->AddComponent<RigViewerController>()->Setup(stage, listing, happenings);
}

} // namespace Mooncap::Scenes
