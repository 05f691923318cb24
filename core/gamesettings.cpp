// The game's own settings file, read and written by the same rule as every file beside the store.
#include "core/gamesettings.h"

#include "records/sidefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace {

// A few short lines; a larger file is not the game's.
constexpr qint64 settingsLimit = 64 * 1024;

const QStringList ownKeys = {settingKey::verbosity, settingKey::sound, settingKey::exits,
                             settingKey::countdown};

// A file the player made read-only keeps what it holds, even for root, who may write anyway.
bool readOnlyByChoice(const QString &file)
{
    struct stat st
    {
    };
    return ::stat(QFile::encodeName(file).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
           (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

QString gameSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/roadshift/speech.conf");
}

bool readsAsGameSettings(const QByteArray &text)
{
    const std::optional<QStringList> keys = iniKeys(text);
    if (!keys) return false;
    for (const QString &key : *keys) {
        if (ownKeys.contains(key)) return true;
    }
    return false;
}

GameSettings::GameSettings(const QString &file) : path(file)
{
    if (!usableSideFile(file, settingsLimit)) {
        //: on standard error, after "passed over <settings file>:"; a FIFO or a folder is there
        sayPassedOver(path, QCoreApplication::translate(
                                "Records", "it is not a plain settings file; the game starts "
                                           "from its own settings and leaves it alone"));
        return;
    }
    const std::optional<QByteArray> bytes = readSideFile(path, settingsLimit);
    if (!bytes || bytes->trimmed().isEmpty()) return;
    // An explicit file: QSettings then reads no other file beside it (no organisation-wide one).
    const QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError || !iniKeys(*bytes)) {
        //: on standard error, after "passed over <the settings file>:"; the file is damaged
        sayPassedOver(path, QCoreApplication::translate(
                                "Records", "it holds no settings the game can read; the game "
                                           "starts from its own settings"));
        return;
    }
    for (const QString &key : settings.allKeys())
        values.insert(key, settings.value(key));
}

GameSettings::~GameSettings() = default;

QString GameSettings::text(const QString &key) const
{
    const QVariant v = values.value(key);
    return v.typeId() == QMetaType::QString ? v.toString() : QString();
}

void GameSettings::setText(const QString &key, const QString &value)
{
    // Kept for this run whatever becomes of the file.
    values.insert(key, value);
    if (const std::optional<QString> failure = save()) {
        const QString line =
            //: one line on standard error; %1 is the settings file, %2 why it was not written
            QCoreApplication::translate("Records",
                                        "roadshift: the settings could not be saved in %1: %2")
                .arg(QDir::toNativeSeparators(path), *failure);
        sayOnce(path, line);
    }
}

std::optional<QString> GameSettings::save()
{
    // What stands at the name is looked at now, not at start: it may have changed since.
    const WriteTarget destination = writeTarget(path, settingsLimit, readsAsGameSettings);
    if (!destination.refusal.isEmpty()) return destination.refusal;
    const QString &target = destination.file;
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return QCoreApplication::translate("Records", "the file system refused the write");
    if (readOnlyByChoice(target)) return QString::fromLocal8Bit(std::strerror(EACCES));
    if (!leftoversCleared) {
        clearLeftovers(target);
        leftoversCleared = true;
    }
    QString reason;
    const std::optional<QString> temporary = newTemporary(target, reason);
    if (!temporary) return reason;
    {
        // Qt writes the new file under its own fresh name, and takes its lock beside that name:
        // no lock of the settings' own name is ever waited for.
        QSettings out(*temporary, QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            out.setValue(it.key(), it.value());
        out.sync();
        if (out.status() != QSettings::NoError) {
            QFile::remove(*temporary);
            return QCoreApplication::translate("Records", "the file system refused the write");
        }
    }
    const QFileInfo old(target);
    if (old.exists()) QFile::setPermissions(*temporary, old.permissions());
    return putInPlace(*temporary, target);
}
