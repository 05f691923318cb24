// The sound player: OpenAL on a thread of its own, fed cues without waiting.
#include "sound/soundplayer.h"

#include "core/version.h"
#include "sound/synth.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

#include <dlfcn.h>

namespace {

// OpenAL Soft, loaded by the player's thread when it starts: neither the library nor the ALSA and
// PulseAudio libraries it brings are loaded on the way to the first frame.
struct OpenAl
{
    void *library = nullptr;
#define ROADSHIFT_AL(name) decltype(&::name) name = nullptr;
#define ROADSHIFT_AL_FUNCTIONS                                                                     \
    ROADSHIFT_AL(alcOpenDevice)                                                                    \
    ROADSHIFT_AL(alcCloseDevice)                                                                   \
    ROADSHIFT_AL(alcGetString)                                                                     \
    ROADSHIFT_AL(alcIsExtensionPresent)                                                            \
    ROADSHIFT_AL(alcCreateContext)                                                                 \
    ROADSHIFT_AL(alcDestroyContext)                                                                \
    ROADSHIFT_AL(alcMakeContextCurrent)                                                            \
    ROADSHIFT_AL(alcGetIntegerv)                                                                   \
    ROADSHIFT_AL(alDistanceModel)                                                                  \
    ROADSHIFT_AL(alGenBuffers)                                                                     \
    ROADSHIFT_AL(alDeleteBuffers)                                                                  \
    ROADSHIFT_AL(alBufferData)                                                                     \
    ROADSHIFT_AL(alGenSources)                                                                     \
    ROADSHIFT_AL(alDeleteSources)                                                                  \
    ROADSHIFT_AL(alSourcei)                                                                        \
    ROADSHIFT_AL(alSourcef)                                                                        \
    ROADSHIFT_AL(alSource3f)                                                                       \
    ROADSHIFT_AL(alGetSourcei)                                                                     \
    ROADSHIFT_AL(alSourcePlay)                                                                     \
    ROADSHIFT_AL(alSourceStop)                                                                     \
    ROADSHIFT_AL(alSourceStopv)
    ROADSHIFT_AL_FUNCTIONS
#undef ROADSHIFT_AL

    // False when the library or one of its functions is missing.
    bool load()
    {
        library = ::dlopen("libopenal.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!library) return false;
        bool found = true;
#define ROADSHIFT_AL(name)                                                                         \
    name = reinterpret_cast<decltype(name)>(::dlsym(library, #name));                              \
    found = found && name;
        ROADSHIFT_AL_FUNCTIONS
#undef ROADSHIFT_AL
        return found;
    }
};

// Sounds together peak no higher than this, in dBFS: a little below the limit a sound alone keeps,
// as OpenAL's resampling of a raised pitch can overshoot a sample's peak a little.
constexpr double mixLimitDb = -1.5;

// More than ever sound at once: a move, its progress chime, the car's step and a tick.
constexpr int voices = 12;

// The desktop's per-application volume knows a stream by these; PulseAudio, and PipeWire's
// PulseAudio service, read them from the environment of the program that connects.
void nameTheStream()
{
    // On the main thread, before the player's thread starts, and through Qt's lock: setenv
    // while another thread reads the environment may read freed memory.
    const auto prop = [](const char *name, const QByteArray &value) {
        if (!qEnvironmentVariableIsSet(name)) qputenv(name, value); // a player's own setting wins
    };
    // OVERRIDE: OpenAL Soft names the client after the program's file ("roadshift").
    prop("PULSE_PROP_OVERRIDE_application.name", "Roadshift");
    prop("PULSE_PROP_OVERRIDE_application.icon_name", QByteArray(roadshift::appId));
    prop("PULSE_PROP_OVERRIDE_application.id", QByteArray(roadshift::appId));
    prop("PULSE_PROP_OVERRIDE_media.role", "game");
    // OpenAL Soft's own warnings stay quiet: the game says what went wrong in one line.
    prop("ALSOFT_LOGLEVEL", "0");
}

// ALSA writes its own lines to standard error when it finds no device; the game's one line says
// the same. Its handler is found in the ALSA library OpenAL Soft loaded, if it did.
extern "C" void quietAlsa(const char *, int, const char *, int, const char *, ...) {}

void silenceAlsa()
{
    using Handler = void (*)(const char *, int, const char *, int, const char *, ...);
    using SetHandler = int (*)(Handler);
    void *alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (!alsa) return;
    if (auto set = reinterpret_cast<SetHandler>(::dlsym(alsa, "snd_lib_error_set_handler")))
        set(quietAlsa);
    ::dlclose(alsa);
}

void sayNoSound(const QString &why)
{
    const QString line =
        //: one line on standard error when the game cannot play sound; %1 is why
        QCoreApplication::translate("SoundPlayer", "roadshift: playing without sound: %1").arg(why);
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}

} // namespace

// After the last sound ends, the stream is given back this much later: a quick run of moves
// keeps it, a pause or a thinking player does not. Reopening costs the next sound a few ms.
constexpr int quietMs = 1500;
// A device that could not be opened is tried again no sooner than this: never once a sound.
constexpr int retryMs = 5000;

// The OpenAL device, context, buffers and voices; every call on the player's thread. The device
// is open only while something plays and for a moment after: a silent game holds no stream, so
// neither the sound server nor the game's sound threads wake, and the sound card may sleep.
class SoundDevice : public QObject
{
  public:
    std::function<void(int)> onOpened; // called on the player's thread

    SoundDevice() : m_quiet(new QTimer(this))
    {
        m_quiet->setSingleShot(true);
        connect(m_quiet, &QTimer::timeout, this, &SoundDevice::closeIfQuiet);
    }
    ~SoundDevice() override { close(); }

    // What the first sound would otherwise wait for: the library, its sound backends, and the
    // samples. No stream is opened.
    void prepare()
    {
        if (m_library != Library::Unknown) return;
        if (!al.load()) {
            m_library = Library::Missing;
            //: why the game plays without sound, after "playing without sound:"
            return sayNoSound(
                QCoreApplication::translate("SoundPlayer", "the OpenAL library is missing"));
        }
        m_library = Library::Loaded;
        // Asking for the default device's name makes OpenAL Soft find its backends now.
        al.alcGetString(nullptr, ALC_DEFAULT_DEVICE_SPECIFIER);
        silenceAlsa();
        // The samples after whatever sound is already waiting: each is otherwise made when first
        // played.
        QTimer::singleShot(0, this, [this] {
            for (int i = 0; i < soundCount; ++i)
                samplesOf(i);
        });
    }

    void play(Cue cue)
    {
        if (!open()) return;
        const int kind = static_cast<int>(cue.sound);
        const std::vector<qint16> &samples = samplesOf(kind);
        if (!m_loaded[kind]) {
            al.alBufferData(m_buffers[kind], AL_FORMAT_MONO16, samples.data(),
                            static_cast<ALsizei>(samples.size() * sizeof(qint16)), soundRate);
            m_loaded[kind] = true;
        }
        int chosen = -1;
        int oldest = m_next;
        for (int i = 0; i < voices; ++i) {
            const int v = (m_next + i) % voices;
            ALint state = AL_STOPPED;
            al.alGetSourcei(m_sources[v], AL_SOURCE_STATE, &state);
            if (state != AL_PLAYING) {
                m_playing[v] = std::nullopt;
                if (chosen < 0) chosen = v;
                continue;
            }
            if (m_playing[v] == cue.sound) {
                chosen = v; // one voice a kind: the same sound again starts over
            } else if (cutsOff(cue.sound, *m_playing[v])) {
                // Faded out by OpenAL's gain ramp rather than stopped with a click.
                al.alSourcef(m_sources[v], AL_GAIN, 0.0F);
                m_gains[v] = 0.0F;
            }
        }
        // No free voice: the one that started longest ago.
        const int v = chosen >= 0 ? chosen : oldest;
        m_next = (v + 1) % voices;
        const ALuint voice = m_sources[v];
        al.alSourceStop(voice);
        al.alSourcei(voice, AL_BUFFER, static_cast<ALint>(m_buffers[kind]));
        const float x = std::clamp(cue.pan, -1.0F, 1.0F);
        al.alSource3f(voice, AL_POSITION, x, 0.0F, -std::sqrt(1.0F - x * x));
        al.alSourcef(voice, AL_PITCH, cue.pitch);
        m_playing[v] = cue.sound;
        m_gains[v] = 1.0F;
        al.alSourcef(voice, AL_GAIN, 1.0F);
        keepBelowFullScale();
        al.alSourcePlay(voice);
        const auto length = static_cast<qint64>(1000.0 * static_cast<double>(samples.size()) /
                                                soundRate / std::max(0.25F, cue.pitch));
        keepOpenFor(length + quietMs);
    }

    // Sounds that play together add up: if their peaks could together pass the peak limit, every
    // voice is turned down alike so that they cannot. A sound alone keeps its loudness. (An ear
    // never gets more than the sound's own peak from OpenAL's panning.)
    void keepBelowFullScale()
    {
        double sum = 0.0;
        for (int v = 0; v < voices; ++v)
            if (m_playing[v]) sum += m_gains[v] * m_peaks[static_cast<int>(*m_playing[v])];
        const double ceiling = std::pow(10.0, mixLimitDb / 20.0);
        if (sum <= ceiling) return;
        const auto scale = static_cast<float>(ceiling / sum);
        for (int v = 0; v < voices; ++v)
            if (m_playing[v]) {
                m_gains[v] *= scale;
                al.alSourcef(m_sources[v], AL_GAIN, m_gains[v]);
            }
    }

    // Gives the stream back at once: the sound was switched off, or the game ends.
    void close()
    {
        m_quiet->stop();
        if (!m_device) return;
        if (m_context) {
            al.alSourceStopv(voices, m_sources.data());
            al.alDeleteSources(voices, m_sources.data());
            al.alDeleteBuffers(soundCount, m_buffers.data());
            al.alcMakeContextCurrent(nullptr);
            al.alcDestroyContext(m_context);
            m_context = nullptr;
        }
        al.alcCloseDevice(m_device);
        m_device = nullptr;
    }

  private:
    enum class Library { Unknown, Missing, Loaded };

    // True with a device that plays; opens it if need be.
    bool open()
    {
        prepare();
        if (m_library != Library::Loaded) return false;
        if (m_device) {
            ALCint connected = ALC_TRUE;
            al.alcGetIntegerv(m_device, ALC_CONNECTED, 1, &connected);
            if (connected) return true;
            close(); // the server went away: a new one may have come
        }
        if (m_failed.isValid() && !m_failed.hasExpired(retryMs)) return false;
        m_failed.invalidate();
        QElapsedTimer took;
        took.start();
        if (!openDevice()) {
            m_failed.start();
            return false;
        }
        if (onOpened) onOpened(static_cast<int>(took.elapsed()));
        return true;
    }

    bool openDevice()
    {
        m_device = al.alcOpenDevice(nullptr);
        //: why the game plays without sound, after "playing without sound:"
        const QString noDevice = QCoreApplication::translate("SoundPlayer", "no sound device");
        if (!m_device) return fail(noDevice);
        const ALCchar *name = al.alcGetString(m_device, ALC_DEVICE_SPECIFIER);
        if (name && QByteArray(name) == "No Output") {
            al.alcCloseDevice(m_device);
            m_device = nullptr;
            return fail(noDevice);
        }
        // Plain stereo panning: no head-related filtering, which would colour the cartoon sounds.
        std::array<ALCint, 3> attributes{0, 0, 0};
        if (al.alcIsExtensionPresent(m_device, "ALC_SOFT_HRTF"))
            attributes = {ALC_HRTF_SOFT, ALC_FALSE, 0};
        m_context = al.alcCreateContext(m_device, attributes.data());
        if (!m_context || !al.alcMakeContextCurrent(m_context)) {
            if (m_context) al.alcDestroyContext(m_context);
            m_context = nullptr;
            al.alcCloseDevice(m_device);
            m_device = nullptr;
            //: why the game plays without sound, after "playing without sound:"
            return fail(
                QCoreApplication::translate("SoundPlayer", "the sound device cannot be used"));
        }
        al.alDistanceModel(AL_NONE);
        al.alGenBuffers(soundCount, m_buffers.data());
        m_loaded.fill(false); // each filled when first played
        al.alGenSources(voices, m_sources.data());
        for (ALuint s : m_sources)
            al.alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
        m_next = 0;
        m_playing.fill(std::nullopt);
        return true;
    }

    const std::vector<qint16> &samplesOf(int kind)
    {
        std::vector<qint16> &x = m_samples[kind];
        if (x.empty()) {
            x = synthesize(static_cast<Sound>(kind));
            int peak = 0;
            for (qint16 v : x)
                peak = std::max(peak, std::abs(int(v)));
            m_peaks[kind] = peak / 32768.0;
        }
        return x;
    }

    // One line the first time only: a game without a sound server tries again now and then.
    bool fail(const QString &why)
    {
        if (!m_said) sayNoSound(why);
        m_said = true;
        return false;
    }

    void keepOpenFor(qint64 ms)
    {
        const qint64 left = m_quiet->isActive() ? m_quiet->remainingTime() : 0;
        if (ms > left) m_quiet->start(static_cast<int>(ms));
    }

    void closeIfQuiet()
    {
        if (!m_context) return close();
        for (ALuint s : m_sources) {
            ALint state = AL_STOPPED;
            al.alGetSourcei(s, AL_SOURCE_STATE, &state);
            if (state == AL_PLAYING) return keepOpenFor(quietMs);
        }
        close();
    }

    OpenAl al;
    Library m_library = Library::Unknown;
    ALCdevice *m_device = nullptr;
    ALCcontext *m_context = nullptr;
    std::array<std::vector<qint16>, soundCount> m_samples;
    std::array<ALuint, soundCount> m_buffers{};
    std::array<ALuint, voices> m_sources{};
    std::array<double, soundCount> m_peaks{};
    std::array<bool, soundCount> m_loaded{};
    std::array<std::optional<Sound>, voices> m_playing{}; // what each voice plays
    std::array<float, voices> m_gains{};
    int m_next = 0;
    QTimer *m_quiet;
    QElapsedTimer m_failed;
    bool m_said = false;
};

SoundPlayer::SoundPlayer(QObject *parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer()
{
    if (!m_thread) return;
    QMetaObject::invokeMethod(m_device, [d = m_device] {
        delete d;
        QThread::currentThread()->quit();
    });
    // A sound server that hangs must not hold the game's exit: the thread is then left to end
    // with the process.
    if (m_thread->wait(1000)) delete m_thread;
}

void SoundPlayer::start()
{
    m_started = true;
    if (!m_muted) startDevice();
}

void SoundPlayer::startDevice()
{
    if (m_thread) return;
    nameTheStream();
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("sound"));
    m_device = new SoundDevice;
    m_device->onOpened = [this](int ms) {
        QMetaObject::invokeMethod(this, [this, ms] { emit opened(ms); });
    };
    m_device->moveToThread(m_thread);
    m_thread->start(QThread::HighPriority);
    QMetaObject::invokeMethod(m_device, [d = m_device] { d->prepare(); });
}

void SoundPlayer::play(const Cue &cue)
{
    if (m_muted) return;
    emit played(cue);
    if (!m_device) return;
    QMetaObject::invokeMethod(m_device, [d = m_device, cue] { d->play(cue); });
}

void SoundPlayer::setMuted(bool muted)
{
    m_muted = muted;
    if (m_muted && m_device) QMetaObject::invokeMethod(m_device, [d = m_device] { d->close(); });
    if (!m_muted && m_started) startDevice();
}
