// The game's music: a tiny sequencer playing short motifs over a chord progression in harmonic minor (the
// raised seventh gives the Halloween flavour), with bouncy bass, bells and light percussion so it stays
// playful. Background pieces are whole bars folded into a seamless loop.
#include <algorithm>
#include <array>

#include "Recipes.h"

namespace Mooncap::Sfx {

namespace {

// Marks a silent slot in a motif. It is compared for equality and never played as a degree, so it
// has to stay outside the range of degrees a motif could really use. Render also counts the rests
// after a note to decide how long that note is held.
constexpr int REST = 99;
// Eight eighth-notes per motif, in scale degrees above the chord's root (negative: below).
using Motif = std::array<int, 8>;

// Splits a scale degree into whole octaves and a step of 0 to 6. Integer division rounds toward
// zero, so negative degrees need their own formula to round down, otherwise the step would be a
// negative array index. Degree -3 gives octave -1 and step 4, so 7 - 12 = 5 semitones below the
// tonic; degree 9 gives octave 1 and step 2, 15 semitones above.
float DegreeToMidi(int tonic, int degree) {
    static constexpr int HARMONIC_MINOR[7] = {0, 2, 3, 5, 7, 8, 11};
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    const int step = degree - octave * 7;
    return static_cast<float>(tonic + 12 * octave + HARMONIC_MINOR[step]);
}

// The score that Render plays. Chords, motifs and form must not be empty, because Render takes the
// bar number modulo the length of chords and form, and each entry in form must be a valid index
// into motifs, which is not checked.
struct Piece {
    int tonic; // MIDI note of the key's root, in the melody's octave
    float bpm;
    int beatsPerBar;         // 4 or 3
    std::vector<int> chords; // scale degree of each bar's chord root, repeated over the bars
    std::vector<Motif> motifs;
    std::vector<int> form; // motif index per bar
    float swing = 0;       // fraction of an eighth that every second eighth is late
    bool drums = true;
    bool fourOnTheFloor = false;
    bool woodblock = false;
    Wave lead = Wave::Sine; // Sine: bells; Square: soft reed with vibrato
    float leadGain = 0.5f;
    float padGain = 0.12f;
};

void Kick(Buffer& b, float at, float gain) {
    // The thump comes from the glide: the pitch drops from 140 to 48 Hz while the level falls by
    // about two thirds every 0.09 s.
    AddTone(b, at, {.startHz = 140, .endHz = 48, .seconds = 0.28f, .attack = 0.002f, .decay = 0.09f, .gain = gain});
}
void Snap(Buffer& b, float at, float gain, uint32_t seed) {
    AddHiss(b, at,
            {.seconds = 0.14f,
             .attack = 0.002f,
             .decay = 0.045f,
             .gain = gain,
             .lowCutStartHz = 900,
             .lowCutEndHz = 900,
             .highCutStartHz = 6000,
             .highCutEndHz = 4000},
            seed);
}
void Hat(Buffer& b, float at, float gain, uint32_t seed) {
    // The release is set explicitly because the default of 0.03 s would cover more than half of
    // this 0.05 s burst.
    AddHiss(b, at,
            {.seconds = 0.05f,
             .attack = 0.001f,
             .decay = 0.012f,
             .release = 0.01f,
             .gain = gain,
             .lowCutStartHz = 6000,
             .lowCutEndHz = 6000,
             .highCutStartHz = 14000,
             .highCutEndHz = 14000},
            seed);
}
void Woodblock(Buffer& b, float at, float hz, float gain) {
    AddTone(b, at,
            {.startHz = hz, .endHz = hz * 0.92f, .seconds = 0.06f, .attack = 0.001f, .decay = 0.014f, .gain = gain});
}
void Lead(Buffer& b, float at, float midi, float seconds, const Piece& p) {
    const float hz = MidiToHz(midi);
    // The wave picks the whole instrument: Sine stacks three partials, while any other wave is
    // played as one sustained voice. The fundamental rings half a second past the written length,
    // so successive notes overlap and the last ones spill over the end of the piece.
    if (p.lead == Wave::Sine) {
        // Celesta: a bright attack and partials dying away.
        AddTone(b, at,
                {.startHz = hz,
                 .endHz = hz,
                 .seconds = seconds + 0.5f,
                 .attack = 0.002f,
                 .decay = 0.35f,
                 .gain = p.leadGain});
        AddTone(b, at,
                {.startHz = hz * 2,
                 .endHz = hz * 2,
                 .seconds = 0.3f,
                 .attack = 0.002f,
                 .decay = 0.08f,
                 .gain = p.leadGain * 0.25f});
        AddTone(b, at,
                {.startHz = hz * 3,
                 .endHz = hz * 3,
                 .seconds = 0.15f,
                 .attack = 0.001f,
                 .decay = 0.03f,
                 .gain = p.leadGain * 0.1f});
    } else {
        // Sounding for only nine tenths of the written length leaves a small gap, so repeated
        // notes are heard as separate.
        AddTone(b, at,
                {.wave = p.lead,
                 .startHz = hz,
                 .endHz = hz,
                 .seconds = seconds * 0.9f,
                 .attack = 0.015f,
                 .decay = 0.5f,
                 .release = 0.04f,
                 .gain = p.leadGain,
                 .vibratoHz = 5.5f,
                 .vibratoSemitones = 0.15f});
    }
}
void Bass(Buffer& b, float at, float midi, float seconds, float gain) {
    AddTone(b, at,
            {.wave = Wave::Triangle,
             .startHz = MidiToHz(midi),
             .endHz = MidiToHz(midi),
             .seconds = seconds,
             .attack = 0.004f,
             .decay = 0.22f,
             .release = 0.03f,
             .gain = gain});
}
void Pad(Buffer& b, float at, int tonic, int root, float seconds, float gain) {
    // A soft triad an octave below the melody: root, third, fifth of the scale.
    for (int i = 0; i < 3; ++i) {
        // Stacking every second scale degree lets the scale choose the chord's colour. Root 0
        // gives semitones 0, 3 and 7, a minor triad; root 4 gives 7, 11 and 14, a major one. No
        // decay is set, so the chord holds between its slow attack and release.
        const float hz = MidiToHz(DegreeToMidi(tonic - 12, root + 2 * i));
        AddTone(b, at,
                {.wave = Wave::Triangle,
                 .startHz = hz,
                 .endHz = hz,
                 .seconds = seconds,
                 .attack = 0.25f,
                 .release = 0.3f,
                 .gain = gain,
                 .vibratoHz = 4.5f,
                 .vibratoSemitones = 0.08f});
    }
}

// Plays the score bar by bar, mixing every voice into one buffer at absolute times, so the order
// of the calls does not affect the timing. With loop set the result is exactly the given number of
// bars and tailSeconds is ignored; otherwise it is cut or padded to the bars plus the tail.
Buffer Render(const Piece& p, int bars, bool loop, float tailSeconds = 0) {
    Buffer b;
    const float beat = 60.0f / p.bpm;
    const float eighth = beat / 2;
    const float barSeconds = beat * static_cast<float>(p.beatsPerBar);
    const int eighthsPerBar = p.beatsPerBar * 2;
    // Each snap and hat takes the next seed, so no two hits share the same noise, yet every run
    // repeats the same sequence.
    uint32_t seed = 100;
    for (int bar = 0; bar < bars; ++bar) {
        // Multiplying by the bar number, instead of adding up bar lengths, keeps rounding errors
        // from piling up over the piece.
        const float barAt = static_cast<float>(bar) * barSeconds;
        // Chords and form wrap independently, so they may differ in length. For a loop to close at
        // the end of a phrase, bars should be a multiple of both.
        const int root = p.chords[bar % p.chords.size()];
        const Motif& motif = p.motifs[p.form[bar % p.form.size()]];
        for (int e = 0; e < eighthsPerBar; ++e) {
            // Odd eighths come late by the swing fraction. At 120 bpm an eighth is 0.25 s, so a
            // swing of 0.15 delays them by 0.0375 s.
            const float at = barAt + static_cast<float>(e) * eighth + (e % 2 ? p.swing * eighth : 0);
            const int degree = motif[e % motif.size()];
            if (degree != REST) {
                // A note is held through the rests that follow it, up to three eighths and never
                // past the bar line. In {4, 2, 4, 6, 7, REST, REST, REST} the 7 gets length 3 and
                // the last rest stays silent.
                int len = 1;
                while (e + len < eighthsPerBar && motif[(e + len) % motif.size()] == REST && len < 3) ++len;
                Lead(b, at, DegreeToMidi(p.tonic, root + degree), static_cast<float>(len) * eighth, p);
            }
        }
        // Bass: root on the first beat, fifth on the middle of the bar, a leading note walking into the next bar.
        const int next = p.chords[(bar + 1) % p.chords.size()];
        const float bassRoot = DegreeToMidi(p.tonic - 24, root);
        Bass(b, barAt, bassRoot, beat * 0.9f, 0.7f);
        if (p.beatsPerBar == 4) {
            Bass(b, barAt + beat, bassRoot + 12, beat * 0.45f, 0.35f);
            // Four scale degrees up, not a fixed seven semitones, so the note stays in the key for
            // any chord.
            Bass(b, barAt + 2 * beat, DegreeToMidi(p.tonic - 24, root + 4), beat * 0.9f, 0.6f);
            // A semitone below the next chord's root, half a beat early. In the last bar the next
            // chord wraps to the first one, so the bass also leads across the loop point.
            Bass(b, barAt + 3.5f * beat, DegreeToMidi(p.tonic - 24, next) - 1, beat * 0.45f, 0.45f);
        } else {
            // Waltz: oom-pah-pah.
            Pad(b, barAt + beat, p.tonic, root, beat * 0.5f, p.padGain * 1.6f);
            Pad(b, barAt + 2 * beat, p.tonic, root, beat * 0.5f, p.padGain * 1.6f);
        }
        // Only 4/4 bars get a held chord; the waltz has already placed its short ones on beats two
        // and three.
        if (p.beatsPerBar == 4) Pad(b, barAt, p.tonic, root, barSeconds, p.padGain);
        if (p.drums) {
            for (int k = 0; k < p.beatsPerBar; ++k) {
                const float at = barAt + static_cast<float>(k) * beat;
                // Without fourOnTheFloor the kick falls on beats one and three of a 4/4 bar,
                // leaving two and four to the snap.
                if (p.fourOnTheFloor || k % 2 == 0) Kick(b, at, p.fourOnTheFloor ? 0.9f : 0.6f);
                if (p.beatsPerBar == 4 && k % 2 == 1) Snap(b, at, p.fourOnTheFloor ? 0.5f : 0.25f, seed++);
                // The hat sits on the off-beat with the same swing delay as the melody's odd
                // eighths; the two formulas must change together or they drift apart.
                Hat(b, at + eighth + p.swing * eighth, 0.12f, seed++);
            }
        }
        // In 4/4 this strikes eighths 2 and 6 high and eighth 7 low, the last one swung as a
        // pickup into the next bar.
        if (p.woodblock)
            for (int e = 0; e < eighthsPerBar; ++e)
                if (e % 4 == 2 || e == eighthsPerBar - 1)
                    Woodblock(b, barAt + static_cast<float>(e) * eighth + (e % 2 ? p.swing * eighth : 0),
                              e % 4 == 2 ? 1250.0f : 950.0f, 0.2f);
    }
    const float length = static_cast<float>(bars) * barSeconds;
    if (loop) {
        // Notes still ringing after the last bar are added to the opening, where they would be
        // heard when the loop repeats.
        FoldIntoLoop(b, length);
    } else {
        b.resize(std::min(b.size(), Samples(length + tailSeconds)), 0.0f);
    }
    return b;
}

// Degree 7 is the chord root an octave up, and -3 is the fifth below the root.
const std::vector<Motif> HOME_MOTIFS = {
    {0, REST, 2, 4, 2, REST, 4, 7},
    {7, 6, 4, 2, 4, REST, 2, REST},
    {4, 4, 5, 4, 2, 0, 2, REST},
    {0, 2, 4, 2, 0, REST, -3, REST},
};

// The form runs once over the 16 bars while the four chords go round four times, so the same motif
// returns over different harmony.
Buffer HomeMusic() {
    Piece p{.tonic = 74,
            .bpm = 120,
            .beatsPerBar = 4,
            .chords = {0, 5, 3, 4},
            .motifs = HOME_MOTIFS,
            .form = {0, 1, 0, 2, 0, 1, 3, 3, 2, 2, 1, 0, 0, 1, 2, 3},
            .swing = 0.15f};
    return Render(p, 16, true); // 32 s
}

// With drums off, the woodblock is the only percussion. The eight-bar form is played twice.
Buffer DressupMusic() {
    Piece p{.tonic = 67,
            .bpm = 108,
            .beatsPerBar = 4,
            .chords = {0, 3, 5, 4},
            .motifs = {{0, 2, 4, REST, 4, 2, 4, REST},
                       {7, REST, 6, 4, 2, REST, 0, REST},
                       {2, 2, 4, 2, 0, REST, -1, REST},
                       {4, REST, 4, 5, 4, REST, 2, 1}},
            .form = {0, 1, 0, 2, 3, 1, 0, 2},
            .swing = 0.3f,
            .drums = false,
            .woodblock = true,
            .lead = Wave::Square,
            .leadGain = 0.22f,
            .padGain = 0.1f};
    return Render(p, 16, true); // 35.6 s
}

// Each motif fills only six of its eight slots. The last two become 0, which is a playable degree
// and not REST, but a 3/4 bar has six eighths and never reaches them. Used in 4/4, these motifs
// would sound two extra root notes per bar. The 24 bars are three passes through eight chords.
Buffer FacePaintMusic() {
    // A music-box waltz.
    Piece p{.tonic = 76,
            .bpm = 132,
            .beatsPerBar = 3,
            .chords = {0, 0, 3, 4, 5, 3, 4, 4},
            .motifs = {{0, REST, 2, 4, 7, REST},
                       {4, 2, 0, REST, 2, REST},
                       {7, 6, 7, REST, 4, REST},
                       {2, REST, 1, REST, -3, REST}},
            .form = {0, 1, 0, 3, 2, 1, 2, 3},
            .drums = false,
            .leadGain = 0.55f,
            .padGain = 0.08f};
    return Render(p, 24, true); // 32.7 s
}

Buffer DanceTune() {
    Piece p{
        .tonic = 69,
        .bpm = 128,
        .beatsPerBar = 4,
        .chords = {0, 0, 5, 4, 0},
        .motifs = {{0, 0, 2, 0, 4, REST, 2, 0}, {7, REST, 7, 6, 4, REST, 2, REST}, {4, 2, 4, 6, 7, REST, REST, REST}},
        .form = {0, 1, 0, 2, 0},
        .fourOnTheFloor = true,
        .lead = Wave::Square,
        .leadGain = 0.25f,
        .padGain = 0.1f};
    // Rendered without a tail, so the buffer stops at the final bar line; the closing hits below
    // then extend it.
    Buffer b = Render(p, 5, false, 0.0f); // 9.4 s of dancing
    // A final "ta-da" on the tonic, ringing out.
    const float end = 5 * 4 * 60.0f / p.bpm;
    // Everything from here starts at the same moment, right after the fifth bar. The time is
    // computed from 5 bars of 4 beats, so it must be changed along with the bar count passed to
    // Render and beatsPerBar.
    Kick(b, end, 1);
    Snap(b, end, 0.5f, 999);
    Bass(b, end, DegreeToMidi(p.tonic - 24, 0), 0.8f, 0.8f);
    // Degrees 0, 2 and 4 over tonic 69 give MIDI notes 69, 72 and 76, the minor tonic triad.
    for (int i = 0; i < 3; ++i)
        AddTone(b, end,
                {.wave = Wave::Square,
                 .startHz = MidiToHz(DegreeToMidi(p.tonic, 2 * i)),
                 .endHz = MidiToHz(DegreeToMidi(p.tonic, 2 * i)),
                 .seconds = 0.8f,
                 .attack = 0.01f,
                 .decay = 0.35f,
                 .release = 0.2f,
                 .gain = 0.2f});
    return b;
}

} // namespace

// Each entry holds a function pointer, so building the list renders nothing; a piece is made only
// when its function is called. The descriptions repeat tempo, key and bar count by hand and need
// updating when a Piece changes. The kind must match how the piece is rendered: Music for folded
// loops, Tune for one-shots, because it decides the loudness and whether the edges are faded.
std::vector<Recipe> MusicRecipes() {
    return {
        {"BGMusic",
         "home-screen loop, 16 bars at 120 bpm in D harmonic minor: celesta melody, bouncy triangle bass, soft pad, "
         "light swung drums",
         Kind::Music, HomeMusic},
        {"DressupBGMusic",
         "dress-up loop, 16 bars at 108 bpm in G harmonic minor: reedy lead, walking bass, woodblocks, "
         "heavy swing",
         Kind::Music, DressupMusic},
        {"FacePaintBGMusic", "face-paint loop, 24 bars of a music-box waltz at 132 bpm in E harmonic minor",
         Kind::Music, FacePaintMusic},
        {"HalloweenDance",
         "jukebox dance tune, 5 bars at 128 bpm in A harmonic minor with a kick on every beat, "
         "claps, and a final ta-da chord",
         Kind::Tune, DanceTune},
    };
}

} // namespace Mooncap::Sfx
