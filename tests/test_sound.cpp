// Tests of the sound rules: which event sounds how, and the synthesized sounds themselves.
#include "roadtest.h"

#include "boardfixture.h"
#include "sound/soundcues.h"
#include "sound/synth.h"

#include <cmath>

namespace {

QList<Sound> allSounds()
{
    QList<Sound> all;
    for (int i = 0; i < soundCount; ++i)
        all << static_cast<Sound>(i);
    return all;
}

double peakDb(const std::vector<qint16> &x)
{
    int peak = 0;
    for (qint16 v : x)
        peak = std::max(peak, std::abs(int(v)));
    return 20.0 * std::log10(peak / 32768.0);
}

// What an ear takes from a sound's first tenth of a second: four 25 ms frames, each as the levels
// of third-octave bands from 80 Hz to 13 kHz, in dB below the sound's loudest band, floored at
// -40 dB (quieter than that is masked by what sounds in the same tenth).
using Print = std::vector<double>;

Print firstTenth(const std::vector<qint16> &x)
{
    constexpr int frame = soundRate / 40;
    constexpr int frames = 4;
    std::vector<double> edges;
    for (double f = 80.0 / std::pow(2.0, 1.0 / 6.0); f < 13000.0; f *= std::pow(2.0, 1.0 / 3.0))
        edges.push_back(f);
    const std::size_t bands = edges.size() - 1;
    std::vector<double> cosine(frame), sine(frame);
    for (int m = 0; m < frame; ++m) {
        cosine[m] = std::cos(2.0 * M_PI * m / frame);
        sine[m] = std::sin(2.0 * M_PI * m / frame);
    }
    Print print(frames * bands, 0.0);
    for (int f = 0; f < frames; ++f) {
        std::vector<double> w(frame, 0.0);
        for (int n = 0; n < frame; ++n) {
            const std::size_t i = std::size_t(f * frame + n);
            const double hann = 0.5 - 0.5 * std::cos(2.0 * M_PI * n / frame);
            w[n] = i < x.size() ? x[i] / 32768.0 * hann : 0.0;
        }
        for (int k = 1; k < frame / 2; ++k) {
            const double hz = double(k) * soundRate / frame;
            const auto band = std::upper_bound(edges.begin(), edges.end(), hz) - edges.begin() - 1;
            if (band < 0 || std::size_t(band) >= bands) continue;
            double re = 0.0, im = 0.0;
            for (int n = 0; n < frame; ++n) {
                const int m = (k * n) % frame;
                re += w[n] * cosine[m];
                im -= w[n] * sine[m];
            }
            print[f * bands + std::size_t(band)] += re * re + im * im;
        }
    }
    const double most = *std::max_element(print.begin(), print.end());
    for (double &v : print)
        v = std::max(-40.0, 10.0 * std::log10(std::max(v, 1e-30) / most));
    return print;
}

// The RMS difference of two prints, in dB.
double distance(const Print &a, const Print &b)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(sum / double(a.size()));
}

// The centre of a stretch's spectrum in Hz: where its energy sits.
double centroid(const std::vector<qint16> &x, double from, double length)
{
    const auto first = std::size_t(from * soundRate);
    const auto n = std::size_t(length * soundRate);
    double weighted = 0.0, total = 0.0;
    for (int k = 1; k < int(n / 2); ++k) {
        double re = 0.0, im = 0.0;
        for (std::size_t i = 0; i < n && first + i < x.size(); ++i) {
            const double phase = 2.0 * M_PI * k * double(i) / double(n);
            re += x[first + i] * std::cos(phase);
            im -= x[first + i] * std::sin(phase);
        }
        const double p = re * re + im * im;
        weighted += p * k * soundRate / double(n);
        total += p;
    }
    return weighted / total;
}

} // namespace

class TestSound : public QObject
{
    Q_OBJECT

  private slots:
    // Every sound is short, below the peak limit with no clipped run, and as loud as the others
    // of its kind: the events alike, the frequent soft ones below them.
    void synthesizedSounds_data()
    {
        QTest::addColumn<int>("sound");
        for (Sound s : allSounds())
            QTest::addRow("sound %d", int(s)) << int(s);
    }
    void synthesizedSounds()
    {
        QFETCH(int, sound);
        const Sound s = static_cast<Sound>(sound);
        const std::vector<qint16> x = synthesize(s);
        const double seconds = double(x.size()) / soundRate;
        QVERIFY2(seconds >= 0.015 && seconds <= 1.0, qPrintable(QString::number(seconds)));
        QVERIFY2(peakDb(x) <= peakLimitDb, qPrintable(QString::number(peakDb(x))));
        int run = 0;
        for (qint16 v : x) {
            run = std::abs(int(v)) >= 32700 ? run + 1 : 0;
            QVERIFY(run < 2);
        }
        const double level = soundingLevelDb(x);
        const double wanted = eventLevelDb - levelBelowEvents(s);
        QVERIFY2(std::abs(level - wanted) <= 3.0,
                 qPrintable(QStringLiteral("%1 dBFS, wanted %2").arg(level).arg(wanted)));
        // Silence at the end, so the sound never stops with a click.
        QVERIFY(std::abs(int(x.back())) < 300);
        QCOMPARE(synthesize(s), x); // the same every time
    }

    void soundsDiffer()
    {
        const QList<Sound> all = allSounds();
        for (int i = 0; i < all.size(); ++i)
            for (int j = i + 1; j < all.size(); ++j)
                QVERIFY2(synthesize(all[i]) != synthesize(all[j]),
                         qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
    }

    // Every two sounds can be told apart within their first tenth of a second. The floors, from
    // the sounds as they were before: the pairs players heard as one sound (a turn and a turn
    // back, a car step and a cursor bump, a tick and a cursor click) stood 7.9 to 8.1 dB apart by
    // this measure, so those pairs, and every pair of losses, pause and resume, the new game and
    // the win, must stand 9 dB apart; any other pair at least 5 dB.
    void toldApart_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<double>("floor");
        const auto row = [](Sound a, Sound b, double floor) {
            QTest::addRow("%d and %d", int(a), int(b)) << int(a) << int(b) << floor;
        };
        const QList<std::pair<Sound, Sound>> heardAlike = {
            {Sound::TurnClockwise, Sound::TurnCounterClockwise},
            {Sound::Pause, Sound::Resume},
            {Sound::CarStep, Sound::CursorBump},
            {Sound::Tick, Sound::CursorClick},
            {Sound::CarStep, Sound::Tick},
            {Sound::CursorBump, Sound::CursorClick},
            {Sound::NewGame, Sound::Win},
            {Sound::LossOffBoard, Sound::LossTent},
            {Sound::LossOffBoard, Sound::LossEmpty},
            {Sound::LossOffBoard, Sound::LossClosed},
            {Sound::LossTent, Sound::LossEmpty},
            {Sound::LossTent, Sound::LossClosed},
            {Sound::LossEmpty, Sound::LossClosed}};
        const QList<Sound> all = allSounds();
        for (int i = 0; i < all.size(); ++i)
            for (int j = i + 1; j < all.size(); ++j) {
                const bool alike =
                    heardAlike.contains({all[i], all[j]}) || heardAlike.contains({all[j], all[i]});
                row(all[i], all[j], alike ? 9.0 : 5.0);
            }
    }
    void toldApart()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(double, floor);
        static std::vector<Print> prints;
        if (prints.empty())
            for (Sound s : allSounds())
                prints.push_back(firstTenth(synthesize(s)));
        const double d = distance(prints[std::size_t(a)], prints[std::size_t(b)]);
        if (d < floor + 2.0) qDebug("%.1f dB apart", d);
        QVERIFY2(d >= floor, qPrintable(QStringLiteral("%1 dB").arg(d)));
    }

    // Each way to lose has its own sound, and the sounds are what they say: the tent's starts
    // with a low thud, the empty place's with a tone that falls.
    void lossSounds_data()
    {
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("sound");
        QTest::newRow("off the board") << int(RoadEnd::OffBoard) << int(Sound::LossOffBoard);
        QTest::newRow("into a tent") << int(RoadEnd::Tent) << int(Sound::LossTent);
        QTest::newRow("into the empty place") << int(RoadEnd::Empty) << int(Sound::LossEmpty);
        QTest::newRow("into a closed side") << int(RoadEnd::DeadEnd) << int(Sound::LossClosed);
    }
    void lossSounds()
    {
        QFETCH(int, end);
        QFETCH(int, sound);
        QCOMPARE(int(lossSound(static_cast<RoadEnd>(end))), sound);
    }
    void lossSoundsSayWhat()
    {
        const std::vector<qint16> tent = synthesize(Sound::LossTent);
        const std::vector<qint16> empty = synthesize(Sound::LossEmpty);
        const double thud = centroid(tent, 0.0, 0.05);
        const double fallStart = centroid(empty, 0.0, 0.05);
        const double fallEnd = centroid(empty, 0.35, 0.05);
        qDebug("tent %.0f Hz; empty place %.0f Hz falling to %.0f Hz", thud, fallStart, fallEnd);
        QVERIFY2(thud < 400.0, qPrintable(QString::number(thud)));
        QVERIFY2(fallStart > 600.0 && fallEnd < fallStart / 2.0,
                 qPrintable(QStringLiteral("%1 to %2").arg(fallStart).arg(fallEnd)));
    }

    void panByColumn_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<float>("pan");
        const float w = stereoWidth;
        QTest::newRow("row 1, column 1") << 1 << -w;
        QTest::newRow("row 1, column 8") << 8 << w;
        QTest::newRow("row 6, column 1") << 41 << -w;
        QTest::newRow("row 6, column 8") << 48 << w;
        QTest::newRow("row 3, column 4") << 20 << -w / 7.0F;
        QTest::newRow("row 3, column 5") << 21 << w / 7.0F;
        QTest::newRow("off the board") << 0 << 0.0F;
    }
    void panByColumn()
    {
        QFETCH(int, place);
        QFETCH(float, pan);
        QVERIFY(std::abs(panForPlace(static_cast<qint16>(place)) - pan) < 1e-5F);
    }

    // The outer columns are heard in the far ear too, about 10 dB down (OpenAL's stereo gains
    // are (1 ± pan) / 2).
    void outerColumnsInBothEars()
    {
        const float pan = panForPlace(1);
        const double farEar = 20.0 * std::log10((1.0 - std::abs(pan)) / (1.0 + std::abs(pan)));
        QVERIFY2(farEar >= -11.0 && farEar <= -9.0, qPrintable(QString::number(farEar)));
    }

    // A loss cuts off the departure and the car's steps, and nothing else; nothing else cuts.
    void lossCutsOff_data()
    {
        QTest::addColumn<int>("heard");
        QTest::addColumn<int>("sounding");
        QTest::addColumn<bool>("cut");
        for (Sound loss :
             {Sound::LossOffBoard, Sound::LossTent, Sound::LossEmpty, Sound::LossClosed})
            for (Sound s : allSounds())
                QTest::addRow("%d over %d", int(loss), int(s))
                    << int(loss) << int(s) << (s == Sound::Departure || s == Sound::CarStep);
        QTest::newRow("win over the steps") << int(Sound::Win) << int(Sound::CarStep) << false;
        QTest::newRow("a step over the departure")
            << int(Sound::CarStep) << int(Sound::Departure) << false;
    }
    void lossCutsOff()
    {
        QFETCH(int, heard);
        QFETCH(int, sounding);
        QFETCH(bool, cut);
        QCOMPARE(cutsOff(static_cast<Sound>(heard), static_cast<Sound>(sounding)), cut);
    }

    // The last five seconds tick, each higher than the one before.
    void ticksRise()
    {
        QVERIFY(!tickCue(6));
        QVERIFY(!tickCue(0));
        float before = 0.0F;
        for (int left = 5; left >= 1; --left) {
            const std::optional<Cue> c = tickCue(left);
            QVERIFY(c);
            QCOMPARE(c->sound, Sound::Tick);
            QVERIFY(c->pitch > before);
            before = c->pitch;
        }
    }

    // A move is heard by what it did to the road ahead, traced on real boards.
    void progress_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("expected"); // -1: no progress sound
        // The car enters place 1 from the left; "1" is a straight road across, "E" an exit.
        const QString rest = "00000000";
        const QStringList open = {"11T00000", rest, rest, rest, rest, rest};
        const QStringList longer = {"111T0000", rest, rest, rest, rest, rest};
        const QStringList exit = {"11E00000", rest, rest, rest, rest, rest};
        QTest::newRow("longer") << open << longer << int(Sound::RoadLonger);
        QTest::newRow("shorter") << longer << open << int(Sound::RoadBroken);
        QTest::newRow("as it was") << open << open << -1;
        QTest::newRow("to an exit") << open << exit << int(Sound::RoadToExit);
        QTest::newRow("away from the exit") << exit << open << int(Sound::RoadBroken);
    }
    void progress()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(int, expected);
        const RoadTrace a = traceRoad(boardFrom(before), 1, Side::Left);
        const RoadTrace b = traceRoad(boardFrom(after), 1, Side::Left);
        const std::optional<Sound> s = progressSound(a, b);
        QCOMPARE(s ? int(*s) : -1, expected);
    }
};

ROADSHIFT_TEST_RULES_MAIN(TestSound)
#include "test_sound.moc"
