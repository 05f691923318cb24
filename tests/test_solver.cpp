// The fewest moves to a win: boards with known answers, the bounds, and a search of every move.
#include "board/moves.h"
#include "boardfixture.h"
#include "car/roadopening.h"
#include "car/roadtrace.h"
#include "car/solver.h"
#include "core/newgame.h"
#include "roadtest.h"

#include <functional>

Q_DECLARE_METATYPE(QList<PlanMove>)

namespace {

const QString tents = QStringLiteral("TTTTTTTT");

PlanMove slide(qint16 from, qint16 to)
{
    return {PlanMove::Kind::Slide, from, to, false};
}
PlanMove jump(qint16 from, qint16 to)
{
    return {PlanMove::Kind::TentJump, from, to, false};
}
PlanMove turn(qint16 place, bool back = false)
{
    return {PlanMove::Kind::Turn, place, 0, back};
}

bool wins(Board b, const QList<PlanMove> &plan)
{
    for (const PlanMove &m : plan)
        applyMove(b, m);
    return traceRoad(b, 1, Side::Left).end == RoadEnd::Exit;
}

// Every move the game allows on `b`: each press of the left button that moves something, and
// each turn of a road piece either way.
QList<PlanMove> everyMove(const Board &b)
{
    QList<PlanMove> moves;
    for (qint16 p = 1; p <= placeCount; ++p) {
        const PressResult press = decidePress(b, p, MouseButton::Left, 0, true);
        if (press.block1 != 0)
            moves << PlanMove{b.blocktype[p] == tile::obstacle ? PlanMove::Kind::TentJump
                                                               : PlanMove::Kind::Slide,
                              press.block1, press.block2, false};
        if (turns(b.blocktype[p]) && b.blocktype[p] != tile::crossing)
            moves << turn(p) << turn(p, true);
    }
    return moves;
}

// The fewest moves by trying every sequence of moves, up to `most`; -1 when none wins.
int fewestByEveryMove(const Board &b, int most)
{
    const std::function<bool(const Board &, int)> winsWithin = [&](const Board &at, int n) {
        if (traceRoad(at, 1, Side::Left).end == RoadEnd::Exit) return true;
        if (n == 0) return false;
        for (const PlanMove &m : everyMove(at)) {
            Board next = at;
            applyMove(next, m);
            if (winsWithin(next, n - 1)) return true;
        }
        return false;
    };
    for (int n = 0; n <= most; ++n)
        if (winsWithin(b, n)) return n;
    return -1;
}

} // namespace

class TestSolver : public QObject
{
    Q_OBJECT

  private slots:
    void knownAnswers_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QList<PlanMove>>("plan");
        QTest::newRow("won at once")
            << QStringList{"1111ETTT", tents, tents, tents, tents, "TTTTTTT0"} << QList<PlanMove>{};
        QTest::newRow("a slide") << QStringList{"11101ETT", "TTT1TTTT", tents, tents, tents, tents}
                                 << QList<PlanMove>{slide(12, 4)};
        // The tent must go first, and a jump only clears the way for a slide.
        QTest::newRow("a tent jump")
            << QStringList{"111T1ETT", "TTT1TTTT", tents, tents, tents, "TTTTTTT0"}
            << QList<PlanMove>{jump(4, 48), slide(12, 4)};
        // Place 2 turns back once (not three times forward), place 10 forward once.
        QTest::newRow("turns both ways")
            << QStringList{"17TTTTTT", "T7ETTTTT", tents, tents, tents, "TTTTTTT0"}
            << QList<PlanMove>{turn(2, true), turn(10)};
        QTest::newRow("a half turn")
            << QStringList{"16TTTTTT", "T2TTTTTT", "TETTTTTT", tents, tents, "TTTTTTT0"}
            << QList<PlanMove>{turn(2), turn(2)};
    }
    void knownAnswers()
    {
        QFETCH(QStringList, rows);
        QFETCH(QList<PlanMove>, plan);
        const Board b = boardFrom(rows);
        const Solution s = solveRoad(b, 1, Side::Left, 0);
        QCOMPARE(s.outcome, Solution::Outcome::Won);
        QCOMPARE(s.moves, plan.size());
        QCOMPARE(s.plan, plan);
        QVERIFY(wins(b, s.plan));
    }

    // The hole at place 2 takes no tile next to it as it lies, so the one-move look-ahead has
    // nothing to offer; a turn first and then the slide, and a turn at place 3, win.
    void wayPastTheLookAhead()
    {
        const Board b = boardFrom({"102ETTTT", "T2TTTTTT", tents, tents, tents, tents});
        const RoadTrace now = traceRoad(b, 1, Side::Left);
        QCOMPARE(findOpening(b, 1, Side::Left, now, 0).way, Opening::Way::None);
        const Solution s = solveRoad(b, 1, Side::Left, 0);
        QCOMPARE(s.outcome, Solution::Outcome::Won);
        QCOMPARE(s.moves, 3);
        QCOMPARE(fewestByEveryMove(b, 3), 3);
        QVERIFY(wins(b, s.plan));
    }

    // The car's own tile does not slide: the way through it is shut, the longer way is taken.
    void carTileStays()
    {
        const Board b = boardFrom({"11101ETT", "TTT1TTTT", tents, tents, tents, tents});
        QCOMPARE(solveRoad(b, 1, Side::Left, 0).plan, QList<PlanMove>{slide(12, 4)});
        const Solution around = solveRoad(b, 1, Side::Left, 12);
        QCOMPARE(around.plan, (QList<PlanMove>{slide(5, 4), slide(6, 5)}));
        // From the car's next place the road is judged from there on.
        const Board ahead = boardFrom({"TT1ETTTT", tents, tents, tents, tents, "TTTTTTT0"});
        const Solution s = solveRoad(ahead, 3, Side::Left, 2);
        QCOMPARE(s.outcome, Solution::Outcome::Won);
        QCOMPARE(s.moves, 0);
    }

    // Past its bounds the search says how far it got: no win within the moves it may look at,
    // or, when its budget of boards ran out first, the fewest moves it had ruled out below.
    void bounds_data()
    {
        QTest::addColumn<int>("maxMoves");
        QTest::addColumn<qint64>("budget");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<Solution::Outcome>("outcome");
        QTest::addColumn<int>("moves");
        QTest::newRow("enough") << 12 << qint64(6'000'000) << false << Solution::Outcome::Won << 3;
        QTest::newRow("too few moves")
            << 2 << qint64(6'000'000) << false << Solution::Outcome::NoWin << 3;
        QTest::newRow("budget spent")
            << 12 << qint64(3) << false << Solution::Outcome::Unknown << 1;
        QTest::newRow("cancelled")
            << 12 << qint64(6'000'000) << true << Solution::Outcome::Cancelled << 0;
    }
    void bounds()
    {
        QFETCH(int, maxMoves);
        QFETCH(qint64, budget);
        QFETCH(bool, cancelled);
        QFETCH(Solution::Outcome, outcome);
        QFETCH(int, moves);
        const std::atomic<bool> cancel{cancelled};
        const Board b = boardFrom({"102ETTTT", "T2TTTTTT", tents, tents, tents, tents});
        const Solution s = solveRoad(b, 1, Side::Left, 0, {maxMoves, budget, &cancel});
        QCOMPARE(s.outcome, outcome);
        QCOMPARE(s.moves, moves);
        QVERIFY(s.nodes <= budget + 1);
        if (outcome != Solution::Outcome::Won) QVERIFY(s.plan.isEmpty());
    }

    // The budget is what bounds the time: a board with no exit at all is searched to the move
    // bound's end, or until the budget says stop.
    void noExitStopsAtTheBudget()
    {
        const Board b =
            boardFrom({"11111111", "22222222", "33333333", "44444444", "55555555", "6666666T"});
        const Solution s = solveRoad(b, 1, Side::Left, 0, {12, 200'000, nullptr});
        QVERIFY(s.outcome != Solution::Outcome::Won);
        QVERIFY(s.nodes <= 200'001);
    }

    // The game's first boards, won and shuffled by up to three moves: the solver agrees with a
    // search that tries every move the game allows.
    void agreesWithEveryMove()
    {
        Random rng;
        Random shuffle;
        Board b = boardFrom({tents, tents, tents, tents, tents, tents});
        for (int game = 0; game < 6; ++game) {
            const auto dealt = dealTypes(rng);
            for (qint16 n = 1; n <= placeCount; ++n)
                b.setblock(n, dealt[n]);
            for (int k = 0; k < 4; ++k)
                b.setblock(drawExitPlace(rng, b), tile::exit);
            b.setblock(12, tile::empty);
            const Solution dealtWay = solveRoad(b, 1, Side::Left, 0);
            QCOMPARE(dealtWay.outcome, Solution::Outcome::Won);
            QVERIFY(wins(b, dealtWay.plan));
            for (const PlanMove &m : dealtWay.plan)
                applyMove(b, m);
            for (int round = 0; round < 2; ++round) {
                Board shuffled = b;
                for (int k = 0; k < 3; ++k) {
                    const QList<PlanMove> all = everyMove(shuffled);
                    applyMove(shuffled, all[static_cast<qsizetype>(shuffle.next() * all.size())]);
                }
                const Solution s = solveRoad(shuffled, 1, Side::Left, 0);
                QCOMPARE(s.outcome, Solution::Outcome::Won);
                QVERIFY(wins(shuffled, s.plan));
                QCOMPARE(s.moves, fewestByEveryMove(shuffled, 3));
            }
        }
    }

    // The player's moves, counted as the solver counts them.
    void moveCount()
    {
        MoveCount count;
        QCOMPARE(count.moves(), 0);
        count.turn(5, tile::curveLU, tile::curveUR); // 7 -> 6
        QCOMPARE(count.moves(), 1);
        count.turn(5, tile::curveUR, tile::curveRD); // 6 -> 4: a half turn
        QCOMPARE(count.moves(), 2);
        count.turn(5, tile::curveRD, tile::curveLD); // 4 -> 5: one turn back from where it was
        QCOMPARE(count.moves(), 1);
        count.turn(5, tile::curveLD, tile::curveLU); // all the way round: nothing
        QCOMPARE(count.moves(), 0);
        count.slide();
        QCOMPARE(count.moves(), 1);
        count.turn(6, tile::straightLR, tile::straightUD);
        count.turn(7, tile::straightLR, tile::straightUD);
        count.turn(6, tile::straightUD, tile::straightLR); // another tile between: counted anew
        QCOMPARE(count.moves(), 4);
        count.turn(9, tile::crossing, tile::crossing);
        QCOMPARE(count.moves(), 4);
        count.reset();
        QCOMPARE(count.moves(), 0);
    }
};

ROADSHIFT_TEST_RULES_MAIN(TestSolver)
#include "test_solver.moc"
