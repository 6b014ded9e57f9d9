// The game's sound effects. Each is a short layering of tones and noise bursts: bright, round and bouncy;
// the spooky ones (ghosts, bats, skulls) stay silly rather than scary.
#include "Recipes.h"

namespace Mooncap::Sfx {

namespace {

// Drops a sine from 1.8 times hz to 0.7 times hz, with a 15 ms click of hiss at the same moment.
// With hz 620 the tone falls from 1116 to 434 Hz, so hz lies inside the glide and is neither end
// of it. gain scales both layers, which keeps their balance.
void Pop(Buffer& b, float at, float hz, float gain = 1) {
    AddTone(b, at,
            {.wave = Wave::Sine,
             .startHz = hz * 1.8f,
             .endHz = hz * 0.7f,
             .seconds = 0.09f,
             .attack = 0.002f,
             .decay = 0.03f,
             .gain = gain});
    AddHiss(b, at,
            {.seconds = 0.015f,
             .attack = 0.001f,
             .decay = 0.004f,
             .release = 0.005f,
             .gain = 0.25f * gain,
             .lowCutStartHz = 2000,
             .lowCutEndHz = 2000,
             .highCutStartHz = 9000,
             .highCutEndHz = 9000});
}

// The decay is six tenths of the length, so a longer boing also rings longer, while the wobble
// keeps its 16 Hz speed whatever the length.
void Boing(Buffer& b, float at, float fromHz, float toHz, float seconds, float gain = 1) {
    AddTone(b, at,
            {.wave = Wave::Triangle,
             .startHz = fromHz,
             .endHz = toHz,
             .seconds = seconds,
             .attack = 0.004f,
             .decay = seconds * 0.6f,
             .release = 0.04f,
             .gain = gain,
             .vibratoHz = 16,
             .vibratoSemitones = 1.2f});
}

// The tone falls from twice hz to 0.6 of it: 170 gives 340 down to 102 Hz. The hiss keeps its own
// fixed band, so only the tone follows the pitch asked for.
void Thump(Buffer& b, float at, float hz, float gain = 1) {
    AddTone(b, at,
            {.wave = Wave::Sine,
             .startHz = hz * 2,
             .endHz = hz * 0.6f,
             .seconds = 0.2f,
             .attack = 0.002f,
             .decay = 0.06f,
             .gain = gain});
    AddHiss(b, at,
            {.seconds = 0.08f,
             .attack = 0.002f,
             .decay = 0.025f,
             .gain = 0.35f * gain,
             .lowCutStartHz = 80,
             .lowCutEndHz = 80,
             .highCutStartHz = 1500,
             .highCutEndHz = 600});
}

// A glockenspiel-like note: a few inharmonic partials that die away at different speeds.
void Bell(Buffer& b, float at, float midi, float gain = 1, float seconds = 0.6f) {
    // The three partials start together and scale with seconds. At the default 0.6 s they last
    // 0.6, 0.3 and 0.18 s with decays of 0.21, 0.072 and 0.03 s, so the high ones vanish first and
    // the fundamental is left ringing.
    const float hz = MidiToHz(midi);
    AddTone(b, at,
            {.startHz = hz, .endHz = hz, .seconds = seconds, .attack = 0.002f, .decay = seconds * 0.35f, .gain = gain});
    AddTone(b, at,
            {.startHz = hz * 2.76f,
             .endHz = hz * 2.76f,
             .seconds = seconds * 0.5f,
             .attack = 0.002f,
             .decay = seconds * 0.12f,
             .gain = 0.3f * gain});
    AddTone(b, at,
            {.startHz = hz * 5.4f,
             .endHz = hz * 5.4f,
             .seconds = seconds * 0.3f,
             .attack = 0.001f,
             .decay = seconds * 0.05f,
             .gain = 0.12f * gain});
}

void Sparkle(Buffer& b, float at, float firstMidi, int count, float stepSemitones, float spacing, float gain = 0.6f) {
    for (int i = 0; i < count; ++i)
        Bell(b, at + static_cast<float>(i) * spacing, firstMidi + static_cast<float>(i) * stepSemitones, gain, 0.45f);
    // A bed of high air under the bells, sized to outlast the last bell's start: four bells 0.07 s
    // apart give 0.28 + 0.2 = 0.48 s. Its gain is fixed at 0.12, so the gain argument moves the
    // bells against it.
    AddHiss(b, at,
            {.seconds = spacing * static_cast<float>(count) + 0.2f,
             .attack = 0.05f,
             .decay = 0.2f,
             .gain = 0.12f,
             .lowCutStartHz = 6000,
             .lowCutEndHz = 8000,
             .highCutStartHz = 14000,
             .highCutEndHz = 14000});
}

void Whoosh(Buffer& b, float at, float seconds, bool rising, float gain = 1) {
    // These are the middle of the noise band at the start and at the end, so for a falling whoosh
    // low is the larger number. The cuts sit at half and twice the middle: rising, the band moves
    // from 150-600 Hz to 1250-5000 Hz, and falling it takes the same path backwards.
    const float low = rising ? 300.0f : 2500.0f, high = rising ? 2500.0f : 300.0f;
    // Attack and release are shares of the length, so short and long whooshes swell and fade in
    // the same shape.
    AddHiss(b, at,
            {.seconds = seconds,
             .attack = seconds * 0.45f,
             .release = seconds * 0.5f,
             .gain = gain,
             .lowCutStartHz = low * 0.5f,
             .lowCutEndHz = high * 0.5f,
             .highCutStartHz = low * 2,
             .highCutEndHz = high * 2},
            7);
}

// The tone drops a full octave in 0.06 s, too short to be heard as a glide. The click's band does
// not depend on hz, so taps of different pitch share the same knock.
void Tap(Buffer& b, float at, float hz, float gain = 1) {
    AddTone(b, at,
            {.startHz = hz, .endHz = hz * 0.5f, .seconds = 0.06f, .attack = 0.001f, .decay = 0.015f, .gain = gain});
    AddHiss(b, at,
            {.seconds = 0.02f,
             .attack = 0.001f,
             .decay = 0.005f,
             .release = 0.006f,
             .gain = 0.3f * gain,
             .lowCutStartHz = 1500,
             .lowCutEndHz = 1500,
             .highCutStartHz = 8000,
             .highCutEndHz = 8000},
            3);
}

// Attack and release are shares of the length, and the three layers use the same shares, so they
// swell and fade as one voice.
void Ooo(Buffer& b, float at, float fromMidi, float toMidi, float seconds, float gain = 1) {
    // A round, breathy "ooo": sine with a slow wobble, a soft octave below and a little air.
    AddTone(b, at,
            {.startHz = MidiToHz(fromMidi),
             .endHz = MidiToHz(toMidi),
             .seconds = seconds,
             .attack = seconds * 0.3f,
             .release = seconds * 0.4f,
             .gain = gain,
             .vibratoHz = 5,
             .vibratoSemitones = 0.5f});
    // Twelve semitones down at both ends, with the same vibrato as the main voice, keeps this
    // layer exactly an octave below through the whole glide. Changing the vibrato in one layer
    // alone would make the two drift against each other.
    AddTone(b, at,
            {.wave = Wave::Triangle,
             .startHz = MidiToHz(fromMidi - 12),
             .endHz = MidiToHz(toMidi - 12),
             .seconds = seconds,
             .attack = seconds * 0.3f,
             .release = seconds * 0.4f,
             .gain = 0.25f * gain,
             .vibratoHz = 5,
             .vibratoSemitones = 0.5f});
    AddHiss(b, at,
            {.seconds = seconds,
             .attack = seconds * 0.3f,
             .release = seconds * 0.4f,
             .gain = 0.08f * gain,
             .lowCutStartHz = 400,
             .lowCutEndHz = 400,
             .highCutStartHz = 1800,
             .highCutEndHz = 1800},
            11);
}

Buffer EnterNumbers() {
    Buffer b;
    AddTone(b, 0, {.startHz = 880, .endHz = 860, .seconds = 0.1f, .attack = 0.002f, .decay = 0.035f});
    // Half the sine's frequency at both ends (440 to 880, 430 to 860), so the octave holds while
    // the pitch sags.
    AddTone(b, 0,
            {.wave = Wave::Triangle,
             .startHz = 440,
             .endHz = 430,
             .seconds = 0.1f,
             .attack = 0.002f,
             .decay = 0.03f,
             .gain = 0.4f});
    return b;
}
Buffer HomeScreenClick() {
    Buffer b;
    Pop(b, 0, 620);
    return b;
}
Buffer PopupOpen() {
    Buffer b;
    Whoosh(b, 0, 0.25f, true, 0.6f);
    // The whoosh reaches full level after 0.45 * 0.25 s, about 0.11 s, so the bloop enters just at
    // its peak and carries on after it.
    AddTone(b, 0.12f,
            {.wave = Wave::Triangle, .startHz = 330, .endHz = 720, .seconds = 0.2f, .attack = 0.005f, .decay = 0.12f});
    return b;
}
Buffer PopupConfirm() {
    Buffer b;
    Bell(b, 0, 84, 0.8f);
    // Seven semitones above the first note, a fifth. It enters while the first bell, 0.6 s long,
    // still rings, so the two sound as a chord.
    Bell(b, 0.09f, 91, 0.8f);
    return b;
}
Buffer BackButton() {
    Buffer b;
    AddTone(b, 0,
            {.wave = Wave::Triangle, .startHz = 720, .endHz = 300, .seconds = 0.16f, .attack = 0.003f, .decay = 0.09f});
    // Starts 0.04 s before the bloop ends, so the two join without a gap. The pop itself sweeps
    // from 540 down to 210 Hz, past the 300 Hz where the bloop stops.
    Pop(b, 0.12f, 300, 0.4f);
    return b;
}
Buffer CharacterSelected() {
    Buffer b;
    Sparkle(b, 0, 79, 4, 4, 0.07f, 0.8f); // G5 up in major thirds
    // The sparkle's last bell, at 0.21 s, is also note 91. This one repeats it and rings for 0.8 s
    // instead of 0.45, which gives the run an ending.
    Bell(b, 0.3f, 91, 0.6f, 0.8f);
    return b;
}
Buffer PickCostume() {
    Buffer b;
    AddTone(b, 0,
            {.wave = Wave::Triangle, .startHz = 400, .endHz = 900, .seconds = 0.1f, .attack = 0.003f, .decay = 0.06f});
    Pop(b, 0.05f, 900, 0.5f);
    return b;
}
Buffer DropAnywhere() {
    Buffer b;
    Thump(b, 0, 170, 0.9f);
    Whoosh(b, 0, 0.12f, false, 0.3f);
    return b;
}
Buffer DropShirt() {
    Buffer b;
    AddHiss(b, 0,
            {.seconds = 0.2f,
             .attack = 0.03f,
             .release = 0.1f,
             .gain = 0.6f,
             .lowCutStartHz = 600,
             .lowCutEndHz = 300,
             .highCutStartHz = 5000,
             .highCutEndHz = 2000},
            5);
    // Lands before the 0.2 s swish is over, so cloth and impact are heard as one movement.
    // Lengthening the swish means moving this start too.
    Thump(b, 0.15f, 200, 0.8f);
    return b;
}
Buffer DropPant() {
    Buffer b;
    // The same build as DropShirt with the noise band set lower and the swish 0.04 s longer; the
    // thump below is later and lower to match.
    AddHiss(b, 0,
            {.seconds = 0.24f,
             .attack = 0.04f,
             .release = 0.12f,
             .gain = 0.6f,
             .lowCutStartHz = 400,
             .lowCutEndHz = 200,
             .highCutStartHz = 3500,
             .highCutEndHz = 1500},
            9);
    Thump(b, 0.18f, 150, 0.9f);
    return b;
}
Buffer DropShoes() {
    Buffer b;
    Tap(b, 0, 520);
    // Taps last 0.06 s, so a start at 0.13 s leaves a clear gap and the ear counts two shoes. The
    // second is a little lower, so it does not sound like a plain repeat.
    Tap(b, 0.13f, 460);
    return b;
}
Buffer DropEyePatch() {
    Buffer b;
    Pop(b, 0, 900, 0.9f);
    Bell(b, 0.06f, 96, 0.35f, 0.4f);
    return b;
}
Buffer DropHat() {
    Buffer b;
    Boing(b, 0, 260, 520, 0.28f);
    // Falls inside the 0.28 s boing, near its start, where it serves as the attack of the sound
    // and not as a second event.
    Pop(b, 0.02f, 700, 0.5f);
    return b;
}
Buffer GhostParticle() {
    Buffer b;
    Ooo(b, 0, 74, 70, 0.9f);
    // A quieter voice four semitones above the first at both ends, so the pair glides down in
    // parallel. It starts 0.05 s late and is 0.05 s shorter, which makes both end at 0.9 s.
    Ooo(b, 0.05f, 78, 74, 0.85f, 0.4f);
    return b;
}
Buffer BatParticle() {
    Buffer b;
    // Flaps start every 0.085 s and last 0.06 s, so a short gap separates them; the fifth starts
    // at 0.34 s. The last argument differs for each flap, from 20 to 24.
    for (int i = 0; i < 5; ++i)
        AddHiss(b, static_cast<float>(i) * 0.085f,
                {.seconds = 0.06f,
                 .attack = 0.005f,
                 .decay = 0.02f,
                 .gain = 0.9f,
                 .lowCutStartHz = 250,
                 .lowCutEndHz = 250,
                 .highCutStartHz = 1600,
                 .highCutEndHz = 900},
                static_cast<uint32_t>(20 + i));
    // The first squeak falls just before the second flap and the other, higher and quieter,
    // between the fourth and the fifth.
    AddTone(b, 0.08f,
            {.startHz = 2100, .endHz = 2600, .seconds = 0.05f, .attack = 0.005f, .decay = 0.03f, .gain = 0.25f});
    AddTone(b, 0.3f,
            {.startHz = 2300, .endHz = 2800, .seconds = 0.05f, .attack = 0.005f, .decay = 0.03f, .gain = 0.2f});
    return b;
}
Buffer SmokeParticle() {
    Buffer b;
    // Both cuts fall as the puff goes on, the upper one much further (2600 to 900 Hz), so the
    // noise grows duller while it fades.
    AddHiss(b, 0,
            {.seconds = 0.5f,
             .attack = 0.03f,
             .decay = 0.15f,
             .release = 0.15f,
             .gain = 1,
             .lowCutStartHz = 150,
             .lowCutEndHz = 100,
             .highCutStartHz = 2600,
             .highCutEndHz = 900},
            13);
    Thump(b, 0, 110, 0.35f);
    return b;
}
Buffer TapOnSpider() {
    Buffer b;
    // Written out instead of calling Boing because the wobble here is faster and wider, 24 Hz by 2
    // semitones, and Boing fixes its own at 16 Hz by 1.2.
    AddTone(b, 0,
            {.wave = Wave::Triangle,
             .startHz = 300,
             .endHz = 620,
             .seconds = 0.35f,
             .attack = 0.004f,
             .decay = 0.2f,
             .release = 0.05f,
             .vibratoHz = 24,
             .vibratoSemitones = 2});
    AddTone(b, 0.22f,
            {.startHz = 1500, .endHz = 1900, .seconds = 0.07f, .attack = 0.005f, .decay = 0.04f, .gain = 0.3f});
    return b;
}
// Shared by SelectAndWearMask at full gain and SuperheroCostume at 0.8. gain is multiplied into
// each call below, but the air inside Sparkle keeps its fixed level.
Buffer MagicFlash(float gain) {
    Buffer b;
    AddTone(b, 0,
            {.wave = Wave::Sine,
             .startHz = 300,
             .endHz = 1400,
             .seconds = 0.3f,
             .attack = 0.02f,
             .release = 0.1f,
             .gain = 0.4f * gain});
    Whoosh(b, 0, 0.3f, true, 0.4f * gain);
    // Starts 0.1 s before the sweep and the whoosh end, so the rise runs into the bells: notes 84,
    // 87, 90, 93 and 96 from 0.2 to 0.4 s.
    Sparkle(b, 0.2f, 84, 5, 3, 0.05f, 0.7f * gain);
    return b;
}
// Gives the recipe table a function without arguments, as its other entries have; MagicFlash
// itself needs a gain.
Buffer SelectAndWearMask() { return MagicFlash(1); }
Buffer ScrollInPaint() {
    Buffer b;
    // Ticks at 1500, 1620 and 1740 Hz. The 0.06 s step equals the length of a tap, so they follow
    // each other without overlapping.
    for (int i = 0; i < 3; ++i) Tap(b, static_cast<float>(i) * 0.06f, 1500 + static_cast<float>(i) * 120.0f, 0.7f);
    return b;
}
Buffer DeleteFaceMask() {
    Buffer b;
    Whoosh(b, 0, 0.3f, false, 0.8f);
    // The poof begins while the 0.3 s whoosh is still fading, and its upper cut closes from 2500
    // to 700 Hz, so it carries the fall further down.
    AddHiss(b, 0.22f,
            {.seconds = 0.3f,
             .attack = 0.01f,
             .decay = 0.08f,
             .gain = 0.7f,
             .lowCutStartHz = 150,
             .lowCutEndHz = 150,
             .highCutStartHz = 2500,
             .highCutEndHz = 700},
            17);
    return b;
}
Buffer ChoosePaint() {
    Buffer b;
    AddTone(b, 0, {.startHz = 250, .endHz = 520, .seconds = 0.09f, .attack = 0.003f, .decay = 0.05f});
    // Enters 0.01 s before the first bloop ends and starts lower than that one finished (360
    // against 520 Hz), so the ear hears two drops instead of one long glide.
    AddTone(b, 0.08f, {.startHz = 360, .endHz = 760, .seconds = 0.1f, .attack = 0.003f, .decay = 0.05f, .gain = 0.8f});
    return b;
}
Buffer Painting() {
    // Four soft brush strokes to the bar, made to repeat for as long as the finger paints.
    Buffer b;
    // The strokes take their starts from this length: 0, 0.4, 0.8 and 1.2 s. The step from the
    // last stroke to the next round's first is then 0.4 s as well, and the rhythm does not limp at
    // the seam. A stroke lasts 0.38 s, so the last one ends at 1.58 s, inside the loop.
    const float loop = 1.6f;
    for (int i = 0; i < 4; ++i)
        AddHiss(b, static_cast<float>(i) * loop / 4,
                {.seconds = 0.38f,
                 .attack = 0.12f,
                 .release = 0.2f,
                 .gain = 0.8f + 0.1f * static_cast<float>(i % 2),
                 .lowCutStartHz = 900,
                 .lowCutEndHz = 600,
                 .highCutStartHz = 3200,
                 .highCutEndHz = 2400},
                static_cast<uint32_t>(40 + i));
    // Has to come after the strokes, since it works on the finished buffer, and must get the same
    // length that spaced them.
    FoldIntoLoop(b, loop);
    return b;
}
Buffer ChooseEraser() {
    Buffer b;
    AddTone(b, 0,
            {.wave = Wave::Square,
             .startHz = 900,
             .endHz = 1300,
             .seconds = 0.14f,
             .attack = 0.005f,
             .decay = 0.08f,
             .gain = 0.4f,
             .vibratoHz = 30,
             .vibratoSemitones = 0.6f});
    Pop(b, 0.1f, 500, 0.5f);
    return b;
}
Buffer Erasing() {
    // Rubber rubbing back and forth: noise swelling eight times a second, and a faint squeak.
    Buffer b;
    const float loop = 1.2f;
    // Six rubs of 0.2 s, one every 0.2 s, so each starts as the one before ends and the sixth
    // finishes at 1.2 s, right at the loop point.
    for (int i = 0; i < 6; ++i)
        AddHiss(b, static_cast<float>(i) * loop / 6,
                {.seconds = 0.2f,
                 .attack = 0.06f,
                 .release = 0.1f,
                 .gain = 0.8f,
                 .lowCutStartHz = 400,
                 .lowCutEndHz = 500,
                 .highCutStartHz = 1800,
                 .highCutEndHz = 1500},
                static_cast<uint32_t>(60 + i));
    // Outside the for loop, so it squeaks once in each round of 1.2 s and not with each rub. It
    // ends at 0.22 s, well clear of the seam.
    AddTone(b, 0.1f,
            {.wave = Wave::Triangle,
             .startHz = 1100,
             .endHz = 1200,
             .seconds = 0.12f,
             .attack = 0.03f,
             .release = 0.05f,
             .gain = 0.08f});
    FoldIntoLoop(b, loop);
    return b;
}
Buffer PutSticker() {
    Buffer b;
    Pop(b, 0, 700);
    // The two bells are seven semitones apart and 0.06 s apart in time; the first still rings when
    // the second enters, so they blend into a fifth.
    Bell(b, 0.07f, 88, 0.4f, 0.4f);
    Bell(b, 0.13f, 95, 0.35f, 0.4f);
    return b;
}
Buffer Skull() {
    // Chattering bony teeth: quick wooden clacks, alternating pitch and slowing down, then a hollow bonk.
    Buffer b;
    float at = 0;
    for (int i = 0; i < 9; ++i) {
        // Even clacks start from 950 Hz and odd ones from 1150, and both lose 15 Hz a step: 950,
        // 1135, 920, 1105 and so on down to 830 for the ninth.
        const float hz = (i % 2 ? 1150.0f : 950.0f) - static_cast<float>(i) * 15.0f;
        AddTone(b, at,
                {.wave = Wave::Triangle,
                 .startHz = hz,
                 .endHz = hz * 0.8f,
                 .seconds = 0.035f,
                 .attack = 0.001f,
                 .decay = 0.01f,
                 .release = 0.01f,
                 .gain = 0.9f});
        AddHiss(b, at,
                {.seconds = 0.02f,
                 .attack = 0.001f,
                 .decay = 0.006f,
                 .release = 0.006f,
                 .gain = 0.3f,
                 .lowCutStartHz = 2000,
                 .lowCutEndHz = 2000,
                 .highCutStartHz = 7000,
                 .highCutEndHz = 7000},
                static_cast<uint32_t>(80 + i));
        // The gap grows by 6 ms each time, from 0.05 s after the first clack to 0.092 s before the
        // ninth. After the loop at stands at 0.666 s, and the bonk is placed from there, so it
        // moves along if the count or the gaps change.
        at += 0.05f + static_cast<float>(i) * 0.006f;
    }
    AddTone(b, at + 0.02f,
            {.startHz = 330, .endHz = 250, .seconds = 0.2f, .attack = 0.002f, .decay = 0.06f, .gain = 0.7f});
    return b;
}
Buffer Ghost() {
    Buffer b;
    Ooo(b, 0, 67, 72, 0.7f);
    // Picks up on the note where the first call ends, 72, and returns to 67. The overlap of 0.1 s
    // hides the fade between the two calls, so they sound like one voice.
    Ooo(b, 0.6f, 72, 67, 1.0f);
    return b;
}
Buffer BabyJump() {
    Buffer b;
    Boing(b, 0, 220, 700, 0.3f);
    return b;
}
Buffer PumpkinDoubleJump() {
    Buffer b;
    Boing(b, 0, 200, 520, 0.25f);
    // Starts 0.01 s after the first boing's 0.25 s are over, as a second jump off the first; both
    // its ends are higher.
    Boing(b, 0.26f, 260, 700, 0.28f);
    return b;
}
Buffer PumpkinLongJump() {
    Buffer b;
    // A slide whistle up, a little hang at the top, then a soft landing.
    AddTone(b, 0,
            {.startHz = 300,
             .endHz = 1100,
             .seconds = 0.55f,
             .attack = 0.02f,
             .release = 0.06f,
             .gain = 0.8f,
             .vibratoHz = 7,
             .vibratoSemitones = 0.3f});
    // Begins at the time and the pitch where the rise ends, 0.55 s and 1100 Hz, so the whistle
    // turns without a jump. The landing at 0.85 s is the sum of the two lengths; changing either
    // one means moving what follows.
    AddTone(b, 0.55f,
            {.startHz = 1100, .endHz = 500, .seconds = 0.3f, .attack = 0.01f, .release = 0.08f, .gain = 0.6f});
    Thump(b, 0.85f, 160, 0.9f);
    return b;
}
Buffer BabyKick() {
    Buffer b;
    AddTone(b, 0, {.startHz = 180, .endHz = 60, .seconds = 0.22f, .attack = 0.002f, .decay = 0.07f});
    // The slap: a burst that is over after 0.06 s, while the low tone under it goes on to 0.22 s.
    AddHiss(b, 0,
            {.seconds = 0.06f,
             .attack = 0.001f,
             .decay = 0.02f,
             .gain = 0.5f,
             .lowCutStartHz = 500,
             .lowCutEndHz = 500,
             .highCutStartHz = 4000,
             .highCutEndHz = 2000},
            31);
    Pop(b, 0.05f, 500, 0.3f);
    return b;
}
// For hz 220 the body sinks from 220 to 165 Hz and the overtone from 506 to 440 Hz. The overtone
// lasts a third as long, so it colours only the strike.
void Bonk(Buffer& b, float at, float hz, float gain) {
    // A hollow pumpkin knock: a low body tone with a wooden overtone.
    AddTone(b, at,
            {.startHz = hz, .endHz = hz * 0.75f, .seconds = 0.3f, .attack = 0.002f, .decay = 0.09f, .gain = gain});
    AddTone(b, at,
            {.wave = Wave::Triangle,
             .startHz = hz * 2.3f,
             .endHz = hz * 2.0f,
             .seconds = 0.1f,
             .attack = 0.001f,
             .decay = 0.025f,
             .gain = 0.35f * gain});
}
Buffer DoublePumpkin() {
    Buffer b;
    Bonk(b, 0, 240, 1);
    // Comes before the first knock's 0.3 s are over, higher and slightly quieter, like a bounce.
    Bonk(b, 0.18f, 280, 0.9f);
    return b;
}
Buffer Pumpkin() {
    Buffer b;
    Bonk(b, 0, 220, 1);
    return b;
}
Buffer DoorHold() {
    // Soft and slow on purpose: it plays under a finger held on the home screen's door for about 1.5 s.
    Buffer b;
    // Notes 67 to 75 in whole tones at 0, 0.3, 0.6, 0.9 and 1.2 s. The last bell ends at 1.65 s
    // and the air at 1.7 s, so a change of count or spacing also changes how well the sound fits
    // the hold.
    Sparkle(b, 0, 67, 5, 2, 0.3f, 0.35f);
    return b;
}
Buffer DoorWiggle() {
    Buffer b;
    // The gains step down from 0.6 to 0.4, so the rattle dies away, and the pitch goes down and
    // partly back up, so it does not read as a melody.
    Tap(b, 0, 620, 0.6f);
    Tap(b, 0.07f, 540, 0.5f);
    Tap(b, 0.14f, 600, 0.4f);
    return b;
}
Buffer Undo() {
    // A quick rewind: a little whoosh backwards and two bloops stepping down.
    Buffer b;
    Whoosh(b, 0, 0.18f, false, 0.4f);
    AddTone(b, 0.04f, {.startHz = 880, .endHz = 620, .seconds = 0.09f, .attack = 0.003f, .decay = 0.05f});
    // Starts exactly where the first bloop ends, 0.04 + 0.09 s, and a little above its last pitch,
    // which makes it a new step down and not a longer slide.
    AddTone(b, 0.13f, {.startHz = 660, .endHz = 440, .seconds = 0.11f, .attack = 0.003f, .decay = 0.06f, .gain = 0.8f});
    return b;
}
Buffer NothingToUndo() {
    // Soft and short: the button answers, but nothing changes.
    Buffer b;
    AddTone(b, 0,
            {.wave = Wave::Triangle,
             .startHz = 330,
             .endHz = 300,
             .seconds = 0.12f,
             .attack = 0.005f,
             .decay = 0.06f,
             .gain = 0.5f});
    Pop(b, 0.09f, 260, 0.25f);
    return b;
}
Buffer StartAgain() {
    // A wipe across the face and a clean sparkle.
    Buffer b;
    Whoosh(b, 0, 0.35f, true, 0.7f);
    // Enters before the rising whoosh is over, so the wipe turns back without a pause. It ends at
    // 0.5 s, after the sparkle has begun at 0.4 s.
    Whoosh(b, 0.2f, 0.3f, false, 0.5f);
    Sparkle(b, 0.4f, 84, 4, 3, 0.06f, 0.5f);
    return b;
}
// A gentle "uh-uh": two soft, rounded notes stepping down, quiet enough to hear over a voice-over.
Buffer NotYet() {
    Buffer b;
    AddTone(b, 0,
            {.wave = Wave::Triangle,
             .startHz = 523,
             .endHz = 500,
             .seconds = 0.12f,
             .attack = 0.01f,
             .decay = 0.06f,
             .gain = 0.45f});
    // Starts 0.02 s after the first note's length, a small breath that keeps the two syllables
    // apart.
    AddTone(b, 0.14f,
            {.wave = Wave::Triangle,
             .startHz = 415,
             .endHz = 392,
             .seconds = 0.16f,
             .attack = 0.01f,
             .decay = 0.09f,
             .gain = 0.4f});
    return b;
}
Buffer CloseParent() {
    Buffer b;
    Whoosh(b, 0, 0.2f, false, 0.5f);
    AddTone(b, 0.05f,
            {.wave = Wave::Triangle, .startHz = 600, .endHz = 280, .seconds = 0.14f, .attack = 0.003f, .decay = 0.08f});
    // Covers the end of the bloop, which runs to 0.19 s, so the fall closes with a soft stop.
    Pop(b, 0.16f, 260, 0.5f);
    return b;
}
Buffer SuperheroCostume() {
    Buffer b = MagicFlash(0.8f);
    // A tiny fanfare on top: C, E, G, high C.
    const float notes[] = {72, 76, 79, 84};
    // The bound has to match the length of notes. The bells start at 0.35, 0.43, 0.51 and 0.59 s,
    // so the fanfare enters over the tail of the flash's own sparkle, whose last bell starts at
    // 0.4 s.
    for (int i = 0; i < 4; ++i) Bell(b, 0.35f + static_cast<float>(i) * 0.08f, notes[i], 0.6f, 0.7f);
    return b;
}

} // namespace

Buffer StageShow() {
    // The home stage lighting up: a short drum run on the boards, then bells going up.
    Buffer b;
    // Thumps at 150, 162, 174 and 186 Hz every 0.07 s. Each lasts 0.2 s, so they run together into
    // a roll that climbs towards the bells at 0.3 s.
    for (int i = 0; i < 4; ++i) Thump(b, static_cast<float>(i) * 0.07f, static_cast<float>(150 + i * 12), 0.55f);
    Sparkle(b, 0.3f, 79, 4, 4, 0.07f, 0.5f);
    return b;
}
Buffer CostumeOff() {
    // A costume part lifted off a character: a soft upward swish and a light pop, not the drop's thump.
    Buffer b;
    Whoosh(b, 0, 0.18f, true, 0.5f);
    Pop(b, 0.12f, 880, 0.6f);
    return b;
}

// Each entry joins a name and a description to a kind and the function that renders the sound;
// nothing is rendered while the list is built. Kind::Loop belongs to the two functions that end
// with FoldIntoLoop, Painting and Erasing, so kind and function have to change together. The
// descriptions repeat counts and directions from the code and need the same care.
std::vector<Recipe> EffectRecipes() {
    return {
        {"EnterNumbersSFX", "soft keypad blip, high sine over a triangle an octave down", Kind::Effect, EnterNumbers},
        {"HomeScreenClickSFX", "bubbly pop: falling sine with a tiny click", Kind::Effect, HomeScreenClick},
        {"PopupOpenSFX", "rising whoosh and an upward triangle bloop", Kind::Effect, PopupOpen},
        {"PopupConfirmationButtonSFX", "two glockenspiel notes, C and G, going up", Kind::Effect, PopupConfirm},
        {"BackButtonSFX", "falling triangle bloop ending in a low pop", Kind::Effect, BackButton},
        {"CharcterSelectedSFX", "sparkle: four bells rising in thirds and a high bell", Kind::Effect,
         CharacterSelected},
        {"PickCostumeSFX", "quick upward pluck with a pop", Kind::Effect, PickCostume},
        {"DropAnywhereCostumeSFX", "soft thump with a small falling whoosh", Kind::Effect, DropAnywhere},
        {"DropShirtJumpsuitSFX", "cloth swish, then a thump", Kind::Effect, DropShirt},
        {"DropPantSFX", "longer, lower cloth swish, then a thump", Kind::Effect, DropPant},
        {"DropShoesSFX", "two little heel taps", Kind::Effect, DropShoes},
        {"DropEyePatchSFX", "high pop and a tiny bell", Kind::Effect, DropEyePatch},
        {"DropHatSFX", "short boing with a pop", Kind::Effect, DropHat},
        {"GhostParticleSFX", "friendly ghostly \"ooo\": wobbling sine in two voices, a little air", Kind::Effect,
         GhostParticle},
        {"BatParticleSFX", "five soft wing flaps and two tiny squeaks", Kind::Effect, BatParticle},
        {"SmokeParticleSFX", "puff of noise closing down, a soft low thud under it", Kind::Effect, SmokeParticle},
        {"TapOnSpiderSFX", "wobbly boing and a little squeak", Kind::Effect, TapOnSpider},
        {"SelectAndWearMaskSFX", "magic flash: rising sweep and whoosh into a sparkle", Kind::Effect,
         SelectAndWearMask},
        {"ScrollInPaintSFX", "three quick ticks going up", Kind::Effect, ScrollInPaint},
        {"DeleteFaceMaskSFX", "falling whoosh into a poof", Kind::Effect, DeleteFaceMask},
        {"ChoosePaintSFX", "two liquid bloops going up", Kind::Effect, ChoosePaint},
        {"PaintingSFX", "seamless loop of four soft brush strokes", Kind::Loop, Painting},
        {"ChooseEaraserSFX", "rubbery squeak and a pop", Kind::Effect, ChooseEraser},
        {"EarasingSFX", "seamless loop of rubber rubbing back and forth", Kind::Loop, Erasing},
        {"PutStickerSFX", "pop and two high bells", Kind::Effect, PutSticker},
        {"SkullSFX", "rattling skull: nine chattering wooden clacks and a hollow bonk", Kind::Effect, Skull},
        {"GhostSFX", "ghostly \"ooo-ooo\" going up and back down, with wobble", Kind::Effect, Ghost},
        {"BabyJumpSFX", "bouncy boing up", Kind::Effect, BabyJump},
        {"PumpkinDoubleJumpJumpSFX", "two boings, the second higher", Kind::Effect, PumpkinDoubleJump},
        {"PumpkLongJumpJumpSFX", "slide whistle up and down, then a soft landing", Kind::Effect, PumpkinLongJump},
        {"BabyKickSFX", "little kick: low thump with a slap", Kind::Effect, BabyKick},
        {"DoublePumpkinSFX", "two hollow pumpkin knocks", Kind::Effect, DoublePumpkin},
        {"PumpkinSFX", "one hollow pumpkin knock", Kind::Effect, Pumpkin},
        {"CloseParentSFX", "falling swoosh, a bloop down and a soft pop", Kind::Effect, CloseParent},
        {"SuperheroCostumeSFX", "magic flash with a tiny four-note fanfare", Kind::Effect, SuperheroCostume},
        {"DoorHoldSFX", "five soft bells stepping up over a second and a half, under a finger held on the door",
         Kind::Effect, DoorHold},
        {"DoorWiggleSFX", "three soft wooden rattles of a door that stays shut", Kind::Effect, DoorWiggle},
        {"UndoSFX", "quick rewind: a small falling whoosh and two bloops stepping down", Kind::Effect, Undo},
        {"NothingToUndoSFX", "one soft low bloop: nothing left to take back", Kind::Effect, NothingToUndo},
        {"StartAgainSFX", "a wipe, up and back, and four bells of a clean sparkle", Kind::Effect, StartAgain},
        {"NotYetSFX", "two soft triangle notes stepping down, a gentle \"not yet\" for a touch on something locked",
         Kind::Effect, NotYet},
        {"StageSFX", "four quick drum thumps on the boards, then four bells going up", Kind::Effect, StageShow},
        {"CostumeOffSFX", "soft upward swish and a light pop of a costume part lifted off", Kind::Effect, CostumeOff},
    };
}

} // namespace Mooncap::Sfx
