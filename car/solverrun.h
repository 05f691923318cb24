// Runs the solver on a thread of its own and hands its answer to the window's thread.
#pragma once

#include "car/solver.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <thread>

class SolverRun : public QObject
{
    Q_OBJECT
  public:
    explicit SolverRun(QObject *parent = nullptr);
    ~SolverRun() override; // stops a search that still runs, and waits for its thread

    // Stops the search under way, if any, and starts one of `board`; `finished` follows on this
    // object's thread, unless another start or stop comes first.
    void start(const Board &board, qint16 start, Side entry, qint16 carblock);
    void stop();

  signals:
    void finished(const Solution &solution, const Board &board, qint16 start, Side entry);

  private:
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> cancel;
    quint64 serial = 0; // the search whose answer is still wanted
};
