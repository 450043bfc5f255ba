/*
 * Builds the window shared by the employers in town: a picture, a greeting, the shop's items from
 * the catalogue, and the Interview, Work and Return buttons, all placed in twips. Subclasses pass
 * a Look naming the window, the job code, the caption, the greeting and the picture, and may add
 * their own notices. Clicks go to the rules: an item click buys, and Interview and Work go to the
 * employment rules. load re-enables Work when the stored job is this one.
 */
#include "Workplace.h"

#include "Employment.h"
#include "Shop.h"
#include "TownLook.h"

#include "core/Controls.h"
#include "core/Twips.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& caption, int left)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    // All three buttons share one row at top 2160, 1335 wide and 375 high; only the left edge
    // differs.
    place(b, left, 2160, 1335, 375);
    return b;
}

QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    // Plain text, so each text is shown exactly as written and never read as rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

Workplace::Workplace(Services& services, const Look& look)
    : GameWindow(services, QLatin1String(look.caption), ClientWidth, ClientHeight),
      job_(*jobByCode(QLatin1String(look.jobCode)))
{
    useTownFont(this);
    auto* picture = new Picture(QLatin1String(look.picture), this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setAccessibleName(QLatin1String(look.pictureName));
    place(picture, 120, 120, 480, 480);

    Label1 = label(this, "Label1", QLatin1String(look.greeting));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The greeting sits to the right of the 480-wide picture at 120 and keeps a 120 margin on the
    // right.
    place(Label1, 840, 120, ClientWidth - 840 - 120, 720);
    fitText(Label1);

    QList<QLabel*> names;
    for (const ShopItem& item : shopItems(QLatin1String(look.windowName))) {
        auto* name = new ClickLabel(QLatin1String(item.itemText), this);
        name->setObjectName(QLatin1String(item.itemName));
        name->setTextFormat(Qt::PlainText);
        name->setFocusPolicy(Qt::TabFocus);
        // The name may use the row up to its price.
        place(name, item.itemLeft, item.top, item.priceLeft - item.itemLeft - 45, 255);
        // Example: the computer's name gets 2400 - 1560 - 45 = 795 twips of width before fitText
        // shrinks it.
        fitText(name);
        names.append(name);
        // The item is captured by reference. It lives in the shop's static array, so the reference
        // outlives the window.
        connect(name, &ClickLabel::clicked, this, [this, &item] { buy(s, item); });

        QLabel* price = label(this, item.priceName, QLatin1String(item.priceText));
        QFont bold = price->font();
        bold.setBold(true);
        price->setFont(bold);
        place(price, item.priceLeft, item.top);
    }

    // All the items of a shop in one size: the size that fits the longest.
    double size = font().pointSizeF();
    // Starts from the window's own size, so a name never grows past it.
    for (QLabel* name : names)
        size = std::min(size, name->font().pointSizeF());
    for (QLabel* name : names) {
        QFont f = name->font();
        f.setPointSizeF(size);
        name->setFont(f);
        // With the size settled, the label shrinks to fit its text.
        name->adjustSize();
    }

    Command3 = button(this, "Command3", QStringLiteral("&Interview..."), 120);
    cmdWork = button(this, "cmdWork", QStringLiteral("&Work"), 1560);
    Command2 = button(this, "Command2", QStringLiteral("&Return..."), 3000);
    // Work stays off until the interview succeeds or load finds the job already held.
    cmdWork->setEnabled(false);
    connect(Command3, &QPushButton::clicked, this, [this] {
        if (interview(s, job_)) {
            cmdWork->setEnabled(true);
            Command3->setEnabled(false);
        }
    });
    connect(cmdWork, &QPushButton::clicked, this, [this] { workShift(s, job_); });
    connect(Command2, &QPushButton::clicked, this, [this] { returnTo(Window::frmWork); });
}

void Workplace::load()
{
    // Reads the stored job each time the window loads, so a job taken earlier keeps Work open and
    // Interview closed.
    if (s.get(Key::Job, QStringLiteral("UNEMPLOYED")) == QLatin1String(job_.code)) {
        cmdWork->setEnabled(true);
        Command3->setEnabled(false);
    }
}

frmCleaner::frmCleaner(Services& services)
    : Workplace(services, {"frmCleaner", "CLEANER", " Welcome to EZI CLEANING SERVICE",
                           "Hello! Welcome to EZI CLEANING SERVICE. We have house cleaning solution "
                           "for only $17.95!",
                           "sponge", "Cleaning sponge"})
{
    // The note may use the row up to the window's right margin.
    QLabel* note = label(this, "Label6", QStringLiteral("Home Service cleans your home without fuss!"));
    place(note, 720, 1440, ClientWidth - 720 - 120, 255);
    fitText(note);
}

frmStore::frmStore(Services& services)
    : Workplace(services, {"frmStore", "STORE", " Welcome to the LOCAL STORE",
                           "Hello! Welcome to the LOCAL STORE. We have banana's on sale this week for "
                           "99c per kilo!",
                           "cart", "Shopping cart"})
{
}

// The factory sells nothing, so shopItems gives it no item rows, and its notice takes that place
// instead.
frmFactory::frmFactory(Services& services)
    : Workplace(services, {"frmFactory", "FACTORY", " Welcome to THE FACTORY",
                           "Hello Sir, how can we help you today? If you have any questions don't "
                           "hesitate to ask me.",
                           "factory", "The factory"})
{
    QLabel* notice = label(this, "Label2",
                           QStringLiteral("THE FACTORY does not offer any services it just manufactures "
                                          "confectionary. If you would like to apply for a job...you need "
                                          "to have an interview with the Manager."));
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(notice, 120, 960, 4215, 735);
    fitText(notice);
}

frmElectric::frmElectric(Services& services)
    : Workplace(services, {"frmElectric", "ELECTRIC", " Welcome to DISCOUNT ELECTRIC",
                           "Good Day Sir, We have extremely cheap appliances for your home! Borrow money "
                           "if you can because these prices can't last!",
                           "plug", "Electric plug"})
{
}
