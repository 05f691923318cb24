// The solver's thread: one search at a time, stopped by a flag it reads as it goes.
#include "car/solverrun.h"

SolverRun::SolverRun(QObject *parent) : QObject(parent) {}

SolverRun::~SolverRun()
{
    stop();
}

void SolverRun::stop()
{
    ++serial;
    if (cancel) cancel->store(true);
    // The search looks at its flag every thousand boards or so: the wait is a fraction of a
    // millisecond.
    if (thread.joinable()) thread.join();
}

void SolverRun::start(const Board &board, qint16 start, Side entry, qint16 carblock)
{
    stop();
    cancel = std::make_shared<std::atomic<bool>>(false);
    const quint64 wanted = serial;
    thread = std::thread([this, board, start, entry, carblock, wanted, flag = cancel] {
        SolverLimits limits;
        limits.cancel = flag.get();
        const Solution s = solveRoad(board, start, entry, carblock, limits);
        if (s.outcome == Solution::Outcome::Cancelled) return;
        // Delivered on the window's thread; dropped there if another search was asked for since.
        QMetaObject::invokeMethod(
            this,
            [this, s, board, start, entry, wanted] {
                if (wanted != serial) return;
                // The thread has nothing left to do but end: gathered now, not kept until the
                // next search.
                if (thread.joinable()) thread.join();
                emit finished(s, board, start, entry);
            },
            Qt::QueuedConnection);
    });
}
