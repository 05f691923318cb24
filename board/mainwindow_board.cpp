// The main window's side of sliding, turning and the refusal blink.
#include "core/mainwindow.h"

void MainWindow::block_MouseDown(qint16 index, MouseButton button)
{
    // A mouse press is one press. Keys call pressBlock with times 3 for Shift+R.
    pressBlock(index, button, 1);
}

void MainWindow::pressBlock(qint16 index, MouseButton button, int times)
{
    // The road is traced before any press, so soundPress can compare it with the road after the
    // last press.
    const RoadTrace before = roadAhead();
    PressResult press;
    for (int i = 0; i < times; ++i) {
        // Each press is decided on the board as the previous press left it. Moves are allowed only
        // in play and not while paused.
        press = decidePress(board, index, button, carstate.carblock,
                            gamestate == QLatin1String("PLAY") && !pause.paused());
        if (press.rotate) rotateblock(index);
        if (press.refused) startBlink(index);
        if (press.block1 != 0) swapblock(press.block1, press.block2);
    }
    // Only the last press's result is sounded. times == 3 marks a three-press turn.
    soundPress(press, index, before, times == 3);
}

void MainWindow::swapblock(qint16 block1, qint16 block2)
{
    // The board data changes first, because both pictures are read back from it.
    swapTypes(board, block1, block2);
    block[block1]->setPixmap(picblocks.cell(board.blocktype[block1]));
    block[block2]->setPixmap(picblocks.cell(board.blocktype[block2]));
    namePlace(block1);
    namePlace(block2);
    carryExit(exitblock, block1, block2);
    // Moves are counted only during play. Swaps made outside play leave the count alone.
    if (gamestate == QLatin1String("PLAY")) movecount.slide();
    movedOnBoard();
}

void MainWindow::rotateblock(qint16 blocknum)
{
    const qint16 t = board.blocktype[blocknum];
    // A type that does not turn leaves the board and the move count untouched.
    if (!turns(t)) return;
    setblock(blocknum, rotated(t));
    if (gamestate == QLatin1String("PLAY")) movecount.turn(blocknum, t, rotated(t));
    movedOnBoard();
}

void MainWindow::startBlink(qint16 place)
{
    blink.start(board.blockx[place], board.blocky[place]);
    Timerblink->start();
    blockred->show();
}

void MainWindow::Timerblink_Timer()
{
    const RefusalBlink::Step step = blink.tick();
    blockred->move(step.marker.x, step.marker.y);
    // On the blink's last step the timer stops, so no further ticks move the marker.
    if (step.done) {
        Timerblink->stop();
        blockred->hide(); // parked off the board: out of a screen reader's way too
    }
}
