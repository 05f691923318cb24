// The solver's answers in words.
#include "car/fewestmoves.h"

#include "core/language.h"
#include "core/placenames.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString counted(const char *text, int n)
{
    return countedText("FewestMoves", text, n);
}

} // namespace

QString fewestMovesLine(const Solution &dealt, int used)
{
    QString line;
    switch (dealt.outcome) {
    case Solution::Outcome::Won:
        //: after a game, under the banner and spoken: the fewest moves (slides, tent jumps and
        //: quarter turns) that would have won the board as it was dealt
        line = counted(QT_TRANSLATE_N_NOOP("FewestMoves", "This board could be won in %n move(s)"),
                       dealt.moves);
        break;
    case Solution::Outcome::NoWin:
        //: after a game: the search found no win of %n moves or fewer on this board
        line = counted(
            QT_TRANSLATE_N_NOOP("FewestMoves", "This board cannot be won in %n move(s) or fewer"),
            dealt.moves - 1);
        break;
    case Solution::Outcome::Unknown:
        //: after a game: the search stopped before it found a win; every win takes %n moves or
        //: more
        line = counted(
            QT_TRANSLATE_N_NOOP("FewestMoves", "Winning this board takes at least %n move(s)"),
            dealt.moves);
        break;
    case Solution::Outcome::Cancelled:
        return {};
    }
    if (used < 0) return line;
    //: after a won game, following the sentence on the fewest moves: the moves the player made
    const QString mine = counted(QT_TRANSLATE_N_NOOP("FewestMoves", "you used %n"), used);
    //: after a won game: %1 the sentence on the fewest moves, %2 the moves the player made
    return QCoreApplication::translate("FewestMoves", "%1; %2").arg(line, mine);
}

QString turnElsewhereSentence(qint16 place, int turns, const QString &turnBackKey, Wording w)
{
    if (w == Wording::Terse) {
        const QString where = placeWhere(place, w);
        //: terse speech, W's advice: turn the tile at %1 ("2 6") once with R, twice, or back
        //: with %2 (Shift+R)
        return turns == 1   ? QCoreApplication::translate("FewestMoves", "Turn %1 once").arg(where)
               : turns == 2 ? QCoreApplication::translate("FewestMoves", "Turn %1 twice").arg(where)
                            : QCoreApplication::translate("FewestMoves", "Turn %1 back with %2")
                                  .arg(where, turnBackKey);
    }
    if (turns == 1)
        //: W's advice on a tile other than the one W has just named; %1 its place
        return QCoreApplication::translate("FewestMoves", "Turn the tile at %1 once with R")
            .arg(placeWhere(place));
    if (turns == 2)
        //: W's advice on a tile other than the one W has just named; %1 its place
        return QCoreApplication::translate("FewestMoves", "Turn the tile at %1 twice with R")
            .arg(placeWhere(place));
    //: W's advice on a tile other than the one W has just named; %1 its place, %2 the key
    //: combination Shift+R, named by Qt in the player's language
    return QCoreApplication::translate("FewestMoves", "Turn the tile at %1 back with %2")
        .arg(placeWhere(place), turnBackKey);
}

QString tentElsewhereSentence(qint16 place, qint16 to, Wording w)
{
    if (w == Wording::Terse)
        //: terse speech, W's advice: press the tent at %1 ("3 4"); it jumps to the empty place
        //: at %2
        return QCoreApplication::translate("FewestMoves", "Tent %1 to %2")
            .arg(placeWhere(place, w), placeWhere(to, w));
    //: W's advice on a tent other than the one W has just named: %1 its place, %2 the empty
    //: place, wherever it is, into which it would jump
    return QCoreApplication::translate("FewestMoves",
                                       "Press the tent at %1: it jumps to the empty place at %2")
        .arg(placeWhere(place), placeWhere(to));
}

QString planSentence(const QList<PlanMove> &rest)
{
    const auto word = [](const char *text) {
        return QCoreApplication::translate("FewestMoves", text);
    };
    QStringList steps;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        const PlanMove &m = rest[i];
        const QString where = placeWhere(m.place, Wording::Terse);
        switch (m.kind) {
        case PlanMove::Kind::Turn:
            if (m.back) {
                //: terse W's plan: turn the tile at %1 ("2 6") back once, with Shift+R
                steps << word(QT_TRANSLATE_NOOP("FewestMoves", "%1 back")).arg(where);
            } else if (i + 1 < rest.size() && rest[i + 1] == m) {
                //: terse W's plan: turn the tile at %1 ("2 6") twice with R
                steps << word(QT_TRANSLATE_NOOP("FewestMoves", "%1 twice")).arg(where);
                ++i;
            } else {
                //: terse W's plan: turn the tile at %1 ("2 6") once with R
                steps << word(QT_TRANSLATE_NOOP("FewestMoves", "%1 once")).arg(where);
            }
            break;
        case PlanMove::Kind::Slide:
            //: terse W's plan: slide the tile at %1 ("3 4") into the empty place next to it
            steps << word(QT_TRANSLATE_NOOP("FewestMoves", "slide %1")).arg(where);
            break;
        case PlanMove::Kind::TentJump:
            //: terse W's plan: press the tent at %1 ("3 4"), which jumps to the empty place
            steps << word(QT_TRANSLATE_NOOP("FewestMoves", "tent %1")).arg(where);
            break;
        }
    }
    // Seven steps keep W within twenty-five words; a longer plan is told in two parts.
    constexpr int told = 7;
    if (steps.size() > told) {
        steps = steps.mid(0, told - 1);
        //: terse W's plan, after its first six steps: press W again for the rest
        steps << word(QT_TRANSLATE_NOOP("FewestMoves", "then W"));
    }
    //: terse W: %n the moves a shortest win takes from here, %1 its steps one after the other
    //: ("1 2 back; 2 2 once; slide 3 4")
    return counted(QT_TRANSLATE_N_NOOP("FewestMoves", "Win in %n: %1"), int(rest.size()))
        .arg(steps.join(QCoreApplication::translate("SpokenNames", "; ")));
}

QString movesToWinSentence(int moves, Wording w)
{
    if (w == Wording::Terse)
        //: terse speech, after W's advice: the fewest moves to a win from here
        return counted(QT_TRANSLATE_N_NOOP("FewestMoves", "Win in %n"), moves);
    //: after W's advice: the fewest moves from the board as it is to a win, that move included
    return counted(QT_TRANSLATE_N_NOOP("FewestMoves", "A win in %n move(s)"), moves);
}
