#include "Store.h"

#include "NumberText.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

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
    if (!QFileInfo::exists(path_))
        return;
    QSettings file(path_, QSettings::IniFormat);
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
    file.sync(); // QSettings replaces the file atomically
    ++flushes_;
    if (file.status() != QSettings::NoError) {
        if (!failing_)
            emit writeFailed(path_);
        failing_ = true;
        // Try again later rather than losing the changes.
        flushTimer_.start();
        return false;
    }
    failing_ = false;
    dirty_ = false;
    return true;
}
