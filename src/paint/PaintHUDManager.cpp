/*
 * Runs the paint scene: it builds the palettes and the face, turns button clicks into brush
 * settings, and keeps one undo list for paint and masks together. Start prepares the scene, and
 * the palette callbacks then change the tool or the mask. Each frame Update passes the touch on
 * before the surfaces paint, and LateUpdate looks at the result and collects new paint steps.
 * m_CurrentMask, m_CurrentPaintToolType and m_CurrentPaintObjectType name the chosen buttons, so a
 * change must switch the old button off before overwriting them. Leaving goes through m_Leave,
 * which calls back into Save.
 */
#include "paint/PaintHUDManager.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "character/CharacterData.h"
#include "character/CharacterFace.h"
#include "core/FadeInFadeOut.h"
#include "core/GameDataContainer.h"
#include "core/MultiResolution.h"
#include "core/events/PaintEvents.h"
#include "core/sound/AudioClipName.h"
#include "core/sound/Sound.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/texpaint/PaintHistory.h"
#include "engine/texpaint/PaintSettings.h"
#include "engine/texpaint/PaintSurface.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Toggle.h"
#include "paint/CurrentPaintObjectType.h"
#include "paint/Cursor.h"
#include "paint/PaintToolObject.h"
#include "paint/PaintedFaceStorage.h"
#include "paint/StartAgainQuestion.h"
#include "paint/catalogue/ColorName.h"
#include "paint/catalogue/GlitterType.h"
#include "paint/catalogue/PaintData.h"
#include "paint/catalogue/PaintManagerIndex.h"
#include "paint/catalogue/StampType.h"
#include "services/AdvertisementManager.h"
#include "services/AnalyticsHelper.h"
#include "services/AnalyticsManager.h"
#include "studio/CommonMessageBoxManager.h"
#include "studio/Loading.h"

namespace Mooncap::Paint {

namespace {

using Corvane::CommonMessageBox::ButtonType;
using Corvane::CommonMessageBox::CommonMessageBoxManager;
using Corvane::CommonMessageBox::MessageBoxTye;
using Engine::TexPaint::PaintSettings;
using Services::AnalyticsHelper;
using Services::AnalyticsManager;
using Services::ProgressionStatus;
using Sound = AudioClipNames::AudioClipName;
using Utilities::GameDataContainer;

void PlaySFX(const char* name) { Corvane::Sound::Play(name); }

} // namespace

// m_Effects is filled from m_Setup, not from the moved-from parameter, so m_Setup has to be
// declared before it in the class: members are built in declaration order, whatever the order
// written here.
PaintHUDManager::PaintHUDManager(Setup setup)
    : m_Setup(std::move(setup)), m_Effects({.paint = m_Setup.paintParticleEffct,
                                            .erase = m_Setup.eraseParticleEffect,
                                            .stamp = m_Setup.stampParticleEffct,
                                            .maskAppear = m_Setup.maskAppearParticleEffect,
                                            .maskDisappear = m_Setup.maskDisappearParticleEffect}),
      m_Leave([this] { Save(); }, &PaintInterstitial::ShowIfDue),
      m_Undo(Engine::TexPaint::PaintHistory::DEFAULT_STEPS) {}
PaintHUDManager::~PaintHUDManager() = default;

std::string PaintHUDManager::CharacterName() const { return std::string(Character::ToString(m_CurrentCharacter)); }

// Null until CreateCharater has added the head's surface, and it stays null when there is no head,
// so callers have to check. The list is indexed by the enum's value, so surfaces must be added in
// that order.
Engine::TexPaint::PaintSurface* PaintHUDManager::FaceSurface() const {
    const auto face = static_cast<size_t>(PaintManagerIndex::Face);
    return m_PaintManagers.size() > face ? m_PaintManagers[face] : nullptr;
}

// ---- Scene entry ----

void PaintHUDManager::Start() {
    // The brush is shared by the whole process: a visit starts with what its fresh palettes show (white, the
    // brush, no stamp), not with the tool the last visit ended on.
    PaintSettings::Reset();
    AnalyticsManager::TriggerProgressEvent(ProgressionStatus::Start, AnalyticsHelper::FACEPAINT_SCENE_ENTERED);
    if (auto* fader = FadeScreen::FadeInFadeOut::Instance) fader->FadeOutScreen();
    if (auto* loading = Corvane::LoadingManager::Loading::Instance) loading->Hide();

    // The mask palette is left out here because its entries depend on the character, which is not
    // read until CreateCharater; that method builds it.
    for (PaintObjectType type : {PaintObjectType::Color, PaintObjectType::Glitter, PaintObjectType::Stamp})
        CreatePalette(type);

    if (m_Setup.cursor) {
        // Read after the reset above, so the cursor matches the size this visit starts with, not
        // the one the last visit used.
        m_Setup.cursor->SetCursorSize(PaintSettings::BrushSize());
        m_Setup.cursor->SetCursor(m_Setup.paintData ? m_Setup.paintData->GetColorSprite(ColorName::ColorWhite)
                                                    : nullptr,
                                  Engine::Color::White());
        m_Setup.cursor->SetShow(false);
    }

    // A square centred on the face's parent. With a side of 4 and a centre of (1, 2), the
    // rectangle starts at (-1, 0) and is 4 wide and 4 high.
    const float side = FACE_SIZE * Corvane::Utilities::MultiResolution::ScaleFactor;
    const Engine::Vector3 centre =
        m_Setup.babyFaceParent ? m_Setup.babyFaceParent->transform().Position() : Engine::Vector3{0, 0, 0};
    m_FaceRect = {centre.x - side / 2, centre.y - side / 2, side, side};

    m_Effects.Reset();

    CreateCharater();

    for (Engine::UI::RectTransform* content :
         {m_Setup.faceMaskParent, m_Setup.colorParent, m_Setup.glitterParent, m_Setup.stampParent})
        AnimateScrollContent(content);

    SetCurrentPaintObjectType(PaintObjectType::Color);
    ++GameDataContainer::PaintSceneOpenCounter;
    // Painting is open from the start when the tutorial is done or the scene has none. Otherwise
    // input and the undo buttons both start switched off.
    const bool paintsAtOnce = GameDataContainer::IsPaintTutorialCompleted() || !m_Setup.tutorialInScene;
    PaintSettings::SetPaintingInputEnabled(paintsAtOnce);
    // The question does no wiping itself; it is handed WipeFace as its callback.
    m_StartAgain = gameObject().AddComponent<StartAgainQuestion>([this] { WipeFace(); });
    ShowUndoButtons(paintsAtOnce);
}

// The flag is stored even if both buttons are missing, so Update does not call this again every
// frame once the tutorial is over.
void PaintHUDManager::ShowUndoButtons(bool shown) {
    m_UndoButtonsShown = shown;
    for (Engine::GameObject* button : {m_Setup.undoButton, m_Setup.startAgainButton})
        if (button) button->SetActive(shown);
}

void PaintHUDManager::CreateCharater() {
    Corvane::Sound::PlayMusic(Sound::FacePaintBGMusic);
    // Must be set before the head is looked up and before the mask palette is built, as both are
    // chosen by it.
    m_CurrentCharacter = GameDataContainer::CharacterType;
    // Without character data or a head the scene goes on with no face, no surface and no mask
    // palette; the methods below check for each of these.
    if (!m_Setup.characterData) return;
    const Engine::Prefab* head = m_Setup.characterData->GetCharacterHeadObject(m_CurrentCharacter);
    if (!head) return;
    Engine::GameObject* object = Engine::Instantiate(*head, m_Setup.babyFaceParent);
    object->transform().SetLocalScale({m_Setup.headScale, m_Setup.headScale, 1});
    object->AddComponent<Character::FaceAnimationEventListener>();
    m_CharcterFace = object->AddComponent<Character::CharacterFace>();
    m_CharcterFace->Setup(m_Setup.characterData->GetCharacterFaceSlot(m_CurrentCharacter),
                          m_Setup.characterData->GetCharacterFaceMaskSlot(m_CurrentCharacter));
    if (Engine::TexPaint::PaintSurface* surface = m_CharcterFace->GetFace()) m_PaintManagers.push_back(surface);
    CreatePalette(PaintObjectType::Mask);
}

// ---- Palettes ----

void PaintHUDManager::CreatePalette(PaintObjectType type) {
    struct Row {
        PaintObjectType type;
        Engine::UI::RectTransform* content;
        const ToolTemplate* prefab;
        const char* name;
        bool firstSelected;
        // Each palette has its own click handler. The pointer to member lets one lambda below
        // serve all four, passing on the key of the button that was pressed.
        void (PaintHUDManager::*onClick)(int);
    };
    const Row table[] = {
        {PaintObjectType::Mask, m_Setup.faceMaskParent, &m_Setup.faceMaskPrefab, "Mask", false,
         &PaintHUDManager::OnClickFaceMask},
        {PaintObjectType::Color, m_Setup.colorParent, &m_Setup.paintColorPrefab, "Color", true,
         &PaintHUDManager::OnClickColor},
        {PaintObjectType::Glitter, m_Setup.glitterParent, &m_Setup.paintGlitterPrefab, "Glitter", false,
         &PaintHUDManager::OnGlitterColor},
        {PaintObjectType::Stamp, m_Setup.stampParent, &m_Setup.stampPrefab, "Stamp", false,
         &PaintHUDManager::OnClickStamp},
    };
    const auto row = std::find_if(std::begin(table), std::end(table), [type](const Row& r) { return r.type == type; });
    std::optional<std::vector<PaletteEntry>> entries =
        m_Setup.paintData ? PaletteBuilder::Entries(*m_Setup.paintData, type, m_CurrentCharacter) : std::nullopt;
    // A type outside the table, or one with no entries to offer, builds nothing. Past this point
    // Palette(type) cannot be null, because the table's four types are the same four it handles; a
    // new row here needs a case there too.
    if (row == std::end(table) || !entries) return;
    const PaletteRow palette{.content = row->content,
                             .prefab = row->prefab,
                             .name = row->name,
                             .firstSelected = row->firstSelected,
                             .entries = std::move(*entries),
                             .onClick = [this, onClick = row->onClick](int key) { (this->*onClick)(key); }};
    *Palette(type) = PaletteBuilder::Build(palette, m_Setup.glowSprite);
}

void PaintHUDManager::AnimateScrollContent(Engine::UI::RectTransform* content) {
    if (!content) return;
    // From SCREEN_OUT_POSITION to the right of its resting place back to it. The scroll view keeps its content
    // inside its limits every frame, so it rests while the palette slides.
    const Engine::Vector2 rest = content->PositionInParent();
    content->SetPositionInParent({rest.x + SCREEN_OUT_POSITION, rest.y});
    // The scroll view is looked for on the content's direct parent. If there is none, the slide
    // still runs and there is nothing to pause.
    Engine::UI::ScrollRect* scroll =
        content->ParentRect() ? content->ParentRect()->gameObject().GetComponent<Engine::UI::ScrollRect>() : nullptr;
    if (scroll) scroll->SetEnabled(false);
    Engine::Anim::Tween::MoveLocalX(content->transform(), rest.x, SCROLL_ANIMATION_DURATION)
        .SetEase(Engine::Anim::Ease::InOutElastic)
        .OnComplete([scroll] {
            if (scroll) scroll->SetEnabled(true);
        });
}

void PaintHUDManager::OnScrollMask(float value) { OnScroll(value); }
void PaintHUDManager::OnScrollColor(float value) { OnScroll(value); }
void PaintHUDManager::OnScrollGlitter(float value) { OnScroll(value); }
void PaintHUDManager::OnScrollStamp(float value) { OnScroll(value); }

void PaintHUDManager::OnScroll(float value) {
    if (m_ScrollSFXRoutine.IsRunning()) return;
    // m_ScrollValue moves on only when a sound starts, so small steps add up. With a minimum of
    // 0.1 and a last value of 0, scrolling to 0.04 and 0.08 is silent and 0.12 sounds.
    if (std::abs(std::abs(m_ScrollValue) - std::abs(value)) < MIN_SCROLL_VALUE) return;
    m_ScrollValue = value;
    m_ScrollSFXRoutine = StartRoutine(ScrollSound());
}

Engine::Routine PaintHUDManager::ScrollSound() {
    const float length = Corvane::Sound::Play(Sound::ScrollInPaintSFX);
    // The routine counts as running for the length of the clip, which is what makes OnScroll
    // ignore further movement until the sound has finished.
    co_await Engine::WaitForSeconds{length};
    m_ScrollSFXRoutine = {};
}

// ---- Leaving ----

void PaintHUDManager::OnBackButtonClicked() {
    if (m_Leave.IsLeaving()) return;
    // An open start-again question takes the back key before the leaving question does, so the two
    // are not put on screen together.
    if (m_StartAgain && m_StartAgain->IsAsking()) {
        m_StartAgain->Keep(); // the back key answers the start-again question with the cross
        return;
    }
    m_Leave.Ask(m_AskToSave);
}

void PaintHUDManager::OnYesRateAllowOKTriggered(MessageBoxTye box, ButtonType) {
    // The message box is shared, so the kind is checked: the leaving question is the one shown as
    // YesNoClose.
    if (box == MessageBoxTye::YesNoClose) m_Leave.OnYes();
}

void PaintHUDManager::OnNoCancelDontAllowTriggered(MessageBoxTye box, ButtonType) {
    if (box == MessageBoxTye::YesNoClose) m_Leave.OnNo();
}

void PaintHUDManager::OnLaterTriggered(MessageBoxTye, ButtonType) {}

void PaintHUDManager::OnCloseTriggered(MessageBoxTye, ButtonType) { m_Leave.OnClose(); }

// Registers for advert and message box events; OnDisable undoes both, and the two must stay
// paired, since the other side holds pointers to this object.
void PaintHUDManager::OnEnable() {
    Services::AdvertisementManager::AddInterstitialCallback(&m_Interstitial);
    if (auto* boxes = CommonMessageBoxManager::Instance) boxes->AddIMessageEvent(this);
}

void PaintHUDManager::OnDisable() {
    Services::AdvertisementManager::RemoveInterstitialCallback(&m_Interstitial);
    if (auto* boxes = CommonMessageBoxManager::Instance) boxes->RemoveIMessageEvent(this);
    // A looping stroke sound would otherwise play on after the screen has gone.
    m_Strokes.StopSounds();
}

// ---- Every frame ----

void PaintHUDManager::Update() {
    // Told to the surfaces here, before they follow the touch in their own Update.
    m_Strokes.NoteTouch(m_PaintManagers);
    if (m_Setup.cursor) StrokeTracker::UpdateCursor(*m_Setup.cursor);
    // The tutorial has ended with its last line: undo and start again join the other tools.
    if (!m_UndoButtonsShown && GameDataContainer::IsPaintTutorialCompleted()) ShowUndoButtons(true);
}

void PaintHUDManager::LateUpdate() {
    // After every Update of the frame, so the face's surface has laid this frame's paint: a stroke starts with
    // the first paint that shows on the face.
    if (Engine::Input::BackKeyDown() && GameDataContainer::IsPaintTutorialCompleted()) OnBackButtonClicked();
    const StrokeTracker::Frame frame{.face = FaceSurface(),
                                     .faceRect = m_FaceRect,
                                     .tool = m_CurrentPaintObjectType,
                                     .hasCharacter = m_CurrentCharacter != Character::CharacterType::None};
    // True from Step means there is now something worth keeping, so leaving will ask first.
    if (m_Strokes.Step(frame)) m_AskToSave = true;
    // Comes after Step and before EndOfFrame, so paint laid in this frame enters the undo list in
    // the frame it was made.
    TakeNewPaintSteps();
    m_Strokes.EndOfFrame();
}

// ---- Tools ----

void PaintHUDManager::OnClickColor(int colortype) {
    SelectColorEvent::Trigger();
    const ColorData* color =
        m_Setup.paintData ? m_Setup.paintData->GetColorData(static_cast<ColorName>(colortype)) : nullptr;
    PlaySFX(Sound::ChoosePaintSFX);
    // Also puts the continuous line back after glitter, which lays separate dabs.
    SetCurrentPaintObjectType(PaintObjectType::Color);
    // ChooseButton works on the previous key and type, so it alone may change them; setting them
    // earlier would leave the old button lit.
    ChooseButton(colortype, PaintObjectType::Color);
    m_Brush.UseColor(color);
    ReportUsed(ToString(static_cast<ColorName>(colortype)));
}

void PaintHUDManager::OnGlitterColor(int glitterType) {
    const GlitterData* glitter =
        m_Setup.paintData ? m_Setup.paintData->GetGlitterData(static_cast<GlitterType>(glitterType)) : nullptr;
    SetCurrentPaintObjectType(PaintObjectType::Glitter);
    PlaySFX(Sound::ChoosePaintSFX);
    ChooseButton(glitterType, PaintObjectType::Glitter);
    m_Brush.UseGlitter(glitter);
    ReportUsed(ToString(static_cast<GlitterType>(glitterType)));
}

void PaintHUDManager::OnClickStamp(int stampType) {
    const StampData* stamp =
        m_Setup.paintData ? m_Setup.paintData->GetStampData(static_cast<StampType>(stampType)) : nullptr;
    PlaySFX(Sound::ChoosePaintSFX);
    ChooseButton(stampType, PaintObjectType::Stamp);
    m_Brush.UseStamp(stamp);
    ReportUsed(ToString(static_cast<StampType>(stampType)));
}

void PaintHUDManager::SetEraseTool(bool) {
    // The toggle's own state decides, not the argument, and a missing toggle counts as off.
    const bool on = m_Setup.eraseTool && m_Setup.eraseTool->IsOn();
    PlaySFX(Sound::ChooseEaraserSFX);
    if (on) {
        m_Brush.UseEraser(m_Setup.paintData ? m_Setup.paintData->GetColorData(ColorName::ColorWhite) : nullptr);
        SetCurrentPaintObjectType(PaintObjectType::Eraser);
    } else {
        // Choosing the eraser leaves m_CurrentPaintObjectType alone, so it still holds the last
        // palette choice and the spacing can go back to it. After glitter, for example, separate
        // dabs return.
        SetCurrentPaintObjectType(m_CurrentPaintObjectType);
        m_Brush.LeaveEraser();
    }
    AnalyticsManager::TriggerProgressEvent(ProgressionStatus::Complete, CharacterName(),
                                           std::string(on ? "Erase" : "Brush") + AnalyticsHelper::MASK_DELETED);
}

void PaintHUDManager::OnClickFaceMask(int maskType) {
    const auto mask = static_cast<MaskType>(maskType);
    if (m_Setup.paintData) m_Setup.paintData->GetFaceMaskData(m_CurrentCharacter, mask);
    // Tapping the mask already worn does nothing, so it adds no undo step that would seem to have
    // no effect.
    if (mask == m_CurrentMask) return;
    // Strokes not yet listed go in before the mask step. Otherwise undo would take back the older
    // stroke before the newer mask.
    TakeNewPaintSteps();
    m_Undo.Push({.mask = true, .maskBefore = m_CurrentMask});
    PlaySFX(Sound::SelectAndWearMaskSFX);
    m_Effects.PlayMask(MaskPartice::Appear, true);
    // Has to run while m_CurrentMask still names the old mask, as that is the key of the button to
    // switch off.
    SetPaintObjectSelected(static_cast<int>(m_CurrentMask), PaintObjectType::Mask, false);
    m_AskToSave = true;
    SelectMaskEvent::Trigger();
    m_CurrentMask = mask;
    const auto sprite = m_Setup.paintData ? m_Setup.paintData->GetFaceMaskSprite(m_CurrentCharacter, mask) : nullptr;
    if (!sprite) return;
    if (m_CharcterFace) m_CharcterFace->SetFaceMask(sprite);
    SetPaintObjectSelected(maskType, PaintObjectType::Mask, true);
    AnalyticsManager::TriggerProgressEvent(ProgressionStatus::Complete, CharacterName(),
                                           std::string(ToString(mask)) + AnalyticsHelper::USED);
}

void PaintHUDManager::OnClickDeleteMask() {
    if (m_CurrentMask == MaskType::None) return;
    AnalyticsManager::TriggerProgressEvent(ProgressionStatus::Complete, CharacterName(),
                                           std::string(ToString(m_CurrentMask)) + AnalyticsHelper::MASK_DELETED);
    TakeNewPaintSteps();
    // The step remembers the mask being removed, so it must be pushed before m_CurrentMask becomes
    // None below.
    m_Undo.Push({.mask = true, .maskBefore = m_CurrentMask});
    PlaySFX(Sound::DeleteFaceMaskSFX);
    m_Effects.PlayMask(MaskPartice::Appear, false);
    m_Effects.PlayMask(MaskPartice::Disappear, true);
    if (m_CharcterFace) m_CharcterFace->SetFaceMask(nullptr);
    SetPaintObjectSelected(static_cast<int>(m_CurrentMask), PaintObjectType::Mask, false);
    m_CurrentMask = MaskType::None;
}

// ---- Undo and start again ----

void PaintHUDManager::TakeNewPaintSteps() {
    const Engine::TexPaint::PaintSurface* surface = FaceSurface();
    if (!surface) return;
    // m_PaintStepsTaken counts the surface's steps already listed here. With 3 taken and 5 kept by
    // the surface, two paint steps are pushed and the counter ends at 5; a second call then adds
    // nothing.
    for (; m_PaintStepsTaken < surface->StepsKept(); ++m_PaintStepsTaken) m_Undo.Push({.paint = true});
}

void PaintHUDManager::OnClickUndo() {
    // Undo is ignored while either question is open, so the face cannot change beneath it.
    if (m_Leave.IsLeaving() || (m_StartAgain && m_StartAgain->IsAsking())) return;
    TakeNewPaintSteps();
    const std::optional<PaintUndo::Step> step = m_Undo.Pop();
    if (!step) {
        PlaySFX(Sound::NothingToUndoSFX);
        return;
    }
    PlaySFX(Sound::UndoSFX);
    // One step can carry both flags. Undoing a wipe that removed paint and a mask brings both back
    // with a single press.
    if (step->paint)
        if (Engine::TexPaint::PaintSurface* surface = FaceSurface()) surface->Undo();
    if (step->mask) RestoreMask(step->maskBefore);
}

// Shared by undo and WipeFace, so it pushes no step itself; if it did, each undo would add a new
// entry to the list. None, or a mask without a sprite, takes the mask off and plays the
// disappearing burst.
void PaintHUDManager::RestoreMask(MaskType mask) {
    SetPaintObjectSelected(static_cast<int>(m_CurrentMask), PaintObjectType::Mask, false);
    const auto sprite = mask == MaskType::None || !m_Setup.paintData
                            ? nullptr
                            : m_Setup.paintData->GetFaceMaskSprite(m_CurrentCharacter, mask);
    m_Effects.PlayMask(sprite ? MaskPartice::Appear : MaskPartice::Disappear, true);
    m_CurrentMask = mask;
    if (m_CharcterFace) m_CharcterFace->SetFaceMask(sprite);
    if (sprite) SetPaintObjectSelected(static_cast<int>(mask), PaintObjectType::Mask, true);
}

void PaintHUDManager::OnClickStartAgain() {
    if (m_Leave.IsLeaving() || !m_StartAgain) return;
    // A stroke under way when the question comes ends with it (painting goes off).
    m_StartAgain->Ask();
}

void PaintHUDManager::WipeFace() {
    // Earlier strokes are listed first, so that they lie below the wipe and can still be undone
    // after it.
    TakeNewPaintSteps();
    PaintUndo::Step step;
    if (Engine::TexPaint::PaintSurface* surface = FaceSurface()) {
        step.paint = surface->ClearPaintAsStep();
        // The clearing is itself a step on the surface. Moving the counter past it stops
        // TakeNewPaintSteps from listing it a second time as a plain stroke.
        m_PaintStepsTaken = surface->StepsKept();
    }
    if (m_CurrentMask != MaskType::None) {
        step.mask = true;
        step.maskBefore = m_CurrentMask;
        // maskBefore is saved first, because this call sets m_CurrentMask to None.
        RestoreMask(MaskType::None);
    }
    m_Undo.Push(step);
    PlaySFX(Sound::StartAgainSFX);
}

std::vector<PaintToolObject*>* PaintHUDManager::Palette(PaintObjectType type) {
    switch (type) {
    case PaintObjectType::Mask: return &m_MaskTools;
    case PaintObjectType::Color: return &m_ColorTools;
    case PaintObjectType::Glitter: return &m_GlitterTools;
    case PaintObjectType::Stamp: return &m_StampTools;
    default: return nullptr;
    }
}

const std::vector<PaintToolObject*>& PaintHUDManager::Tools(PaintObjectType type) const {
    // Static because the method returns a reference, which has to stay valid after the call when
    // the type has no palette.
    static const std::vector<PaintToolObject*> none;
    // The cast lets the const lookup share one switch with the builder; the list is only read
    // through it.
    const auto* palette = const_cast<PaintHUDManager*>(this)->Palette(type);
    return palette ? *palette : none;
}

PaintToolObject* PaintHUDManager::GetPaintToolObject(int paintObject, PaintObjectType paintObjectType) const {
    const auto* palette = const_cast<PaintHUDManager*>(this)->Palette(paintObjectType);
    if (!palette) return nullptr;
    PaintToolObject* found = nullptr;
    int matches = 0;
    for (PaintToolObject* tool : *palette)
        if (tool && tool->GetPaintToolType() == paintObject) {
            found = tool;
            ++matches;
        }
    // "GetStamp " is the line this lookup has always written, whatever the palette.
    if (matches == 0)
        Engine::Log::Info("GetStamp no button with key " + std::to_string(paintObject) + " in the palette");
    if (matches > 1)
        Engine::Log::Info("GetStamp several buttons with key " + std::to_string(paintObject) + " in the palette");
    // A key must match exactly one button. Two buttons with key 3 give null, the same as none, so
    // neither is lit by guesswork.
    return matches == 1 ? found : nullptr;
}

void PaintHUDManager::SetPaintObjectSelected(int paintObject, PaintObjectType paintObjectType, bool selected) {
    if (PaintToolObject* tool = GetPaintToolObject(paintObject, paintObjectType)) tool->SetSelected(selected);
}

void PaintHUDManager::ChooseButton(int key, PaintObjectType type) {
    // Keys are unique only within a palette, so the type goes with them: moving from colour 2 to
    // stamp 2 clears the colour button and lights the stamp one. Pressing the same button again
    // switches it off and on, so it ends up selected.
    SetPaintObjectSelected(m_CurrentPaintToolType, m_CurrentPaintObjectType, false);
    m_CurrentPaintToolType = key;
    m_CurrentPaintObjectType = type;
    SetPaintObjectSelected(key, type, true);
}

void PaintHUDManager::ReportUsed(std::string_view item) const {
    AnalyticsManager::TriggerProgressEvent(ProgressionStatus::Complete, CharacterName(),
                                           std::string(item) + AnalyticsHelper::USED);
}

// ---- Keeping the face ----

Engine::Image PaintHUDManager::GetPaintedTexture() const {
    const Engine::TexPaint::PaintSurface* surface = FaceSurface();
    // An empty image stands for no result, and Save tests for it.
    if (!surface || !surface->HasSource()) return {};
    return PaintedFaceStorage::MaskedFace(surface->ResultImage(), surface->SourceImage());
}

void PaintHUDManager::Save() {
    if (!m_Setup.characterData || m_CurrentCharacter == Character::CharacterType::None) return;
    const Engine::Image image = GetPaintedTexture();
    // Stopping here keeps an empty image from replacing a face stored earlier.
    if (image.Empty()) {
        Engine::Log::Error("Save: there is no painted face of " + CharacterName() + " to keep; the stored one stays");
        return;
    }
    // The mask is handed over separately from the image, which is made from the surface's paint
    // and source alone.
    PaintedFaceStorage::Keep(image, *m_Setup.characterData, m_CurrentCharacter, m_CurrentMask);
}

} // namespace Mooncap::Paint
