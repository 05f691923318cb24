// Moving, showing and hiding the board cursor.
#include "board/cursor.h"

#include "core/board.h"

// Places count from 1 across each row. Say boardColumns is 8: place 10 gives column (10-1)%8 = 1
// and row (10-1)/8 = 1, both counted from zero.
void BoardCursor::move(CursorMove m)
{
    if (!reveal()) return;
    int column = (place - 1) % boardColumns;
    int row = (place - 1) / boardColumns;
    switch (m) {
    case CursorMove::Left:
        column = qMax(0, column - 1);
        break;
    case CursorMove::Right:
        column = qMin(boardColumns - 1, column + 1);
        break;
    case CursorMove::Up:
        row = qMax(0, row - 1);
        break;
    case CursorMove::Down:
        row = qMin(boardRows - 1, row + 1);
        break;
    }
    // The clamps above keep the row and column on the board, so no step wraps onto the next row
    // and the place stays within the board.
    place = static_cast<qint16>(row * boardColumns + column + 1);
}

bool BoardCursor::reveal()
{
    const bool wasShown = shown;
    shown = true;
    return wasShown;
}

void BoardCursor::pointedAt(qint16 pressed)
{
    // A press outside 1..placeCount leaves the place unchanged, but it still hides the cursor.
    if (pressed >= 1 && pressed <= placeCount) place = pressed;
    shown = false;
}

BoardCursor::Typed BoardCursor::typeDigit(int digit)
{
    if (typedRow == 0) {
        if (digit >= 1 && digit <= boardRows) {
            typedRow = digit;
            return {};
        }
        // A bad row digit is refused at once, and is reported with column 0.
        return {0, true, digit, 0};
    }
    const int row = typedRow;
    // The row is cleared before the column check, so a refused column also starts over.
    typedRow = 0;
    if (digit < 1 || digit > boardColumns) return {0, true, row, digit};
    // For example, row 2 and column 3 on 8 columns give (2-1)*8+3 = 11.
    return {static_cast<qint16>((row - 1) * boardColumns + digit), false, row, digit};
}
