/*
 * Builds two stock widgets in twips for the given parent: a "&Return..." button named Command1 at
 * 1215 by 375, and a sunken horizontal rule 30 twips high under the caller's name.
 */
#include "UiParts.h"

#include "core/Controls.h"
#include "core/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

QPushButton* uiReturnButton(QWidget* parent, int left, int top)
{
    auto* b = new QPushButton(QStringLiteral("&Return..."), parent);
    b->setObjectName(QStringLiteral("Command1"));
    b->setGeometry(twipsRect(left, top, 1215, 375));
    return b;
}

QWidget* uiRule(QWidget* parent, const char* name, int left, int top, int width)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(twipsRect(left, top, width, 30));
    return line;
}
