#pragma once
#include <array>

namespace Mooncap::AudioClipNames {

// The names the game asks the sound manager for. Each text is the name of a binding in the clip binder data
// and must match it character for character, spelling slips included ("Beutyful", "Charcter", "Earaser",
// "PumpkLongJumpJump", the slash in "VO/21_Hmmmm"): the data and the sound files carry these texts.
class AudioClipName {
public:
    // The constants are static, so the class is just a scope for them and no object of it can be
    // made.
    AudioClipName() = delete;

    // Background music.
    static constexpr const char* BGMusic = "BGMusic";
    // "Dressup" has a small "u" here, while LetsDressUpPipkin below has a capital one; the lookup
    // is case-sensitive, so the spellings are not interchangeable.
    static constexpr const char* DressupBGMusic = "DressupBGMusic";
    static constexpr const char* FacePaintBGMusic = "FacePaintBGMusic";

    // The jukebox's dance music, played as a sound effect.
    static constexpr const char* HalloweenDance = "HalloweenDance";

    // Voice-overs.
    static constexpr const char* VeryGood = "VeryGood";
    static constexpr const char* PipkinLooksBeutyful = "PipkinLooksBeutyful";
    static constexpr const char* PipkinIsReadyToVisitParty = "PipkinIsReadyToVisitParty";
    static constexpr const char* OtherCostumesAsWell = "OtherCostumesAsWell";
    static constexpr const char* HappyHalloween = "HappyHalloween";
    static constexpr const char* SelectDesignofYourChoice = "SelectDesignofYourChoice";
    static constexpr const char* ILoveThisMask = "ILoveThisMask";
    static constexpr const char* LetsSelectColorNow = "LetsSelectColorNow";
    static constexpr const char* NowYouCanColorPipkinFace = "NowYouCanColorPipkinFace";
    static constexpr const char* ILoveFacePaint = "ILoveFacePaint";
    static constexpr const char* HeHeThatTickles = "HeHeThatTickles";
    static constexpr const char* HeHeILookFunny = "HeHeILookFunny";
    static constexpr const char* CharacterSelectionDressup = "CharacterSelectionDressup";
    static constexpr const char* CharacterSelectionFacePaint = "CharacterSelectionFacePaint";
    static constexpr const char* ParentalGateVO = "ParentalGateVO";
    // The questions of the message boxes a child sees, spoken as the box appears.
    static constexpr const char* LoveThisPaintVO = "LoveThisPaintVO";
    static constexpr const char* LeaveGameVO = "LeaveGameVO";
    static constexpr const char* StartAgainVO = "StartAgainVO";

    // Sound effects.
    static constexpr const char* EnterNumbersSFX = "EnterNumbersSFX";
    static constexpr const char* HomeScreenClickSFX = "HomeScreenClickSFX";
    static constexpr const char* PopupOpenSFX = "PopupOpenSFX";
    static constexpr const char* PopupConfirmationButtonSFX = "PopupConfirmationButtonSFX";
    static constexpr const char* BackButtonSFX = "BackButtonSFX";
    static constexpr const char* CharcterSelectedSFX = "CharcterSelectedSFX";
    static constexpr const char* PickCostumeSFX = "PickCostumeSFX";
    static constexpr const char* DropAnywhereCostumeSFX = "DropAnywhereCostumeSFX";
    static constexpr const char* DropShirtJumpsuitSFX = "DropShirtJumpsuitSFX";
    static constexpr const char* DropPantSFX = "DropPantSFX";
    static constexpr const char* DropShoesSFX = "DropShoesSFX";
    static constexpr const char* DropEyePatchSFX = "DropEyePatchSFX";
    static constexpr const char* DropHatSFX = "DropHatSFX";
    static constexpr const char* GhostParticleSFX = "GhostParticleSFX";
    static constexpr const char* BatParticleSFX = "BatParticleSFX";
    static constexpr const char* SmokeParticleSFX = "SmokeParticleSFX";
    static constexpr const char* TapOnSpiderSFX = "TapOnSpiderSFX";
    static constexpr const char* SelectAndWearMaskSFX = "SelectAndWearMaskSFX";
    static constexpr const char* ScrollInPaintSFX = "ScrollInPaintSFX";
    static constexpr const char* DeleteFaceMaskSFX = "DeleteFaceMaskSFX";
    static constexpr const char* ChoosePaintSFX = "ChoosePaintSFX";
    static constexpr const char* PaintingSFX = "PaintingSFX";
    static constexpr const char* ChooseEaraserSFX = "ChooseEaraserSFX";
    static constexpr const char* EarasingSFX = "EarasingSFX";
    static constexpr const char* PutStickerSFX = "PutStickerSFX";
    static constexpr const char* SkullSFX = "SkullSFX";
    static constexpr const char* GhostSFX = "GhostSFX";
    static constexpr const char* BabyJumpSFX = "BabyJumpSFX";
    static constexpr const char* PumpkinDoubleJumpJumpSFX = "PumpkinDoubleJumpJumpSFX";
    // Starts with "Pumpk" where the line above has "Pumpkin", so searching for "Pumpkin" passes
    // over this name.
    static constexpr const char* PumpkLongJumpJumpSFX = "PumpkLongJumpJumpSFX";
    static constexpr const char* BabyKickSFX = "BabyKickSFX";
    static constexpr const char* DoublePumpkinSFX = "DoublePumpkinSFX";
    // Also the tail of "DoublePumpkinSFX". The lookup tests equality, not containment, so the two
    // stay apart.
    static constexpr const char* PumpkinSFX = "PumpkinSFX";

    // Names whose text differs from the constant.
    static constexpr const char* CelebratingHalloweenTogether = "VOCelebratingHalloweenTogether";
    static constexpr const char* LetsPaintPipkin = "VOLetsPaintPipkin";
    static constexpr const char* LetsDressUpPipkin = "VOLetsDressUpPipkin";
    static constexpr const char* HelpPipkinToSelectBestCostume = "VOHelpPipkinToSelectBestCostume";
    static constexpr const char* LetsDressUpPipkinInPumpkin = "VOLetsDressUpPipkinInPumpkin";
    static constexpr const char* TakePumpkinTopAndDropOnPipkin = "VOTakePumpkinTopAndDropOnPipkin";
    static constexpr const char* TakePumpkinSkirtAndDropOnPipkin = "VOTakePumpkinSkirtAndDropOnPipkin";
    static constexpr const char* TakePumpkinHatAndDropOnPipkin = "VOTakePumpkinHatAndDropOnPipkin";
    static constexpr const char* TakePumpkinShoesAndDropOnPipkin = "VOTakePumpkinShoesAndDropOnPipkin";
    static constexpr const char* PipkinsFacePaintedAndReadyForParty = "PipkinsFacePaintedAndReadyForHalloweenParty";
    static constexpr const char* Hmmm = "VO/21_Hmmmm";
    static constexpr const char* ClosePopupSFX = "CloseParentSFX";
    static constexpr const char* SuperheroParticlesSFX = "SuperheroCostumeSFX";
    // The home screen's door: under a held finger, and the wiggle of a short tap.
    static constexpr const char* DoorHoldSFX = "DoorHoldSFX";
    static constexpr const char* DoorWiggleSFX = "DoorWiggleSFX";
    // The paint screen's undo (and its answer when there is nothing to take back) and the wipe of start again.
    static constexpr const char* UndoSFX = "UndoSFX";
    static constexpr const char* NothingToUndoSFX = "NothingToUndoSFX";
    static constexpr const char* StartAgainSFX = "StartAgainSFX";
    // A touch, during a tutorial, on something the tutorial has not opened yet.
    static constexpr const char* NotYetSFX = "NotYetSFX";
    // The home stage's show when it is tapped, and a costume part taken off a character.
    static constexpr const char* StageSFX = "StageSFX";
    static constexpr const char* CostumeOffSFX = "CostumeOffSFX";

    // Background-music volumes, 0..1, that scenes set: the home screen and the dress-up scene.
    static constexpr float MainSceneBGVolume = 0.3f;
    // Volumes are numbers, not binding names, so they stay out of ALL. At 0.2 against 0.3, this
    // one is two thirds of the home screen's value.
    static constexpr float DressUpBGVolume = 0.2f;

    // Every name above, for checks that the data binds each one.
    static constexpr std::array<const char*, 76> ALL{
        BGMusic,
        DressupBGMusic,
        FacePaintBGMusic,
        HalloweenDance,
        VeryGood,
        PipkinLooksBeutyful,
        PipkinIsReadyToVisitParty,
        OtherCostumesAsWell,
        HappyHalloween,
        SelectDesignofYourChoice,
        ILoveThisMask,
        LetsSelectColorNow,
        NowYouCanColorPipkinFace,
        ILoveFacePaint,
        HeHeThatTickles,
        HeHeILookFunny,
        CharacterSelectionDressup,
        CharacterSelectionFacePaint,
        ParentalGateVO,
        LoveThisPaintVO,
        LeaveGameVO,
        StartAgainVO,
        EnterNumbersSFX,
        HomeScreenClickSFX,
        PopupOpenSFX,
        PopupConfirmationButtonSFX,
        BackButtonSFX,
        CharcterSelectedSFX,
        PickCostumeSFX,
        DropAnywhereCostumeSFX,
        DropShirtJumpsuitSFX,
        DropPantSFX,
        DropShoesSFX,
        DropEyePatchSFX,
        DropHatSFX,
        GhostParticleSFX,
        BatParticleSFX,
        SmokeParticleSFX,
        TapOnSpiderSFX,
        SelectAndWearMaskSFX,
        ScrollInPaintSFX,
        DeleteFaceMaskSFX,
        ChoosePaintSFX,
        PaintingSFX,
        ChooseEaraserSFX,
        EarasingSFX,
        PutStickerSFX,
        SkullSFX,
        GhostSFX,
        BabyJumpSFX,
        PumpkinDoubleJumpJumpSFX,
        PumpkLongJumpJumpSFX,
        BabyKickSFX,
        DoublePumpkinSFX,
        PumpkinSFX,
        CelebratingHalloweenTogether,
        LetsPaintPipkin,
        LetsDressUpPipkin,
        HelpPipkinToSelectBestCostume,
        LetsDressUpPipkinInPumpkin,
        TakePumpkinTopAndDropOnPipkin,
        TakePumpkinSkirtAndDropOnPipkin,
        TakePumpkinHatAndDropOnPipkin,
        TakePumpkinShoesAndDropOnPipkin,
        PipkinsFacePaintedAndReadyForParty,
        Hmmm,
        ClosePopupSFX,
        SuperheroParticlesSFX,
        DoorHoldSFX,
        DoorWiggleSFX,
        UndoSFX,
        NothingToUndoSFX,
        StartAgainSFX,
        NotYetSFX,
        StageSFX,
        CostumeOffSFX,
    };
};

} // namespace Mooncap::AudioClipNames
