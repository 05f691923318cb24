// The one rule for reading and the one for writing every file the game keeps: the store, the
// settings, and the small files beside them.
//
// A lock, a journal, a share, the store or the settings file is only ever a regular file the
// game wrote, or nothing. Whatever else stands at such a name (a FIFO, a folder, a device, a link
// to any of them, a file too large to be the game's) is never opened for writing, never waited
// on, and reads as if nothing stood there: opening a FIFO would block the game, reading a device
// would never end. A write looks again just before it, never writes into a file in place, and
// never follows a link to what is not the game's; the only files deleted are the game's own.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

enum class SideFileKind {
    Absent,  // nothing stands there, not even a link
    Regular, // a regular file, or a link to one
    Other,   // anything else: a FIFO, a folder, a device, a socket, a dangling link
};

// What stands at `path`, found without opening it.
SideFileKind sideFileKind(const QString &path);

// The whole content of the regular file at `path`, read without ever blocking; nothing when
// nothing or something else stands there, when it cannot be read, or when it holds more than
// `limit` bytes.
std::optional<QByteArray> readSideFile(const QString &path, qint64 limit);

// True when `path` names something the game may use as a plain file: nothing, or a regular
// file no larger than `limit`.
bool usableSideFile(const QString &path, qint64 limit);

// Takes away what stands at `path` when it is not a regular file of the game's own: a link (the
// link alone, never what it points at), a FIFO, a socket or device node (the name only: a device
// is never opened), or an empty folder. Not a folder with something in it, and never anything
// outside the folder `path` is in. True when nothing stands there afterwards.
bool clearJunkAt(const QString &path);

// What a write to a store or a settings file goes to.
struct WriteTarget
{
    QString file;    // the name itself, or the regular file of the game's own a link there names
    QString refusal; // empty when `file` may be replaced; else why nothing may be written
};

// Whether a file's whole content is one the game wrote (the store and the settings each say).
using OwnText = bool (*)(const QByteArray &text);

// Looks at what stands at `path` just before a write, without opening anything but a regular
// file, and never blocking. Nothing there, or a regular file of the game's own: the write goes
// there. A link is followed only to a regular file whose content `ours` accepts (or that is
// empty), and the write then goes to that file, so the link stays. A FIFO, a folder, a device,
// a dangling link or a link to anything else is refused. A regular file at `path` itself that
// is not the game's (larger than `limit`, or refused by `ours`) is put aside first (see
// putAsideIfForeign), and the write then starts a new one.
WriteTarget writeTarget(const QString &path, qint64 limit, OwnText ours);

// Moves a regular file at `path` (not a link) that is larger than `limit` or that `ours`
// refuses out of the way, to "<path>.not-ours-<date and time>", and says so in one line on
// standard error. True when it did.
bool putAsideIfForeign(const QString &path, qint64 limit, OwnText ours);

// A new empty file of the game's own beside `target`, "<target>.saving-XXXXXX", made without
// following any link, for the content that is to take `target`'s place; nothing, and the
// reason, when none can be made.
std::optional<QString> newTemporary(const QString &target, QString &reason);

// Puts the finished `temporary` in `target`'s place by one rename, after looking once more at
// what stands there: only nothing or a regular file is ever replaced. Its time is made later
// than the replaced file's, since Qt parses a settings file again only when its size or time
// changed. The reason when it was not put in place (the temporary is then removed).
std::optional<QString> putInPlace(const QString &temporary, const QString &target);

// What a save's temporaries beside `file` are called: "<file>.saving-XXXXXX", with ".new" or
// ".lock" after it, or Qt's own six characters when it was killed while it renamed its file.
inline const QString saveMark = QStringLiteral(".saving-");

// Removes the temporaries a write that was killed left beside `file`, once they are older than
// a minute: only names with saveMark, which the game alone makes. Whatever else stands beside
// it (a player's "rdshfv1.conf.Backup" or ".bak001") is never touched.
void clearLeftovers(const QString &file);

// The keys of an INI text, as "section/key" ("key" in the root section, where Qt's "[General]"
// and "[%General]" put them); nothing when the text is not INI (bytes that are not UTF-8, a NUL,
// a line that is neither a section, a comment nor a key with its value).
std::optional<QStringList> iniKeys(const QByteArray &text);

// One line on standard error about the file `name`, unless a line about it was said already in
// this run: a name the game keeps meeting is not repeated at every change.
void sayOnce(const QString &name, const QString &line);

// One line on standard error: `path` was passed over, and why.
void sayPassedOver(const QString &path, const QString &why);
// One line on standard error: the records could not be saved in `file`, and why.
void sayNotSaved(const QString &file, const QString &reason);
