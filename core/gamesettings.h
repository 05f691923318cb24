// The game's own settings (how it speaks, what it plays, the difficulty last chosen), kept in a
// file of their own apart from the records, so that no record's key or value ever changes.
#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

#include <optional>

// The keys of the settings file: names in the file, never shown to a player.
namespace settingKey {
inline const QString verbosity = QStringLiteral("verbosity"); // "full", "terse", "brief", "silent"
inline const QString sound = QStringLiteral("sound");         // "on", "off"
inline const QString exits = QStringLiteral("exits");         // 1..4
inline const QString countdown = QStringLiteral("countdown"); // seconds; 60: none
} // namespace settingKey

// $XDG_CONFIG_HOME/roadshift/speech.conf: the file first held the speech setting alone.
QString gameSettingsPath();

// True when `text` reads as a settings file the game wrote: INI, with at least one of its keys.
bool readsAsGameSettings(const QByteArray &text);

// The settings file, read once; each change is written at once, by the rule every file beside
// the store follows (see records/sidefile.h): a new file beside it takes its place, and only a
// regular file of the game's own, or a link to one, is ever replaced. With anything else at its
// name at start, or with a file that holds no settings text, the game starts from its defaults
// and says so in one line on standard error. A change that cannot be saved (a FIFO, a folder or
// a device there now, a link to another program's file, a read-only file) is kept for this run
// and said once; a damaged file is put aside under a new name before the first change is saved.
class GameSettings
{
  public:
    explicit GameSettings(const QString &path = gameSettingsPath());
    GameSettings(const GameSettings &) = delete;
    GameSettings &operator=(const GameSettings &) = delete;
    ~GameSettings();

    QString text(const QString &key) const; // a null text when absent or damaged
    void setText(const QString &key, const QString &value);

  private:
    // Writes every value in the file's place; the reason when it could not.
    std::optional<QString> save();

    QString path;
    QMap<QString, QVariant> values; // as read, and as changed in this run
    bool leftoversCleared = false;
};
