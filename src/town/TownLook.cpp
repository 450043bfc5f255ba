#include "TownLook.h"

#include <QLabel>

void useTownFont(QWidget* window)
{
    QFont f = window->font();
    f.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Arial"),
                   QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                   QStringLiteral("DejaVu Sans Condensed")});
    f.setPointSizeF(8);
    window->setFont(f);
}

void fitText(QLabel* label)
{
    const auto fits = [label] {
        if (label->wordWrap())
            return label->heightForWidth(label->width()) <= label->height();
        const QSize needed = label->fontMetrics().size(0, label->text());
        return needed.width() <= label->width() && needed.height() <= label->height();
    };
    QFont f = label->font();
    while (!fits() && f.pointSizeF() > 6) {
        f.setPointSizeF(f.pointSizeF() - 0.5);
        label->setFont(f);
    }
}
