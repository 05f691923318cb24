// Every translation is complete: each text translated, in every plural form, keeping its arguments.
#include "roadtest.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// The %1-style and %n arguments a text fills in.
QSet<QString> arguments(const QString &text)
{
    QSet<QString> found;
    // Matches %1, %12, %L1, %n and %Ln. The L is then stripped, so a source's %L1 and a
    // translation's %1 count as the same argument. The set also drops repeats, so a text using %1
    // twice equals one using it once.
    static const QRegularExpression argument(QStringLiteral("%(?:L?\\d+|L?n)"));
    for (const QRegularExpressionMatch &m : argument.globalMatch(text))
        found.insert(m.captured().remove(u'L'));
    return found;
}

// One message element of a .ts file, with the context name that came before it.
struct Message
{
    QString context;
    QString source;
    // Taken from the message's numerus attribute, which decides whether the translation is read as
    // one text or as numerusform children.
    bool numerus = false;
    // Empty for a finished translation; complete() treats any value as a fault.
    QString type;      // the translation's type attribute: unfinished, vanished, obsolete
    QStringList forms; // the translation, or its plural forms
    // Set as soon as a translation element is met, even an empty one, so a missing element can be
    // told apart from an empty text.
    bool hasTranslation = false;
};

// Walks the whole stream once. Each name element sets the context for the messages after it, until
// the next name. On an XML error the loop stops and returns what was read so far, so callers check
// hasError() themselves.
QList<Message> readMessages(QXmlStreamReader &xml)
{
    QList<Message> messages;
    QString context;
    while (!xml.atEnd() && !xml.hasError()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Positional: context, source, numerus, type, forms, hasTranslation, in the struct's
            // field order.
            Message m{context,
                      {},
                      xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"),
                      {},
                      {},
                      false};
            // Visits only the message's own child elements and stops at its end tag.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    m.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    m.hasTranslation = true;
                    m.type = xml.attributes().value(QLatin1String("type")).toString();
                    if (m.numerus) {
                        // A plural translation holds one numerusform child per plural form; each
                        // becomes one entry of forms.
                        while (xml.readNextStartElement())
                            m.forms << xml.readElementText();
                    } else {
                        // A plain translation gives exactly one form, possibly empty.
                        m.forms << xml.readElementText();
                    }
                } else {
                    // Location, comment and other children are skipped whole, so their text never
                    // lands in source or forms.
                    xml.skipCurrentElement();
                }
            }
            messages << m;
        }
    }
    return messages;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

  private slots:
    void complete_data() { languageRows(); }
    void current_data() { languageRows(); }

    // Each file holds exactly the texts the code has today: none that lupdate would add or drop.
    void current()
    {
        QFETCH(QString, language);
        // Static, so lupdate runs once per test run and every language row compares against the
        // same set. Keys are context|source, the same shape readFile builds.
        static const QSet<QString> code = [] {
            QSet<QString> keys;
            QTemporaryDir dir;
            const QString probe = dir.filePath(QStringLiteral("probe.ts"));
            QProcess lupdate;
            lupdate.start(QStringLiteral(ROADSHIFT_LUPDATE),
                          {QStringLiteral("-silent"), QStringLiteral("-locations"),
                           QStringLiteral("none"), QStringLiteral("@" ROADSHIFT_TRANSLATED_LIST),
                           QStringLiteral("-ts"), probe});
            // A failure or a run longer than 60 seconds leaves the set empty, which the size check
            // below then reports.
            if (!lupdate.waitForFinished(60000) || lupdate.exitCode() != 0) return keys;
            QFile file(probe);
            if (!file.open(QIODevice::ReadOnly)) return keys;
            QXmlStreamReader xml(&file);
            for (const Message &m : readMessages(xml))
                keys.insert(m.context + u'|' + m.source);
            return keys;
        }();
        // An empty or tiny set means lupdate found nothing, not that every file is current.
        QVERIFY2(code.size() > 100, "lupdate found the code's texts");
        QSet<QString> file;
        QVERIFY(readFile(language, file));
        // Added holds texts the code has that the file lacks. Dropped holds texts the file keeps
        // that the code no longer has, including messages the file still marks vanished or
        // obsolete, since readFile takes every message whatever its type.
        const QSet<QString> added = code - file, dropped = file - code;
        QVERIFY2(added.isEmpty() && dropped.isEmpty(),
                 qPrintable(QStringLiteral("run the update_translations target; new: %1; gone: %2")
                                .arg(QStringList(added.begin(), added.end()).join(u'\n'),
                                     QStringList(dropped.begin(), dropped.end()).join(u'\n'))));
    }

  private:
    // One test row per language, named by the language code, from the space-separated build list.
    static void languageRows()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : QStringLiteral(ROADSHIFT_LANGUAGE_LIST).split(u' '))
            QTest::newRow(qPrintable(language)) << language;
    }
    // True only if the file opens and parses without an XML error.
    static bool readFile(const QString &language, QSet<QString> &keys)
    {
        QFile file(QStringLiteral(ROADSHIFT_TRANSLATIONS_DIR "/roadshift_%1.ts").arg(language));
        if (!file.open(QIODevice::ReadOnly)) return false;
        QXmlStreamReader xml(&file);
        for (const Message &m : readMessages(xml))
            keys.insert(m.context + u'|' + m.source);
        return !xml.hasError();
    }

  private slots:
    // Every translation in the folder is built into the game, and every language built has one.
    void everyFileShips()
    {
        QStringList files = QDir(QStringLiteral(ROADSHIFT_TRANSLATIONS_DIR))
                                .entryList({QStringLiteral("roadshift_*.ts")}, QDir::Files);
        for (QString &file : files)
            file = file.mid(10, file.size() - 13); // "roadshift_" ... ".ts"
        QStringList built = QStringLiteral(ROADSHIFT_LANGUAGE_LIST).split(u' ');
        // Sorted on both sides, so the order of the folder listing or of the build list does not
        // matter.
        files.sort();
        built.sort();
        QCOMPARE(built, files);
    }

    void complete()
    {
        QFETCH(QString, language);
        QFile file(QStringLiteral(ROADSHIFT_TRANSLATIONS_DIR "/roadshift_%1.ts").arg(language));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QXmlStreamReader xml(&file);
        const QList<Message> messages = readMessages(xml);
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(!messages.isEmpty());

        // Every fault of every message is collected, so one run reports them all rather than
        // stopping at the first.
        QStringList faults;
        for (const Message &m : messages) {
            const QString where = QStringLiteral("%1: \"%2\": ").arg(m.context, m.source);
            if (!m.hasTranslation) {
                faults << where + QStringLiteral("no translation");
                continue;
            }
            // A typed translation, such as one marked unfinished, is reported by its type, and its
            // forms are not checked.
            if (!m.type.isEmpty()) {
                faults << where + m.type;
                continue;
            }
            // Only a numerus message can get here with no forms: one whose translation has no
            // numerusform children.
            if (m.forms.isEmpty()) faults << where + QStringLiteral("no plural forms");
            for (const QString &form : m.forms) {
                // A form of only spaces counts as empty.
                if (form.trimmed().isEmpty()) {
                    faults << where + QStringLiteral("an empty translation or plural form");
                } else if (arguments(form) != arguments(m.source)) {
                    faults << where + QStringLiteral("arguments differ in \"%1\"").arg(form);
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(u'\n' + faults.join(u'\n')));
    }

    // What a screen reader speaks is written in words a speech synthesizer reads as words: no
    // unit abbreviation after a number ("30 s" is read "thirty ess"), no particle in brackets
    // ("(으)로" is read with its brackets), no short word in capitals ("TOP" is spelled out).
    void spokenTextsReadAsWords_data() { languageRows(); }
    void spokenTextsReadAsWords()
    {
        QFETCH(QString, language);
        QFile file(QStringLiteral(ROADSHIFT_TRANSLATIONS_DIR "/roadshift_%1.ts").arg(language));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QXmlStreamReader xml(&file);
        const QList<Message> messages = readMessages(xml);
        const QStringList spoken{QStringLiteral("SpokenNames"), QStringLiteral("PlaceNames"),
                                 QStringLiteral("Announcements"), QStringLiteral("Announcer")};
        // First pattern: a digit or argument, then an optional space, a listed unit and an
        // optional dot, then the end or punctuation. "30 s." matches; "30 seconds" does not. Third
        // pattern: two to four capitals with no letter beside them. "TOP" matches, while the five
        // letters of "START" pass.
        const QList<std::pair<QRegularExpression, const char *>> faults{
            {QRegularExpression(
                 QStringLiteral("(%L?\\d|%n|\\d)\\s?(s|с|sek|сек|sec|secs|sn|mp|ms|min|мин|хв|"
                                "pts|pt|pkt|b|p|pn|оч|т|ч)\\.?(?=$|[.,;:!?)])"),
                 QRegularExpression::CaseInsensitiveOption |
                     QRegularExpression::UseUnicodePropertiesOption),
             "a unit's abbreviation"},
            {QRegularExpression(QStringLiteral("[\\p{L}%\\d]\\(\\p{L}+\\)|\\(\\p{L}+\\)\\p{L}"),
                                QRegularExpression::UseUnicodePropertiesOption),
             "a particle in brackets"},
            {QRegularExpression(QStringLiteral("(?<!\\p{L})\\p{Lu}{2,4}(?!\\p{L})"),
                                QRegularExpression::UseUnicodePropertiesOption),
             "a short word in capitals"},
        };
        QStringList found;
        for (const Message &m : messages) {
            // Only texts of these contexts are spoken, so others may use abbreviations freely.
            if (!spoken.contains(m.context)) continue;
            for (const QString &form : m.forms) {
                // Each pattern reports only its first match in a form, but one form can add a line
                // for each of the three patterns.
                for (const auto &[pattern, what] : faults) {
                    const QRegularExpressionMatch match = pattern.match(form);
                    if (match.hasMatch())
                        found << QStringLiteral("%1 \"%2\" in \"%3\"")
                                     .arg(QLatin1String(what), match.captured(), form);
                }
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(u'\n' + found.join(u'\n')));
    }
};

ROADSHIFT_TEST_RULES_MAIN(TestTranslations)
#include "test_translations.moc"
