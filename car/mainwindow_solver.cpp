// The window's side of the solver: when each search runs, what is kept of it, and where it shows.
#include "car/fewestmoves.h"
#include "car/roadopening.h"
#include "car/solverrun.h"
#include "core/mainwindow.h"
#include "speech/spokennames.h"
#include "ui/helpbox.h"
#include "ui/presentation.h"
#include "ui/textfit.h"

namespace {

bool sameTiles(const PlaceTable &a, const PlaceTable &b)
{
    return std::equal(a.begin() + 1, a.begin() + placeCount + 1, b.begin() + 1);
}

} // namespace

void MainWindow::buildSolver()
{
    dealtway.outcome = Solution::Outcome::Cancelled;
    dealtsolver = new SolverRun(this);
    boardsolver = new SolverRun(this);
    connect(dealtsolver, &SolverRun::finished, this,
            [this](const Solution &s, const Board &b) { solved(s, b, true); });
    connect(boardsolver, &SolverRun::finished, this,
            [this](const Solution &s, const Board &b) { solved(s, b, false); });

    // Beneath the banner's line, which then keeps to the upper half of its box.
    labelfewest = new QLabel(this);
    labelfewest->setGeometry(35, 440, 476, 15);
    labelfewest->setTextFormat(Qt::PlainText);
    labelfewest->setAlignment(Qt::AlignCenter);
    labelfewest->setFont(labelbig->font());
    labelfewest->setPalette(labelbig->palette());
    labelfewest->setAttribute(Qt::WA_TransparentForMouseEvents);
    labelfewest->hide();
}

void MainWindow::solveDealt()
{
    // A search of the last game that still runs is stopped: its board is gone.
    boardsolver->stop();
    movecount.reset();
    plan.clear();
    dealtway = Solution{};
    dealtway.outcome = Solution::Outcome::Cancelled;
    labelfewest->hide();
    labelbig->setAlignment(Qt::AlignCenter);
    dealtsolver->start(roadBoard(), 1, Side::Left, 0);
}

void MainWindow::solved(const Solution &s, const Board &solvedBoard, bool dealt)
{
    if (dealt) {
        dealtway = s;
        // A win without countdown that came before the answer gets the board's fewest now.
        if (gamestate == QLatin1String("WIN") && untimedgame && !untimedWins.isEmpty() &&
            untimedWins.last().fewest < 0 && s.outcome == Solution::Outcome::Won) {
            const UntimedWin before = untimedWins.last();
            untimedWins.last().fewest = s.moves;
            for (UntimedWin &row : untimedtable)
                if (row == before) row.fewest = s.moves;
        }
        if (gamestate == QLatin1String("WIN") || gamestate == QLatin1String("LOSE")) showFewest();
    }
    if (s.outcome != Solution::Outcome::Won) return;
    // The board may have changed while the search ran: the plan is kept for the board it was
    // found on, and W finds its way along it from the board as it is.
    plan = s.plan;
    planfrom = solvedBoard.blocktype;
}

void MainWindow::movedOnBoard()
{
    if (gamestate != QLatin1String("PLAY")) return;
    // Still on the plan's way (or only part of a turn made by three presses): nothing to search.
    Board along = roadBoard();
    along.blocktype = planfrom;
    const PlaceTable now = roadBoard().blocktype;
    for (qsizetype i = 0; i <= plan.size(); ++i) {
        if (sameTiles(along.blocktype, now)) {
            boardsolver->stop();
            return;
        }
        if (i < plan.size()) applyMove(along, plan[i]);
    }
    qint16 start = 0;
    Side entry = Side::None;
    roadStart(start, entry);
    boardsolver->start(roadBoard(), start, entry, carwaits ? qint16(0) : carstate.carblock);
}

qsizetype MainWindow::planStep(const Board &b, qint16 start, Side entry) const
{
    // Where the board stands along the plan: the last board of the plan's way that it matches.
    Board along = b;
    along.blocktype = planfrom;
    qsizetype at = -1;
    for (qsizetype i = 0; i < plan.size(); ++i) {
        if (sameTiles(along.blocktype, b.blocktype)) at = i;
        applyMove(along, plan[i]);
    }
    if (at < 0) return -1;
    // The rest of the plan must still win from where the road starts now (the car may have
    // driven on), and must not slide the tile the car stands on.
    const qint16 car = carwaits ? qint16(0) : carstate.carblock;
    Board after = b;
    for (qsizetype i = at; i < plan.size(); ++i) {
        if (plan[i].kind != PlanMove::Kind::Turn && plan[i].place == car) return -1;
        applyMove(after, plan[i]);
    }
    return traceRoad(after, start, entry).end == RoadEnd::Exit ? at : -1;
}

bool MainWindow::speakPlan(const Board &b, qint16 start, Side entry, const RoadTrace &trace)
{
    const qsizetype at = planStep(b, start, entry);
    if (at < 0) return false;

    // The first move, in W's own words: a turn counted as the presses that make it.
    const PlanMove &first = plan[at];
    Opening o;
    o.place = first.place;
    o.to = first.to;
    Board then = b;
    applyMove(then, first);
    if (first.kind == PlanMove::Kind::Turn) {
        o.way = Opening::Way::Turn;
        o.turns = first.back ? 3 : 1;
        if (!first.back && at + 1 < plan.size() && plan[at + 1] == first) {
            o.turns = 2;
            applyMove(then, first);
        }
    } else if (first.kind == PlanMove::Kind::Slide) {
        o.way = Opening::Way::Slide;
    } else {
        o.way = Opening::Way::TentJump;
        if (at + 1 < plan.size() && plan[at + 1].kind == PlanMove::Kind::Slide &&
            plan[at + 1].to == first.place)
            o.slideIn = plan[at + 1].place;
    }
    o.then = traceRoad(then, start, entry);
    const QString backKey = keyName(Qt::SHIFT | Qt::Key_R);
    // The place W has just named: where the road is blocked, or its last tile.
    const qint16 named = roadEndPlace(trace);
    QString advice;
    if (o.way == Opening::Way::Turn && o.place != named)
        advice = turnElsewhereSentence(o.place, o.turns, backKey, wording());
    else if (o.way == Opening::Way::TentJump && o.place != named)
        advice = tentElsewhereSentence(o.place, o.to, wording());
    else
        advice = openingSentence(o, b, backKey, wording());
    say(advice, Weight::Answer);
    say(movesToWinSentence(static_cast<int>(plan.size() - at), wording()), Weight::Answer);
    return true;
}

void MainWindow::showFewest()
{
    const QString line =
        fewestMovesLine(dealtway, gamestate == QLatin1String("WIN") ? movecount.moves() : -1);
    if (line.isEmpty() || labelbig->isHidden()) return;
    labelbig->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    labelfewest->setText(line);
    labelfewest->setAccessibleName(line);
    fitText(labelfewest);
    labelfewest->show();
    labelfewest->raise();
    say(line, Weight::Event);
}
