/*
 * Records the first-start welcome as a file whose existence alone is the mark; markSeen() makes
 * it, along with its folders.
 */
#include "Welcome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

Welcome::Welcome(QString path) : path_(std::move(path)) {}

QString Welcome::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Pimbleton/welcomed");
}

bool Welcome::seen() const
{
    // Anything of that name counts: a mark is never taken back.
    return QFileInfo::exists(path_);
}

bool Welcome::markSeen()
{
    if (seen())
        return true;
    // Without the folder no mark can be made, and false lets the welcome come again.
    if (!QDir().mkpath(QFileInfo(path_).absolutePath()))
        return false;
    QFile mark(path_);
    return mark.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}
