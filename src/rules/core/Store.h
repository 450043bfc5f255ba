#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <optional>

// The settings store: the game's only persistent data, text values by section and key.
// Values are held in memory and reach the disk in one atomic file replace, at most about
// once a second while playing and at once when the program ends (flush()).
class Store : public QObject {
    Q_OBJECT
public:
    // Why the file could not be written: the disk (or the player's share of it) is full, or
    // anything else (no permission, a folder in its place, a read-only disk).
    enum class WriteFailure { CannotWrite, DiskFull };
    Q_ENUM(WriteFailure)
    // Why a stored game that is there could not be read: something other than a file has
    // its name, the player may not read it, or the disk failed to give it back.
    enum class ReadFailure { NotAFile, NotAllowed, ReadError };
    Q_ENUM(ReadFailure)

    // path: the settings file. defaultPath() is the player's own store.
    explicit Store(QString path, QObject* parent = nullptr);
    ~Store() override;

    static QString defaultPath();

    // The stored text, or the default when the key is absent. Where the default is a number
    // and the stored text is not a number the game holds (parseNumber: a damaged store), the default.
    QString GetSetting(const QString& section, const QString& key, const QString& def = {});
    QString GetSetting(const QString& section, const QString& key, double def);
    // Writing the text already stored changes nothing.
    void SaveSetting(const QString& section, const QString& key, const QString& text);
    void SaveSetting(const QString& section, const QString& key, double value);
    // Deletes one key, or the whole section when key is empty.
    void DeleteSetting(const QString& section, const QString& key = {});

    bool contains(const QString& section, const QString& key);
    QStringList keys(const QString& section);

    // Writes pending changes now. Returns false when the file could not be written.
    bool flush();
    bool hasPendingChanges() const { return dirty_; }
    int flushCount() const { return flushes_; }
    QString path() const { return path_; }

    // The stored game is there but could not be read. Such a store never writes: it would
    // replace a game that may still be recovered.
    std::optional<ReadFailure> readFailure();

    // A sealed section takes no writes: the game that owned it has ended.
    void setSealed(const QString& section, bool sealed);

    // How long changes may wait before they are written (ms).
    void setFlushDelay(int ms) { flushTimer_.setInterval(ms); }

signals:
    // The file could not be written; emitted once until a write succeeds again.
    void writeFailed(const QString& path, Store::WriteFailure why);
    // A value has changed, or a key (or a whole section: key empty) has gone.
    void valueChanged(const QString& section, const QString& key);

private:
    void load();
    void changed();
    // After a failed write: is there less room left on the file's disk than it needs?
    bool diskIsFull() const;
    static QString slot(const QString& section, const QString& key);

    QString path_;
    QSet<QString> sealed_;
    QHash<QString, QHash<QString, QString>> sections_;
    bool loaded_ = false;
    std::optional<ReadFailure> readFailure_;
    bool dirty_ = false;
    bool failing_ = false;
    int flushes_ = 0;
    QTimer flushTimer_;
};
