// Whatever stands at the names beside the store and the settings, a saving run and the real game
// start and quit at once, lose no count, and change nothing outside their own folders.
#include "roadtest.h"

#include "records/recordsfile.h"
#include "records/sidefile.h"
#include "records/store.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QThread>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace {

// Far beyond what either needs here: a start that waits on an intruder waits for ever.
constexpr int budgetMs = 1000;

QString freshFolder()
{
    return roadtest::freshFolder(QStringLiteral("home"));
}

using roadtest::writeFile;

QByteArray randomBytes()
{
    QByteArray bytes(4096, '\0');
    for (char &c : bytes)
        c = static_cast<char>(QRandomGenerator::global()->bounded(256));
    return bytes;
}

// What a folder holds, as a list of name, kind, size, time and mode: a change to any shows.
QStringList snapshot(const QString &dir)
{
    QStringList seen;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st
        {
        };
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0) continue;
        seen << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(QDir(dir).relativeFilePath(path))
                    .arg(st.st_mode, 0, 8)
                    .arg(S_ISREG(st.st_mode) ? st.st_size : 0)
                    .arg(st.st_mtim.tv_sec)
                    .arg(st.st_mtim.tv_nsec);
    }
    seen.sort();
    return seen;
}

// Puts an intruder of `kind` at `path`; what it links to lives in `outside`.
void plant(const QString &kind, const QString &path, const QString &outside)
{
    const QByteArray name = QFile::encodeName(path);
    const QByteArray fifo = QFile::encodeName(outside + QStringLiteral("/fifo"));
    if (kind == u"FIFO") {
        QVERIFY(::mkfifo(name.constData(), 0600) == 0);
    } else if (kind == u"link to a FIFO") {
        QVERIFY(::mkfifo(fifo.constData(), 0600) == 0);
        QVERIFY(::symlink(fifo.constData(), name.constData()) == 0);
    } else if (kind == u"link to /dev/zero") {
        QVERIFY(::symlink("/dev/zero", name.constData()) == 0);
    } else if (kind == u"folder") {
        // Not empty, so it cannot simply be taken away; what is in it must stay.
        QVERIFY(QDir().mkpath(path));
        writeFile(path + QStringLiteral("/kept"), "someone's file\n");
    } else if (kind == u"unreadable file") {
        writeFile(path, "12\n");
        QVERIFY(QFile::setPermissions(path, {}));
    } else if (kind == u"random bytes") {
        writeFile(path, randomBytes());
    }
}

// Waits for a process to end within the budget; kills it when it does not.
bool endsWithin(QProcess &p, int ms)
{
    if (p.waitForFinished(ms)) return true;
    p.kill();
    p.waitForFinished();
    return false;
}

// True once the game catches SIGTERM: its window is made, and with it the records read. Until
// it has become the game, the forked child may still catch it with the test's own handler.
bool catchesTerm(qint64 pid)
{
    if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() !=
        QFileInfo(QStringLiteral(ROADSHIFT_BINARY)).canonicalFilePath())
        return false;
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
    }
    return false;
}

// Starts the real game with its settings in `home`, in English and on no display, and waits
// until it catches SIGTERM (at most ten budgets). How long that took in ms; -1 when it did not
// start at all.
qint64 startGame(QProcess &game, const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    game.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    game.start(QStringLiteral(ROADSHIFT_BINARY), QStringList());
    if (!game.waitForStarted()) return -1;
    while (!catchesTerm(game.processId()) && clock.elapsed() < budgetMs * 10)
        QThread::msleep(5);
    return clock.elapsed();
}

} // namespace

class TestSideFiles : public QObject
{
    Q_OBJECT

  private slots:
    void intruders_data();
    void intruders();
    void damagedSpeechSettingSaysSo();
    void settingChangeMeetsIntruder_data();
    void settingChangeMeetsIntruder();
    void readerNeverOpensASwappedFifo();
    void hugeStorePutAsideAtOnce();
};

void TestSideFiles::intruders_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("place");
    const QStringList kinds = {QStringLiteral("FIFO"),
                               QStringLiteral("link to a FIFO"),
                               QStringLiteral("link to /dev/zero"),
                               QStringLiteral("folder"),
                               QStringLiteral("unreadable file"),
                               QStringLiteral("random bytes")};
    const QStringList places = {QStringLiteral("lock"), QStringLiteral("clearing lock"),
                                QStringLiteral("journal"), QStringLiteral("share"),
                                QStringLiteral("speech.conf")};
    for (const QString &place : places) {
        for (const QString &kind : kinds)
            QTest::addRow("%s at the %s", qPrintable(kind), qPrintable(place)) << kind << place;
    }
}

void TestSideFiles::intruders()
{
    QFETCH(QString, kind);
    QFETCH(QString, place);
    const QString home = freshFolder();
    const QString outside = home + QStringLiteral("/outside");
    const QString records = home + QStringLiteral("/rdshfv1");
    const QString store = records + QStringLiteral("/rdshfv1.conf");
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(QDir().mkpath(records));
    QVERIFY(QDir().mkpath(home + QStringLiteral("/roadshift")));
    writeFile(outside + QStringLiteral("/victim"), "not the game's\n");
    {
        QSettings s(store, QSettings::IniFormat);
        QVERIFY(saveRecords(s, TopTen(), 5, 10, 100));
    }
    const QString at = place == u"lock"            ? store + QStringLiteral(".lock")
                       : place == u"clearing lock" ? store + QStringLiteral(".lock.rmlock")
                       : place == u"journal"       ? store + QStringLiteral(".merging")
                       : place == u"share"
                           ? store + QStringLiteral(".share-0000000000001-") + QString(32, u'a')
                           : home + QStringLiteral("/roadshift/speech.conf");
    // The clearing lock is looked at only when the lock itself is dead.
    if (place == u"clearing lock") QVERIFY(QDir().mkpath(store + QStringLiteral(".lock")));
    plant(kind, at, outside);
    if (QTest::currentTestFailed()) return;
    const QStringList outsideBefore = snapshot(outside);

    QElapsedTimer clock;
    clock.start();
    QProcess saver;
    saver.start(QStringLiteral(RECORDS_SAVER), {QStringLiteral("save"), store, QStringLiteral("-"),
                                                QStringLiteral("2"), QStringLiteral("30")});
    QVERIFY2(endsWithin(saver, budgetMs), "the saving run did not end within a second");
    QCOMPARE(saver.exitCode(), 0);

    QProcess game;
    const qint64 started = startGame(game, home);
    QVERIFY(started >= 0);
    ::kill(static_cast<pid_t>(game.processId()), SIGTERM);
    clock.restart();
    QVERIFY2(endsWithin(game, budgetMs * 10), "the game did not quit");
    const qint64 quit = clock.elapsed();
    qDebug("started in %lld ms, quit in %lld ms", started, quit);
    QVERIFY2(started < budgetMs,
             qPrintable(QStringLiteral("the game took %1 ms to start").arg(started)));
    QVERIFY2(quit < budgetMs, qPrintable(QStringLiteral("the game took %1 ms to quit").arg(quit)));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);

    // Both runs counted, in the store or in a share waiting beside it.
    const StoredRecords after = readRecords(store);
    QCOMPARE(after.counters.executed, 7);
    QCOMPARE(after.counters.totalgames, 12);
    QCOMPARE(after.counters.tbpass, 130);
    QCOMPARE(snapshot(outside), outsideBefore);
    if (kind == u"folder") QVERIFY(QFileInfo::exists(at + QStringLiteral("/kept")));
    QVERIFY(QFileInfo(QStringLiteral("/dev/zero")).exists());
}

// Random bytes where the speech setting belongs are passed over out loud, not silently.
void TestSideFiles::damagedSpeechSettingSaysSo()
{
    const QString home = freshFolder();
    QVERIFY(QDir().mkpath(home + QStringLiteral("/roadshift")));
    writeFile(home + QStringLiteral("/roadshift/speech.conf"), randomBytes());
    QProcess game;
    QVERIFY(startGame(game, home) >= 0);
    ::kill(static_cast<pid_t>(game.processId()), SIGTERM);
    QVERIFY(endsWithin(game, 10000));
    QList<QByteArray> said = game.readAllStandardError().trimmed().split('\n');
    said.removeIf([](const QByteArray &line) { return line.startsWith("QStandardPaths:"); });
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().contains("speech.conf"), said.join(" / ").constData());
    // Left as it was until the player changes a setting.
    QCOMPARE(QFileInfo(home + QStringLiteral("/roadshift/speech.conf")).size(), 4096);
}

void TestSideFiles::settingChangeMeetsIntruder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("place"); // "settings" or "lock"
    QTest::addColumn<QString>("saved"); // what the file holds afterwards: "new", "old", "none"
    QTest::addColumn<int>("lines");     // said on standard error
    const QString settings = QStringLiteral("settings");
    const QString lock = QStringLiteral("lock");
    QTest::newRow("FIFO") << QStringLiteral("FIFO") << settings << QStringLiteral("none") << 1;
    QTest::newRow("link to a device node")
        << QStringLiteral("link to a device node") << settings << QStringLiteral("none") << 1;
    QTest::newRow("folder with a file in it")
        << QStringLiteral("folder") << settings << QStringLiteral("none") << 1;
    QTest::newRow("link to a foreign file")
        << QStringLiteral("link to a foreign file") << settings << QStringLiteral("none") << 1;
    QTest::newRow("read-only file")
        << QStringLiteral("read-only") << settings << QStringLiteral("old") << 1;
    // Put aside whole under a new name, and a new file started.
    QTest::newRow("foreign file") << QStringLiteral("foreign file") << settings
                                  << QStringLiteral("new") << 1;
    // A player who keeps the settings in a folder of dotfiles keeps the link.
    QTest::newRow("link to the game's own file")
        << QStringLiteral("link to the game's file") << settings << QStringLiteral("new") << 0;
    QTest::newRow("folder with a file at the lock")
        << QStringLiteral("folder") << lock << QStringLiteral("new") << 0;
    QTest::newRow("FIFO at the lock")
        << QStringLiteral("FIFO") << lock << QStringLiteral("new") << 0;
}

// The settings file is swapped for an intruder after the game read it: the change is made within
// a second, kept for the run, and nothing but the game's own names changes.
void TestSideFiles::settingChangeMeetsIntruder()
{
    QFETCH(QString, kind);
    QFETCH(QString, place);
    QFETCH(QString, saved);
    QFETCH(int, lines);
    const QString home = freshFolder();
    const QString folder = home + QStringLiteral("/roadshift");
    const QString outside = home + QStringLiteral("/outside");
    const QString settings = folder + QStringLiteral("/speech.conf");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(outside));
    const QByteArray before = "[General]\nverbosity=brief\nexits=3\n";
    writeFile(settings, before);
    // A shell's start-up file stands in for any file of another program's.
    writeFile(outside + QStringLiteral("/profile"),
              "alias ll='ls -l'\nexport EDITOR=vi\nif [ -f ~/.x ]; then . ~/.x; fi\n");

    QProcess changer;
    changer.start(QStringLiteral(RECORDS_SAVER),
                  {QStringLiteral("settings"), settings, QStringLiteral("verbosity"),
                   QStringLiteral("silent")});
    QVERIFY(changer.waitForReadyRead(10000));
    QCOMPARE(changer.readLine().trimmed(), QByteArray("ready"));

    const QString at = place == u"lock" ? settings + QStringLiteral(".lock") : settings;
    const QByteArray name = QFile::encodeName(at);
    if (place == u"settings" && kind != u"read-only") QVERIFY(QFile::remove(settings));
    if (kind == u"FIFO") {
        QVERIFY(::mkfifo(name.constData(), 0600) == 0);
    } else if (kind == u"link to a device node") {
        // The null device's numbers, in this test's own folder: never the system's own node.
        const QByteArray node = QFile::encodeName(outside + QStringLiteral("/null"));
        if (::mknod(node.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("no device node can be made here (not root)");
        QVERIFY(::symlink(node.constData(), name.constData()) == 0);
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkpath(at));
        writeFile(at + QStringLiteral("/kept"), "someone's file\n");
    } else if (kind == u"link to a foreign file") {
        QVERIFY(QFile::link(outside + QStringLiteral("/profile"), at));
    } else if (kind == u"link to the game's file") {
        writeFile(outside + QStringLiteral("/speech.conf"), before);
        QVERIFY(QFile::link(outside + QStringLiteral("/speech.conf"), at));
    } else if (kind == u"foreign file") {
        QVERIFY(QFile::copy(outside + QStringLiteral("/profile"), at));
    } else if (kind == u"read-only") {
        QVERIFY(QFile::setPermissions(settings, QFile::ReadOwner | QFile::ReadGroup));
    }
    const QStringList outsideBefore = snapshot(outside);

    QElapsedTimer clock;
    clock.start();
    changer.write("go\n");
    const bool ended = endsWithin(changer, budgetMs);
    if (!ended && kind == u"FIFO") {
        // Lets a writer stuck in open() go, so the test ends.
        const int fd = ::open(name.constData(), O_RDWR | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    }
    QVERIFY2(ended, qPrintable(QStringLiteral("the change took longer than %1 ms").arg(budgetMs)));
    QCOMPARE(changer.exitCode(), 0);
    // Kept for this run, whatever became of the file.
    QCOMPARE(changer.readAll().trimmed(), QByteArray("silent"));
    const QByteArray said = changer.readAllStandardError();
    QVERIFY2(said.count('\n') == lines, said.constData());

    if (kind == u"link to the game's file") {
        QVERIFY(QFileInfo(settings).isSymLink());
        const QSettings back(outside + QStringLiteral("/speech.conf"), QSettings::IniFormat);
        QCOMPARE(back.value(QStringLiteral("verbosity")).toString(), QStringLiteral("silent"));
        QCOMPARE(back.value(QStringLiteral("exits")).toString(), QStringLiteral("3"));
    } else {
        QCOMPARE(snapshot(outside), outsideBefore);
    }
    if (kind == u"folder") QVERIFY(QFileInfo::exists(at + QStringLiteral("/kept")));
    if (place == u"lock" && kind == u"FIFO") QCOMPARE(sideFileKind(at), SideFileKind::Other);
    if (kind == u"foreign file") {
        const QStringList aside =
            QDir(folder).entryList({QStringLiteral("speech.conf.not-ours-*")}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QVERIFY2(said.contains(aside.first().toUtf8()), said.constData());
        QFile kept(folder + u'/' + aside.first());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QFile profile(outside + QStringLiteral("/profile"));
        QVERIFY(profile.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), profile.readAll());
    }
    if (saved == u"new" && kind != u"link to the game's file") {
        const QSettings back(settings, QSettings::IniFormat);
        QCOMPARE(back.value(QStringLiteral("verbosity")).toString(), QStringLiteral("silent"));
        QCOMPARE(back.value(QStringLiteral("exits")).toString(), QStringLiteral("3"));
    }
    if (saved == u"old") {
        QFile f(settings);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }
    // Nothing of the game's own is left beside it.
    QCOMPARE(QDir(folder).entryList({QStringLiteral("speech.conf.saving-*")},
                                    QDir::AllEntries | QDir::Hidden | QDir::System),
             QStringList());
}

// A FIFO put at a side file's name between the look and the open: the reader never waits on it.
void TestSideFiles::readerNeverOpensASwappedFifo()
{
    const QString dir = freshFolder();
    const QString path = dir + QStringLiteral("/side");
    const QByteArray name = QFile::encodeName(path);
    std::atomic<bool> done{false};
    // One FIFO, linked in again and again, so that a reader stuck on it can be let go.
    const QByteArray fifo = QFile::encodeName(dir + QStringLiteral("/fifo"));
    QVERIFY(::mkfifo(fifo.constData(), 0600) == 0);
    // Swaps a regular file and the FIFO at the name as fast as it can.
    std::thread swapper([&] {
        const QByteArray file = QFile::encodeName(dir + QStringLiteral("/file"));
        const QByteArray link = QFile::encodeName(dir + QStringLiteral("/link"));
        while (!done) {
            const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd >= 0) ::close(fd);
            ::rename(file.constData(), name.constData());
            if (::link(fifo.constData(), link.constData()) == 0)
                ::rename(link.constData(), name.constData());
        }
    });
    auto reading = std::async(std::launch::async, [&path] {
        int regular = 0;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 500) {
            regular += readSideFile(path, 64).has_value();
        }
        return regular;
    });
    const bool finished = reading.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    done = true;
    swapper.join();
    if (!finished) {
        // Lets the reader stuck on the FIFO go, so the test ends.
        const int fd = ::open(fifo.constData(), O_RDWR | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    }
    reading.wait();
    QVERIFY2(finished, "a read waited on a FIFO");
    qDebug("%d reads found the regular file", reading.get());
}

// A sparse store of 1 GiB: the window comes at once, the game never takes the file in, and the
// file is put aside under a new name, with one line that says so.
void TestSideFiles::hugeStorePutAsideAtOnce()
{
    constexpr qint64 huge = qint64(1) << 30;
    const QString home = freshFolder();
    const QString records = home + QStringLiteral("/rdshfv1");
    const QString store = records + QStringLiteral("/rdshfv1.conf");
    QVERIFY(QDir().mkpath(records));
    writeFile(store, "[%General]\nexecuted=\" 41\"\n");
    QVERIFY(::truncate(QFile::encodeName(store).constData(), huge) == 0);

    QProcess game;
    const qint64 started = startGame(game, home);
    QVERIFY(started >= 0);
    // The most memory the game ever held, read before it quits.
    qint64 peakKiB = -1;
    QFile status(QStringLiteral("/proc/%1/status").arg(game.processId()));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                peakKiB = line.mid(6).trimmed().split(' ')[0].toLongLong();
        }
    }
    ::kill(static_cast<pid_t>(game.processId()), SIGTERM);
    QVERIFY(endsWithin(game, budgetMs * 10));
    qDebug("window in %lld ms, at most %lld KiB in memory", started, peakKiB);
    QVERIFY2(started < budgetMs, qPrintable(QStringLiteral("%1 ms").arg(started)));
    QVERIFY(peakKiB > 0);
    QVERIFY2(peakKiB < 100 * 1024, qPrintable(QStringLiteral("%1 KiB").arg(peakKiB)));

    const QStringList aside = QDir(records).entryList({QStringLiteral("rdshfv1.conf.not-ours-*")});
    QCOMPARE(aside.size(), 1);
    QCOMPARE(QFileInfo(records + u'/' + aside.first()).size(), huge);
    QList<QByteArray> said = game.readAllStandardError().trimmed().split('\n');
    said.removeIf([](const QByteArray &line) { return line.startsWith("QStandardPaths:"); });
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().contains("rdshfv1.conf") && said.first().contains(aside.first().toUtf8()),
             said.first().constData());
    // A fresh store holds this run.
    QCOMPARE(readRecords(store).counters.executed, 1);
}

ROADSHIFT_TEST_RULES_MAIN(TestSideFiles)
#include "test_sidefiles.moc"
