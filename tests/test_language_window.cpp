// The game started in German, Russian, Japanese and Ukrainian: its labels, help box, banner and
// what a screen reader hears are in that language, and every letter shown has a face that carries
// it.
#include "core/language.h"
#include "gamewindow.h"
#include "roadtest.h"
#include "ui/fonts.h"
#include "ui/helpbox.h"
#include "ui/letterart.h"
#include "ui/lettering.h"
#include "ui/textfit.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

using namespace roadtest;

namespace {

QString nameOf(QObject *o)
{
    return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name);
}

QStringList labelTexts(const QWidget *root)
{
    QStringList texts;
    for (const QLabel *l : root->findChildren<QLabel *>())
        if (l->isVisibleTo(root)) texts << l->text();
    return texts;
}

// Letters of the visible texts under `root` that none of their widget's faces carries: they would
// be drawn in whatever face the system finds, or as empty boxes.
QStringList lettersWithoutFace(QWidget *root)
{
    QStringList missing;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : widgets) {
        if (!w->isVisibleTo(root) && w != root) continue;
        QString text;
        if (auto *l = qobject_cast<QLabel *>(w)) text = l->text();
        if (auto *b = qobject_cast<QAbstractButton *>(w)) text = b->text();
        if (auto *e = qobject_cast<QLineEdit *>(w)) text = e->text();
        QList<QRawFont> faces;
        for (const QString &family : w->font().families()) {
            QFont f = w->font();
            f.setFamilies({family});
            faces << QRawFont::fromFont(f);
        }
        if (faces.isEmpty()) faces << QRawFont::fromFont(w->font());
        for (QChar c : std::as_const(text)) {
            if (!c.isLetter()) continue;
            const bool carried = std::any_of(faces.begin(), faces.end(), [c](const QRawFont &f) {
                return f.supportsCharacter(c);
            });
            if (!carried)
                missing << QStringLiteral("%1 in \"%2\" (%3)").arg(c, text, w->font().family());
        }
    }
    return missing;
}

QStringList builtLanguages()
{
    return QStringLiteral(ROADSHIFT_LANGUAGE_LIST).split(u' ');
}

bool readsRightToLeft(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
    });
}

// The labels under `root` with right-to-left words whose drawn text does not stand at the right
// of its room: its gap on the right is wider than on the left (a centred text passes).
QStringList textsNotAtTheRight(QWidget *root)
{
    QStringList wrong;
    for (QLabel *l : root->findChildren<QLabel *>()) {
        if (!l->isVisibleTo(root) || !readsRightToLeft(l->text())) continue;
        QImage ink(l->size(), QImage::Format_ARGB32_Premultiplied);
        ink.fill(Qt::transparent);
        l->render(&ink, QPoint(), QRegion(), QWidget::RenderFlags());
        int left = ink.width();
        int right = -1;
        for (int y = 0; y < ink.height(); ++y) {
            for (int x = 0; x < ink.width(); ++x) {
                if (qAlpha(ink.pixel(x, y)) > 0) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
            }
        }
        if (right < 0) continue;
        const int rightGap = ink.width() - 1 - right;
        if (rightGap > left + 1)
            wrong << QStringLiteral("\"%1\" (%2): %3 px free on the left, %4 on the right")
                         .arg(l->text(), l->objectName())
                         .arg(left)
                         .arg(rightGap);
    }
    return wrong;
}

// The ink of `path` drawn into an image of `width` at `dx`.
QImage inkOf(const QPainterPath &path, int width, int height, qreal dx, qreal dy)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(path.translated(dx, dy), Qt::black);
    return image;
}

// How many of `part`'s ink pixels are ink in `whole` too.
int sharedInk(const QImage &part, const QImage &whole)
{
    int shared = 0;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            shared += qAlpha(part.pixel(x, y)) > 128 && qAlpha(whole.pixel(x, y)) > 128;
    return shared;
}

} // namespace

class TestLanguageWindow : public QObject
{
    Q_OBJECT

  private slots:
    void init() { roadtest::forgetGameSettings(); }
    void cleanup() { installTranslations(QLocale(QLocale::English)); }

    void window_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("exitsLabel");
        QTest::addColumn<QString>("helpButton");
        QTest::addColumn<QString>("nameBox");
        QTest::addColumn<QString>("firstPlace");
        QTest::addColumn<QString>("banner");
        QTest::addColumn<QString>("keysHelp");
        QTest::addColumn<QStringList>("keyNames"); // as Qt names them in that language
        QTest::newRow("German") << "de_DE"
                                << "Anzahl Ausfahrten"
                                << "Spielregeln"
                                << "Dein Name"
                                << "Reihe 1, Spalte 1"
                                << "VIEL GLÜCK! ...UND ZWAR JEDE MENGE"
                                << "Tasten: Die Pfeiltasten"
                                << QStringList{"Leertaste", "Umschalt mit", "Pos1", "Strg+Q",
                                               "Umschalt+R"};
        QTest::newRow("Russian") << "ru_RU"
                                 << "Число выездов"
                                 << "Правила"
                                 << "Твоё имя"
                                 << "ряд 1, столбец 1"
                                 << "УДАЧИ! ...И ПОБОЛЬШЕ!"
                                 << "Клавиши: стрелки" << QStringList{"Ctrl+Q", "Shift+R"};
        QTest::newRow("Japanese") << "ja_JP"
                                  << "ゴールの数"
                                  << "遊び方"
                                  << "なまえ"
                                  << "1行1列"
                                  << "がんばって！…運がたっぷりいるよ"
                                  << "キー操作：矢印キー"
                                  << QStringList{"Space で", "Ctrl+Q", "Shift+R"};
        QTest::newRow("Turkish") << "tr_TR"
                                 << "Bitiş sayısı"
                                 << "Nasıl oynanır"
                                 << "Adın"
                                 << "satır 1, sütun 1"
                                 << "BOL ŞANS!"
                                 << "Tuşlar:" << QStringList{"Home", "Esc", "Tab"};
        QTest::newRow("Ukrainian")
            << "uk_UA"
            << "Кількість фінішів"
            << "Правила"
            << "Твоє ім’я"
            << "ряд 1, стовпець 1"
            << "УДАЧІ! ...І ПОБІЛЬШЕ!"
            << "Клавіші: стрілки" << QStringList{"Пробіл пересуває", "Ctrl+Q", "Shift+R"};
    }
    void window()
    {
        QFETCH(QString, locale);
        QFETCH(QString, exitsLabel);
        QFETCH(QString, helpButton);
        QFETCH(QString, nameBox);
        QFETCH(QString, firstPlace);
        QFETCH(QString, banner);
        QFETCH(QString, keysHelp);
        QFETCH(QStringList, keyNames);
        QVERIFY(!installTranslations(QLocale(locale)).isEmpty());

        MainWindow w;
        QVERIFY2(labelTexts(&w).contains(exitsLabel), qPrintable(labelTexts(&w).join(u'|')));
        QCOMPARE(w.cmd_help->text(), helpButton);
        QCOMPARE(w.namebox->text(), nameBox);
        QVERIFY2(nameOf(w.block[1]).endsWith(firstPlace), qPrintable(nameOf(w.block[1])));
        QStringList missing = lettersWithoutFace(&w);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));

        w.restart();
        QVERIFY2(nameOf(w.bigmsg).startsWith(banner), qPrintable(nameOf(w.bigmsg)));

        w.cmd_help_Click();
        auto *box = openBox<HelpBox>();
        QVERIFY(box);
        const QStringList help = labelTexts(box);
        const auto keys = std::find_if(help.begin(), help.end(),
                                       [&](const QString &t) { return t.startsWith(keysHelp); });
        QVERIFY2(keys != help.end(), qPrintable(help.join(u'|')));
        for (const QString &name : keyNames)
            QVERIFY2(keys->contains(name), qPrintable(name + u'\n' + *keys));
        missing = lettersWithoutFace(box);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
        box->close();
    }

    // Every language the game is built with: its window and help box in its own words, each
    // letter in a face that has it (or English, with no face for its script installed).
    void everyLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : builtLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyLanguage()
    {
        QFETCH(QString, language);
        QVERIFY(!installTranslations(QLocale(language)).isEmpty());
        if (!scriptFaceInstalled(translationLanguage()))
            QSKIP("no face for the language's script is installed: the game plays in English");
        MainWindow w;
        QVERIFY(w.cmd_help->text() != QLatin1String("How to Play"));
        QStringList missing = lettersWithoutFace(&w);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
        w.cmd_help_Click();
        auto *box = openBox<HelpBox>();
        QVERIFY(box);
        missing = lettersWithoutFace(box);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
        // A Chinese or Japanese full stop holds its own room: no space follows it.
        const auto *keys = box->findChild<QLabel *>(QStringLiteral("LabelKeys"));
        QVERIFY(keys);
        QVERIFY2(!keys->text().contains(QStringLiteral("\u3002 ")), qPrintable(keys->text()));
        box->close();
    }

    // Arabic and Hebrew read from the right: every label's words stand at its room's right, the
    // help box's pictures stand right of their rules, and the banner's words start at the right.
    void rightToLeft_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Arabic") << "ar";
        QTest::newRow("Hebrew") << "he";
    }
    void rightToLeft()
    {
        QFETCH(QString, language);
        if (!builtLanguages().contains(language)) QSKIP("the game is built without the language");
        QVERIFY(!installTranslations(QLocale(language)).isEmpty());
        MainWindow w;
        w.show();
        QStringList wrong = textsNotAtTheRight(&w);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
        // The board stays the game's world, drawn as in every language.
        QCOMPARE(w.block[1]->layoutDirection(), Qt::LeftToRight);

        w.cmd_help_Click();
        auto *box = openBox<HelpBox>();
        QVERIFY(box);
        wrong = textsNotAtTheRight(box);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
        const auto *picture = box->findChild<QLabel *>(QStringLiteral("Picture1"));
        const auto *rules = box->findChild<QLabel *>(QStringLiteral("Label1"));
        QVERIFY(picture && rules);
        QVERIFY(picture->x() > rules->geometry().right());
        box->close();

        // The lost banner's first word is lettered at the right end of its line.
        const QString text = letteringText(Lettering::YouLost).trimmed();
        QVERIFY(readsRightToLeft(text));
        const QString firstWord = text.section(u' ', 0, 0);
        QVERIFY(firstWord.size() < text.size());
        const QFont font = bannerFont(60);
        const QPainterPath whole = textPath(text, font);
        const QPainterPath first = textPath(firstWord, font);
        const QRectF wb = whole.boundingRect();
        const QRectF fb = first.boundingRect();
        const int width = qCeil(wb.width()) + 2;
        const int height = qCeil(qMax(wb.bottom(), fb.bottom()) - qMin(wb.top(), fb.top())) + 2;
        const qreal dy = -qMin(wb.top(), fb.top()) + 1;
        const QImage line = inkOf(whole, width, height, -wb.left() + 1, dy);
        const int atRight = sharedInk(
            inkOf(first, width, height, wb.right() - fb.right() - wb.left() + 1, dy), line);
        const int atLeft = sharedInk(inkOf(first, width, height, -fb.left() + 1, dy), line);
        const int firstInk = sharedInk(inkOf(first, width, height, -fb.left() + 1, dy),
                                       inkOf(first, width, height, -fb.left() + 1, dy));
        QVERIFY2(atRight > 0.9 * firstInk && atRight > atLeft,
                 qPrintable(QStringLiteral("%1 of %2 at the right, %3 at the left")
                                .arg(atRight)
                                .arg(firstInk)
                                .arg(atLeft)));
    }

    // Arabic letters join as the language writes them in the lettering's face: shaped, a word's
    // glyphs are fewer than its letters (lam and alef become one), and they stand as one run.
    void arabicJoinsInTheLettering()
    {
        if (!builtLanguages().contains(QLatin1String("ar")))
            QSKIP("the game is built without Arabic");
        QVERIFY(!installTranslations(QLocale(QStringLiteral("ar"))).isEmpty());
        const QString word = QStringLiteral("\u0633\u0644\u0627\u0645"); // salam
        const QFont font = inOneFace(bannerFont(60), word);
        QTextLayout layout(word, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QCOMPARE(runs.size(), 1);
        QVERIFY2(runs.first().glyphIndexes().size() < word.size(),
                 qPrintable(QString::number(runs.first().glyphIndexes().size())));
        // Narrowing would squeeze the joins: a long Arabic text is made smaller instead.
        QCOMPARE(narrowestFor(word), 1.0);
    }

    // Chinese, Japanese and Korean share characters but draw them each their own way: the game
    // letters a shared character in the shapes of the language it speaks.
    void sharedCharactersInTheLanguagesShapes_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("other");
        QTest::newRow("Japanese") << "ja"
                                  << "Noto Sans CJK JP"
                                  << "Noto Sans CJK KR";
        QTest::newRow("Korean") << "ko"
                                << "Noto Sans CJK KR"
                                << "Noto Sans CJK JP";
        QTest::newRow("Chinese") << "zh_CN"
                                 << "Noto Sans CJK SC"
                                 << "Noto Sans CJK JP";
    }
    void sharedCharactersInTheLanguagesShapes()
    {
        QFETCH(QString, language);
        QFETCH(QString, own);
        QFETCH(QString, other);
        if (!builtLanguages().contains(language)) QSKIP("the game is built without the language");
        const QStringList installed = QFontDatabase::families();
        if (!installed.contains(own) || !installed.contains(other))
            QSKIP("the CJK faces (fonts-noto-cjk) are not installed");
        QVERIFY(!installTranslations(QLocale(language)).isEmpty());
        const auto shape = [](const QString &text, const QFont &font) {
            QPainterPath path;
            path.addText(0, 0, font, text);
            return path.toFillPolygons();
        };
        QFont ownFont = bannerFont(60);
        ownFont.setFamilies({own});
        QFont otherFont = ownFont;
        otherFont.setFamilies({other});
        // A character the two faces draw differently.
        QString shared;
        for (const QChar c : QStringLiteral("\u76F4\u9AA8\u8FF0\u4EE4\u5203\u6D77\u9AD8")) {
            if (shape(c, ownFont) != shape(c, otherFont)) {
                shared = c;
                break;
            }
        }
        QVERIFY2(!shared.isEmpty(), "no character drawn differently in the two faces");
        QVERIFY(textPath(shared, bannerFont(60)).toFillPolygons() == shape(shared, ownFont));
        MainWindow w;
        QVERIFY2(w.Label1->font().families().contains(own),
                 qPrintable(w.Label1->font().families().join(u',')));
        QVERIFY(!w.Label1->font().families().contains(other));
    }

    // On the START sign the word stands letter under letter; Japanese lengthens a vowel with a
    // dash along its line, which in a column stands upright.
    void longVowelUprightOnTheSign()
    {
        if (!builtLanguages().contains(QLatin1String("ja")))
            QSKIP("the game is built without Japanese");
        QVERIFY(!installTranslations(QLocale(QStringLiteral("ja"))).isEmpty());
        const QString word = letteringText(Lettering::Start).trimmed();
        const qsizetype dash = word.indexOf(QChar(0x30FC));
        if (dash < 0) QSKIP("the Japanese START word has no long vowel mark");
        constexpr int scale = 8;
        QImage sign(30 * scale, 60 * scale, QImage::Format_ARGB32_Premultiplied);
        sign.fill(Qt::transparent);
        {
            QPainter p(&sign);
            p.scale(scale, scale);
            letterTile(p, 23);
        }
        // The letters one under the other, each a band of rows with ink, apart from the next.
        QList<QRect> letters;
        bool inLetter = false;
        for (int y = 0; y < sign.height(); ++y) {
            int left = sign.width();
            int right = -1;
            for (int x = 0; x < sign.width(); ++x) {
                if (qAlpha(sign.pixel(x, y)) > 128) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
            }
            if (right < 0) {
                inLetter = false;
                continue;
            }
            if (!inLetter) letters << QRect(left, y, right - left + 1, 1);
            inLetter = true;
            QRect &band = letters.last();
            band = band.united(QRect(left, y, right - left + 1, 1));
        }
        QCOMPARE(letters.size(), word.size());
        const QRect mark = letters.at(dash);
        QVERIFY2(mark.height() > mark.width(),
                 qPrintable(QStringLiteral("the mark is %1 wide, %2 high")
                                .arg(mark.width())
                                .arg(mark.height())));
    }

    // A text fitted after a longer one takes the face the layout gives when it fits: the
    // narrowing of the long text does not stay.
    void shortTextAfterALongOneUnnarrowed()
    {
        MainWindow w;
        QLabel *joke = w.Label7;
        const QFont layout = joke->font();
        joke->setText(QStringLiteral("A joke far longer than its room on the panel"));
        fitText(joke);
        QVERIFY(joke->font() != layout);
        joke->setText(QStringLiteral("Short"));
        fitText(joke);
        QVERIFY2(joke->font().stretch() == QFont::AnyStretch || joke->font().stretch() == 100,
                 qPrintable(QString::number(joke->font().stretch())));
        QCOMPARE(joke->font().pixelSize(), layout.pixelSize());
    }

    // Persian sentences count in Persian digits; the key names keep theirs.
    void persianDigits()
    {
        if (!builtLanguages().contains(QLatin1String("fa")))
            QSKIP("the game is built without Persian");
        QVERIFY(!installTranslations(QLocale(QStringLiteral("fa"))).isEmpty());
        MainWindow w;
        const QString place = nameOf(w.block[10]);
        QVERIFY2(place.contains(QChar(0x06F2)) && !place.contains(u'2'), qPrintable(place));
        QCOMPARE(inReadersDigits(QStringLiteral("F1 10")), QStringLiteral("F1 \u06F1\u06F0"));
    }
};

ROADSHIFT_TEST_GUI_MAIN(TestLanguageWindow)
#include "test_language_window.moc"
