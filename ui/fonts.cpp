// Maps the layout's font names onto free faces and builds fonts with screen-independent sizes.
#include "ui/fonts.h"

#include "core/language.h"

#include <QFontDatabase>
#include <QHash>
#include <QLocale>
#include <QRawFont>
#include <QtMath>

#include <algorithm>

#include <mutex>

namespace {

struct Substitute
{
    const char *layout;
    const char *face;
};

constexpr Substitute substitutes[] = {
    {"Comic Sans MS", "Comic Neue"},
    {"Arial", "Liberation Sans"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"Arial Black", "DejaVu Sans"},
    {"Tahoma", "DejaVu Sans"},
    {"Verdana", "DejaVu Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"DigitMed", "DSEG7 Classic"},
};

// Faces that lack letters of some of the game's languages, and the look-alikes that letter those
// in their place, the first that has them all. Comic Neue has no Cyrillic or Greek, nor Romanian
// ș, Turkish ğ, Catalan ŀ or Vietnamese ạ: Andika has its round, plain, friendly build and
// weight, and all but Greek, which DejaVu Sans has. Liberation Sans has no Vietnamese ạ ặ ộ:
// DejaVu Sans has.
struct StandIns
{
    const char *face;
    const char *standIns[2];
};

constexpr StandIns standIns[] = {
    {"Comic Neue", {"Andika", "DejaVu Sans"}},
    {"Liberation Sans", {"DejaVu Sans", ""}},
    {"Liberation Sans Narrow", {"DejaVu Sans", ""}},
};

// Chinese, Japanese and Korean share many characters but draw them each in their own way: the
// face that letters them follows the game's language, and any installed face for the language's
// writing system shows them when that one is missing.
struct ScriptFace
{
    const char *language;
    const char *face;
    QFontDatabase::WritingSystem system;
};

constexpr ScriptFace cjkFaces[] = {
    {"ja", "Noto Sans CJK JP", QFontDatabase::Japanese},
    {"ko", "Noto Sans CJK KR", QFontDatabase::Korean},
    {"zh_TW", "Noto Sans CJK TC", QFontDatabase::TraditionalChinese},
    {"zh_HK", "Noto Sans CJK HK", QFontDatabase::TraditionalChinese},
    {"zh", "Noto Sans CJK SC", QFontDatabase::SimplifiedChinese},
};

const ScriptFace *cjkScript(const QString &language)
{
    for (const ScriptFace &f : cjkFaces) {
        if (language.startsWith(QLatin1String(f.language))) return &f;
    }
    return nullptr;
}

// The alphabets and abugidas few of the layout's faces carry: each has its face, then a
// stand-in among the base faces where one has the script (DejaVu Sans draws Arabic and Hebrew,
// no base face Devanagari). The first installed one letters the script, whatever the language.
struct OtherScript
{
    QChar::Script script;
    const char *faces[2];
    QFontDatabase::WritingSystem system;
    const char *languages[2]; // the languages written in it that the game may speak
};

constexpr OtherScript otherScripts[] = {
    {QChar::Script_Arabic,
     {"Noto Sans Arabic", "DejaVu Sans"},
     QFontDatabase::Arabic,
     {"ar", "fa"}},
    {QChar::Script_Hebrew, {"Noto Sans Hebrew", "DejaVu Sans"}, QFontDatabase::Hebrew, {"he", ""}},
    {QChar::Script_Devanagari, {"Noto Sans Devanagari", ""}, QFontDatabase::Devanagari, {"hi", ""}},
};

const OtherScript *otherScriptOf(const QString &language)
{
    for (const OtherScript &s : otherScripts) {
        for (const char *l : s.languages) {
            if (*l && language.section(u'_', 0, 0) == QLatin1String(l)) return &s;
        }
    }
    return nullptr;
}

const OtherScript *otherScriptIn(const QString &text)
{
    for (const QChar c : text) {
        for (const OtherScript &s : otherScripts) {
            if (c.script() == s.script) return &s;
        }
    }
    return nullptr;
}

// The first installed face of `script`, or its own face when none is (the system's fallbacks
// then find what they can).
QString faceOf(const OtherScript &script)
{
    static const QStringList installed = QFontDatabase::families();
    for (const char *face : script.faces) {
        if (*face && installed.contains(QLatin1String(face))) return QLatin1String(face);
    }
    return QLatin1String(script.faces[0]);
}

bool isCjk(QChar c)
{
    switch (c.script()) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
        return true;
    default:
        // The ideographic full stop and comma, the fullwidth forms (！, ：) and the long vowel ー.
        return (c.unicode() >= 0x3000 && c.unicode() <= 0x303f) ||
               (c.unicode() >= 0xff00 && c.unicode() <= 0xffef) || c.unicode() == 0x30fc;
    }
}

QStringList standInsFor(const QString &face)
{
    QStringList faces;
    for (const StandIns &s : standIns) {
        if (face.compare(QLatin1String(s.face), Qt::CaseInsensitive) != 0) continue;
        for (const char *standIn : s.standIns) {
            if (*standIn) faces << QLatin1String(standIn);
        }
    }
    return faces;
}

// Whether `face` lacks a letter of `text`.
bool lacksLetters(const QString &face, const QString &text)
{
    thread_local QHash<QString, QRawFont> faces;
    auto found = faces.find(face);
    if (found == faces.end()) found = faces.insert(face, QRawFont::fromFont(QFont(face)));
    const QRawFont &raw = found.value();
    return raw.isValid() && std::any_of(text.begin(), text.end(), [&raw](QChar c) {
               return c.isLetter() && !raw.supportsCharacter(c);
           });
}

} // namespace

QString cjkFace(const QString &language)
{
    const ScriptFace *script = cjkScript(language);
    return script ? QLatin1String(script->face) : QString();
}

QString scriptFace(const QString &language)
{
    const QString cjk = cjkFace(language);
    if (!cjk.isEmpty()) return cjk;
    const OtherScript *other = otherScriptOf(language);
    return other ? faceOf(*other) : QString();
}

bool scriptFaceInstalled(const QString &language)
{
    if (const OtherScript *other = otherScriptOf(language)) {
        const QStringList installed = QFontDatabase::families();
        return std::any_of(std::begin(other->faces), std::end(other->faces),
                           [&installed](const char *face) {
                               return *face && installed.contains(QLatin1String(face));
                           }) ||
               !QFontDatabase::families(other->system).isEmpty();
    }
    const ScriptFace *script = cjkScript(language);
    return !script || QFontDatabase::families().contains(QLatin1String(script->face)) ||
           !QFontDatabase::families(script->system).isEmpty();
}

bool madeSmallerNotNarrowed(const QString &text)
{
    return hasCjk(text) || std::any_of(text.begin(), text.end(),
                                       [](QChar c) { return c.script() == QChar::Script_Arabic; });
}

Qt::LayoutDirection languageDirection(const QString &language)
{
    if (language.isEmpty()) return Qt::LeftToRight;
    return QLocale(language).textDirection();
}

bool hasCjk(const QString &text)
{
    return std::any_of(text.begin(), text.end(), isCjk);
}

void installFontSubstitutions()
{
    for (const Substitute &s : substitutes)
        QFont::insertSubstitution(QLatin1String(s.layout), QLatin1String(s.face));
}

QString substituteFamily(const QString &family)
{
    for (const Substitute &s : substitutes) {
        if (family.compare(QLatin1String(s.layout), Qt::CaseInsensitive) == 0)
            return QLatin1String(s.face);
    }
    return family;
}

QFont layoutFont(const QString &family, double points, bool bold, bool italic)
{
    static std::once_flag installed;
    std::call_once(installed, installFontSubstitutions);
    QFont font(substituteFamily(family));
    font.setFamilies(withScriptFaces(substituteFamily(family)));
    font.setPixelSize(qMax(1, qRound(points * 96.0 / 72.0)));
    if (family.compare(QLatin1String("Arial Black"), Qt::CaseInsensitive) == 0)
        font.setWeight(QFont::Black);
    else if (bold)
        font.setWeight(QFont::Bold);
    font.setItalic(italic);
    return font;
}

QFont withColourEmoji(QFont font)
{
    QStringList families = font.families();
    if (families.isEmpty()) families << font.family();
    families.insert(1, QStringLiteral("Noto Color Emoji"));
    font.setFamilies(families);
    return font;
}

QStringList withScriptFaces(const QString &face)
{
    // The stand-ins before the language's script face: DejaVu Sans draws Arabic and Hebrew in
    // the controls, in lines no taller than the layout's (Noto Sans Arabic's would not fit the
    // help's rooms); the lettering takes the script's own face (see inOneFace).
    QStringList faces{face};
    faces << standInsFor(face);
    const QString script = scriptFace(translationLanguage());
    if (!script.isEmpty() && !faces.contains(script)) faces << script;
    return faces;
}

QFont inOneFace(QFont font, const QString &text)
{
    const QString face = font.families().value(0, font.family());
    QString whole;
    if (hasCjk(text)) {
        whole = cjkFace(translationLanguage());
        if (whole.isEmpty()) whole = cjkFace(QStringLiteral("zh"));
    } else if (const OtherScript *other = otherScriptIn(text)) {
        whole = faceOf(*other);
    } else if (lacksLetters(face, text)) {
        for (const QString &standIn : standInsFor(face)) {
            if (!lacksLetters(standIn, text)) {
                whole = standIn;
                break;
            }
        }
    }
    if (!whole.isEmpty()) font.setFamilies({whole});
    return font;
}

QStringList layoutFamilies()
{
    QStringList names;
    for (const Substitute &s : substitutes)
        names << QLatin1String(s.layout);
    return names;
}
