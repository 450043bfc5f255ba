/*
 * Builds the title picture as a fixed-size widget whose children are placed absolutely in twips:
 * the name in large bold orange type, the pet, an egg overlapping the pet's lower right, and the
 * tagline under the name.
 */
#include "TitlePicture.h"

#include "Controls.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QLabel>

QWidget* makeTitlePicture(QWidget* parent)
{
    // Pimble beside his egg, under the game's name.
    auto* title = new QWidget(parent);
    // 5895 by 1800 twips rounds to 393 by 120 logical pixels.
    title->setFixedSize(px(5895), px(1800));
    auto* name = new QLabel(QStringLiteral("Pimbleton"), title);
    QFont big = name->font();
    big.setPointSizeF(big.pointSizeF() * 3.2);
    big.setBold(true);
    name->setFont(big);
    name->setStyleSheet(QStringLiteral("color: #d9822b;"));
    name->setGeometry(twipsRect(1560, 240, 4335, 1080));
    auto* pet = new Picture(QStringLiteral("pet"), title);
    pet->setAccessibleName(QStringLiteral("Pimble"));
    pet->setGeometry(twipsRect(120, 120, 1320, 1320));
    // The egg is made after the pet, so it is drawn over the pet where they overlap.
    auto* egg = new Picture(QStringLiteral("egg"), title);
    egg->setAccessibleName(QCoreApplication::translate("TitlePicture", "An egg"));
    egg->setGeometry(twipsRect(1020, 900, 600, 600));
    auto* tagline =
        new QLabel(QCoreApplication::translate("TitlePicture", "The virtual pet who lives on your desktop"), title);
    tagline->setGeometry(twipsRect(1620, 1320, 4275, 300));
    fitText(tagline);
    return title;
}
