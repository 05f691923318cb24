// The table of wins without countdown: ranked by the moves they took, fewest first, each with the
// fewest moves its board could be won in. Kept in a section of the store of its own.
#pragma once

#include <QList>
#include <QSettings>
#include <QString>

struct UntimedWin
{
    QString name;
    int moves = 0;   // the player's moves, counted as the solver counts them
    int fewest = -1; // the board's fewest (-1: the search had no answer)
    friend bool operator==(const UntimedWin &, const UntimedWin &) = default;
};

constexpr int untimedRows = 10;
using UntimedTable = QList<UntimedWin>; // best first, at most untimedRows

// Puts `win` below every row of as few moves or fewer; the row past the last drops out.
// Returns its row (1..untimedRows), or 0 when it is not in the table.
int insertUntimed(UntimedTable &table, const UntimedWin &win);

// The rows under "untimed/" in the store: rowNname, rowNmoves, rowNfewest; reading stops at
// the first row without a good count of moves.
UntimedTable loadUntimed(const QSettings &settings);
// The keys and texts the table is saved as.
QList<std::pair<QString, QString>> untimedTexts(const UntimedTable &table);

// A row as shown and read: "1. Racer: 8 moves, fewest 6".
QString untimedRowText(int row, const UntimedWin &win);
// After a win without countdown: where it stands in the table (0: not in it).
QString untimedRankSentence(int row);
