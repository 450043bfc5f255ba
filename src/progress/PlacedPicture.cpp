/*
 * Creates a Picture under parent, sets its object and accessible names, and gives it a square
 * twips geometry of size on each side.
 */
#include "PlacedPicture.h"

#include "core/Controls.h"
#include "core/Twips.h"

Picture* placedPicture(QWidget* parent, const char* name, const QString& picture, int left, int top, int size,
                       const QString& accessible)
{
    auto* p = new Picture(picture, parent);
    p->setObjectName(QLatin1String(name));
    p->setAccessibleName(accessible);
    p->setGeometry(twipsRect(left, top, size, size));
    return p;
}
