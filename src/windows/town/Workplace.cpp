/*
 * Builds an employer's window from a Look: picture, greeting, the shop's items as clickable names
 * with prices, and Interview, Work and Return buttons. Clicking an item buys it and tells the
 * player the answer. Work stays disabled until an interview is passed or load finds the player
 * already holds this job; then Interview is disabled. The job is looked up once by its code and
 * kept for both buttons.
 */
#include "Workplace.h"

#include "rules/core/NumberText.h"

#include "rules/town/Employment.h"
#include "rules/town/Shop.h"
#include "TownLook.h"

#include "windows/base/Controls.h"
#include "windows/base/Twips.h"

#include <QHash>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

Workplace::Workplace(Services& services, GameState& game, const Look& look)
    : GameWindow(services, tr(look.caption), ClientWidth, ClientHeight), game_(game), job_(*jobByCode(QLatin1String(look.jobCode)))
{
    setReturnTarget(Window::frmWork);
    useTownFont(this);
    placedPicture(this, "Image1", QLatin1String(look.picture), 120, 120, 480, tr(look.pictureName));
    Label1 = placedText(this, "Label1", tr(look.greeting), 840, 120, ClientWidth - 840 - 120, 720);

    QList<QLabel*> names;
    QList<QLabel*> prices;
    for (const ShopItem& item : shopItems(look.windowName)) {
        auto* name = new ClickLabel(QCoreApplication::translate("Shop", item.itemText), this);
        name->setObjectName(QLatin1String(item.itemName));
        name->setTextFormat(Qt::PlainText);
        // Looks and answers like the bank's and the home's actions: a link, with a hover,
        // the pointer and a focus ring.
        lookLikeLink(name);
        // The name may use the row up to its price.
        place(name, item.itemLeft, item.top, item.priceLeft - item.itemLeft - 45, 255);
        // fitText keeps the name inside that place, with a smaller type where needed.
        fitText(name);
        names.append(name);
        connect(name, &ClickLabel::clicked, this, [this, &item] { s.tell(buy(s, game_, item)); });

        QLabel* price = textLabel(this, shownPrice(QLatin1String(item.priceText)), true, item.priceName);
        place(price, item.priceLeft, item.top);
        prices.append(price);
    }
    // The prices of a column line up on the right, cents under cents.
    QHash<int, int> columnWidth;
    for (QLabel* price : prices)
        columnWidth[price->x()] = std::max(columnWidth.value(price->x()), price->sizeHint().width());
    for (QLabel* price : prices) {
        price->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        price->resize(columnWidth.value(price->x()), price->height());
    }

    // All the items of a shop in one size: the size that fits the longest.
    double size = font().pointSizeF();
    // Starts from the window's type, so no name ends up larger than it.
    for (QLabel* name : names)
        size = std::min(size, name->font().pointSizeF());
    for (QLabel* name : names) {
        QFont f = name->font();
        f.setPointSizeF(size);
        name->setFont(f);
        // Resized to the shared type, so a name may end short of its price.
        name->adjustSize();
    }

    Command3 = placedButton(this, "Command3", tr("&Interview..."), 120, 2160, 1335, 375);
    cmdWork = placedButton(this, "cmdWork", tr("&Work"), 1560, 2160, 1335, 375);
    Command2 = returnButton(this, "Command2", 3000, 2160, 1335, 375);
    cmdWork->setEnabled(false);
    connect(Command3, &QPushButton::clicked, this, [this] {
        const Answer answer = interview(s, game_, job_);
        s.tell(answer);
        if (answer.done) {
            cmdWork->setEnabled(true);
            Command3->setEnabled(false);
        }
    });
    connect(cmdWork, &QPushButton::clicked, this, [this] { s.tell(workShift(s, game_, job_)); });
    connect(Command2, &QPushButton::clicked, this, &Workplace::goBack);
}

void Workplace::load()
{
    // The stored job defaults to UNEMPLOYED; when it equals this workplace's code, Work is enabled
    // and Interview disabled with no interview.
    if (s.get(Key::Job, QStringLiteral("UNEMPLOYED")) == QLatin1String(job_.code)) {
        cmdWork->setEnabled(true);
        Command3->setEnabled(false);
    }
}
