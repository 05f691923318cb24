// The main window's side of the countdown, the drive, the exits and the end of a game.
#include "core/mainwindow.h"

#include "core/language.h"

#include "speech/spokennames.h"
#include "ui/presentation.h"
#include "ui/textfit.h"

void MainWindow::Timercarin_Timer()
{
    // The tick returns the caption to show and whether the car is released.
    const Countdown::Tick t = countdown.tick(cartimein);
    Labelcartimein->setText(t.caption);
    if (t.release) {
        // The drive starts by entering place 1 from the left, the same start the dealt board is
        // solved from.
        Timercar->start();
        Timercarin->stop();
        Labelcartimein->hide();
        say(departureSentence(), Weight::Event);
        playSound(Sound::Departure); // in the middle, as the road ahead is
        reentry(1, Side::Left);
    } else {
        nameCountdown();
        speakSecondsLeft();
        // The cue is chosen by the seconds left, cartimein minus the count so far. Some seconds
        // give no cue.
        if (const std::optional<Cue> tick = tickCue(cartimein - countdown.cartimeinct))
            playSound(tick->sound, 0, tick->pitch);
    }
}

void MainWindow::Labelcartimein_DblClick()
{
    if (pause.paused()) return;
    // A double-click hurries the countdown. It is ignored while paused, since the board is out of
    // sight then.
    countdown.hurry(cartimein);
}

void MainWindow::putcar(qint16 carlocx, qint16 carlocy)
{
    car->move(carlocx, carlocy);
}

void MainWindow::reentry(qint16 toblock, Side entrypoint)
{
    car->show();
    // This is read before reentry moves the car, so the loss sound and the loss speech are placed
    // at the tile the car left.
    const qint16 from = carstate.carblock;
    const Outcome outcome = carstate.reentry(board, toblock, entrypoint);
    nameCar(carstate.carblock, false); // before the end of a game renames the exits
    switch (outcome) {
    case Outcome::Lose:
        // The road traced from the entered tile says how it ended, and that picks the loss sound.
        playSound(lossSound(traceRoad(board, toblock, entrypoint).end), from);
        youlose();
        speakLoss(from, toblock, entrypoint);
        showFewest();
        break;
    case Outcome::Win:
        playSound(Sound::Win, toblock);
        youwin();
        break;
    case Outcome::Drive:
        playSound(Sound::CarStep, toblock);
        // Each tile driven onto without winning or losing adds blockpoint.
        points = addPoints(points, blockpoint);
        showpoint();
        break;
    }
    // Every entry is counted, including the one that wins or loses.
    ++bpass;
    labelbp->setText(plainDecimal(bpass));
}

void MainWindow::Timercar_Timer()
{
    const bool pathDone = carstate.advance(carspeed);
    Labelx->setText(gamestate);
    updatetopten(0);
    // The rank box blinks with the car's progress: shown on odd carblockct, hidden on even, and
    // only while the rank is within ten.
    if (toprank <= 10) rankbox->setVisible(carstate.carblockct % 2 == 1);
    // The car moves on to its next place before its box is positioned, so it is drawn there on
    // this same tick.
    if (pathDone) reentry(carstate.nextblock, carstate.nextentry);
    const PathPoint box = carstate.boxPosition(board);
    putcar(box.x, box.y);
}

void MainWindow::Timerexitblock_Timer()
{
    // Every exit shows the same blink phase.
    exitblink = nextPhase(exitblink);
    for (int i = 1; i <= totalexit; ++i)
        block[exitblock[i]]->setPixmap(picblocks.cell(exitblink + 9));
}

void MainWindow::youlose()
{
    gamestate = QStringLiteral("LOSE");
    reset();
    setbigmsg(banner::lost);
    labelbig->clear(); // a lost game has no top-ten line
    labelbig->show();
    ++gamelost;
    // A lost game keeps no points.
    points = 0;
    rankbox->hide();
    labellost->setText(plainDecimal(gamelost));
}

void MainWindow::youwin()
{
    gamestate = QStringLiteral("WIN");
    reset();
    ++gamewon;
    rankbox->hide();
    labelwon->setText(plainDecimal(gamewon));
    Timerbigmsg->start();
    for (int i = 1; i <= totalexit; ++i)
        setblock(exitblock[i], exittype);
    labelbig->show();
    updatetopten(0);
    updatetopten(1);
    // Only a rank within the table's rows adds this win to it.
    if (toprank <= topTenRows) topTenWins.append({playername, points});
    labelbig->setText(
        inReadersDigits(untimedgame ? untimedResultLine() : topTenResultLine(toprank)));
    fitText(labelbig);
    // An untimed game is spoken with its own rank.
    say(winSentence(points, untimedgame ? untimedRank : toprank), Weight::Event);
    showFewest();
    // If the solver answers later, solved fills in the fewest moves for this win while that value
    // is below zero.
    if (untimedgame) recordUntimedWin();
}
