// The table of wins without countdown: its ranking, and its own section of the records store.
#include "records/recordsfile.h"
#include "records/untimedtable.h"
#include "roadtest.h"

#include <QSettings>

Q_DECLARE_METATYPE(UntimedTable)

namespace {

UntimedWin win(const char *name, int moves, int fewest = -1)
{
    return {QString::fromUtf8(name), moves, fewest};
}

QString freshStore()
{
    return roadtest::freshFolder(QStringLiteral("untimed")) + QStringLiteral("/rdshfv1.conf");
}

} // namespace

class TestUntimed : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { roadtest::isolateSettings(); }

    // Fewest moves first; a win of as many moves as a row goes below it.
    void ranking()
    {
        UntimedTable t;
        QCOMPARE(insertUntimed(t, win("Ann", 9, 6)), 1);
        QCOMPARE(insertUntimed(t, win("Bo", 7, 7)), 1);
        QCOMPARE(insertUntimed(t, win("Cy", 9, 5)), 3); // below Ann's 9
        QCOMPARE(insertUntimed(t, win("Di", 12)), 4);
        QCOMPARE(t,
                 (UntimedTable{win("Bo", 7, 7), win("Ann", 9, 6), win("Cy", 9, 5), win("Di", 12)}));
        for (int k = 0; k < 7; ++k)
            insertUntimed(t, win("Ed", 10));
        QCOMPARE(t.size(), untimedRows);
        QCOMPARE(t.last(), win("Ed", 10));             // Di's 12 dropped out
        QCOMPARE(insertUntimed(t, win("Flo", 10)), 0); // as many as the last row: no room
        QCOMPARE(insertUntimed(t, win("Gus", 3, 3)), 1);
        QCOMPARE(t.size(), untimedRows);
    }

    // What is saved reads back the same, names and unknown fewest included.
    void roundTrip()
    {
        const UntimedTable t{win("Bo", 7, 7), win("", 8), win("Åsa Ünal", 9, 5)};
        const QString path = freshStore();
        {
            QSettings s(path, QSettings::IniFormat);
            for (const auto &[key, text] : untimedTexts(t))
                s.setValue(key, text);
        }
        const QSettings s(path, QSettings::IniFormat);
        QCOMPARE(loadUntimed(s), t);
        QCOMPARE(untimedRowText(1, t[0]), QStringLiteral("1. Bo: 7 moves, fewest 7"));
        QCOMPARE(untimedRowText(2, t[1]), QStringLiteral("2. no name: 8 moves"));
    }

    // A store written before the table existed has none: the table is empty and the top ten's
    // and the counters' keys are read as before. A save without such wins adds no section.
    void storeWithoutIt()
    {
        const QString path = freshStore();
        roadtest::writeFile(path, "[topten]\ntop1point=-10001\ntop1name=ennA\n"
                                  "[%General]\nexecuted=\" 3\"\n");
        StoredRecords r = readRecords(path);
        QVERIFY(r.untimed.isEmpty());
        QCOMPARE(r.table.toptenname[1], QStringLiteral("Anne"));
        QCOMPARE(saveRun(path, RunRecords{1, 1, {}}), SaveOutcome::Saved);
        QVERIFY(!QSettings(path, QSettings::IniFormat).childGroups().contains("untimed"));
        QCOMPARE(readRecords(path).table.toptenpoint[1], 100);
    }

    // Each run's wins join the stored table in their ranks; the top ten stays as it was.
    void savedRunsMerge()
    {
        const QString path = freshStore();
        QCOMPARE(saveRun(path, RunRecords{1, 5, {}}, {win("Ann", 9, 6), win("Bo", 12, 8)}),
                 SaveOutcome::Saved);
        QCOMPARE(saveRun(path, RunRecords{1, 5, {}}, {win("Cy", 10, 4)}), SaveOutcome::Saved);
        const StoredRecords r = readRecords(path);
        QCOMPARE(r.untimed, (UntimedTable{win("Ann", 9, 6), win("Cy", 10, 4), win("Bo", 12, 8)}));
        QCOMPARE(r.table.toptenpoint, TopTen().toptenpoint);
        QCOMPARE(r.counters.totalgames, 2);
    }

    // Rows a person or a crash damaged: reading stops at the first row without a good count.
    void damagedRows_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<UntimedTable>("table");
        QTest::newRow("moves not a number")
            << QByteArray("[untimed]\nrow1name=A\nrow1moves=7\nrow2name=B\nrow2moves=x\n"
                          "row3name=C\nrow3moves=9\n")
            << UntimedTable{win("A", 7)};
        QTest::newRow("fewest above the moves")
            << QByteArray("[untimed]\nrow1name=A\nrow1moves=7\nrow1fewest=8\n")
            << UntimedTable{win("A", 7)};
        QTest::newRow("out of order")
            << QByteArray("[untimed]\nrow1name=A\nrow1moves=9\nrow2name=B\nrow2moves=7\n")
            << UntimedTable{win("B", 7), win("A", 9)};
        QTest::newRow("negative") << QByteArray("[untimed]\nrow1name=A\nrow1moves=-3\n")
                                  << UntimedTable{};
    }
    void damagedRows()
    {
        QFETCH(QByteArray, file);
        QFETCH(UntimedTable, table);
        const QString path = freshStore();
        roadtest::writeFile(path, file);
        QCOMPARE(readRecords(path).untimed, table);
    }
};

ROADSHIFT_TEST_RULES_MAIN(TestUntimed)
#include "test_untimed.moc"
