#include "frmWork.h"

#include "TownLook.h"

#include "windows/base/Controls.h"
#include "rules/core/GameState.h"
#include "rules/town/TownWalk.h"
#include "windows/base/Twips.h"

#include <QFrame>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>

#include <random>

namespace {

constexpr int ClientWidth = 5295;
constexpr int ClientHeight = 5775;
const QColor LakeBlue(62, 139, 244);
// The places' pictures are the town's icons, all of one size.
constexpr int IconSize = 480;

// The sky over the town: a light blue with soft white clouds, always the same.
QPixmap cloudTexture()
{
    QPixmap sky(360, 400);
    sky.fill(QColor(196, 226, 250));
    QPainter p(&sky);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    std::mt19937 draw(1999);
    std::uniform_real_distribution<double> x(0, 360), y(0, 400), size(18, 46);
    for (int cloud = 0; cloud < 14; ++cloud) {
        const QPointF centre(x(draw), y(draw));
        // Each cloud is a few puffs side by side.
        for (int puff = 0; puff < 4; ++puff) {
            const double r = size(draw) * (puff == 1 || puff == 2 ? 1.0 : 0.7);
            const QPointF at = centre + QPointF((puff - 1.5) * 20, (puff % 2) * -6);
            QRadialGradient g(at, r);
            g.setColorAt(0, QColor(255, 255, 255, 150));
            g.setColorAt(1, QColor(255, 255, 255, 0));
            p.setBrush(g);
            p.drawEllipse(at, r, r * 0.75);
        }
    }
    return sky;
}

// One of the lake's two ovals: filled, no border. It takes no clicks.
class Oval : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(LakeBlue);
        p.drawEllipse(rect());
    }
};

QFrame* frame(QWidget* parent, int offset, const QColor& colour)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::Box);
    f->setLineWidth(1);
    f->setStyleSheet(QStringLiteral("QFrame { border: 1px solid %1; background: transparent; }").arg(colour.name()));
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
    place(f, offset, offset, ClientWidth - 10, ClientHeight - 10);
    return f;
}

// The name of a place on the map: bold capitals, a little smaller than the town's type, as
// wide as the name.
QLabel* placeName(QWidget* parent, const char* name, const QString& text, int left, int top)
{
    QLabel* l = textLabel(parent, text, true, name);
    QFont f = l->font();
    f.setPointSizeF(f.pointSizeF() * 0.85);
    l->setFont(f);
    place(l, left, top);
    return l;
}

// A transparent click area over a place of the map, named for screen readers after the place.
ClickLabel* hotspot(QWidget* parent, const char* name, const QString& what, int left, int top, int width, int height)
{
    auto* spot = new ClickLabel(QString(), parent);
    spot->setObjectName(QLatin1String(name));
    spot->setAccessibleName(what);
    spot->setToolTip(what);
    place(spot, left, top, width, height);
    return spot;
}

} // namespace

frmWork::frmWork(Services& services, GameState& game)
    : GameWindow(services, tr(" Welcome to the Town Centre"), ClientWidth, ClientHeight), game_(game),
      sky_(cloudTexture())
{
    useTownFont(this);
    // Built from the back to the front, so that the hotspots lie over what they stand for.
    frame(this, 10, QColor(255, 255, 255));

    placedPicture(this, "Image8", QStringLiteral("circus-face"), 360, 4200, IconSize, tr("Circus face"));
    placedPicture(this, "Image7", QStringLiteral("banknote"), 2640, 4920, IconSize, tr("Banknote"));
    Picture* Image6 =
        placedPicture(this, "Image6", QStringLiteral("factory"), 3000, 240, IconSize, tr("Factory building"));
    Picture* Image5 = placedPicture(this, "Image5", QStringLiteral("house"), 4560, 1680, IconSize, tr("House"));
    Picture* Image4 =
        placedPicture(this, "Image4", QStringLiteral("red-building"), 240, 2280, IconSize, tr("Red building"));

    placeName(this, "Label1", tr("STORE"), 810, 1080);
    placeName(this, "Label7", tr("FACTORY"), 2880, 720);
    placeName(this, "Label2", tr("HOME"), 4545, 2160);
    placeName(this, "Label3", tr("CLEANER"), 150, 2760);
    QLabel* Label6 = placeName(this, "Label6", tr("DISCOUNT\nELECTRIC"), 4200, 4200);
    Label6->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    place(Label6, 4200, 4200, 1020, 435);
    fitText(Label6);
    placeName(this, "Label5", tr("CIRCUS"), 300, 4680);
    placeName(this, "Label4", tr("BANK"), 2640, 5400);

    placedPicture(this, "Image10", QStringLiteral("store"), 840, 600, IconSize, tr("Grocery bag"));
    placedPicture(this, "Image9", QStringLiteral("computer"), 4440, 3720, IconSize, tr("Computer"));

    auto* lake1 = new Oval(this);
    place(lake1, 1920, 2040, 1695, 735);
    auto* lake2 = new Oval(this);
    place(lake2, 1680, 2640, 1695, 735);

    // The trees are smaller than the places, and not square.
    const struct {
        const char* name;
        int left, top;
    } treeSpots[] = {{"Image1", 1680, 2520}, {"Image2", 3360, 1920}, {"Image3", 3360, 2760}};
    Picture* trees[3];
    for (int i = 0; i < 3; ++i) {
        trees[i] = new Picture(QStringLiteral("tree"), this);
        trees[i]->setObjectName(QLatin1String(treeSpots[i].name));
        trees[i]->setAccessibleName(tr("Tree"));
        place(trees[i], treeSpots[i].left, treeSpots[i].top, 300, 255);
    }
    placeName(this, "Label8", tr("LAKE"), 2400, 2640)->setStyleSheet(QStringLiteral("color: white;"));

    const struct {
        const char* name;
        const char* place;
        QLatin1String window;
        int left, top, width, height;
    } places[] = {
        {"Label9", QT_TR_NOOP("STORE"), Window::frmStore, 720, 480, 735, 855},
        {"Label10", QT_TR_NOOP("FACTORY"), Window::frmFactory, 2880, 120, 855, 855},
        {"Label11", QT_TR_NOOP("HOME"), Window::frmHome, 4440, 1560, 735, 855},
        {"Label12", QT_TR_NOOP("CLEANER"), Window::frmCleaner, 120, 2160, 735, 855},
        {"Label13", QT_TR_NOOP("DISCOUNT ELECTRIC"), Window::frmElectric, 4200, 3720, 975, 855},
        {"Label14", QT_TR_NOOP("CIRCUS"), Window::frmCircus, 240, 4080, 735, 855},
        {"Label15", QT_TR_NOOP("BANK"), Window::frmBank, 2520, 4800, 735, 855},
    };
    for (const auto& h : places) {
        ClickLabel* spot = hotspot(this, h.name, tr(h.place), h.left, h.top, h.width, h.height);
        const QString window = h.window;
        connect(spot, &ClickLabel::clicked, this, [this, window] { visit(window); });
    }
    QLabel* Label16 = textLabel(this, tr("Please choose a place to visit."), false, "Label16");
    place(Label16, 1440, 3600, 2175, 195);
    fitText(Label16);

    frame(this, 0, QColor(40, 90, 160));

    Label17 = hotspot(this, "Label17", tr("LAKE"), 1440, 1920, 2295, 1455);
    connect(Label17, &ClickLabel::clicked, this,
            [this] { s.message(tr("The lake is not available to the public at the moment.")); });

    // Home to the main window; the town's own button has two dots, not three.
    Command1 = placedButton(this, "Command1", tr("&Return.."), 4080, 5280, 1095, 375);
    connect(Command1, &QPushButton::clicked, this, &frmWork::goBack);
    setReturnButton(Command1);

    // The trees and the pictures of the cleaner, the home and the factory cost an hour.
    for (Picture* p : {trees[0], trees[1], trees[2], Image4, Image5, Image6})
        connect(p, &Picture::clicked, this, &frmWork::spendHour);
}

void frmWork::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawTiledPixmap(rect(), sky_);
}

void frmWork::visit(const QString& windowName)
{
    // A place not open to visitors yet keeps the player in town.
    if (windows().isDefined(windowName))
        returnTo(windowName);
}

void frmWork::spendHour()
{
    s.tell(spendTownHour(game_));
}
