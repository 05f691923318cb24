// Tones with envelopes, pitch glides and filtered noise, mixed and balanced.
#include "sound/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

using Samples = std::vector<double>;

constexpr double twoPi = 2.0 * std::numbers::pi;

// Every shape in waveAt is built from the sine of the same phase, so all three keep the pitch the
// phase gives them.
enum class Wave { Sine, Triangle, Soft }; // Soft: a square rounded off, for buzzes and engines

// One voice of a sound. Its times are in seconds from the sound's start, and its gain is relative,
// since synthesize sets the final level.
struct Tone
{
    double from = 440.0; // Hz at the start
    double to = 440.0;   // Hz at the end: an exponential glide between
    double start = 0.0;  // s
    double length = 0.1; // s
    // Seconds of linear rise from 0 to full. At 0 the rise is skipped and the tone starts at full
    // level.
    double attack = 0.005;
    double release = 0.05; // the fade at the end; the rest decays by `decay`
    double decay = 0.0;    // exponential decay rate per second after the attack
    double vibrato = 0.0;  // depth in semitones, at 7 Hz
    // A linear factor on this voice alone. Voices sum, so the mix may pass ±1 before balancing.
    double gain = 1.0;
    Wave wave = Wave::Sine;
};

double waveAt(Wave w, double phase)
{
    const double s = std::sin(phase);
    switch (w) {
    case Wave::Sine:
        return s;
    case Wave::Triangle:
        // asin of a sine runs in straight lines between -π/2 and π/2. Scaling by 2/π makes a
        // triangle from -1 to 1.
        return 2.0 / std::numbers::pi * std::asin(s);
    case Wave::Soft:
        // Dividing by tanh(3) puts the peaks back at exactly ±1. Example: s = 0.5 gives
        // tanh(1.5)/tanh(3) ≈ 0.905/0.995 ≈ 0.91, flatter at the top than a sine.
        return std::tanh(3.0 * s) / std::tanh(3.0);
    }
    // Reached only for a value outside the three enumerators, which then sounds as a sine.
    return s;
}

// Grows the buffer with zeros and never shrinks it. Voices can then be added in any order, and the
// output is as long as the latest-ending one.
void ensure(Samples &out, double seconds)
{
    // Rounding up means first + count, both rounded down in add, never passes the buffer's end.
    const auto n = static_cast<std::size_t>(std::ceil(seconds * soundRate));
    if (out.size() < n) out.resize(n, 0.0);
}

// Rises linearly to 1 over the attack, then decays as exp(-decay·(t - attack)) from 1. Over the
// last `release` seconds it is also scaled by a ramp that reaches 0 at `length`. Example: attack
// 0.005 and decay 6 at t = 0.1 give exp(-6·0.095) ≈ 0.57. With decay 0 it holds at 1 until the
// release.
double envelope(double t, double length, double attack, double release, double decay)
{
    double e = t < attack ? t / attack : std::exp(-decay * (t - attack));
    // t stays below length in both callers. A release of 0 therefore never enters this branch, and
    // nothing is divided by it.
    if (t > length - release) e *= std::max(0.0, (length - t) / release);
    return e;
}

// Adds with += so overlapping voices sum into the same samples.
void add(Samples &out, const Tone &tone)
{
    ensure(out, tone.start + tone.length);
    const auto first = static_cast<std::size_t>(tone.start * soundRate);
    const auto count = static_cast<std::size_t>(tone.length * soundRate);
    // The pitch glides exponentially, f = from · ratio^(t/length), so equal times give equal
    // musical intervals. Example: 200→700 Hz over 0.12 s is 200·√3.5 ≈ 374 Hz at 0.06 s, not the
    // 450 Hz a linear glide would give. When from equals to, the ratio is 1 and the pitch holds.
    const double ratio = tone.to / tone.from;
    // The phase is summed sample by sample rather than computed as 2πft. A changing frequency then
    // bends the wave smoothly instead of making it jump.
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / soundRate;
        double f = tone.from * std::pow(ratio, t / tone.length);
        // A depth of 1 semitone swings the pitch between ×0.944 and ×1.059, seven times a second.
        if (tone.vibrato > 0.0) f *= std::pow(2.0, tone.vibrato / 12.0 * std::sin(twoPi * 7.0 * t));
        phase += twoPi * f / soundRate;
        out[first + i] += tone.gain * waveAt(tone.wave, phase) *
                          envelope(t, tone.length, tone.attack, tone.release, tone.decay);
    }
}

// White noise through a one-pole low-pass filter whose corner glides like a Tone's pitch. Its
// release is fixed at 0.01 s in add.
struct Noise
{
    double start = 0.0;
    double length = 0.1;
    double from = 2000.0; // the low-pass filter's corner, Hz, gliding to `to`
    double to = 2000.0;
    double attack = 0.003;
    double decay = 20.0;
    double gain = 1.0;
};

void add(Samples &out, const Noise &noise)
{
    ensure(out, noise.start + noise.length);
    const auto first = static_cast<std::size_t>(noise.start * soundRate);
    const auto count = static_cast<std::size_t>(noise.length * soundRate);
    // A fixed seed: the same sound every time.
    std::uint32_t state = 0x9e3779b9U;
    double low = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        // A linear congruential step. Unsigned 32-bit arithmetic wraps modulo 2^32.
        state = state * 1664525U + 1013904223U;
        // The top 24 bits run from 0 to 2^24 - 1. Dividing by 2^23 and subtracting 1 maps them
        // onto [-1, 1).
        const double white = static_cast<double>(state >> 8) / static_cast<double>(1U << 23) - 1.0;
        const double t = static_cast<double>(i) / soundRate;
        const double corner = noise.from * std::pow(noise.to / noise.from, t / noise.length);
        // The filter coefficient k = 1 - exp(-2π·corner/rate) lies between 0 and 1. A higher
        // corner gives a k nearer 1, so more of each new sample passes and the noise sounds
        // brighter.
        const double k = 1.0 - std::exp(-twoPi * corner / soundRate);
        // `low` carries the filter's state from sample to sample, starting from silence at 0.
        low += k * (white - low);
        out[first + i] +=
            noise.gain * low * envelope(t, noise.length, noise.attack, 0.01, noise.decay);
    }
}

// A note by its distance in semitones from A4.
double note(int semitones)
{
    // Twelve semitones double the frequency. Example: note(3) = 440·2^(3/12) ≈ 523.3 Hz.
    return 440.0 * std::pow(2.0, semitones / 12.0);
}

// Builds a sound by layering voices at their start offsets into one buffer, sized by the latest
// end. A Sound with no case here returns an empty buffer.
Samples compose(Sound s)
{
    Samples out;
    switch (s) {
    case Sound::NewGame: // a bright rising arpeggio: C5 E5 G5 C6
        // The notes start 0.08 s apart at 0, 0.08, 0.16 and 0.24 s. The last one lasts 0.3 s, so
        // the sound ends at 0.54 s.
        for (int i = 0; i < 4; ++i)
            add(out, Tone{.from = note(3 + std::array{0, 4, 7, 12}[i]),
                          .to = note(3 + std::array{0, 4, 7, 12}[i]),
                          .start = 0.08 * i,
                          .length = i == 3 ? 0.3 : 0.14,
                          .decay = 6.0,
                          .wave = Wave::Triangle});
        break;
    case Sound::Slide: // a swish, and the tile settling
        add(out, Noise{.length = 0.13, .from = 600.0, .to = 3500.0, .attack = 0.03, .decay = 8.0});
        // The settling tone starts at 0.1 s, inside the swish's last 0.03 s.
        add(out, Tone{.from = 160.0, .to = 110.0, .start = 0.1, .length = 0.06, .decay = 40.0});
        break;
    case Sound::TentJump: // boing: up, then down with a wobble
        add(out, Tone{.from = 200.0, .to = 700.0, .length = 0.12, .release = 0.01});
        // This voice starts at 0.12 s, where the first ends, and from its end pitch of 700 Hz, so
        // the glide turns without a jump.
        add(out, Tone{.from = 700.0,
                      .to = 260.0,
                      .start = 0.12,
                      .length = 0.22,
                      .attack = 0.002,
                      .decay = 6.0,
                      .vibrato = 1.0});
        break;
    case Sound::TurnClockwise: // a click and a chirp upwards
        add(out, Noise{.length = 0.012,
                       .from = 5000.0,
                       .to = 5000.0,
                       .attack = 0.001,
                       .decay = 200.0,
                       .gain = 0.8});
        add(out, Tone{.from = 620.0,
                      .to = 930.0,
                      .length = 0.08,
                      .release = 0.03,
                      .decay = 10.0,
                      .wave = Wave::Triangle});
        break;
    case Sound::TurnCounterClockwise: // turned back: click-click, and a reedy chirp down, lower
        // Clicks at 0 and 0.045 s. The falling tone starts with the second one.
        for (int i = 0; i < 2; ++i)
            add(out, Noise{.start = 0.045 * i,
                           .length = 0.012,
                           .from = 3000.0,
                           .to = 3000.0,
                           .attack = 0.001,
                           .decay = 200.0,
                           .gain = 0.8});
        add(out, Tone{.from = 520.0,
                      .to = 330.0,
                      .start = 0.045,
                      .length = 0.09,
                      .release = 0.03,
                      .decay = 10.0,
                      .gain = 0.7,
                      .wave = Wave::Soft});
        break;
    case Sound::Refused: // bonk bonk
        // Each bonk lasts 0.09 s and they start 0.11 s apart, leaving 0.02 s of silence between
        // them.
        for (int i = 0; i < 2; ++i)
            add(out, Tone{.from = 155.0,
                          .to = 140.0,
                          .start = 0.11 * i,
                          .length = 0.09,
                          .release = 0.03,
                          .decay = 12.0,
                          .wave = Wave::Soft});
        break;
    case Sound::Tick: // a wood block
        add(out, Tone{.from = 1050.0,
                      .to = 980.0,
                      .length = 0.07,
                      .attack = 0.001,
                      .release = 0.02,
                      .decay = 45.0});
        // Twice the first tone's pitch at both ends of its glide, faint and shorter, as an
        // overtone over the same strike.
        add(out, Tone{.from = 2100.0,
                      .to = 1960.0,
                      .length = 0.03,
                      .attack = 0.001,
                      .release = 0.01,
                      .decay = 80.0,
                      .gain = 0.3});
        break;
    case Sound::Departure: // vroom: the engine winds up and away
        add(out, Tone{.from = 70.0,
                      .to = 210.0,
                      .length = 0.65,
                      .attack = 0.08,
                      .release = 0.2,
                      .vibrato = 0.6,
                      .wave = Wave::Soft});
        // An octave above the first layer, from 140 to 420 Hz, and tripling in pitch as that layer
        // does, so the two stay locked together.
        add(out, Tone{.from = 140.0,
                      .to = 420.0,
                      .length = 0.65,
                      .attack = 0.08,
                      .release = 0.2,
                      .gain = 0.3,
                      .wave = Wave::Triangle});
        add(out, Noise{.length = 0.6,
                       .from = 400.0,
                       .to = 1200.0,
                       .attack = 0.05,
                       .decay = 3.0,
                       .gain = 0.5});
        break;
    case Sound::CarStep: // putt
        add(out, Tone{.from = 190.0,
                      .to = 150.0,
                      .length = 0.05,
                      .attack = 0.002,
                      .release = 0.02,
                      .decay = 50.0,
                      .wave = Wave::Soft});
        break;
    case Sound::Win: // a brass fanfare, ta-ta-ta-TAAA, over a chord, and sparkles
        // The short notes start at 0, 0.09 and 0.18 s, and the chord follows at 0.27 s.
        for (int i = 0; i < 3; ++i)
            add(out, Tone{.from = note(-2),
                          .to = note(-2),
                          .start = 0.09 * i,
                          .length = 0.07,
                          .release = 0.02,
                          .decay = 4.0,
                          .gain = 0.7,
                          .wave = Wave::Soft});
        for (int n : {3, 7, 10})
            add(out, Tone{.from = note(n),
                          .to = note(n),
                          .start = 0.27,
                          .length = 0.6,
                          .attack = 0.02,
                          .release = 0.25,
                          .decay = 1.5,
                          .vibrato = 0.3,
                          .gain = 0.45,
                          .wave = Wave::Soft});
        // The sparkles start at 0.45, 0.53 and 0.61 s over the held chord.
        for (int i = 0; i < 3; ++i)
            add(out, Tone{.from = note(std::array{34, 39, 42}[i]),
                          .to = note(std::array{34, 39, 42}[i]),
                          .start = 0.45 + 0.08 * i,
                          .length = 0.15,
                          .attack = 0.002,
                          .release = 0.05,
                          .decay = 12.0,
                          .gain = 0.25});
        break;
    case Sound::LossOffBoard: // a whoosh over the edge, and a faraway bump
        add(out, Noise{.length = 0.45, .from = 4000.0, .to = 500.0, .attack = 0.1, .decay = 2.0});
        // The bump starts 0.05 s after the whoosh ends at 0.45 s.
        add(out, Noise{.start = 0.5, .length = 0.2, .from = 300.0, .to = 150.0, .decay = 15.0});
        break;
    case Sound::LossTent: // a thud into the canvas, a bounce, and a sad wah-wah
        add(out, Noise{.length = 0.12, .from = 400.0, .to = 150.0, .decay = 25.0, .gain = 1.5});
        add(out, Tone{.from = 120.0, .to = 90.0, .length = 0.1, .attack = 0.002, .decay = 25.0});
        // The notes are note(-10), then note(-13) at 0.36 s. Each sags 3% by its end.
        for (int i = 0; i < 2; ++i)
            add(out, Tone{.from = note(-10 - 3 * i),
                          .to = note(-10 - 3 * i) * 0.97,
                          .start = 0.16 + 0.2 * i,
                          .length = 0.18,
                          .attack = 0.02,
                          .release = 0.06,
                          .decay = 3.0,
                          .vibrato = 0.4,
                          .gain = 0.6,
                          .wave = Wave::Soft});
        break;
    case Sound::LossEmpty: // a tone falling into the hole, and a plop
        // A tenfold fall over 0.45 s. The plop starts as it ends.
        add(out, Tone{.from = 900.0, .to = 90.0, .length = 0.45, .release = 0.05, .decay = 1.5});
        add(out, Tone{.from = 300.0, .to = 900.0, .start = 0.45, .length = 0.06, .decay = 30.0});
        break;
    case Sound::LossClosed: // crash
        add(out, Noise{.length = 0.4, .from = 4000.0, .to = 600.0, .attack = 0.001, .decay = 9.0});
        add(out, Tone{.from = 90.0,
                      .to = 60.0,
                      .length = 0.3,
                      .attack = 0.001,
                      .decay = 10.0,
                      .wave = Wave::Soft});
        break;
    case Sound::Pause: // two soft notes down, held
        add(out, Tone{.from = note(7),
                      .to = note(7),
                      .length = 0.11,
                      .release = 0.03,
                      .decay = 6.0,
                      .wave = Wave::Triangle});
        // The second note starts at 0.12 s, 0.01 s after the first ends.
        add(out, Tone{.from = note(0),
                      .to = note(0),
                      .start = 0.12,
                      .length = 0.16,
                      .release = 0.06,
                      .decay = 6.0,
                      .wave = Wave::Triangle});
        break;
    case Sound::Resume: // a quick swoop up and a bright ding: off again
        add(out, Tone{.from = note(0),
                      .to = note(12),
                      .length = 0.07,
                      .attack = 0.005,
                      .release = 0.01,
                      .gain = 0.6});
        // The ding starts at 0.07 s, as the octave swoop ends.
        add(out, Tone{.from = note(19),
                      .to = note(19),
                      .start = 0.07,
                      .length = 0.15,
                      .attack = 0.002,
                      .release = 0.05,
                      .decay = 14.0});
        break;
    case Sound::RoadLonger: // ding
        add(out, Tone{.from = note(27),
                      .to = note(27),
                      .length = 0.3,
                      .attack = 0.002,
                      .release = 0.05,
                      .decay = 9.0});
        // An octave above the first ding, at a quarter of its gain.
        add(out, Tone{.from = note(39),
                      .to = note(39),
                      .length = 0.2,
                      .attack = 0.002,
                      .release = 0.05,
                      .decay = 14.0,
                      .gain = 0.25});
        break;
    case Sound::RoadToExit: // sparkle: three dings up
        // Three notes start 0.07 s apart, the last held longest.
        for (int i = 0; i < 3; ++i)
            add(out, Tone{.from = note(std::array{27, 31, 34}[i]),
                          .to = note(std::array{27, 31, 34}[i]),
                          .start = 0.07 * i,
                          .length = i == 2 ? 0.3 : 0.12,
                          .attack = 0.002,
                          .release = 0.05,
                          .decay = 8.0});
        break;
    case Sound::RoadBroken: // bwomp
        add(out, Tone{.from = 330.0,
                      .to = 200.0,
                      .length = 0.22,
                      .release = 0.06,
                      .decay = 5.0,
                      .wave = Wave::Triangle});
        break;
    case Sound::CursorClick: // a dry tick of noise, no tone, and its faint echo
        // The echo comes 0.03 s later at half gain.
        for (int i = 0; i < 2; ++i)
            add(out, Noise{.start = 0.03 * i,
                           .length = 0.015,
                           .from = 9000.0,
                           .to = 6000.0,
                           .attack = 0.0005,
                           .decay = 250.0,
                           .gain = i == 0 ? 1.0 : 0.5});
        break;
    case Sound::CursorBump: // a dull knock of noise on the frame
        add(out, Noise{.length = 0.05, .from = 250.0, .to = 120.0, .attack = 0.001, .decay = 60.0});
        break;
    case Sound::Unmute:
        add(out, Tone{.from = note(19),
                      .to = note(19),
                      .length = 0.12,
                      .attack = 0.003,
                      .release = 0.04,
                      .decay = 12.0,
                      .wave = Wave::Triangle});
        break;
    }
    return out;
}

// Cuts the sound into windows of soundRate / 100 samples, a hundredth of a second, and skips each
// window whose own RMS is below -50 dB, about 0.00316. This keeps gaps and faded tails from
// pulling the level down. It returns the RMS over the kept samples only, or 0 when no window is
// kept, as with an empty buffer. The last window may be shorter and is measured over its own
// length.
double rmsOverSounding(const Samples &x)
{
    const std::size_t window = soundRate / 100;
    double sum = 0.0;
    std::size_t counted = 0;
    const double floor = std::pow(10.0, -50.0 / 20.0);
    for (std::size_t at = 0; at < x.size(); at += window) {
        const std::size_t end = std::min(x.size(), at + window);
        double w = 0.0;
        for (std::size_t i = at; i < end; ++i)
            w += x[i] * x[i];
        // A window whose RMS is 0.001, about -60 dB, is left out of both the sum and the count.
        if (std::sqrt(w / static_cast<double>(end - at)) < floor) continue;
        sum += w;
        counted += end - at;
    }
    return counted ? std::sqrt(sum / static_cast<double>(counted)) : 0.0;
}

} // namespace

// How many dB under eventLevelDb a sound is balanced: 14 for the cursor's sounds, 8 for the step
// and tick, and 0 for every other sound.
double levelBelowEvents(Sound s)
{
    switch (s) {
    case Sound::CursorClick:
    case Sound::CursorBump:
        return 14.0;
    case Sound::CarStep:
    case Sound::Tick:
        return 8.0;
    default:
        return 0.0;
    }
}

// Scales the composed sound so that the RMS of its sounding windows reaches eventLevelDb less
// levelBelowEvents(s), then lowers the gain if the loudest sample would pass the peak limit.
// Example: a target of -20 dB is 0.1, so a measured RMS of 0.05 gives a gain of 2.
std::vector<qint16> synthesize(Sound s)
{
    Samples x = compose(s);
    const double rms = rmsOverSounding(x);
    // A sound with no sounding window gets gain 0, so every output sample is 0.
    double gain =
        rms > 0.0 ? std::pow(10.0, (eventLevelDb - levelBelowEvents(s)) / 20.0) / rms : 0.0;
    double peak = 0.0;
    for (double v : x)
        peak = std::max(peak, std::abs(v));
    // A short, sharp sound would pass the peak limit at the events' loudness: it stays below.
    const double ceiling = std::pow(10.0, peakLimitDb / 20.0) * 0.98;
    // Peaks are checked after the level is set. A sound that would cross the ceiling stays quieter
    // than its target, because its gain is cut to ceiling / peak.
    if (peak * gain > ceiling) gain = ceiling / peak;
    std::vector<qint16> out(x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        out[i] = static_cast<qint16>(std::lround(std::clamp(x[i] * gain, -1.0, 1.0) * 32767.0));
    return out;
}

// Measures a finished buffer the same way synthesize balances it, so the result can be compared
// with eventLevelDb. A buffer with no sounding window reads as -200 dB rather than the log of
// zero.
double soundingLevelDb(const std::vector<qint16> &samples)
{
    Samples x(samples.size());
    // Dividing by 32768 instead of the 32767 used for writing differs by about 0.0003 dB.
    for (std::size_t i = 0; i < samples.size(); ++i)
        x[i] = samples[i] / 32768.0;
    const double rms = rmsOverSounding(x);
    return rms > 0.0 ? 20.0 * std::log10(rms) : -200.0;
}
