// Opening only regular files beside the store and the settings, never blocking, never unbounded.
#include "records/sidefile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A write killed at any point is over long before this: a temporary this old is a leftover.
constexpr qint64 leftoverAgeMs = 60 * 1000;

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString notAPlainFile()
{
    return QCoreApplication::translate("Records", "it is not a plain file");
}

// A file with nothing but blanks in it is no one's yet.
bool blank(const QByteArray &text)
{
    return text.trimmed().isEmpty();
}

// True for the file name (no folder) of one of the game's temporaries beside `file`.
bool isLeftoverName(const QString &file, const QString &fileName)
{
    // "<file>.saving-XXXXXX", the checked copy, Qt's lock of it, and the file Qt's own writer
    // renames into place ("<file>.saving-XXXXXX.YYYYYY").
    static const QString tail = QRegularExpression::escape(saveMark) +
                                QStringLiteral("[A-Za-z0-9]{6}(\\.new|\\.lock|\\.new\\.lock|"
                                               "\\.[A-Za-z0-9]{6}|\\.new\\.[A-Za-z0-9]{6})?");
    const QRegularExpression leftover(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(QFileInfo(file).fileName()) + tail));
    return leftover.match(fileName).hasMatch();
}

} // namespace

SideFileKind sideFileKind(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st
    {
    };
    if (::stat(name.constData(), &st) == 0)
        return S_ISREG(st.st_mode) ? SideFileKind::Regular : SideFileKind::Other;
    // A link to nothing, or to something we may not look at, still stands in the way.
    if (::lstat(name.constData(), &st) == 0) return SideFileKind::Other;
    return errno == ENOENT || errno == ENOTDIR ? SideFileKind::Absent : SideFileKind::Other;
}

std::optional<QByteArray> readSideFile(const QString &path, qint64 limit)
{
    // Looked at before it is opened, so no device is ever opened; O_NONBLOCK keeps even a FIFO
    // swapped in between from blocking the open, and fstat then turns it away.
    if (sideFileKind(path) != SideFileKind::Regular) return std::nullopt;
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat st
    {
    };
    std::optional<QByteArray> content;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= limit) {
        QByteArray bytes(limit + 1, Qt::Uninitialized);
        qsizetype got = 0;
        bool failed = false;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) failed = true;
            if (n <= 0) break;
            got += n;
        }
        // A file that grew past the limit while it was read is as unwelcome as a large one.
        if (!failed && got <= limit) {
            bytes.truncate(got);
            content = bytes;
        }
    }
    ::close(fd);
    return content;
}

bool usableSideFile(const QString &path, qint64 limit)
{
    switch (sideFileKind(path)) {
    case SideFileKind::Absent:
        return true;
    case SideFileKind::Other:
        return false;
    case SideFileKind::Regular:
        break;
    }
    struct stat st
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && st.st_size <= limit;
}

bool clearJunkAt(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st
    {
    };
    if (::lstat(name.constData(), &st) != 0) return errno == ENOENT;
    if (S_ISREG(st.st_mode)) return false;
    // unlink and rmdir act on the name alone: a link's target and a device are left untouched.
    return S_ISDIR(st.st_mode) ? ::rmdir(name.constData()) == 0 : ::unlink(name.constData()) == 0;
}

void sayPassedOver(const QString &path, const QString &why)
{
    const QString line =
        //: one line on standard error; %1 is a file the game passed over, %2 why
        QCoreApplication::translate("Records", "roadshift: passed over %1: %2")
            .arg(QDir::toNativeSeparators(path), why);
    sayOnce(path, line);
}

void sayNotSaved(const QString &file, const QString &reason)
{
    const QString line =
        //: one line on standard error; %1 is a file, %2 the reason the system gave
        QCoreApplication::translate("Records", "roadshift: the records could not be saved in "
                                               "%1: %2")
            .arg(QDir::toNativeSeparators(file), reason);
    sayOnce(file, line);
}

WriteTarget writeTarget(const QString &path, qint64 limit, OwnText ours)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st
    {
    };
    if (::lstat(name.constData(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {path, {}}; // the folder is made later
        return {path, systemReason(errno)};
    }
    if (S_ISREG(st.st_mode)) {
        putAsideIfForeign(path, limit, ours);
        return {path, {}};
    }
    if (!S_ISLNK(st.st_mode)) return {path, notAPlainFile()}; // a FIFO, a folder, a device
    // A link: only to a regular file the game wrote. Read without blocking, and bounded.
    if (sideFileKind(path) != SideFileKind::Regular) return {path, notAPlainFile()};
    const std::optional<QByteArray> text = readSideFile(path, limit);
    if (!text || !(blank(*text) || ours(*text))) {
        //: why nothing was written: the settings or records file is a link to a file of
        //: another program's
        return {path, QCoreApplication::translate("Records",
                                                  "it is a link to a file that is not the game's")};
    }
    const QString target = QFileInfo(path).canonicalFilePath();
    if (target.isEmpty()) return {path, notAPlainFile()};
    return {target, {}};
}

bool putAsideIfForeign(const QString &path, qint64 limit, OwnText ours)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st
    {
    };
    if (::lstat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    QString why;
    if (st.st_size > limit) {
        //: why a file was put aside: it is larger than any the game writes
        why = QCoreApplication::translate("Records", "it is larger than any file the game writes");
    } else {
        const std::optional<QByteArray> text = readSideFile(path, limit);
        if (!text || blank(*text) || ours(*text)) return false; // unreadable: not ours to move
        //: why a file was put aside: it holds nothing the game wrote
        why = QCoreApplication::translate("Records", "it holds nothing the game wrote");
    }
    const QString stem = path + QStringLiteral(".not-ours-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1; n < 100; ++n) {
        const QString aside = n == 1 ? stem : stem + u'-' + QString::number(n);
        if (QFileInfo(aside).exists() || QFileInfo(aside).isSymLink()) continue;
        if (::rename(name.constData(), QFile::encodeName(aside).constData()) != 0) return false;
        const QString line =
            //: one line on standard error; %1 is a file the game found in its place, %2 the
            //: new name it now has, %3 why it was put aside
            QCoreApplication::translate("Records", "roadshift: put %1 aside as %2: %3; the game "
                                                   "starts a new one")
                .arg(QDir::toNativeSeparators(path), QFileInfo(aside).fileName(), why);
        // Said under the new name: the player learns where the file went even when its old
        // name was spoken of already.
        sayOnce(aside, line);
        return true;
    }
    return false;
}

std::optional<QString> newTemporary(const QString &target, QString &reason)
{
    // QTemporaryFile creates its file exclusively: nothing that stands at the name is opened.
    QTemporaryFile file(QFileInfo(target).absoluteFilePath() + saveMark + QStringLiteral("XXXXXX"));
    if (!file.open()) {
        reason = file.errorString();
        return std::nullopt;
    }
    file.setAutoRemove(false);
    return file.fileName();
}

std::optional<QString> putInPlace(const QString &temporary, const QString &target)
{
    const QByteArray name = QFile::encodeName(target);
    struct stat st
    {
    };
    std::optional<QString> failure;
    const bool present = ::lstat(name.constData(), &st) == 0;
    if (present && !S_ISREG(st.st_mode)) {
        failure = notAPlainFile();
    } else {
        QDateTime stamp = QDateTime::currentDateTimeUtc();
        if (present) {
            const QDateTime old = QDateTime::fromMSecsSinceEpoch(
                qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1'000'000, Qt::UTC);
            if (old >= stamp) stamp = old.addMSecs(1);
        }
        QFile f(temporary);
        if (f.open(QIODevice::ReadWrite)) f.setFileTime(stamp, QFileDevice::FileModificationTime);
        f.close();
        if (::rename(QFile::encodeName(temporary).constData(), name.constData()) != 0)
            failure = systemReason(errno);
    }
    if (failure) QFile::remove(temporary);
    return failure;
}

void clearLeftovers(const QString &file)
{
    const QFileInfo info(file);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QStringList names = info.dir().entryList({info.fileName() + saveMark + u'*'},
                                                   QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!isLeftoverName(file, name)) continue;
        const QString path = info.dir().filePath(name);
        struct stat st
        {
        };
        // The game never leaves a link, nor anything but a regular file.
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        const qint64 modified = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1'000'000;
        if (now.toMSecsSinceEpoch() - modified > leftoverAgeMs) QFile::remove(path);
    }
}

std::optional<QStringList> iniKeys(const QByteArray &text)
{
    if (text.contains('\0')) return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8(text);
    if (utf8.hasError()) return std::nullopt;
    QStringList keys;
    QString section;
    for (const QString &raw : decoded.split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2).trimmed();
            if (section == u"General") section.clear();
            if (section == u"%General") section = QStringLiteral("General");
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0) return std::nullopt;
        const QString key = line.left(equals).trimmed();
        keys << (section.isEmpty() ? key : section + u'/' + key);
    }
    return keys;
}

void sayOnce(const QString &name, const QString &line)
{
    static QMutex guard;
    static QSet<QString> said;
    const QMutexLocker locked(&guard);
    if (said.contains(name)) return;
    said.insert(name);
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}
