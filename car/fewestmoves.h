// What the game says and shows of the solver's answers: the fewest moves after a game, and W's
// advice on a move that is not at the place W has just named.
#pragma once

#include "car/solver.h"
#include "core/placenames.h"

#include <QString>

// After a game: "This board could be won in 7 moves"; after a win (`used` 0 or more) also
// "you used 10". Empty while the search has no answer.
QString fewestMovesLine(const Solution &dealt, int used);

// W's advice for a turn of, or a press on the tent at, `place` when W has named another place:
// `turns` as in Opening (1, 2, or 3 for once back), `to` the empty place a tent jumps to.
QString turnElsewhereSentence(qint16 place, int turns, const QString &turnBackKey,
                              Wording w = Wording::Full);
QString tentElsewhereSentence(qint16 place, qint16 to, Wording w = Wording::Full);
// Terse W on a board along a shortest plan: the whole rest of the plan in one sentence, "Win in
// 4: 1 2 back; 2 2 once; slide 3 4; tent 5 5", a turn of one tile twice running said once. A
// plan of more than seven such steps names its first six and ends in "then W".
QString planSentence(const QList<PlanMove> &rest);

// After W's advice: how many moves the shortest win takes from here.
QString movesToWinSentence(int moves, Wording w = Wording::Full);
