#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "character/CharacterType.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/Image.h"
#include "paint/BrushChoice.h"
#include "paint/KeepPaintQuestion.h"
#include "paint/PaintEffects.h"
#include "paint/PaintInterstitial.h"
#include "paint/PaintUndo.h"
#include "paint/PaletteBuilder.h"
#include "paint/StrokeTracker.h"
#include "paint/catalogue/MaskType.h"
#include "paint/catalogue/PaintObjectType.h"
#include "paint/catalogue/PaintState.h"
#include "studio/ICommonMessageEvents.h"

namespace Engine {
class GameObject;
class Sprite;
class Transform;
namespace Anim {
class ParticleSystem;
}
namespace TexPaint {
class PaintSurface;
}
namespace UI {
class RectTransform;
class Scrollbar;
class Toggle;
} // namespace UI
} // namespace Engine

namespace Mooncap::Character {
class CharacterData;
class CharacterFace;
} // namespace Mooncap::Character

namespace Mooncap::Paint {

class Cursor;
class PaintData;
class PaintToolObject;
class StartAgainQuestion;

// The paint screen of PaintScene: the chosen character's head in the face area, the four palettes (that
// character's masks, colours, glitters, stamps) sliding in from the right, the cursor, the tools and their
// sounds, particles and events, and leaving through "Love this paint?" when there is something to keep.
class PaintHUDManager : public Engine::Component, public Corvane::CommonMessageBox::ICommonMessageEvents {
public:
    static constexpr const char* SAVE_MESSAGE = KeepPaintQuestion::SAVE_MESSAGE;
    static constexpr float FACE_SIZE = 6.0f; // side of the face area, world units before scaling
    static constexpr float PAINT_TOOL_PARENT_POSITION_Y = PaletteBuilder::PAINT_TOOL_PARENT_POSITION_Y;
    static constexpr float SCREEN_OUT_POSITION = 950.0f;     // local x from which a palette slides in
    static constexpr float SCROLL_ANIMATION_DURATION = 0.8f; // seconds of the slide-in
    static constexpr float MIN_SCROLL_VALUE = 0.2f;          // scroll distance between two scroll sounds
    using ToolTemplate = Paint::ToolTemplate;

    // What the scene builder sets.
    struct Setup {
        std::shared_ptr<PaintData> paintData;
        std::shared_ptr<Character::CharacterData> characterData;
        Engine::UI::Toggle* eraseTool = nullptr;
        Cursor* cursor = nullptr;
        Engine::GameObject* babyFaceParent = nullptr;
        float headScale = 1; // the head template's scale in the face area
        Engine::UI::RectTransform* faceMaskParent = nullptr;
        Engine::UI::RectTransform* colorParent = nullptr;
        Engine::UI::RectTransform* glitterParent = nullptr;
        Engine::UI::RectTransform* stampParent = nullptr;
        ToolTemplate faceMaskPrefab, paintColorPrefab, paintGlitterPrefab, stampPrefab;
        std::shared_ptr<Engine::Sprite> glowSprite;
        // "Effct" in two of these names is spelt as the catalogue names the fields.
        Engine::Anim::ParticleSystem* paintParticleEffct = nullptr;
        Engine::Anim::ParticleSystem* eraseParticleEffect = nullptr;
        Engine::Anim::ParticleSystem* stampParticleEffct = nullptr;
        Engine::Anim::ParticleSystem* maskAppearParticleEffect = nullptr;
        Engine::Anim::ParticleSystem* maskDisappearParticleEffect = nullptr;
        Engine::UI::Scrollbar* maskScrollbar = nullptr;
        Engine::UI::Scrollbar* colorScrollbar = nullptr;
        Engine::UI::Scrollbar* stampScrollbar = nullptr;
        Engine::UI::Scrollbar* glitterScrollbar = nullptr;
        // The undo and start-again buttons, hidden until the paint tutorial is done.
        Engine::GameObject* undoButton = nullptr;
        Engine::GameObject* startAgainButton = nullptr;
        // A tutorial will switch painting on when it is done; without one the child paints at once.
        bool tutorialInScene = false;
    };

    explicit PaintHUDManager(Setup setup);
    ~PaintHUDManager() override;

    // Palette buttons, eraser toggle, delete-mask button.
    void OnClickColor(int colortype);
    void OnGlitterColor(int glitterType);
    void OnClickStamp(int stampType);
    void OnClickFaceMask(int maskType);
    // Reads the eraser toggle itself: the argument is ignored, as the toggle's listener has always been called.
    void SetEraseTool(bool isOn);
    void OnClickDeleteMask();
    // Takes back the last stroke, stamp, glitter line, mask choice or start again.
    void OnClickUndo();
    // Asks whether to wipe the face (paint and mask); the tick wipes, as one step the undo button takes back.
    void OnClickStartAgain();
    void OnBackButtonClicked();
    void OnScrollMask(float value);
    void OnScrollColor(float value);
    void OnScrollGlitter(float value);
    void OnScrollStamp(float value);

    void SetPaintObjectSelected(int paintObject, PaintObjectType paintObjectType, bool selected);
    PaintToolObject* GetPaintToolObject(int paintObject, PaintObjectType paintObjectType) const;

    // Keeps the face and mask of the character being painted (the "Yes" answer).
    void Save();
    // The face as now painted, transparent outside the face's shape, at the face picture's size; empty
    // without a paint surface or when the painting component answers another size.
    Engine::Image GetPaintedTexture() const;

    // Read-outs for tests and the tutorial.
    Character::CharacterType CurrentCharacter() const { return m_CurrentCharacter; }
    Character::CharacterFace* CharacterFace() const { return m_CharcterFace; }
    MaskType CurrentMask() const { return m_CurrentMask; }
    PaintObjectType CurrentPaintObjectType() const { return m_CurrentPaintObjectType; }
    int CurrentPaintToolType() const { return m_CurrentPaintToolType; }
    bool AskToSave() const { return m_AskToSave; }
    PaintState CurrentPaintState() const { return m_Strokes.State(); }
    Engine::Rect FaceRect() const { return m_FaceRect; }
    const std::vector<PaintToolObject*>& Tools(PaintObjectType type) const;
    size_t UndoSteps() const { return m_Undo.Size(); }
    Engine::TexPaint::PaintSurface* FaceSurface() const;

    // Message box answers (only the YesNoClose box is asked here).
    void OnYesRateAllowOKTriggered(Corvane::CommonMessageBox::MessageBoxTye box,
                                   Corvane::CommonMessageBox::ButtonType button) override;
    void OnNoCancelDontAllowTriggered(Corvane::CommonMessageBox::MessageBoxTye box,
                                      Corvane::CommonMessageBox::ButtonType button) override;
    void OnLaterTriggered(Corvane::CommonMessageBox::MessageBoxTye box,
                          Corvane::CommonMessageBox::ButtonType button) override;
    void OnCloseTriggered(Corvane::CommonMessageBox::MessageBoxTye box,
                          Corvane::CommonMessageBox::ButtonType button) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void CreateCharater(); // "Charater", "Charcter": spelt as the catalogue names them
    // One palette's buttons from the catalogue (masks: the current character's), by the table in the .cpp.
    void CreatePalette(PaintObjectType type);
    void AnimateScrollContent(Engine::UI::RectTransform* content);
    void OnScroll(float value);
    Engine::Routine ScrollSound();
    // Paint steps the face's surface has kept since the last look, added to the undo list.
    void TakeNewPaintSteps();
    void WipeFace(); // the tick of the start-again question
    // Lays a mask on the face again (or takes it off, for None) without counting it as a choice.
    void RestoreMask(MaskType mask);
    void ShowUndoButtons(bool shown);
    // The palette button of key glows instead of the one chosen before.
    void ChooseButton(int key, PaintObjectType type);
    void ReportUsed(std::string_view item) const;
    std::vector<PaintToolObject*>* Palette(PaintObjectType type);
    std::string CharacterName() const;

    Setup m_Setup;
    PaintEffects m_Effects;
    StrokeTracker m_Strokes{m_Effects};
    std::vector<Engine::TexPaint::PaintSurface*> m_PaintManagers;
    BrushChoice m_Brush{m_Effects, m_PaintManagers, m_Setup.cursor, m_Setup.eraseTool};
    KeepPaintQuestion m_Leave;
    PaintInterstitial m_Interstitial;
    MaskType m_CurrentMask = MaskType::None;
    PaintObjectType m_CurrentPaintObjectType = PaintObjectType::Color;
    Character::CharacterType m_CurrentCharacter = Character::CharacterType::None;
    std::vector<PaintToolObject*> m_ColorTools, m_MaskTools, m_GlitterTools, m_StampTools;
    int m_CurrentPaintToolType = 0;
    Engine::Rect m_FaceRect{};
    bool m_AskToSave = false;
    Character::CharacterFace* m_CharcterFace = nullptr;
    Engine::RoutineHandle m_ScrollSFXRoutine;
    float m_ScrollValue = 0;
    PaintUndo m_Undo;
    uint64_t m_PaintStepsTaken = 0; // the face surface's StepsKept() already in m_Undo
    StartAgainQuestion* m_StartAgain = nullptr;
    bool m_UndoButtonsShown = false;
};

} // namespace Mooncap::Paint
