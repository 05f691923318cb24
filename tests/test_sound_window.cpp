// What the game plays, heard: a real window plays through a private PulseAudio server whose only
// output is a null sink, and the sink's monitor is recorded and judged.
#include "roadtest.h"

#include "core/gamesettings.h"
#include "gamewindow.h"
#include "sound/soundplayer.h"
#include "sound/synth.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

using namespace roadtest;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif
namespace {

constexpr int rate = 44100;

// A private sound server and a recording of everything it plays.
class Recording
{
  public:
    bool start()
    {
        const QString pulse = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        const QString parec = QStandardPaths::findExecutable(QStringLiteral("parec"));
        if (pulse.isEmpty() || parec.isEmpty()) return false;
        m_socket = m_dir.filePath(QStringLiteral("native"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_dir.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_dir.path());
        m_server.setProcessEnvironment(env);
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(
            pulse,
            {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
             QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
             QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-target=stderr"),
             QStringLiteral("--log-level=0"), QStringLiteral("-L"),
             QStringLiteral("module-null-sink sink_name=out rate=%1 channels=2").arg(rate),
             QStringLiteral("-L"),
             QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + m_socket});
        if (!m_server.waitForStarted()) return false;
        for (int i = 0; i < 100 && !QFileInfo::exists(m_socket); ++i)
            QTest::qWait(50);
        qputenv("PULSE_SERVER", ("unix:" + m_socket).toLocal8Bit());
        env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + m_socket);
        m_env = env;
        return keepSinkRunning(true) && record();
    }
    // The recording starts again, with its clock: a recorder keeps the server busy, so it is
    // stopped while the server's own idle is measured.
    bool record()
    {
        m_recorder.setProcessEnvironment(m_env);
        m_recorder.start(QStandardPaths::findExecutable(QStringLiteral("parec")),
                         {QStringLiteral("--device=out.monitor"), QStringLiteral("--raw"),
                          QStringLiteral("--format=s16le"), QStringLiteral("--channels=2"),
                          QStringLiteral("--rate=%1").arg(rate),
                          QStringLiteral("--latency-msec=20")});
        if (!m_recorder.waitForStarted()) return false;
        // The sink's monitor runs in real time from here: a sample's place is its time.
        if (!m_recorder.waitForReadyRead(5000)) return false;
        m_clock.start();
        m_audio = m_recorder.readAll();
        m_offset = m_audio.size() / 4; // frames already there when the clock started
        return true;
    }
    // A sink with no stream of a player stops and its monitor records nothing, so that a
    // recording would skip the silences: a silent stream of another program keeps it running,
    // and the recording in time. (Stopped while the server's own idle is measured.)
    bool keepSinkRunning(bool on)
    {
        if (!on) {
            m_keeper.kill();
            m_keeper.waitForFinished();
            return true;
        }
        m_keeper.setProcessEnvironment(m_env);
        m_keeper.start(QStandardPaths::findExecutable(QStringLiteral("pacat")),
                       {QStringLiteral("--playback"), QStringLiteral("--raw"),
                        QStringLiteral("--client-name=keeper")});
        return m_keeper.waitForStarted();
    }
    void stopRecording()
    {
        m_recorder.kill();
        m_recorder.waitForFinished();
    }
    ~Recording()
    {
        // For listening afterwards: raw 16-bit stereo at 44.1 kHz, all that was recorded.
        if (const QString keep = qEnvironmentVariable("ROADSHIFT_SOUND_RECORDING");
            !keep.isEmpty()) {
            collect();
            QFile out(keep);
            if (out.open(QIODevice::WriteOnly)) out.write(m_audio);
        }
        for (QProcess *p : {&m_recorder, &m_keeper, &m_server}) {
            p->kill();
            p->waitForFinished();
        }
    }
    qint64 now() const { return m_clock.elapsed(); }
    void collect() { m_audio += m_recorder.readAll(); }
    void stopServer()
    {
        m_server.kill();
        m_server.waitForFinished();
    }

    // The loudness in dBFS of each ear over [from, from + length) ms, after the clock.
    std::pair<double, double> level(qint64 from, qint64 length)
    {
        collect();
        const qint64 first = m_offset + from * rate / 1000;
        const qint64 last = std::min<qint64>(m_audio.size() / 4, first + length * rate / 1000);
        const auto *frames = reinterpret_cast<const qint16 *>(m_audio.constData());
        double left = 0.0, right = 0.0;
        for (qint64 i = first; i < last; ++i) {
            left += double(frames[2 * i]) * frames[2 * i];
            right += double(frames[2 * i + 1]) * frames[2 * i + 1];
        }
        const double n = std::max<qint64>(1, last - first);
        const auto db = [n](double sum) {
            return sum > 0 ? 10.0 * std::log10(sum / n / (32768.0 * 32768.0)) : -200.0;
        };
        return {db(left), db(right)};
    }
    // The loudest 20 ms in [from, from + length), either ear.
    double loudest(qint64 from, qint64 length)
    {
        double most = -200.0;
        for (qint64 at = from; at + 20 <= from + length; at += 10) {
            const auto [l, r] = level(at, 20);
            most = std::max({most, l, r});
        }
        return most;
    }
    // The highest sample in [from, from + length) ms, either ear, in dBFS.
    double peak(qint64 from, qint64 length)
    {
        collect();
        const qint64 first = std::max<qint64>(0, m_offset + from * rate / 1000);
        const qint64 last = std::min<qint64>(m_audio.size() / 4, first + length * rate / 1000);
        const auto *frames = reinterpret_cast<const qint16 *>(m_audio.constData());
        int most = 0;
        for (qint64 i = 2 * first; i < 2 * last; ++i)
            most = std::max(most, std::abs(int(frames[i])));
        return most > 0 ? 20.0 * std::log10(most / 32768.0) : -200.0;
    }
    qint64 serverPid() const { return m_server.processId(); }
    // The first moment at or after `from` ms that either ear sounds (a 5 ms window above
    // -50 dBFS), or -1.
    qint64 onset(qint64 from, qint64 within)
    {
        for (qint64 at = from; at < from + within; ++at) {
            const auto [l, r] = level(at, 5);
            if (std::max(l, r) > -50.0) return at;
        }
        return -1;
    }
    qint64 recordedMs()
    {
        collect();
        return (m_audio.size() / 4 - m_offset) * 1000 / rate;
    }

  private:
    QTemporaryDir m_dir;
    QString m_socket;
    QProcess m_server;
    QProcess m_recorder;
    QProcess m_keeper;
    QProcessEnvironment m_env;
    QElapsedTimer m_clock;
    QByteArray m_audio;
    qint64 m_offset = 0;
};

// What `pactl list short WHAT` prints: one line each.
QByteArrayList listedShort(const char *what)
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"),
                {QStringLiteral("list"), QStringLiteral("short"), QLatin1String(what)});
    pactl.waitForFinished(5000);
    QByteArrayList lines = pactl.readAllStandardOutput().split('\n');
    lines.removeAll(QByteArray());
    return lines;
}

// The context switches so far of each thread of process `pid`, by thread id.
QMap<QString, qint64> switchesByThread(qint64 pid)
{
    QMap<QString, qint64> out;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks.filePath(tid + QStringLiteral("/status")));
        if (!f.open(QIODevice::ReadOnly)) continue;
        qint64 n = 0;
        for (const QByteArray &line : f.readAll().split('\n'))
            if (line.contains("ctxt_switches:")) n += line.split(':').last().trimmed().toLongLong();
        out.insert(tid, n);
    }
    return out;
}

// Switches a second over `ms` of the server, and of the game's threads but its main one: the
// threads that play sound, which a silent game must leave asleep.
struct IdleCost
{
    double server = 0.0;
    double soundThreads = 0.0;
};
IdleCost idleCost(qint64 serverPid, int ms)
{
    const qint64 self = QCoreApplication::applicationPid();
    const auto before = std::pair{switchesByThread(serverPid), switchesByThread(self)};
    QTest::qWait(ms);
    const auto after = std::pair{switchesByThread(serverPid), switchesByThread(self)};
    const auto added = [](const QMap<QString, qint64> &a, const QMap<QString, qint64> &b,
                          const QString &skip) {
        qint64 n = 0;
        for (auto it = b.begin(); it != b.end(); ++it)
            if (it.key() != skip) n += it.value() - a.value(it.key(), 0);
        return n;
    };
    const double seconds = ms / 1000.0;
    return {added(before.first, after.first, QString()) / seconds,
            added(before.second, after.second, QString::number(self)) / seconds};
}

// Whether OpenAL is loaded in this process.
bool openAlLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libopenal");
}

struct Heard
{
    QString what;
    qint64 at = 0; // ms on the recording's clock
    bool silent = false;
};

// Lets the event loop run for `ms`, so the player's thread plays and the timers tick.
void pass(int ms)
{
    QTest::qWait(ms);
}

} // namespace

class TestSoundWindow : public QObject
{
    Q_OBJECT

  private slots:
    void init() { roadtest::forgetGameSettings(); }
    void soundOffFromStart();
    void silenceCostsNothing();
    void everyEventHeard();
    void loudTogether();
};

namespace {

// After the last sound, the stream is given back within this many ms.
constexpr int quietMs = 2200;

// A silent state's cost, measured and held against the targets: the server back at its idle
// (0.5 a second alone; 5 allows its own housekeeping), the game's sound threads asleep, and no
// stream of the game's on the server.
void holdsNothing(Recording &rec, const char *state)
{
    rec.stopRecording();
    rec.keepSinkRunning(false);
    QTest::qWait(200);
    const IdleCost cost = idleCost(rec.serverPid(), 3000);
    const QByteArrayList streams = listedShort("sink-inputs");
    QVERIFY(rec.keepSinkRunning(true));
    QVERIFY(rec.record());
    QTest::qWait(500); // the recorder's first moments are not yet in time
    qDebug("%-14s server %5.1f switches/s, sound threads %5.1f switches/s, %lld streams", state,
           cost.server, cost.soundThreads, qint64(streams.size()));
    QVERIFY2(streams.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(
                                    QLatin1String(state), QString::fromLatin1(streams.join(' ')))));
    QVERIFY2(cost.server <= 5.0, qPrintable(QStringLiteral("%1: the server %2 switches/s")
                                                .arg(QLatin1String(state))
                                                .arg(cost.server)));
    QVERIFY2(cost.soundThreads <= 1.0,
             qPrintable(QStringLiteral("%1: the sound threads %2 switches/s")
                            .arg(QLatin1String(state))
                            .arg(cost.soundThreads)));
}

// The time from `act` to the first sound it makes, in ms (-1: none within half a second).
qint64 latency(Recording &rec, const std::function<void()> &act)
{
    const qint64 at = rec.now();
    act();
    QTest::qWait(600);
    const qint64 heard = rec.onset(at, 500);
    return heard < 0 ? -1 : heard - at;
}

} // namespace

// With the sound off from the start, the game never loads the sound library, nor connects to
// the server; M brings the sound, and its stream, and silence gives the stream back.
void TestSoundWindow::soundOffFromStart()
{
    Recording rec;
    QVERIFY2(rec.start(), "a private PulseAudio server with a null sink could not be started");
    GameSettings(gameSettingsPath()).setText(settingKey::sound, QStringLiteral("off"));
    auto w = std::make_unique<MainWindow>();
    w->show();
    pass(1000);
    QVERIFY(w->sound->muted());
    w->restart();
    w->Timercarin->stop();
    pass(300);
    QVERIFY(!openAlLoaded());
    holdsNothing(rec, "off at start");
    for (const QByteArray &client : listedShort("clients"))
        QVERIFY2(!client.contains(QCoreApplication::applicationName().toLatin1()),
                 client.constData());
    const qint64 heard = latency(rec, [&] { key(*w, Qt::Key_M); });
    QVERIFY2(heard >= 0 && heard <= 500, qPrintable(QString::number(heard)));
    QCOMPARE(listedShort("sink-inputs").size(), 2); // the game's and the keeper's
    pass(quietMs);
    holdsNothing(rec, "silent again");
}

// In every silent state the game holds no stream and costs the server and itself nothing; the
// first sound after a silence is still heard promptly.
void TestSoundWindow::silenceCostsNothing()
{
    Recording rec;
    QVERIFY2(rec.start(), "a private PulseAudio server with a null sink could not be started");
    auto w = std::make_unique<MainWindow>();
    QList<int> opening;
    connect(w->sound, &SoundPlayer::opened, this, [&opening](int ms) { opening << ms; });
    w->show();
    pass(1000);
    holdsNothing(rec, "intro");
    QList<qint64> afterSilence;
    afterSilence << latency(rec, [&] { w->restart(); });
    pass(quietMs);
    w->Timercarin->start(); // only a running game pauses
    key(*w, Qt::Key_P);
    QVERIFY(w->pause.paused());
    pass(quietMs);
    holdsNothing(rec, "paused");
    afterSilence << latency(rec, [&] { key(*w, Qt::Key_P); });
    w->Timercarin->stop();
    key(*w, Qt::Key_M);
    pass(300); // muting gives the stream back at once
    holdsNothing(rec, "muted");
    afterSilence << latency(rec, [&] { key(*w, Qt::Key_M); });
    // A game lost in its first tile: the car drives into a closed side.
    w->setblock(1, tile::straightUD);
    release(*w);
    for (int i = 0; i < 500 && w->gamestate == QLatin1String("PLAY"); ++i)
        pass(10);
    QCOMPARE(w->gamestate, QStringLiteral("LOSE"));
    pass(quietMs);
    holdsNothing(rec, "after a game");
    const auto newGame = [&] {
        w->restart();
        w->Timercarin->stop();
    };
    const int trials = qEnvironmentVariableIntValue("ROADSHIFT_LATENCY_TRIALS");
    for (int i = 0; i < std::max(6, trials); ++i) {
        afterSilence << latency(rec, newGame);
        pass(quietMs);
    }
    // The same sound while the stream is open, for comparison.
    QList<qint64> open;
    for (int i = 0; i < 5; ++i)
        open << latency(rec, newGame);
    std::sort(afterSilence.begin(), afterSilence.end());
    std::sort(open.begin(), open.end());
    std::sort(opening.begin(), opening.end());
    const auto text = [](const auto &l) {
        QStringList t;
        for (auto v : l)
            t << QString::number(v);
        return t.join(QLatin1Char(' '));
    };
    // The recording's clock is good to a few tens of ms only: the sounds are heard, and what
    // a sound after a silence waits more is the opening, timed in the game.
    qDebug("heard after a silence: %s ms; with the stream open: %s ms; the stream opened in %s ms",
           qPrintable(text(afterSilence)), qPrintable(text(open)), qPrintable(text(opening)));
    QVERIFY2(afterSilence.first() >= 0, qPrintable(text(afterSilence)));
    QVERIFY(opening.size() >= afterSilence.size());
    // Timed only where the timing means something: a sanitizer's build runs several times
    // slower, sound thread included.
    if (!sanitized) QVERIFY2(opening[opening.size() / 2] <= 50, qPrintable(text(opening)));
}

void TestSoundWindow::everyEventHeard()
{
    Recording rec;
    QVERIFY2(rec.start(), "a private PulseAudio server with a null sink could not be started");
    QList<Heard> events;
    QList<Cue> cues;
    auto mark = [&](const QString &what, bool silent = false) {
        events.append({what, rec.now(), silent});
    };

    auto w = std::make_unique<MainWindow>();
    connect(w->sound, &SoundPlayer::played, this, [&cues](const Cue &c) { cues << c; });
    w->show();
    pass(1500); // the player starts after the first frame, then loads the library

    const int gap = 1100; // longer than any sound and the half second it must start in
    auto event = [&](const QString &what, const std::function<void()> &act) {
        mark(what);
        act();
        pass(gap);
    };
    // The first board's winning road, the countdown's last seconds, and the drive by ear.
    event("new game", [&] { w->restart(); });
    w->Timercarin->stop(); // the countdown is ticked by hand
    // While it plays, the desktop sees the stream under the game's name and icon, from a client
    // that plays a game. (OpenAL Soft 1.19 clears the role on its stream itself; the client keeps
    // it.)
    auto listed = [](const char *what) {
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QLatin1String(what)});
        pactl.waitForFinished(5000);
        return pactl.readAllStandardOutput();
    };
    const QByteArray streams = listed("sink-inputs");
    QVERIFY2(streams.contains("application.name = \"Roadshift\""), streams.constData());
    QVERIFY2(streams.contains("application.icon_name = \"io.github.roadshift.Roadshift\""),
             streams.constData());
    const QByteArray clients = listed("clients");
    QVERIFY2(clients.contains("media.role = \"game\""), clients.constData());
    buildFirstBoardRoad(*w);
    pass(gap);
    w->countdown.cartimeinct = static_cast<qint16>(w->cartimein - 6);
    for (int left = 5; left >= 1; --left)
        event(QStringLiteral("tick %1").arg(left), [&] { w->Timercarin_Timer(); });
    QList<std::pair<qint64, qint16>> steps;
    mark("departure");
    for (int i = 0; i < 3 && !w->Timercar->isActive(); ++i)
        w->Timercarin_Timer();
    QVERIFY(w->Timercar->isActive());
    while (w->gamestate == QLatin1String("PLAY") && rec.now() < events.last().at + 20000) {
        const qint16 before = w->carstate.carblock;
        pass(2);
        if (w->carstate.carblock != before && w->carstate.carblock > 0)
            steps.append({rec.now(), w->carstate.carblock});
    }
    QCOMPARE(w->gamestate, QStringLiteral("WIN"));
    mark("win");
    pass(gap);

    event("new game", [&] { w->restart(); });
    w->Timercarin->stop();
    key(*w, Qt::Key_Right); // the keys go to the board now, not the name box
    QCOMPARE(w->focusWidget(), w->boardfocus);
    pass(gap);
    auto firstOf = [&w](auto wanted) {
        for (qint16 p = 1; p <= placeCount; ++p)
            if (wanted(w->board.blocktype[p])) return p;
        return qint16(0);
    };
    const qint16 road = firstOf([](qint16 t) { return turns(t); });
    w->setblock(11, tile::straightLR); // a road beside the empty place, whatever was dealt
    event("slide", [&] { w->block_MouseDown(11, MouseButton::Left); });
    event("turn", [&] { w->block_MouseDown(road, MouseButton::Right); });
    // A road far from the empty place: a left press on it moves nothing.
    qint16 far = 0;
    for (qint16 p = placeCount; p >= 1 && far == 0; --p) {
        const int d = std::abs(p - w->board.emptyblock);
        if (turns(w->board.blocktype[p]) && d != 1 && d != boardColumns) far = p;
    }
    event("refused", [&] { w->block_MouseDown(far, MouseButton::Left); });
    const qint16 tent = firstOf([](qint16 t) { return t == tile::obstacle; });
    QVERIFY(tent != 0);
    event("tent jump", [&] { w->block_MouseDown(tent, MouseButton::Left); });
    w->Timercarin->start(); // only a running game pauses
    event("pause", [&] { key(*w, Qt::Key_P); });
    event("resume", [&] { key(*w, Qt::Key_P); });
    w->Timercarin->stop();

    // Muted, the same kinds of event make no sound; M again brings them back.
    key(*w, Qt::Key_M);
    QVERIFY(w->sound->muted());
    pass(300);
    for (const char *what : {"new game", "turn", "refused"}) {
        mark(QStringLiteral("muted ") + what, true);
        if (QLatin1String(what) == QLatin1String("new game")) w->restart();
        if (QLatin1String(what) == QLatin1String("turn"))
            w->block_MouseDown(road, MouseButton::Right);
        if (QLatin1String(what) == QLatin1String("refused"))
            w->block_MouseDown(far, MouseButton::Left);
        pass(gap);
    }
    event("unmute", [&] { key(*w, Qt::Key_M); });
    QVERIFY(!w->sound->muted());

    // Each kind of loss, a few tiles after the departure.
    const std::tuple<const char *, qint16, Sound> losses[] = {
        {"off the board", tile::curveLU, Sound::LossOffBoard},
        {"into a tent", tile::obstacle, Sound::LossTent},
        {"into the empty place", tile::empty, Sound::LossEmpty},
        {"into a closed side", tile::straightUD, Sound::LossClosed}};
    for (const auto &[what, type, lossHeard] : losses) {
        w->restart();
        w->Timercarin->stop();
        pass(gap);
        for (qint16 p = 1; p <= 3; ++p)
            if (p != w->board.emptyblock) w->setblock(p, tile::straightLR);
        if (type == tile::empty)
            w->swapblock(4, w->board.emptyblock);
        else
            w->setblock(4, type);
        release(*w);
        while (w->gamestate == QLatin1String("PLAY") && w->carstate.carblock != 3)
            pass(2);
        while (w->gamestate == QLatin1String("PLAY"))
            pass(1);
        QCOMPARE(w->gamestate, QStringLiteral("LOSE"));
        QCOMPARE(int(cues.last().sound), int(lossHeard)); // each way to lose its own sound
        mark(QStringLiteral("loss ") + what);
        pass(gap);
    }
    pass(500);

    // Judging: every event sounds within half a second, every muted one stays silent.
    const double silence = rec.loudest(events.first().at - 600, 400);
    QVERIFY2(silence < -70.0, qPrintable(QString::number(silence)));
    for (const Heard &e : events) {
        const double loudest = rec.loudest(e.at, 500);
        if (e.silent)
            QVERIFY2(
                loudest < -70.0,
                qPrintable(
                    QStringLiteral("%1 at %2 ms: %3 dBFS").arg(e.what).arg(e.at).arg(loudest)));
        else
            QVERIFY2(
                loudest > -40.0,
                qPrintable(
                    QStringLiteral("%1 at %2 ms: %3 dBFS").arg(e.what).arg(e.at).arg(loudest)));
    }

    // The car is heard crossing the board: more to the left in the left columns than in the
    // right ones. Only the steps after the departure (in the middle, 0.65 s) has ended count.
    QVERIFY(steps.size() >= 8);
    qint64 departed = 0;
    for (const Heard &e : events)
        if (e.what == QLatin1String("departure")) departed = e.at;
    QList<double> leftCols, rightCols;
    for (const auto &[at, place] : steps) {
        const auto [l, r] = rec.level(at, 60);
        const int column = (place - 1) % boardColumns + 1;
        qDebug("car at column %d: left %.1f dBFS, right %.1f dBFS", column, l, r);
        if (at < departed + 700 || l < -100.0) continue;
        (column <= 4 ? leftCols : rightCols) << l - r;
    }
    const auto mean = [](const QList<double> &l) {
        return l.isEmpty() ? 0.0 : std::accumulate(l.begin(), l.end(), 0.0) / l.size();
    };
    // In a sanitizer's build the car's steps come late and the recording drops some of them:
    // the crossing is judged where the steps keep their time.
    if (!sanitized) {
        QVERIFY(!leftCols.isEmpty() && !rightCols.isEmpty());
        QVERIFY2(mean(leftCols) - mean(rightCols) > 3.0,
                 qPrintable(QStringLiteral("left columns %1 dB, right columns %2 dB")
                                .arg(mean(leftCols))
                                .arg(mean(rightCols))));
    }

    // The cues behind the sounds: each event its own sound.
    QList<Sound> kinds;
    for (const Cue &c : cues)
        if (c.sound != Sound::CarStep) kinds << c.sound;
    for (Sound s :
         {Sound::NewGame, Sound::Slide, Sound::TurnClockwise, Sound::Refused, Sound::TentJump,
          Sound::Pause, Sound::Resume, Sound::Unmute, Sound::Tick, Sound::Departure, Sound::Win,
          Sound::LossOffBoard, Sound::LossTent, Sound::LossEmpty, Sound::LossClosed})
        QVERIFY2(kinds.contains(s), qPrintable(QString::number(int(s))));

    // The server goes away mid-game: the game goes on, silently, with its ticks on time.
    rec.stopServer();
    w->restart();
    QElapsedTimer handled;
    handled.start();
    for (int i = 0; i < 20; ++i)
        w->block_MouseDown(10, MouseButton::Right);
    QVERIFY(handled.elapsed() < 100);
    pass(500);
    QCOMPARE(w->gamestate, QStringLiteral("PLAY"));
    w.reset(); // and it closes without waiting on the lost server
}

// Sounds together stay below full scale, and a loss is heard over the departure it cuts off.
void TestSoundWindow::loudTogether()
{
    Recording rec;
    QVERIFY2(rec.start(), "a private PulseAudio server with a null sink could not be started");
    auto w = std::make_unique<MainWindow>();
    w->show();
    pass(1000);
    w->restart();
    w->Timercarin->stop();
    pass(800);
    // A storm of turns on one tile, each with what it does to the road.
    qint16 road = 0;
    for (qint16 p = 1; p <= placeCount && road == 0; ++p)
        if (turns(w->board.blocktype[p])) road = p;
    const qint64 storm = rec.now();
    for (int i = 0; i < 120; ++i) {
        w->block_MouseDown(road, MouseButton::Right);
        pass(12);
    }
    pass(800);
    const double stormPeak = rec.peak(storm, rec.now() - storm);
    qDebug("a storm of 120 turns peaks at %.2f dBFS", stormPeak);
    QVERIFY2(stormPeak > -20.0 && stormPeak <= -1.0, qPrintable(QString::number(stormPeak)));

    // The departure alone, the car held at the start, and then with a loss in the first tile.
    const auto depart = [&](qint16 first) {
        w->restart();
        w->Timercarin->stop();
        pass(500);
        w->setblock(1, first);
        const qint64 at = rec.now();
        release(*w);
        w->Timercar->stop(); // no steps
        pass(1200);
        return at;
    };
    const qint64 alone = depart(tile::straightLR);
    const qint64 lost = depart(tile::straightUD);
    QCOMPARE(w->gamestate, QStringLiteral("LOSE"));
    // The crash lasts 0.4 s, the departure 0.65 s: what follows the crash is the departure's.
    const double departure = rec.level(alone + 450, 120).first;
    const double after = rec.level(lost + 450, 120).first;
    const double loss = rec.loudest(lost, 300);
    qDebug(
        "departure alone %.1f dBFS; after a loss in the first tile %.1f dBFS; the loss %.1f dBFS",
        departure, after, loss);
    QVERIFY2(loss > -30.0, qPrintable(QString::number(loss)));
    QVERIFY2(after < departure - 15.0,
             qPrintable(QStringLiteral("%1 against %2 dBFS").arg(after).arg(departure)));
}

ROADSHIFT_TEST_GUI_MAIN(TestSoundWindow)
#include "test_sound_window.moc"
