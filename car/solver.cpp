// The search: slides and jumps tried in growing numbers, the turns then chosen along the road.
//
// A turn changes nothing but its own tile, and the tile can be turned before or after it moves,
// so every plan can be reordered into its slides and jumps first and its turns last. The search
// therefore deepens over slides and jumps alone (iterative deepening), and on each board it
// reaches asks what turns alone would cost: a road from START to an exit, along which every tile
// is turned to carry the car on, each place used once (a crossing once each way). Both steps are
// cut short by lower bounds that never overestimate, so the first plan found is a shortest one.
#include "car/solver.h"

#include "board/moves.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int never = 99;
constexpr int sides = 4;
constexpr int nodeCount = (placeCount + 1) * sides;

int sideIndex(Side s)
{
    return static_cast<int>(s) - 1;
}
Side sideAt(int i)
{
    return static_cast<Side>(i + 1);
}
int oppositeIndex(int i)
{
    return sideIndex(opposite(sideAt(i)));
}

// turnCost[type][entry][leave]: the quarter turns that make `type` carry a car from `entry` out
// through `leave` (never: no turn does).
struct TurnTable
{
    std::array<std::array<std::array<int, sides>, sides>, tile::obstacle + 1> cost{};
    std::array<std::array<std::array<int, sides>, sides>, tile::obstacle + 1> quarter{};
    TurnTable()
    {
        for (auto &t : cost)
            for (auto &e : t)
                e.fill(never);
        for (qint16 type = tile::straightLR; type <= tile::curveLU; ++type)
            for (int e = 0; e < sides; ++e) {
                qint16 t = type;
                for (int k = 0; k < 4; ++k, t = rotated(t)) {
                    const auto c = connectionFor(sideAt(e), t);
                    if (!c) continue;
                    const int x = sideIndex(exitSide(*c));
                    const int moves = std::min(k, 4 - k);
                    if (moves < cost[type][e][x]) {
                        cost[type][e][x] = moves;
                        quarter[type][e][x] = k;
                    }
                }
            }
    }
};

const TurnTable &turnTable()
{
    static const TurnTable table;
    return table;
}

class Search
{
  public:
    Search(const Board &board, qint16 start, Side entry, qint16 carblock,
           const SolverLimits &limits)
        : start(start), entry(sideIndex(entry)), carblock(carblock), limits(limits),
          table(turnTable())
    {
        for (qint16 p = 1; p <= placeCount; ++p) {
            cell[p] = board.blocktype[p];
            for (int s = 0; s < sides; ++s)
                next[p][s] = board.neighbour(p, sideAt(s));
            if (cell[p] == tile::obstacle) tents.push_back(p);
        }
        empty = board.emptyblock;
        if (empty < 1 || empty > placeCount || cell[empty] != tile::empty) empty = 0;
    }

    Solution run()
    {
        Solution s;
        if (start < 1 || start > placeCount || entry < 0) {
            s.outcome = Solution::Outcome::NoWin;
            s.moves = limits.maxMoves + 1;
            return s;
        }
        for (int bound = 0; bound <= limits.maxMoves; ++bound) {
            s.moves = bound;
            const Result r = deepen(0, bound, 0);
            s.nodes = nodes;
            if (r == Result::Found) {
                s.outcome = Solution::Outcome::Won;
                s.plan = turnsFirst();
                return s;
            }
            if (r == Result::OutOfBudget) {
                s.outcome = stopped() ? Solution::Outcome::Cancelled : Solution::Outcome::Unknown;
                return s;
            }
        }
        s.outcome = Solution::Outcome::NoWin;
        s.moves = limits.maxMoves + 1;
        return s;
    }

  private:
    enum class Result { NotFound, Found, OutOfBudget };

    // The plan with its turns first, along the road, each made where its tile lies before the
    // slides: a tile keeps its turn as it moves. The first move is then most often at the
    // road's end, where the player's attention already is.
    QList<PlanMove> turnsFirst() const
    {
        QList<PlanMove> plan;
        for (PlanMove t : turns) {
            for (qsizetype i = slides.size() - 1; i >= 0; --i)
                if (slides[i].to == t.place) t.place = slides[i].place;
            plan.append(t);
        }
        plan.append(slides);
        return plan;
    }

    bool stopped() const { return limits.cancel && limits.cancel->load(std::memory_order_relaxed); }

    // Slides and jumps: `depth` made, at most `bound` moves in all.
    // A jump puts no road tile anywhere: it only sends the hole to where the tent was, for a slide
    // to fill. So a shortest plan never ends its slides and jumps with a jump (without it the
    // road would be the same), and never makes two jumps in a row (one jump of the second tent
    // leaves the same board). `jumped`: the last move was a jump.
    Result deepen(int depth, int bound, qint16 emptyBefore, bool jumped = false)
    {
        if (++nodes > limits.nodeBudget || ((nodes & 1023) == 1 && stopped()))
            return Result::OutOfBudget;
        const int left = bound - depth;
        if (std::max(lowerBound(left), jumped ? 1 : 0) > left) return Result::NotFound;
        if (!jumped && turnsOnly(left)) return Result::Found;
        if (left == 0 || empty == 0) return Result::NotFound;

        const qint16 hole = empty;
        auto tryMove = [&](PlanMove::Kind kind, qint16 from) {
            std::swap(cell[from], cell[hole]);
            empty = from;
            slides.append({kind, from, hole, false});
            const Result r = deepen(depth + 1, bound, hole, kind == PlanMove::Kind::TentJump);
            if (r != Result::Found) {
                slides.removeLast();
                empty = hole;
                std::swap(cell[from], cell[hole]);
            }
            return r;
        };
        for (int s = 0; s < sides; ++s) {
            const qint16 from = next[hole][s];
            // Sliding back is undoing; the car's tile stays; a tent next to the hole jumps below.
            if (from == 0 || from == emptyBefore || from == carblock ||
                cell[from] == tile::obstacle)
                continue;
            const Result r = tryMove(PlanMove::Kind::Slide, from);
            if (r != Result::NotFound) return r;
        }
        if (jumped || left < 2) return Result::NotFound;
        for (qint16 &tent : tents) {
            const qint16 from = tent;
            tent = hole;
            const Result r = tryMove(PlanMove::Kind::TentJump, from);
            if (r == Result::Found) return r;
            tent = from;
            if (r != Result::NotFound) return r;
        }
        return Result::NotFound;
    }

    // Every move gives at most one place a new tile that carries the road on: a turn its own
    // place, a slide the place it fills, a jump none. So the fewest places along any road from
    // START whose tile does not carry it yet bounds the moves from below. A road may pass one
    // place twice, straight through both ways, when a crossing lies there in the end: so a
    // straight pass through a place that holds no straight road yet counts half, and one
    // crossing brought in pays for both passes. Counted in halves, by a shortest-path search
    // over (place, side entered).
    int lowerBound(int left)
    {
        const int limit = 2 * left + 2; // halves; anything beyond is "too many"
        dist.fill(never * 2);
        for (auto &b : buckets)
            b.clear();
        const int s0 = start * sides + entry;
        dist[s0] = 0;
        buckets[0].push_back(s0);
        int best = limit;
        for (int d = 0; d < best && d <= limit; ++d) {
            for (std::size_t i = 0; i < buckets[d].size(); ++i) {
                const int n = buckets[d][i];
                if (dist[n] != d) continue;
                const qint16 p = static_cast<qint16>(n / sides);
                const int e = n % sides;
                const qint16 t = cell[p];
                if (t == tile::exit) {
                    best = std::min(best, d);
                    continue;
                }
                best = std::min(best, d + 2); // an exit slid in here
                for (int x = 0; x < sides; ++x) {
                    if (x == e) continue;
                    const qint16 q = next[p][x];
                    if (q == 0) continue;
                    int c = 2;
                    if (t <= tile::curveLU && table.cost[t][e][x] == 0)
                        c = 0;
                    else if (x == oppositeIndex(e) &&
                             !(t == tile::straightLR || t == tile::straightUD))
                        c = 1;
                    const int m = q * sides + oppositeIndex(x);
                    if (d + c < dist[m] && d + c <= limit) {
                        dist[m] = d + c;
                        buckets[d + c].push_back(m);
                    }
                }
            }
        }
        return (best + 1) / 2;
    }

    // Whether turns alone, `left` at most, make the road reach an exit; if so `turns` holds them.
    bool turnsOnly(int left)
    {
        turnsToGo(left);
        const int s0 = start * sides + entry;
        if (togo[s0] > left) return false;
        used.fill(0);
        turns.clear();
        return follow(start, entry, left);
    }

    // togo[(place, side entered)]: the fewest turns from there on to an exit, places used again
    // allowed (so never more than the truth), as long as it is at most `left`.
    void turnsToGo(int left)
    {
        togo.fill(never);
        for (auto &b : buckets)
            b.clear();
        for (qint16 q = 1; q <= placeCount; ++q)
            if (cell[q] == tile::exit)
                for (int f = 0; f < sides; ++f) {
                    togo[q * sides + f] = 0;
                    buckets[0].push_back(q * sides + f);
                }
        for (int d = 0; d <= left; ++d) {
            for (std::size_t i = 0; i < buckets[d].size(); ++i) {
                const int n = buckets[d][i];
                if (togo[n] != d) continue;
                const qint16 q = static_cast<qint16>(n / sides);
                const int f = n % sides;
                // Entering q through f means leaving p = q's neighbour on f through its other side.
                const qint16 p = next[q][f];
                if (p == 0) continue;
                const int x = oppositeIndex(f);
                const qint16 t = cell[p];
                if (t < tile::straightLR || t > tile::curveLU) continue;
                for (int e = 0; e < sides; ++e) {
                    const int c = table.cost[t][e][x];
                    if (c == never || d + c > left) continue;
                    const int m = p * sides + e;
                    if (d + c < togo[m]) {
                        togo[m] = d + c;
                        buckets[d + c].push_back(m);
                    }
                }
            }
        }
    }

    // Along the road from p entered through e, choosing each tile's turn, `left` turns at most.
    bool follow(qint16 p, int e, int left)
    {
        ++nodes;
        if (p == 0) return false;
        const qint16 t = cell[p];
        if (t == tile::exit) return true;
        if (t < tile::straightLR || t > tile::curveLU) return false;
        // A tile carries the car once; a crossing once each way (left-right, up-down).
        const int axis = (e == sideIndex(Side::Left) || e == sideIndex(Side::Right)) ? 1 : 2;
        const int mark = t == tile::crossing ? axis : 3;
        if (used[p] & mark) return false;
        used[p] |= mark;
        for (int x = 0; x < sides; ++x) {
            const int c = table.cost[t][e][x];
            if (c == never || c > left) continue;
            const qint16 q = next[p][x];
            if (q == 0 || c + togo[q * sides + oppositeIndex(x)] > left) continue;
            const qsizetype mark0 = turns.size();
            const int k = table.quarter[t][e][x];
            for (int i = 0; i < (k == 3 ? 1 : k); ++i)
                turns.append({PlanMove::Kind::Turn, p, 0, k == 3});
            if (follow(q, oppositeIndex(x), left - c)) return true;
            turns.resize(mark0);
        }
        used[p] &= ~mark;
        return false;
    }

    const qint16 start;
    const int entry;
    const qint16 carblock;
    const SolverLimits &limits;
    const TurnTable &table;
    std::array<qint16, placeCount + 1> cell{};
    std::array<std::array<qint16, sides>, placeCount + 1> next{};
    std::vector<qint16> tents;
    qint16 empty = 0;
    qint64 nodes = 0;
    QList<PlanMove> slides;
    QList<PlanMove> turns;
    std::array<int, nodeCount> dist{};
    std::array<int, nodeCount> togo{};
    std::array<quint8, placeCount + 1> used{};
    std::array<std::vector<int>, 2 * never + 4> buckets;
};

} // namespace

Solution solveRoad(const Board &board, qint16 start, Side entry, qint16 carblock,
                   const SolverLimits &limits)
{
    return Search(board, start, entry, carblock, limits).run();
}

void applyMove(Board &board, const PlanMove &move)
{
    if (move.kind == PlanMove::Kind::Turn) {
        const int k = move.back ? 3 : 1;
        for (int i = 0; i < k; ++i)
            board.blocktype[move.place] = rotated(board.blocktype[move.place]);
        return;
    }
    swapTypes(board, move.place, move.to);
}

int turnDistance(qint16 from, qint16 to)
{
    qint16 t = from;
    for (int k = 0; k < 4; ++k, t = rotated(t))
        if (t == to) return std::min(k, 4 - k);
    return -1;
}

void MoveCount::reset()
{
    *this = MoveCount{};
}

void MoveCount::slide()
{
    done = moves() + 1;
    turning = 0;
}

void MoveCount::turn(qint16 place, qint16 before, qint16 after)
{
    if (place != turning) {
        done = moves();
        turning = place;
        turningFrom = before;
    }
    turningNow = after;
}

int MoveCount::moves() const
{
    return done + (turning ? std::max(0, turnDistance(turningFrom, turningNow)) : 0);
}
