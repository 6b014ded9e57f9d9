/*
 * Makes a character's head paintable and plays its facial expressions. Setup copies the face
 * picture out of the rig into a paint surface and puts the painted texture back into the face slot
 * through a new skin; SetFaceMask fills or empties the mask slot on top of that. Expressions
 * arrive as events and go through SetAnimation, which starts a clip and may say a voice line.
 * FaceAnimationEventListener closes the loop: it hears the rig's end-of-clip events and raises the
 * event that brings the face back to idle or makes it blink.
 */
#include "character/CharacterFace.h"

#include <algorithm>
#include <cstring>

#include "core/GameDataContainer.h"
#include "core/sound/AudioClipName.h"
#include "core/sound/Sound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/AttachmentRemap.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/Skin.h"
#include "engine/texpaint/PaintSurface.h"

namespace Mooncap::Character {

namespace {

using Corvane::EventsManager::EventManager;
using Engine::Skeleton::RegionAttachment;

// The rectangle of the region's texture that the slot shows, as an image of its own.
Engine::Image CropPicture(const RegionAttachment& region) {
    const auto material = region.picture.GetMaterial();
    if (!material || !material->GetTexture()) return {};
    const Engine::Image& pixels = material->GetTexture()->Pixels();
    const Engine::Rect r = region.picture.pixelRect;
    const int x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y);
    const int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
    // A rectangle that leaves the texture gives an empty image rather than a cut one, and Setup
    // then fails. For example x 100 and width 60 on a texture 150 wide end at 160 and are refused,
    // while width 50 ends at 150 and passes.
    if (w <= 0 || h <= 0 || x0 < 0 || y0 < 0 || x0 + w > pixels.Width() || y0 + h > pixels.Height()) return {};
    Engine::Image picture(w, h, pixels.Format());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) picture.SetPixel(x, y, pixels.GetPixel(x0 + x, y0 + y));
    return picture;
}

bool TutorialDone() { return Utilities::GameDataContainer::IsPaintTutorialCompleted(); }

} // namespace

// Both failure checks come before any object is created, so a false return leaves the rig's skin
// and slots as they were. A missing mask slot only logs a warning: the face can still be painted
// and Setup returns true.
bool CharacterFace::Setup(const std::string& faceSlot, const std::string& faceMaskSlot) {
    m_CharacterAnimator = gameObject().GetComponent<Engine::Skeleton::SkeletonAnimation>();
    Engine::Skeleton::Skeleton* skeleton = m_CharacterAnimator ? m_CharacterAnimator->GetSkeleton() : nullptr;
    const std::string who = "CharacterFace '" + gameObject().Name() + "'";
    if (!skeleton) {
        Engine::Log::Error(who + " has no head rig to paint on");
        return false;
    }
    Engine::Skeleton::Slot* face = skeleton->FindSlot(faceSlot);
    // Null for a missing slot and for a slot that holds something other than a region; both end in
    // the empty picture check below.
    const auto* region = face ? dynamic_cast<const RegionAttachment*>(face->attachment.get()) : nullptr;
    Engine::Image picture = region ? CropPicture(*region) : Engine::Image();
    if (picture.Empty()) {
        Engine::Log::Error(who + " has no face picture in slot '" + faceSlot + "'");
        return false;
    }

    // The surface rides on the face slot's bone at the picture's place, size and turn.
    Engine::GameObject* bone = Engine::GameObject::Create("FaceBone", &gameObject());
    auto* follower = bone->AddComponent<Engine::Skeleton::BoneFollower>();
    const auto& bones = skeleton->Data().bones;
    const int boneIndex = face->data ? face->data->bone : -1;
    follower->SetBoneName(boneIndex >= 0 && boneIndex < static_cast<int>(bones.size())
                              ? bones[static_cast<size_t>(boneIndex)].name
                              : std::string());
    Engine::GameObject* surfaceObject = Engine::GameObject::Create("Face", bone);
    const float unit = Engine::Skeleton::RIG_PIXELS_PER_UNIT;
    surfaceObject->transform().SetLocalPosition({region->x / unit, region->y / unit, 0});
    surfaceObject->transform().SetLocalRotation(region->rotation);
    surfaceObject->transform().SetLocalScale({region->scaleX, region->scaleY, 1});
    m_FacePaintManager = surfaceObject->AddComponent<Engine::TexPaint::PaintSurface>();
    // Makes the surface as wide as the region whatever the picture's resolution: a 512-pixel
    // picture for a region 256 wide gives twice RIG_PIXELS_PER_UNIT, so its 512 pixels span the
    // same 256 rig units. It has to be worked out before the next line moves the picture away.
    const float pixelsPerUnit = region->width > 0 ? static_cast<float>(picture.Width()) * unit / region->width : unit;
    m_FacePaintManager->SetSource(std::move(picture), pixelsPerUnit);
    m_FacePaintManager->SetDrawsItself(false);

    // The rig shows the painted picture in the face slot, under the eyes, mouth and hair.
    auto skin = std::make_shared<Engine::Skeleton::Skin>("PaintedFaceSkin");
    // Copies the current skin first, as the new skin replaces it and would otherwise hold nothing
    // but the face.
    if (skeleton->GetSkin()) skin->CopyAttachmentsFrom(skeleton->GetSkin().get());
    Engine::Skeleton::RemapOptions options;
    options.useSpriteSize = false;
    auto painted =
        Engine::Skeleton::CloneOntoSprite(*region, Engine::Sprite::Create(m_FacePaintManager->PaintedTexture()),
                                          region->picture.GetMaterial().get(), options);
    if (painted) skin->SetAttachment(face->index, face->attachmentName, painted);

    m_FaceMaskSlot = skeleton->FindSlotIndex(faceMaskSlot);
    if (Engine::Skeleton::Slot* mask = skeleton->SlotAt(m_FaceMaskSlot)) {
        // Keeps the rig's own mask attachment before SetFaceMask(nullptr) below empties the slot;
        // later masks are cloned from it.
        m_FaceMaskAttachment = mask->attachment;
        if (!m_FaceMaskAttachment) Engine::Log::Warning(who + " has no picture in mask slot '" + faceMaskSlot + "'");
    } else {
        Engine::Log::Warning(who + " has no mask slot '" + faceMaskSlot + "'");
    }
    skeleton->SetSkin(skin);
    SetFaceMask(nullptr);
    // Bones are brought up to date before the follower reads them, so the surface is in place as
    // soon as Setup returns.
    skeleton->UpdateWorldTransform();
    follower->Follow();
    return true;
}

// A null sprite empties the slot. Cloning starts from the attachment saved by Setup, not from what
// the slot shows now, so a mask can be changed or put back after the slot was emptied. Without a
// mask slot only the sprite is remembered.
void CharacterFace::SetFaceMask(const std::shared_ptr<Engine::Sprite>& sprite) {
    m_FaceMaskSprite = sprite;
    Engine::Skeleton::Skeleton* skeleton = m_CharacterAnimator ? m_CharacterAnimator->GetSkeleton() : nullptr;
    Engine::Skeleton::Slot* slot = skeleton ? skeleton->SlotAt(m_FaceMaskSlot) : nullptr;
    if (!slot) return;
    std::shared_ptr<Engine::Skeleton::Attachment> shown;
    if (sprite && m_FaceMaskAttachment) {
        const auto* region = dynamic_cast<const RegionAttachment*>(m_FaceMaskAttachment.get());
        const auto material = region ? region->picture.GetMaterial() : nullptr;
        Engine::Skeleton::RemapOptions options;
        options.useSpriteSize = false; // a mask has the face picture's pixels, more than the rig's units
        shown = Engine::Skeleton::CloneOntoSprite(*m_FaceMaskAttachment, sprite, material.get(), options);
    }
    // Set on the slot itself: the slot keeps its attachment's name, so the rig's lookups by name stay valid.
    slot->attachmentName = shown ? m_FaceMaskAttachment->Name() : std::string();
    slot->attachment = std::move(shown);
}

void CharacterFace::SetTrigger(const char* trigger) {
    if (!m_CharacterAnimator || !m_CharacterAnimator->GetAnimationState()) return;
    // The resting expression repeats; the others play once and their end-of-clip event asks for idle again.
    const bool loop = std::strcmp(trigger, IDLE) == 0;
    m_CharacterAnimator->GetAnimationState()->SetAnimation(0, trigger, loop);
}

void CharacterFace::PlayVoice(const std::string& clip) {
    if (!clip.empty()) Corvane::Sound::Say(clip);
}

// Asking for the expression that is already current does nothing, so its clip isn't restarted and
// its voice isn't said twice. The same reaction can play again once an end-of-clip event has
// brought the face back to Idle.
void CharacterFace::SetAnimation(CharacterAnimation characterAnimation, const std::string& audioClipName) {
    if (characterAnimation == m_CurrentAnimation) return;
    m_CurrentAnimation = characterAnimation;
    switch (characterAnimation) {
    case CharacterAnimation::Idle: SetTrigger(IDLE); break;
    case CharacterAnimation::EyeBlink: SetTrigger(EYE_BLINK); break;
    case CharacterAnimation::Thinkging:
        PlayVoice(audioClipName);
        SetTrigger(THINKING);
        break;
    case CharacterAnimation::SilentLaugh:
        SetTrigger(SILENT_LAUGH);
        PlayVoice(audioClipName);
        break;
    case CharacterAnimation::Excited:
        SetTrigger(EXCITED);
        PlayVoice(audioClipName);
        break;
    default: break;
    }
}

// Runs until its handle is stopped. Before the tutorial is done it looks again once a frame; that
// wait is needed, as the loop would otherwise never give control back. Afterwards it asks for the
// thinking face each time INACTIVE_TIME passes without a restart.
Engine::Routine CharacterFace::InActiveRoutine() {
    for (;;) {
        if (TutorialDone()) {
            co_await Engine::WaitForSeconds{INACTIVE_TIME};
            SetAnimation(CharacterAnimation::Thinkging, AudioClipNames::AudioClipName::Hmmm);
        } else {
            co_await Engine::EndOfFrame{};
        }
    }
}

// Stopping first keeps a single wait running and starts its time from zero again.
void CharacterFace::PlayInactiveAnimation() {
    StopInActiveAnimation();
    m_InActiveRoutine = StartRoutine(InActiveRoutine());
}

void CharacterFace::StopInActiveAnimation() {
    if (m_InActiveRoutine) StopRoutine(m_InActiveRoutine);
    m_InActiveRoutine = {};
}

void CharacterFace::PlayAnimationForColorPaint() {
    if (++m_ColorAnimCounter >= MAX_PROBABILITY_NUMER) m_ColorVOCounter = 0;
    SetAnimation(CharacterAnimation::SilentLaugh, {});
    if (Engine::Random::Range(0, 2) == 1 && m_ColorVOCounter < MAX_PROBABILITY) {
        ++m_ColorVOCounter;
        Corvane::Sound::SayOneOf({m_SlightExcitedVOList.begin(), m_SlightExcitedVOList.end()});
    }
}

void CharacterFace::PlayAnimationForMask() {
    if (++m_MaskAnimCounter >= MAX_PROBABILITY_NUMER) m_MaskVOCounter = 0;
    SetAnimation(CharacterAnimation::Excited, {});
    if (Engine::Random::Range(0, 2) == 1 && m_MaskVOCounter < MAX_PROBABILITY) {
        ++m_MaskVOCounter;
        PlayVoice(AudioClipNames::AudioClipName::ILoveThisMask);
    }
}

void CharacterFace::OnEvent(CharacterFaceAnimation event) {
    SetAnimation(event.CharacterAnimation, event.AudioClipName);
}

// Ignored until the tutorial is done. The End state starts the inactivity wait afresh; Start stops
// it and makes the face laugh, unless a laugh or excited expression is still current, which is
// left to finish.
void CharacterFace::OnEvent(FacePaintState event) {
    if (!TutorialDone()) return;
    if (event.PaintState == Paint::PaintState::End) {
        PlayInactiveAnimation();
    } else if (event.PaintState == Paint::PaintState::Start) {
        if (m_CurrentAnimation == CharacterAnimation::SilentLaugh || m_CurrentAnimation == CharacterAnimation::Excited)
            return;
        StopInActiveAnimation();
        PlayAnimationForColorPaint();
    }
}

void CharacterFace::OnEvent(SelectMaskEvent) {
    if (!TutorialDone()) return;
    PlayAnimationForMask();
    SetAnimation(CharacterAnimation::Excited, {});
}

// Setup has to come first: without the animator SetTrigger plays nothing, yet Idle is already
// stored as current, so later requests for Idle would be dropped until another expression comes
// between.
void CharacterFace::Start() {
    SetAnimation(CharacterAnimation::Idle, {});
    PlayInactiveAnimation();
}

void CharacterFace::OnEnable() {
    EventManager::AddListener<CharacterFaceAnimation>(this);
    EventManager::AddListener<FacePaintState>(this);
    EventManager::AddListener<SelectMaskEvent>(this);
}

void CharacterFace::OnDisable() {
    EventManager::RemoveListener<CharacterFaceAnimation>(this);
    EventManager::RemoveListener<FacePaintState>(this);
    EventManager::RemoveListener<SelectMaskEvent>(this);
    m_InActiveRoutine = {};
}

void FaceAnimationEventListener::OnIdleAnimationCompleted() {
    // Idle repeats, so its event keeps coming. When the count reaches IDLE_REPEATE_COUNT it
    // returns to 0 and a blink is asked for, whose own end event brings idle back and starts the
    // next round.
    if (++m_IdleAnimationCounter >= IDLE_REPEATE_COUNT) {
        m_IdleAnimationCounter = 0;
        CharacterFaceAnimation::Trigger(CharacterAnimation::EyeBlink, {});
    }
}
void FaceAnimationEventListener::OnEyeBlinkAnimationCompleted() {
    CharacterFaceAnimation::Trigger(CharacterAnimation::Idle, {});
}
void FaceAnimationEventListener::OnSilentLaughAnimationCompleted() {
    CharacterFaceAnimation::Trigger(CharacterAnimation::Idle, {});
}
void FaceAnimationEventListener::OnExcitedAnimationCompleted() {
    CharacterFaceAnimation::Trigger(CharacterAnimation::Idle, {});
}
void FaceAnimationEventListener::OnThinkingAnimationCompleted() {
    CharacterFaceAnimation::Trigger(CharacterAnimation::Idle, {});
}

void FaceAnimationEventListener::OnEnable() {
    auto* rig = gameObject().GetComponent<Engine::Skeleton::SkeletonAnimation>();
    // A non-zero m_Subscription means already subscribed; a second subscription would handle each
    // event twice and count idle passes double.
    if (!rig || !rig->GetAnimationState() || m_Subscription) return;
    // The callback holds this, so OnDisable has to unsubscribe it. Names must match the events in
    // the rig's clips exactly; other events are ignored.
    m_Subscription = rig->GetAnimationState()->SubscribeEvent(
        [this](Engine::Skeleton::TrackEntry&, const Engine::Skeleton::EventData& e) {
            if (e.name == "OnIdleAnimationCompleted")
                OnIdleAnimationCompleted();
            else if (e.name == "OnEyeBlinkAnimationCompleted")
                OnEyeBlinkAnimationCompleted();
            else if (e.name == "OnSilentLaughAnimationCompleted")
                OnSilentLaughAnimationCompleted();
            else if (e.name == "OnExcitedAnimationCompleted")
                OnExcitedAnimationCompleted();
            else if (e.name == "OnThinkingAnimationCompleted")
                OnThinkingAnimationCompleted();
        });
}

void FaceAnimationEventListener::OnDisable() {
    auto* rig = gameObject().GetComponent<Engine::Skeleton::SkeletonAnimation>();
    if (rig && rig->GetAnimationState() && m_Subscription) rig->GetAnimationState()->Unsubscribe(m_Subscription);
    m_Subscription = 0;
}

} // namespace Mooncap::Character
