// The solver in the real window: searched off the window's thread, shown and said after each game,
// and heard in W's advice.
#include "car/solverrun.h"
#include "gamewindow.h"
#include "records/aboutbox.h"
#include "records/recordsfile.h"
#include "roadtest.h"
#include "speech/announcer.h"

#include <QFile>
#include <QSignalSpy>

using namespace roadtest;

namespace {

// Waits for the answer on the board as dealt; the search of the first boards takes milliseconds.
bool dealtSolved(MainWindow &w)
{
    QSignalSpy spy(w.dealtsolver, &SolverRun::finished);
    return spy.wait(20000);
}

} // namespace

class TestSolverWindow : public QObject
{
    Q_OBJECT

  private slots:
    void init() { roadtest::forgetGameSettings(); }

    // After a loss, only the fewest moves; the line sits under the banner's own line.
    void fewestAfterLoss()
    {
        MainWindow w;
        w.restart();
        QVERIFY(!w.labelfewest->isVisibleTo(&w));
        QVERIFY(dealtSolved(w));
        release(w);
        driveToEnd(w);
        QCOMPARE(w.gamestate, QStringLiteral("LOSE"));
        QVERIFY(w.labelfewest->isVisibleTo(&w));
        QCOMPARE(w.labelfewest->text(), QStringLiteral("This board could be won in 6 moves"));
        QCOMPARE(w.announcer->said(), w.labelfewest->text());
        QVERIFY(w.labelfewest->geometry().top() > w.labelbig->geometry().top());
        // Put away with the banner.
        w.bigmsg_Click();
        QVERIFY(!w.labelfewest->isVisibleTo(&w));
    }

    // After a win also the player's moves, counted as the solver counts them: the half turn of
    // place 10 is two, the three presses on place 12 the one turn back they make.
    void fewestAfterWin()
    {
        MainWindow w;
        w.restart();
        QVERIFY(dealtSolved(w));
        buildFirstBoardRoad(w);
        release(w);
        driveToEnd(w);
        QCOMPARE(w.gamestate, QStringLiteral("WIN"));
        QCOMPARE(w.labelfewest->text(),
                 QStringLiteral("This board could be won in 6 moves; you used 7"));
        QCOMPARE(w.announcer->said(), w.labelfewest->text());
        QCOMPARE(w.labelbig->text(), QStringLiteral("Your points is ranked #1 in the Top Ten"));
    }

    // A game over before its search answered shows the line once the answer comes.
    void answerAfterTheGame()
    {
        MainWindow w;
        w.restart();
        buildFirstBoardRoad(w);
        release(w);
        driveToEnd(w);
        QCOMPARE(w.gamestate, QStringLiteral("WIN"));
        QVERIFY(!w.labelfewest->isVisibleTo(&w));
        QVERIFY(dealtSolved(w));
        QVERIFY(w.labelfewest->isVisibleTo(&w));
        QCOMPARE(w.labelfewest->text(),
                 QStringLiteral("This board could be won in 6 moves; you used 7"));
    }

    // A new game before the last one's search answered: only the new board's answer arrives.
    void newGameDropsTheOldSearch()
    {
        MainWindow w;
        w.restart();
        QSignalSpy spy(w.dealtsolver, &SolverRun::finished);
        w.restart();
        QVERIFY(spy.wait(20000));
        QTest::qWait(50); // a late answer of the first board would come now
        QCOMPARE(spy.count(), 1);
        Board now = w.board;
        for (int k = 1; k <= w.totalexit; ++k)
            now.blocktype[w.exitblock[k]] = tile::exit; // whatever their blink shows
        QCOMPARE(spy.at(0).at(1).value<Board>().blocktype, now.blocktype);
    }

    // W names the next move of a shortest plan while the board follows it; after a move off the
    // plan, one move's look until the board as it is now has been searched.
    void adviceFollowsThePlan()
    {
        MainWindow w;
        w.restart();
        QVERIFY(dealtSolved(w));
        const auto advice = [&w] {
            w.announcer->flush();
            key(w, Qt::Key_W);
            return w.announcer->saidInTurn();
        };
        QStringList said = advice();
        QCOMPARE(said.size(), 3);
        QCOMPARE(said[1], QStringLiteral("Turn it twice with R; then the road runs 3 tiles and "
                                         "stops at row 2, column 3"));
        QCOMPARE(said[2], QStringLiteral("A win in 6 moves"));
        w.block_MouseDown(10, MouseButton::Right);
        said = advice();
        QCOMPARE(said.value(2), QStringLiteral("A win in 5 moves"));
        // Off the plan: the corner tile at place 48 has nothing to do with the road.
        w.block_MouseDown(48, MouseButton::Right);
        said = advice();
        QCOMPARE(said.size(), 2);
        QSignalSpy spy(w.boardsolver, &SolverRun::finished);
        QVERIFY(spy.wait(20000));
        said = advice();
        QCOMPARE(said.value(2), QStringLiteral("A win in 5 moves"));
    }

    // Tersely, W on the plan's way tells the whole plan, and after a move of it, the rest.
    void terseAdviceTellsThePlan()
    {
        MainWindow w;
        w.announcements.verbosity = Verbosity::Terse;
        w.restart();
        QVERIFY(dealtSolved(w));
        w.announcer->flush();
        key(w, Qt::Key_W);
        const QString whole = w.announcer->said();
        QVERIFY2(whole.startsWith(QLatin1String("Win in 6: 2 2 twice; ")), qPrintable(whole));
        QCOMPARE(w.announcer->saidInTurn().size(), 1);
        w.block_MouseDown(10, MouseButton::Right);
        w.block_MouseDown(10, MouseButton::Right);
        w.announcer->flush();
        key(w, Qt::Key_W);
        QCOMPARE(w.announcer->said(),
                 QStringLiteral("Win in 4: ") + whole.mid(whole.indexOf(u';') + 2));
    }

    // A win without countdown takes its row in the table of such wins, ranked by moves: said,
    // shown in the about box beside the statistics, and saved in the store's own section.
    void untimedWinIsRanked()
    {
        QFile::remove(recordsPath());
        MainWindow w;
        for (int i = 0; i < 6; ++i)
            QTest::mouseClick(w.Cmd_cr, Qt::LeftButton);
        QCOMPARE(w.cartimein, noCountdown);
        w.show();
        w.restart();
        QVERIFY(dealtSolved(w));
        buildFirstBoardRoad(w);
        key(w, Qt::Key_G);
        w.Timercarin_Timer();
        driveToEnd(w);
        QCOMPARE(w.gamestate, QStringLiteral("WIN"));
        QCOMPARE(w.announcer->said(), QStringLiteral("Row 1 in the table without countdown"));
        const UntimedWin mine{w.playername, 7, 6};
        QCOMPARE(w.untimedWins, QList<UntimedWin>{mine});

        QTest::mouseClick(w.cmd_about, Qt::LeftButton);
        AboutBox *about = openBox<AboutBox>();
        QVERIFY(about);
        const QLabel *row = about->findChild<QLabel *>(QStringLiteral("untimed1"));
        QVERIFY(row);
        const QString shown = QStringLiteral("1. %1: 7 moves, fewest 6").arg(w.playername);
        QCOMPARE(row->text(), shown);
        QCOMPARE(row->accessibleName(), shown);
        QVERIFY(!about->findChild<QLabel *>(QStringLiteral("untimed2")));
        about->close();

        w.Form_Unload();
        QCOMPARE(readRecords(recordsPath()).untimed, UntimedTable{mine});
    }
};

ROADSHIFT_TEST_GUI_MAIN(TestSolverWindow)
#include "test_solver_window.moc"
