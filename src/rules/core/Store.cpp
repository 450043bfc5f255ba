#include "Store.h"

#include "NumberText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>

#include <cerrno>
#include <sys/stat.h>

Store::Store(QString path, QObject* parent) : QObject(parent), path_(std::move(path))
{
    flushTimer_.setSingleShot(true);
    flushTimer_.setInterval(1000);
    connect(&flushTimer_, &QTimer::timeout, this, [this] { flush(); });
}

Store::~Store()
{
    flush();
}

QString Store::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Pimbleton/Pimbleton.conf");
}

void Store::load()
{
    if (loaded_)
        return;
    loaded_ = true;
    // A game that is there but cannot be read is not taken for a new one. Only a store that
    // is not there at all (nor the folder it would be in) is a new game.
    struct stat info {};
    if (::stat(QFile::encodeName(path_).constData(), &info) != 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            readFailure_ = errno == EACCES ? ReadFailure::NotAllowed : ReadFailure::ReadError;
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        readFailure_ = ReadFailure::NotAFile;
        return;
    }
    {
        QFile whole(path_);
        errno = 0;
        if (!whole.open(QIODevice::ReadOnly)) {
            readFailure_ = errno == EACCES || errno == EPERM ? ReadFailure::NotAllowed : ReadFailure::ReadError;
            return;
        }
        whole.readAll();
        if (whole.error() != QFileDevice::NoError) {
            readFailure_ = ReadFailure::ReadError;
            return;
        }
    }
    QSettings file(path_, QSettings::IniFormat);
    // What is damaged inside the file reads as far as it goes (FormatError); only a file
    // that could not be read at all is a failure.
    if (file.status() == QSettings::AccessError) {
        readFailure_ = ReadFailure::ReadError;
        return;
    }
    for (const QString& group : file.childGroups()) {
        file.beginGroup(group);
        auto& section = sections_[group];
        for (const QString& key : file.childKeys()) {
            const QVariant value = file.value(key);
            // A hand-edited value with a comma comes back as a list; keep its text.
            section.insert(key, value.typeId() == QMetaType::QStringList
                                    ? value.toStringList().join(QStringLiteral(", "))
                                    : value.toString());
        }
        file.endGroup();
    }
}

std::optional<Store::ReadFailure> Store::readFailure()
{
    load();
    return readFailure_;
}

QString Store::GetSetting(const QString& section, const QString& key, const QString& def)
{
    load();
    const auto s = sections_.constFind(section);
    if (s == sections_.cend())
        return def;
    const auto v = s->constFind(key);
    if (v == s->cend())
        return def;
    if (parseNumber(def) && !parseNumber(*v))
        return def;
    return *v;
}

QString Store::GetSetting(const QString& section, const QString& key, double def)
{
    return GetSetting(section, key, numberText(def));
}

void Store::SaveSetting(const QString& section, const QString& key, const QString& text)
{
    if (sealed_.contains(section))
        return;
    load();
    auto& s = sections_[section];
    const auto v = s.constFind(key);
    if (v != s.cend() && *v == text)
        return;
    s.insert(key, text);
    changed();
    emit valueChanged(section, key);
}

void Store::SaveSetting(const QString& section, const QString& key, double value)
{
    SaveSetting(section, key, numberText(value));
}

void Store::DeleteSetting(const QString& section, const QString& key)
{
    load();
    const auto s = sections_.find(section);
    if (s == sections_.end())
        return;
    if (key.isEmpty())
        sections_.erase(s);
    else if (s->remove(key) == 0)
        return;
    changed();
    emit valueChanged(section, key);
}

void Store::setSealed(const QString& section, bool sealed)
{
    if (sealed)
        sealed_.insert(section);
    else
        sealed_.remove(section);
}

bool Store::contains(const QString& section, const QString& key)
{
    load();
    const auto s = sections_.constFind(section);
    return s != sections_.cend() && s->contains(key);
}

QStringList Store::keys(const QString& section)
{
    load();
    QStringList out = sections_.value(section).keys();
    out.sort();
    return out;
}

void Store::changed()
{
    dirty_ = true;
    if (!flushTimer_.isActive())
        flushTimer_.start();
}

bool Store::flush()
{
    flushTimer_.stop();
    if (!dirty_)
        return true;
    if (readFailure_)
        return false; // what could not be read is left as it is
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSettings file(path_, QSettings::IniFormat);
    file.clear();
    for (auto s = sections_.cbegin(); s != sections_.cend(); ++s) {
        if (s->isEmpty())
            continue;
        file.beginGroup(s.key());
        for (auto v = s->cbegin(); v != s->cend(); ++v)
            file.setValue(v.key(), v.value());
        file.endGroup();
    }
    // QSettings does not say why a write failed. Read at once, errno mostly still holds the
    // system's word for it; the disk's free room tells a full disk in any case.
    errno = 0;
    file.sync(); // QSaveFile underneath: the old file stays whole until the new one replaces it
    const int error = errno;
    ++flushes_;
    if (file.status() != QSettings::NoError) {
        const bool tell = !failing_;
        failing_ = true;
        // Try again later rather than losing the changes.
        flushTimer_.start();
        if (tell) {
            const bool full = error == ENOSPC || error == EDQUOT || diskIsFull();
            emit writeFailed(path_, full ? WriteFailure::DiskFull : WriteFailure::CannotWrite);
        }
        return false;
    }
    failing_ = false;
    dirty_ = false;
    return true;
}

bool Store::diskIsFull() const
{
    // The nearest folder that is there: the store's own may not have been made for want of room.
    QString folder = QFileInfo(path_).absolutePath();
    while (!QFileInfo(folder).isDir()) {
        const QString up = QFileInfo(folder).absolutePath();
        if (up == folder)
            return false;
        folder = up;
    }
    const QStorageInfo disk(folder);
    if (!disk.isValid() || !disk.isReady())
        return false;
    // What the file takes, with room for escaped characters, and a block of the disk's own.
    qint64 needed = disk.blockSize() > 0 ? disk.blockSize() : 4096;
    for (auto s = sections_.cbegin(); s != sections_.cend(); ++s) {
        needed += s.key().size() + 3;
        for (auto v = s->cbegin(); v != s->cend(); ++v)
            needed += 2 * (v.key().size() + v.value().size()) + 2;
    }
    return disk.bytesAvailable() < needed;
}
