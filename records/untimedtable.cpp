// Ranking, storing and naming the wins without countdown.
#include "records/untimedtable.h"

#include "core/language.h"
#include "core/numbertext.h"

#include <QCoreApplication>

namespace {

const QString section = QStringLiteral("untimed/");

QString key(int row, const char *what)
{
    return section + QStringLiteral("row") + plainDecimal(row) + QLatin1String(what);
}

// A count written by the game: digits only, within `high`.
int countOf(const QSettings &settings, const QString &k, int high)
{
    const QVariant v = settings.value(k);
    if (v.typeId() != QMetaType::QString) return -1;
    const QString t = v.toString().trimmed();
    if (t.isEmpty() || t.size() > 6) return -1;
    for (const QChar c : t)
        if (c < u'0' || c > u'9') return -1;
    const int n = t.toInt();
    return n <= high ? n : -1;
}

constexpr int mostMoves = 99999;

} // namespace

int insertUntimed(UntimedTable &table, const UntimedWin &win)
{
    qsizetype at = 0;
    while (at < table.size() && table[at].moves <= win.moves)
        ++at;
    if (at >= untimedRows) return 0;
    table.insert(at, win);
    while (table.size() > untimedRows)
        table.removeLast();
    return static_cast<int>(at) + 1;
}

UntimedTable loadUntimed(const QSettings &settings)
{
    UntimedTable table;
    for (int row = 1; row <= untimedRows; ++row) {
        UntimedWin w;
        w.moves = countOf(settings, key(row, "moves"), mostMoves);
        if (w.moves < 0) break;
        w.fewest = countOf(settings, key(row, "fewest"), w.moves);
        const QVariant name = settings.value(key(row, "name"));
        if (name.typeId() == QMetaType::QString) w.name = name.toString();
        table.append(w);
    }
    // A table edited out of order is put back in order.
    UntimedTable ranked;
    for (const UntimedWin &w : table)
        insertUntimed(ranked, w);
    return ranked;
}

QList<std::pair<QString, QString>> untimedTexts(const UntimedTable &table)
{
    QList<std::pair<QString, QString>> texts;
    for (int row = 1; row <= table.size(); ++row) {
        const UntimedWin &w = table[row - 1];
        texts.append({key(row, "name"), w.name});
        texts.append({key(row, "moves"), plainDecimal(w.moves)});
        texts.append({key(row, "fewest"), w.fewest >= 0 ? plainDecimal(w.fewest) : QString()});
    }
    return texts;
}

QString untimedRowText(int row, const UntimedWin &win)
{
    const QString name =
        //: in the table of wins without countdown, for a player who typed no name
        win.name.isEmpty() ? QCoreApplication::translate("UntimedTable", "no name") : win.name;
    //: a row of the table of wins without countdown: %1 the row's number, %2 the player's
    //: name, %3 the moves they made ("8 moves")
    QString text =
        QCoreApplication::translate("UntimedTable", "%1. %2: %3")
            .arg(plainDecimal(row), name,
                 countedText("UntimedTable", QT_TRANSLATE_N_NOOP("UntimedTable", "%n move(s)"),
                             win.moves));
    if (win.fewest < 0) return text;
    //: a row of the table of wins without countdown, continued: %1 the row so far, %2 the
    //: fewest moves the board could have been won in
    return QCoreApplication::translate("UntimedTable", "%1, fewest %2")
        .arg(text, plainDecimal(win.fewest));
}

QString untimedRankSentence(int row)
{
    if (row < 1)
        //: said after a win without countdown that took too many moves for its table
        return QCoreApplication::translate("UntimedTable",
                                           "Too many moves for the table without countdown");
    //: said after a win without countdown: %1 the row it took in their table, 1 to 10
    return QCoreApplication::translate("UntimedTable", "Row %1 in the table without countdown")
        .arg(plainDecimal(row));
}
