#include "paint/PaintHUDManager.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "character/CharacterData.h"
#include "character/CharacterFace.h"
#include "core/FadeInFadeOut.h"
#include "core/GameDataContainer.h"
#include "core/MultiResolution.h"
#include "core/SceneLoadManager.h"
#include "core/SceneName.h"
#include "core/events/PaintEvents.h"
#include "core/sound/AudioClipName.h"
#include "core/sound/SoundManager.h"
#include "engine/anim/ParticleSystem.h"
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
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Toggle.h"
#include "input/InputManager.h"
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
using Engine::TexPaint::PaintTool;
using Services::AnalyticsHelper;
using Services::AnalyticsManager;
using Services::ProgressionStatus;
using Sound = AudioClipNames::AudioClipName;
using Utilities::GameDataContainer;

Corvane::Sound::SoundManager* Sounds() { return Corvane::Sound::SoundManager::Instance; }
void PlaySFX(const char* name, bool loop = false) {
    if (Sounds()) Sounds()->PlaySFX(name, loop, 1.0f);
}
void StopSFX(const char* name) {
    if (Sounds()) Sounds()->StopSFX(name);
}

// The first finger, or the mouse when no finger is down.
bool PrimaryTouch(Engine::Touch& touch) {
    if (Engine::Input::TouchCount() == 0) return false;
    touch = Engine::Input::GetTouch(0);
    return true;
}
bool Held(const Engine::Touch& t) {
    return t.phase != Engine::TouchPhase::Ended && t.phase != Engine::TouchPhase::Canceled;
}

} // namespace

PaintHUDManager::PaintHUDManager(Setup setup)
    : m_Setup(std::move(setup)), m_Undo(Engine::TexPaint::PaintHistory::DEFAULT_STEPS) {}
PaintHUDManager::~PaintHUDManager() = default;

std::string PaintHUDManager::CharacterName() const { return std::string(Character::ToString(m_CurrentCharacter)); }

Engine::TexPaint::PaintSurface* PaintHUDManager::FaceSurface() const {
    const auto face = static_cast<size_t>(PaintManagerIndex::Face);
    return m_PaintManagers.size() > face ? m_PaintManagers[face] : nullptr;
}

Engine::Vector3 PaintHUDManager::FingerWorldPosition() const {
    return Corvane::Inputs::InputManager::MousePositionAtWorldPoint();
}

// ---- Scene entry ----

void PaintHUDManager::Start() {
    // The brush is shared by the whole process: a visit starts with what its fresh palettes show (white, the
    // brush, no stamp), not with the tool the last visit ended on.
    PaintSettings::Reset();
    AnalyticsManager::TriggerProgressEvent(ProgressionStatus::Start, AnalyticsHelper::FACEPAINT_SCENE_ENTERED);
    if (auto* fader = FadeScreen::FadeInFadeOut::Instance) fader->FadeOutScreen();
    if (auto* loading = Corvane::LoadingManager::Loading::Instance) loading->Hide();

    CreateColorPalette();
    CreateGlitterPalette();
    CreateStampPalette();

    if (m_Setup.cursor) {
        m_Setup.cursor->SetCursorSize(PaintSettings::BrushSize());
        m_Setup.cursor->SetCursor(m_Setup.paintData ? m_Setup.paintData->GetColorSprite(ColorName::ColorWhite)
                                                    : nullptr,
                                  Engine::Color::White());
        m_Setup.cursor->SetShow(false);
    }

    const float side = FACE_SIZE * Corvane::Utilities::MultiResolution::ScaleFactor;
    const Engine::Vector3 centre =
        m_Setup.babyFaceParent ? m_Setup.babyFaceParent->transform().Position() : Engine::Vector3{0, 0, 0};
    m_FaceRect = {centre.x - side / 2, centre.y - side / 2, side, side};

    m_CurrentEffectForPaint = m_Setup.paintParticleEffct;
    if (m_CurrentEffectForPaint) m_CurrentEffectForPaint->Stop();

    CreateCharater();

    for (Engine::UI::RectTransform* content :
         {m_Setup.faceMaskParent, m_Setup.colorParent, m_Setup.glitterParent, m_Setup.stampParent})
        AnimateScrollContent(content);

    SetCurrentPaintObjectType(PaintObjectType::Color);
    ++GameDataContainer::PaintSceneOpenCounter;
    const bool paintsAtOnce = GameDataContainer::IsPaintTutorialCompleted() || !m_Setup.tutorialInScene;
    PaintSettings::SetPaintingInputEnabled(paintsAtOnce);
    m_StartAgain = gameObject().AddComponent<StartAgainQuestion>([this] { WipeFace(); });
    ShowUndoButtons(paintsAtOnce);
}

void PaintHUDManager::ShowUndoButtons(bool shown) {
    m_UndoButtonsShown = shown;
    for (Engine::GameObject* button : {m_Setup.undoButton, m_Setup.startAgainButton})
        if (button) button->SetActive(shown);
}

void PaintHUDManager::CreateCharater() {
    if (Sounds()) Sounds()->PlayBackGroundMusic(Sound::FacePaintBGMusic, 1.0f);
    m_CurrentCharacter = GameDataContainer::CharacterType;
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
    CreateMaskPalette();
}

// ---- Palettes ----

std::vector<PaintToolObject*> PaintHUDManager::CreateHorizontalLayout(Engine::UI::RectTransform* content,
                                                                      const ToolTemplate& prefab, float spacing,
                                                                      int count, const char* name) {
    std::vector<PaintToolObject*> tools;
    if (!content) return tools;
    const Engine::Vector2 cell = prefab.cellSize;
    for (int i = 0; i < count; ++i) {
        PaintToolObject* tool = PaintToolObject::Create(&content->gameObject(), std::string(name) + std::to_string(i),
                                                        cell, m_Setup.glowSprite, prefab.backing);
        auto* rect = tool->gameObject().GetComponent<Engine::UI::RectTransform>();
        rect->SetAnchoredPosition(
            {cell.x / 2 + static_cast<float>(i) * (cell.x + spacing), -PAINT_TOOL_PARENT_POSITION_Y});
        tools.push_back(tool);
    }
    return tools;
}

void PaintHUDManager::SetWidthOfHorizontal(Engine::UI::RectTransform* content, float cellSize, int count) {
    if (content)
        content->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Horizontal,
                                           static_cast<float>(count) * cellSize);
}

void PaintHUDManager::CreateMaskPalette() {
    const std::vector<FaceMaskData>* masks =
        m_Setup.paintData ? m_Setup.paintData->GetAllFaceMask(m_CurrentCharacter) : nullptr;
    if (!masks) return;
    const int count = static_cast<int>(masks->size());
    m_MaskTools = CreateHorizontalLayout(m_Setup.faceMaskParent, m_Setup.faceMaskPrefab, MASK_SPACING, count, "Mask");
    SetWidthOfHorizontal(m_Setup.faceMaskParent, m_Setup.faceMaskPrefab.cellSize.x + MASK_SPACING, count);
    for (size_t i = 0; i < m_MaskTools.size(); ++i) {
        const FaceMaskData& mask = (*masks)[i];
        const int key = static_cast<int>(mask.GetMaskType());
        m_MaskTools[i]->Init(
            key, mask.GetMaskUISprite(), Engine::Color::White(), [this, key] { OnClickFaceMask(key); }, false);
    }
}

void PaintHUDManager::CreateColorPalette() {
    const std::vector<ColorData>* colors = m_Setup.paintData ? m_Setup.paintData->GetAllColors() : nullptr;
    if (!colors) return;
    const int count = static_cast<int>(colors->size());
    m_ColorTools = CreateHorizontalLayout(m_Setup.colorParent, m_Setup.paintColorPrefab, 0, count, "Color");
    SetWidthOfHorizontal(m_Setup.colorParent, m_Setup.paintColorPrefab.cellSize.x, count);
    for (size_t i = 0; i < m_ColorTools.size(); ++i) {
        const ColorData& color = (*colors)[i];
        const int key = static_cast<int>(color.GetColorType());
        m_ColorTools[i]->Init(
            key, color.GetColorSprite(), color.GetColor(), [this, key] { OnClickColor(key); }, i == 0);
    }
}

void PaintHUDManager::CreateGlitterPalette() {
    const std::vector<GlitterData>* glitters = m_Setup.paintData ? m_Setup.paintData->GetAllGlitters() : nullptr;
    if (!glitters) return;
    const int count = static_cast<int>(glitters->size());
    m_GlitterTools = CreateHorizontalLayout(m_Setup.glitterParent, m_Setup.paintGlitterPrefab, 0, count, "Glitter");
    SetWidthOfHorizontal(m_Setup.glitterParent, m_Setup.paintGlitterPrefab.cellSize.x, count);
    for (size_t i = 0; i < m_GlitterTools.size(); ++i) {
        const GlitterData& glitter = (*glitters)[i];
        const int key = static_cast<int>(glitter.GetGlitterType());
        m_GlitterTools[i]->Init(
            key, glitter.GetGlitterUISprite(), glitter.GetGlitterColor(), [this, key] { OnGlitterColor(key); }, false);
    }
}

void PaintHUDManager::CreateStampPalette() {
    const std::vector<StampData>* stamps = m_Setup.paintData ? m_Setup.paintData->GetAllStamps() : nullptr;
    if (!stamps) return;
    const int count = static_cast<int>(stamps->size());
    m_StampTools = CreateHorizontalLayout(m_Setup.stampParent, m_Setup.stampPrefab, 0, count, "Stamp");
    SetWidthOfHorizontal(m_Setup.stampParent, m_Setup.stampPrefab.cellSize.x, count);
    for (size_t i = 0; i < m_StampTools.size(); ++i) {
        const StampData& stamp = (*stamps)[i];
        const int key = static_cast<int>(stamp.GetStampType());
        m_StampTools[i]->Init(
            key, stamp.GetStampSprite(), Engine::Color::White(), [this, key] { OnClickStamp(key); }, false);
    }
}

void PaintHUDManager::AnimateScrollContent(Engine::UI::RectTransform* content) {
    if (!content) return;
    // From SCREEN_OUT_POSITION to the right of its resting place back to it. The scroll view keeps its content
    // inside its limits every frame, so it rests while the palette slides.
    const Engine::Vector2 rest = content->PositionInParent();
    content->SetPositionInParent({rest.x + SCREEN_OUT_POSITION, rest.y});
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
    if (std::abs(std::abs(m_ScrollValue) - std::abs(value)) < MIN_SCROLL_VALUE) return;
    m_ScrollValue = value;
    m_ScrollSFXRoutine = StartRoutine(ScrollSound());
}

Engine::Routine PaintHUDManager::ScrollSound() {
    const float length = Sounds() ? Sounds()->PlaySFX(Sound::ScrollInPaintSFX, false, 1.0f) : 0.0f;
    co_await Engine::WaitForSeconds{length};
    m_ScrollSFXRoutine = {};
}

// ---- Leaving ----

void PaintHUDManager::OnBackButtonClicked() {
    if (m_Leaving) return; // the question is on screen, or the home screen is on its way
    if (m_StartAgain && m_StartAgain->IsAsking()) {
        m_StartAgain->Keep(); // the back key answers the start-again question with the cross
        return;
    }
    AnalyticsManager::TriggerProgressEvent(ProgressionStatus::Complete, AnalyticsHelper::FACEPAINT_SCENE_EXITED);
    ShowInterestitialAd();
    CommonMessageBoxManager* boxes = CommonMessageBoxManager::Instance;
    if (!m_AskToSave || !boxes) {
        if (m_AskToSave)
            Engine::Log::Warning("PaintHUDManager: no message box to ask \"Love this paint?\"; nothing is kept");
        PlaySFX(Sound::BackButtonSFX);
        LoadMainMenu();
        return;
    }
    m_Leaving = true;
    PlaySFX(Sound::PopupOpenSFX);
    boxes->ShowMessageBox(MessageBoxTye::YesNoClose, SAVE_MESSAGE);
    PaintSettings::SetPaintingInputEnabled(false);
}

void PaintHUDManager::LoadMainMenu() {
    m_Leaving = true;
    if (auto* loader = Managers::SceneLoadManager::Instance) loader->LoadScene(Helper::SceneName::MainMenuScene, true);
}

void PaintHUDManager::OnYesRateAllowOKTriggered(MessageBoxTye box, ButtonType) {
    if (box != MessageBoxTye::YesNoClose) return;
    if (auto* boxes = CommonMessageBoxManager::Instance) boxes->HideMessageBox(MessageBoxTye::YesNoClose);
    PlaySFX(Sound::PopupConfirmationButtonSFX);
    Save();
    ShowInterestitialAd();
    LoadMainMenu();
}

void PaintHUDManager::OnNoCancelDontAllowTriggered(MessageBoxTye box, ButtonType) {
    if (box != MessageBoxTye::YesNoClose) return;
    if (auto* boxes = CommonMessageBoxManager::Instance) boxes->HideMessageBox(MessageBoxTye::YesNoClose);
    PlaySFX(Sound::ClosePopupSFX);
    ShowInterestitialAd();
    LoadMainMenu();
}

void PaintHUDManager::OnLaterTriggered(MessageBoxTye, ButtonType) {}

void PaintHUDManager::OnCloseTriggered(MessageBoxTye, ButtonType) {
    PlaySFX(Sound::ClosePopupSFX);
    PaintSettings::SetPaintingInputEnabled(true);
    if (auto* boxes = CommonMessageBoxManager::Instance) boxes->HideMessageBox(MessageBoxTye::YesNoClose);
    m_Leaving = false;
}

void PaintHUDManager::ShowInterestitialAd() {
    if (GameDataContainer::PaintSceneOpenCounter < 3) return;
    Engine::Log::Info("Show interestitialad from paint screen");
    Services::AdvertisementManager::ShowInterstitial();
}

void PaintHUDManager::OnCloseInterestitialAd() { GameDataContainer::PaintSceneOpenCounter = 0; }

void PaintHUDManager::OnEnable() {
    Services::AdvertisementManager::AddInterstitialCallback(this);
    if (auto* boxes = CommonMessageBoxManager::Instance) boxes->AddIMessageEvent(this);
}

void PaintHUDManager::OnDisable() {
    Services::AdvertisementManager::RemoveInterstitialCallback(this);
    if (auto* boxes = CommonMessageBoxManager::Instance) boxes->RemoveIMessageEvent(this);
    // A stroke's looping sound must not follow the child out of the scene.
    if (m_PaintState == PaintState::Start) {
        StopSFX(Sound::PaintingSFX);
        StopSFX(Sound::EarasingSFX);
    }
}

// ---- Every frame ----

void PaintHUDManager::Update() {
    // A touch that begins on a button or a palette (a palette dragged over to the face, say) never paints. Told
    // to the surfaces here, before they follow the touch in their own Update.
    Engine::Touch touch;
    if (PrimaryTouch(touch)) {
        if (touch.phase == Engine::TouchPhase::Began)
            m_TouchBeganOnUI = Engine::UI::EventSystem::IsPointerOverUI(touch.position);
        if (m_TouchBeganOnUI)
            for (Engine::TexPaint::PaintSurface* surface : m_PaintManagers)
                if (surface) surface->IgnoreCurrentTouch();
    } else {
        m_TouchBeganOnUI = false;
    }
    UpdateCursor();
    // The tutorial has ended with its last line: undo and start again join the other tools.
    if (!m_UndoButtonsShown && GameDataContainer::IsPaintTutorialCompleted()) ShowUndoButtons(true);
}

void PaintHUDManager::LateUpdate() {
    // After every Update of the frame, so the face's surface has laid this frame's paint: a stroke starts with
    // the first paint that shows on the face.
    if (Engine::Input::BackKeyDown() && GameDataContainer::IsPaintTutorialCompleted()) OnBackButtonClicked();
    PaintingStateStep();
    TakeNewPaintSteps();
    Engine::Touch touch;
    if (PrimaryTouch(touch) && !Held(touch)) m_TouchBeganOnUI = false;
}

void PaintHUDManager::UpdateCursor() {
    Cursor* cursor = m_Setup.cursor;
    if (!cursor) return;
    Engine::Touch touch;
    const bool touching = PrimaryTouch(touch);
    const Engine::Vector2 screen = touching ? touch.position : Engine::Input::MousePosition();
    if (Engine::UI::EventSystem::IsPointerOverUI(screen)) {
        cursor->SetShow(false);
        return;
    }
    if (touching && touch.phase == Engine::TouchPhase::Began)
        cursor->SetShow(true);
    else if (touching && !Held(touch))
        cursor->SetShow(false);
    if (cursor->Show()) {
        const Engine::Vector3 world = FingerWorldPosition();
        const Engine::Vector3 at = cursor->transform().Position();
        cursor->transform().SetPosition({world.x, world.y, at.z});
    }
}

bool PaintHUDManager::TouchPaintedFace() const {
    const Engine::TexPaint::PaintSurface* face = FaceSurface();
    return face && face->TouchPaintedShape();
}

void PaintHUDManager::PaintingStateStep() {
    // Painting switched off under a stroke (the question on screen): the stroke ends here, since its release
    // will not be followed; the next stroke starts afresh with its sound.
    if (!PaintSettings::PaintingInputEnabled() && m_PaintState == PaintState::Start) {
        EndStroke();
        PlayParticleEffect(m_CurrentPaintObjectType, false);
        PlayParticleEffect(PaintObjectType::Eraser, false);
    }
    if (!PaintSettings::PaintingInputEnabled() || m_CurrentCharacter == Character::CharacterType::None) return;
    const Engine::Vector3 finger = FingerWorldPosition();
    if (m_PaintState == PaintState::Start && m_CurrentEffectForPaint) {
        const Engine::Vector3 at = m_CurrentEffectForPaint->transform().Position();
        m_CurrentEffectForPaint->transform().SetPosition({finger.x, finger.y, at.z});
    }
    Engine::Touch touch;
    const bool touching = PrimaryTouch(touch) && !m_TouchBeganOnUI;
    if (touching && Held(touch)) {
        // Only paint that shows on the face makes a stroke: not a touch on the hood or the background inside the
        // face area, nor a finger that was already down when painting switched on.
        if (m_PaintState != PaintState::Start && TouchPaintedFace()) {
            m_AskToSave = true;
            m_PaintState = PaintState::Start;
            FacePaintState::Trigger(PaintState::Start);
            if (m_CurrentPaintObjectType == PaintObjectType::Stamp)
                PlaySFX(Sound::PutStickerSFX);
            else if (PaintSettings::Tool() == PaintTool::Brush)
                PlaySFX(Sound::PaintingSFX, true);
            else if (PaintSettings::Tool() == PaintTool::Erase)
                PlaySFX(Sound::EarasingSFX, true);
        }
        const bool inFace = finger.x >= m_FaceRect.x && finger.x <= m_FaceRect.x + m_FaceRect.width &&
                            finger.y >= m_FaceRect.y && finger.y <= m_FaceRect.y + m_FaceRect.height;
        if (inFace && m_PaintState == PaintState::Start) {
            if (m_CurrentEffectForPaint && !m_CurrentEffectForPaint->IsPlaying())
                PlayParticleEffect(PaintSettings::Tool() == PaintTool::Erase ? PaintObjectType::Eraser
                                                                             : m_CurrentPaintObjectType,
                                   true);
        } else if (!inFace) {
            PlayParticleEffect(m_CurrentPaintObjectType, false);
            PlayParticleEffect(PaintObjectType::Eraser, false);
        }
    }
    if (touching && !Held(touch) && m_PaintState == PaintState::Start) EndStroke();
}

void PaintHUDManager::EndStroke() {
    m_PaintState = PaintState::End;
    FacePaintState::Trigger(PaintState::End);
    if (PaintSettings::Tool() == PaintTool::Brush)
        StopSFX(Sound::PaintingSFX);
    else if (PaintSettings::Tool() == PaintTool::Erase)
        StopSFX(Sound::EarasingSFX);
}

// ---- Tools ----

void PaintHUDManager::OnClickColor(int colortype) {
    SelectColorEvent::Trigger();
    const ColorData* color =
        m_Setup.paintData ? m_Setup.paintData->GetColorData(static_cast<ColorName>(colortype)) : nullptr;
    PlaySFX(Sound::ChoosePaintSFX);
    SetCurrentPaintObjectType(PaintObjectType::Color);
    SetPaintObjectSelected(m_CurrentPaintToolType, m_CurrentPaintObjectType, false);
    m_CurrentPaintToolType = colortype;
    m_CurrentPaintObjectType = PaintObjectType::Color;
    SetPaintObjectSelected(m_CurrentPaintToolType, m_CurrentPaintObjectType, true);
    if (color) {
        PaintSettings::SetBrushTip(color->GetColorTexture());
        PaintSettings::SetBrushColor(color->GetColor());
        if (m_Setup.cursor) m_Setup.cursor->SetCursor(color->GetColorSprite(), color->GetColor());
    }
    EnableStampPaint(false);
    SetColorTool();
    AnalyticsManager::TriggerProgressEvent(ProgressionStatus::Complete, CharacterName(),
                                           std::string(ToString(static_cast<ColorName>(colortype))) +
                                               AnalyticsHelper::USED);
}

void PaintHUDManager::OnGlitterColor(int glitterType) {
    const GlitterData* glitter =
        m_Setup.paintData ? m_Setup.paintData->GetGlitterData(static_cast<GlitterType>(glitterType)) : nullptr;
    SetCurrentPaintObjectType(PaintObjectType::Glitter);
    PlaySFX(Sound::ChoosePaintSFX);
    SetPaintObjectSelected(m_CurrentPaintToolType, m_CurrentPaintObjectType, false);
    m_CurrentPaintToolType = glitterType;
    m_CurrentPaintObjectType = PaintObjectType::Glitter;
    SetPaintObjectSelected(m_CurrentPaintToolType, m_CurrentPaintObjectType, true);
    if (glitter) {
        PaintSettings::SetBrushTip(glitter->GetGlitterTexture());
        PaintSettings::SetBrushColor(glitter->GetGlitterColor());
        if (m_Setup.cursor) m_Setup.cursor->SetCursor(glitter->GetGlitterSprite(), Engine::Color::White());
    }
    EnableStampPaint(false);
    SetColorTool();
    AnalyticsManager::TriggerProgressEvent(ProgressionStatus::Complete, CharacterName(),
                                           std::string(ToString(static_cast<GlitterType>(glitterType))) +
                                               AnalyticsHelper::USED);
}

void PaintHUDManager::OnClickStamp(int stampType) {
    const StampData* stamp =
        m_Setup.paintData ? m_Setup.paintData->GetStampData(static_cast<StampType>(stampType)) : nullptr;
    PlaySFX(Sound::ChoosePaintSFX);
    SetPaintObjectSelected(m_CurrentPaintToolType, m_CurrentPaintObjectType, false);
    m_CurrentPaintToolType = stampType;
    m_CurrentPaintObjectType = PaintObjectType::Stamp;
    SetPaintObjectSelected(m_CurrentPaintToolType, m_CurrentPaintObjectType, true);
    EnableStampPaint(true);
    if (stamp) {
        PaintSettings::SetBrushTip(stamp->GetStampTexture());
        if (m_Setup.cursor) m_Setup.cursor->SetCursor(stamp->GetStampSprite(), Engine::Color::White());
    }
    PaintSettings::SetBrushColor(Engine::Color::White());
    SetStampTool();
    AnalyticsManager::TriggerProgressEvent(ProgressionStatus::Complete, CharacterName(),
                                           std::string(ToString(static_cast<StampType>(stampType))) +
                                               AnalyticsHelper::USED);
}

void PaintHUDManager::SetEraseTool(bool) {
    const bool on = m_Setup.eraseTool && m_Setup.eraseTool->IsOn();
    PlaySFX(Sound::ChooseEaraserSFX);
    if (on) {
        PlayParticleEffect(PaintObjectType::Eraser, true);
        SetDefaultBrush();
        PaintSettings::SetTool(PaintTool::Erase);
        EnableStampPaint(false);
        SetCurrentPaintObjectType(PaintObjectType::Eraser);
    } else {
        SetCurrentPaintObjectType(m_CurrentPaintObjectType);
        PlayParticleEffect(PaintObjectType::Eraser, false);
        PaintSettings::SetTool(PaintTool::Brush);
    }
    AnalyticsManager::TriggerProgressEvent(ProgressionStatus::Complete, CharacterName(),
                                           std::string(on ? "Erase" : "Brush") + AnalyticsHelper::MASK_DELETED);
}

void PaintHUDManager::OnClickFaceMask(int maskType) {
    const auto mask = static_cast<MaskType>(maskType);
    if (m_Setup.paintData) m_Setup.paintData->GetFaceMaskData(m_CurrentCharacter, mask);
    if (mask == m_CurrentMask) return;
    TakeNewPaintSteps();
    m_Undo.Push({.mask = true, .maskBefore = m_CurrentMask});
    PlaySFX(Sound::SelectAndWearMaskSFX);
    PlayMaskParticleEffect(MaskPartice::Appear, true);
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
    m_Undo.Push({.mask = true, .maskBefore = m_CurrentMask});
    PlaySFX(Sound::DeleteFaceMaskSFX);
    PlayMaskParticleEffect(MaskPartice::Appear, false);
    PlayMaskParticleEffect(MaskPartice::Disappear, true);
    if (m_CharcterFace) m_CharcterFace->SetFaceMask(nullptr);
    SetPaintObjectSelected(static_cast<int>(m_CurrentMask), PaintObjectType::Mask, false);
    m_CurrentMask = MaskType::None;
}

// ---- Undo and start again ----

void PaintHUDManager::TakeNewPaintSteps() {
    const Engine::TexPaint::PaintSurface* surface = FaceSurface();
    if (!surface) return;
    for (; m_PaintStepsTaken < surface->StepsKept(); ++m_PaintStepsTaken) m_Undo.Push({.paint = true});
}

void PaintHUDManager::OnClickUndo() {
    if (m_Leaving || (m_StartAgain && m_StartAgain->IsAsking())) return;
    TakeNewPaintSteps();
    const std::optional<PaintUndo::Step> step = m_Undo.Pop();
    if (!step) {
        PlaySFX(Sound::NothingToUndoSFX);
        return;
    }
    PlaySFX(Sound::UndoSFX);
    if (step->paint)
        if (Engine::TexPaint::PaintSurface* surface = FaceSurface()) surface->Undo();
    if (step->mask) RestoreMask(step->maskBefore);
}

void PaintHUDManager::RestoreMask(MaskType mask) {
    SetPaintObjectSelected(static_cast<int>(m_CurrentMask), PaintObjectType::Mask, false);
    const auto sprite = mask == MaskType::None || !m_Setup.paintData
                            ? nullptr
                            : m_Setup.paintData->GetFaceMaskSprite(m_CurrentCharacter, mask);
    PlayMaskParticleEffect(sprite ? MaskPartice::Appear : MaskPartice::Disappear, true);
    m_CurrentMask = mask;
    if (m_CharcterFace) m_CharcterFace->SetFaceMask(sprite);
    if (sprite) SetPaintObjectSelected(static_cast<int>(mask), PaintObjectType::Mask, true);
}

void PaintHUDManager::OnClickStartAgain() {
    if (m_Leaving || !m_StartAgain) return;
    // A stroke under way when the question comes ends with it (painting goes off).
    m_StartAgain->Ask();
}

void PaintHUDManager::WipeFace() {
    TakeNewPaintSteps();
    PaintUndo::Step step;
    if (Engine::TexPaint::PaintSurface* surface = FaceSurface()) {
        step.paint = surface->ClearPaintAsStep();
        m_PaintStepsTaken = surface->StepsKept();
    }
    if (m_CurrentMask != MaskType::None) {
        step.mask = true;
        step.maskBefore = m_CurrentMask;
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
    static const std::vector<PaintToolObject*> none;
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
    return matches == 1 ? found : nullptr;
}

void PaintHUDManager::SetPaintObjectSelected(int paintObject, PaintObjectType paintObjectType, bool selected) {
    if (PaintToolObject* tool = GetPaintToolObject(paintObject, paintObjectType)) tool->SetSelected(selected);
}

void PaintHUDManager::PlayParticleEffect(PaintObjectType paintObjectType, bool play) {
    if (m_CurrentEffectForPaint) m_CurrentEffectForPaint->Stop();
    switch (paintObjectType) {
    case PaintObjectType::Color:
    case PaintObjectType::Glitter:
        if (play) {
            m_CurrentEffectForPaint = m_Setup.paintParticleEffct;
            if (m_CurrentEffectForPaint) m_CurrentEffectForPaint->Play();
        } else if (m_Setup.paintParticleEffct) {
            m_Setup.paintParticleEffct->Stop();
        }
        break;
    case PaintObjectType::Stamp:
        if (Engine::Anim::ParticleSystem* stamp = m_Setup.stampParticleEffct) {
            if (play) {
                const Engine::Vector3 finger = FingerWorldPosition();
                stamp->transform().SetPosition({finger.x, finger.y, stamp->transform().Position().z});
                stamp->Play();
            } else {
                stamp->Stop();
            }
        }
        break;
    case PaintObjectType::Eraser:
        if (play) {
            m_CurrentEffectForPaint = m_Setup.eraseParticleEffect;
            if (m_CurrentEffectForPaint) m_CurrentEffectForPaint->Play();
        } else {
            if (m_Setup.eraseParticleEffect) m_Setup.eraseParticleEffect->Stop();
            m_CurrentEffectForPaint = m_Setup.paintParticleEffct;
        }
        break;
    default: break;
    }
}

void PaintHUDManager::PlayMaskParticleEffect(MaskPartice maskPartice, bool play) {
    Engine::Anim::ParticleSystem* effect =
        maskPartice == MaskPartice::Appear ? m_Setup.maskAppearParticleEffect : m_Setup.maskDisappearParticleEffect;
    if (!effect) return;
    if (play)
        effect->Play();
    else
        effect->Stop();
}

void PaintHUDManager::EnableStampPaint(bool enable) {
    for (Engine::TexPaint::PaintSurface* surface : m_PaintManagers)
        if (surface) surface->SetStampMode(enable);
}

void PaintHUDManager::SetDefaultBrush() {
    const ColorData* white = m_Setup.paintData ? m_Setup.paintData->GetColorData(ColorName::ColorWhite) : nullptr;
    if (!white) return;
    PaintSettings::SetBrushTip(white->GetColorTexture());
    if (m_Setup.cursor) m_Setup.cursor->SetCursor(white->GetColorSprite(), white->GetColor());
}

void PaintHUDManager::SetColorTool() {
    PlayParticleEffect(PaintObjectType::Color, true);
    if (m_Setup.eraseTool) m_Setup.eraseTool->SetIsOn(false);
    PaintSettings::SetTool(PaintTool::Brush);
}

void PaintHUDManager::SetStampTool() {
    if (m_Setup.eraseTool) m_Setup.eraseTool->SetIsOn(false);
    PaintSettings::SetTool(PaintTool::Stamp);
}

// ---- Keeping the face ----

Engine::Image PaintHUDManager::GetPaintedTexture() const {
    const Engine::TexPaint::PaintSurface* surface = FaceSurface();
    if (!surface || !surface->HasSource()) return {};
    return PaintedFaceStorage::MaskedFace(surface->ResultImage(), surface->SourceImage());
}

void PaintHUDManager::Save() {
    if (!m_Setup.characterData || m_CurrentCharacter == Character::CharacterType::None) return;
    const Engine::Image image = GetPaintedTexture();
    if (image.Empty()) {
        Engine::Log::Error("Save: there is no painted face of " + CharacterName() + " to keep; the stored one stays");
        return;
    }
    PaintedFaceStorage::Keep(image, *m_Setup.characterData, m_CurrentCharacter, m_CurrentMask);
}

} // namespace Mooncap::Paint
