// The fewest moves that make the road from START reach an exit: an exact, bounded search.
#pragma once

#include "core/board.h"

#include <QList>

#include <atomic>

// One move of a plan, as the player makes it: one press, or one counter-clockwise key.
struct PlanMove
{
    enum class Kind {
        Slide,    // the tile of `place` slides into the empty place `to`
        TentJump, // the tent of `place` jumps into the empty place `to`
        Turn,     // `place` turns a quarter turn: clockwise, or counter-clockwise when `back`
    };
    Kind kind = Kind::Slide;
    qint16 place = 0;
    qint16 to = 0;
    bool back = false;
    friend bool operator==(const PlanMove &, const PlanMove &) = default;
};

struct SolverLimits
{
    int maxMoves = 12; // plans longer than this are not looked for
    // Boards looked at before the search gives up. Counted, not timed, so an answer never
    // depends on the machine; about two seconds of one core at most.
    qint64 nodeBudget = 8'000'000;
    // Set from another thread to stop the search at its next board.
    const std::atomic<bool> *cancel = nullptr;
};

struct Solution
{
    enum class Outcome {
        Won,      // `plan` is a shortest way: no plan of fewer moves wins
        NoWin,    // no plan of maxMoves moves or fewer wins
        Unknown,  // the node budget ran out first: no plan of fewer than `moves` moves wins
        Cancelled // stopped from outside
    };
    Outcome outcome = Outcome::Unknown;
    // Won: the plan's length. NoWin and Unknown: the length every win needs at least.
    int moves = 0;
    QList<PlanMove> plan; // in the order they can be made
    qint64 nodes = 0;     // boards looked at
};

// The fewest moves after which the road a car entering `start` through `entry` would take (see
// traceRoad) reaches an exit. The car stands on `carblock` (0: not on the board): its tile never
// slides. Slides, tent jumps and quarter turns either way count one move each; a half turn two.
Solution solveRoad(const Board &board, qint16 start, Side entry, qint16 carblock,
                   const SolverLimits &limits = {});

// Makes one move of a plan on `board` (slides and jumps keep emptyblock).
void applyMove(Board &board, const PlanMove &move);

// Counts a player's moves as the solver counts them: a slide or a jump is one; turns of one tile
// in a row count by what they did to it, so three clockwise turns are the one counter-clockwise
// turn they amount to, and a full turn nothing.
class MoveCount
{
  public:
    void reset();
    void slide();
    // `before` and `after` are the types of `place` around one quarter turn.
    void turn(qint16 place, qint16 before, qint16 after);
    int moves() const;

  private:
    int done = 0;
    qint16 turning = 0;     // the place turned last, while only turns follow it
    qint16 turningFrom = 0; // its type before that run of turns
    qint16 turningNow = 0;  // and now
};

// Quarter turns either way that take road piece `from` to `to` (0 the same; -1 never).
int turnDistance(qint16 from, qint16 to);
