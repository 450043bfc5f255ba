/*
 * Walks a window's accessibility tree depth first and collects each non-empty name in visiting
 * order. Along the way it checks that every child's indexOfChild matches the index it was reached
 * by.
 */
#include "Heard.h"

#include <QAccessible>
#include <QWidget>

namespace {
void collect(QAccessibleInterface* node, QStringList& names, bool* consistent)
{
    if (!node)
        return;
    if (const QString name = node->text(QAccessible::Name); !name.isEmpty())
        names << name;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (consistent && node->indexOfChild(child) != i)
            *consistent = false;
        collect(child, names, consistent);
    }
}
} // namespace

QStringList heardNames(QWidget* window, bool* consistent)
{
    QStringList names;
    collect(QAccessible::queryAccessibleInterface(window), names, consistent);
    return names;
}
