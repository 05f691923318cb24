// Deals the game's boards in order and solves each: fewest moves, boards looked at, CPU time.
//
// usage: solverbench [games] [exits] [node budget]   (20 games of 4 exits unless told)
#include "car/roadtrace.h"
#include "car/solver.h"
#include "core/newgame.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// Process CPU time rather than wall time, so the timings leave out time the process spends
// waiting.
double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

const char *kindName(PlanMove::Kind k)
{
    switch (k) {
    case PlanMove::Kind::Slide:
        return "slide";
    case PlanMove::Kind::TentJump:
        return "jump";
    case PlanMove::Kind::Turn:
        // Turn breaks out to the return below, so every path of the function returns a name.
        break;
    }
    return "turn";
}

} // namespace

int main(int argc, char **argv)
{
    // std::atoi gives 0 for a non-number, and 0 games prints only the header.
    const int games = argc > 1 ? std::atoi(argv[1]) : 20;
    const int exits = argc > 2 ? std::atoi(argv[2]) : 4;
    SolverLimits limits;
    if (argc > 3) limits.nodeBudget = std::atoll(argv[3]);
    Random rng;
    Board board;
    // Curves and places are built once, and the same board is redealt for every game.
    board.buildCurves();
    board.buildPlaces();
    std::printf("game  result  moves  nodes      cpu ms  plan\n");
    for (int g = 1; g <= games; ++g) {
        const auto dealt = dealTypes(rng);
        for (qint16 n = 1; n <= placeCount; ++n)
            board.setblock(n, dealt[n]);
        for (int k = 1; k <= exits; ++k)
            board.setblock(drawExitPlace(rng, board), tile::exit);
        // Set last, so place 12 is empty whatever was dealt or drawn there.
        board.setblock(12, tile::empty);
        const double t0 = cpuSeconds();
        const Solution s = solveRoad(board, 1, Side::Left, 0, limits);
        const double ms = (cpuSeconds() - t0) * 1000.0;
        // Indexed by the outcome's value, so this order must follow Solution::Outcome's order.
        static const char *const outcomes[] = {"won", "nowin", "unknown", "cancel"};
        std::printf("%4d  %-7s %5d  %-9lld  %7.1f ", g, outcomes[static_cast<int>(s.outcome)],
                    s.moves, static_cast<long long>(s.nodes), ms);
        // The plan is replayed on a copy, which leaves the solved board as it was.
        Board check = board;
        for (const PlanMove &m : s.plan) {
            std::printf(" %s %d%s", kindName(m.kind), m.place,
                        m.kind == PlanMove::Kind::Turn ? (m.back ? "ccw" : "cw") : "");
            applyMove(check, m);
        }
        // A won plan must lead the road from place 1's left side to an exit once every move is
        // applied.
        if (s.outcome == Solution::Outcome::Won &&
            traceRoad(check, 1, Side::Left).end != RoadEnd::Exit)
            std::printf("  PLAN DOES NOT WIN");
        std::printf("\n");
    }
    return 0;
}
