/*
 * Draws the town centre over a tiled cloud texture and lets the player pick a place to go.
 * Transparent hotspots over the buildings pass a window name to visit, which switches there only
 * if that window is defined; the lake hotspot only shows a message. Clicking some pictures spends
 * an hour of the game's time, and Return goes back to the main window, or closes when no game is
 * running. Widgets are created back to front, so later ones lie above earlier ones.
 */
#include "frmWork.h"

#include "TownLook.h"

#include "core/Controls.h"
#include "core/GameState.h"
#include "core/Twips.h"

#include <QFrame>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>

#include <random>

namespace {

constexpr int ClientWidth = 5295;
constexpr int ClientHeight = 5775;
const QColor LakeBlue(62, 139, 244);

// The sky over the town: a light blue with soft white clouds, always the same.
QPixmap cloudTexture()
{
    QPixmap sky(360, 400);
    sky.fill(QColor(196, 226, 250));
    QPainter p(&sky);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // A fixed seed makes the random draws, and so the clouds, the same on every call.
    std::mt19937 draw(1999);
    std::uniform_real_distribution<double> x(0, 360), y(0, 400), size(18, 46);
    for (int cloud = 0; cloud < 14; ++cloud) {
        const QPointF centre(x(draw), y(draw));
        // Each cloud is a few puffs side by side.
        for (int puff = 0; puff < 4; ++puff) {
            const double r = size(draw) * (puff == 1 || puff == 2 ? 1.0 : 0.7);
            // For puffs 0 to 3 the centres are offset -30, -10, 10 and 30 across and alternate 0
            // and 6 upward; the two middle puffs are full size, the outer two 0.7 of it.
            const QPointF at = centre + QPointF((puff - 1.5) * 20, (puff % 2) * -6);
            QRadialGradient g(at, r);
            // Each puff fades from translucent white at its centre to clear at its edge.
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

// A one-pixel box as large as the window less 10, set at the given offset; mouse events pass
// through it, so clicks still reach what lies beneath.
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

// Pictures are 480 square unless a size is given.
Picture* picture(QWidget* parent, const char* name, const char* file, const char* what, int left, int top,
                 int width = 480, int height = 480)
{
    auto* p = new Picture(QLatin1String(file), parent);
    p->setObjectName(QLatin1String(name));
    p->setAccessibleName(QLatin1String(what));
    place(p, left, top, width, height);
    return p;
}

// A bold plain-text place name at 85% of the label's default point size.
QLabel* placeName(QWidget* parent, const char* name, const char* text, int left, int top)
{
    auto* l = new QLabel(QLatin1String(text), parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 0.85);
    l->setFont(f);
    place(l, left, top);
    return l;
}

} // namespace

frmWork::frmWork(Services& services)
    : GameWindow(services, QStringLiteral(" Welcome to the Town Centre"), ClientWidth, ClientHeight),
      sky_(cloudTexture())
{
    useTownFont(this);
    // Built from the back to the front, so that the hotspots lie over what they stand for.
    frame(this, 10, QColor(255, 255, 255));

    picture(this, "Image8", "circus-face", "Circus face", 360, 4200);
    picture(this, "Image7", "banknote", "Banknote", 2640, 4920);
    Picture* Image6 = picture(this, "Image6", "factory", "Factory building", 3000, 240);
    Picture* Image5 = picture(this, "Image5", "house", "House", 4560, 1680);
    Picture* Image4 = picture(this, "Image4", "red-building", "Red building", 240, 2280);

    placeName(this, "Label1", "STORE", 810, 1080);
    placeName(this, "Label7", "FACTORY", 2880, 720);
    placeName(this, "Label2", "HOME", 4545, 2160);
    placeName(this, "Label3", "CLEANER", 150, 2760);
    // DISCOUNT ELECTRIC spans two lines, so it is placed again in a fixed box, centred, and its
    // text fitted to that box.
    QLabel* Label6 = placeName(this, "Label6", "DISCOUNT\nELECTRIC", 4200, 4200);
    Label6->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    place(Label6, 4200, 4200, 1020, 435);
    fitText(Label6);
    placeName(this, "Label5", "CIRCUS", 300, 4680);
    placeName(this, "Label4", "BANK", 2640, 5400);

    picture(this, "Image10", "store", "Grocery bag", 840, 600);
    picture(this, "Image9", "computer", "Computer", 4440, 3720);

    auto* lake1 = new Oval(this);
    place(lake1, 1920, 2040, 1695, 735);
    auto* lake2 = new Oval(this);
    place(lake2, 1680, 2640, 1695, 735);

    // The trees are made after the lake ovals so they show on top of the water.
    Picture* trees[] = {
        picture(this, "Image1", "tree", "Tree", 1680, 2520, 300, 255),
        picture(this, "Image2", "tree", "Tree", 3360, 1920, 300, 255),
        picture(this, "Image3", "tree", "Tree", 3360, 2760, 300, 255),
    };
    // White so the name reads against the blue ovals.
    placeName(this, "Label8", "LAKE", 2400, 2640)->setStyleSheet(QStringLiteral("color: white;"));

    const struct {
        const char* name;
        const char* place;
        const char* window;
        int left, top, width, height;
    } hotspots[] = {
        {"Label9", "STORE", "frmStore", 720, 480, 735, 855},
        {"Label10", "FACTORY", "frmFactory", 2880, 120, 855, 855},
        {"Label11", "HOME", "frmHome", 4440, 1560, 735, 855},
        {"Label12", "CLEANER", "frmCleaner", 120, 2160, 735, 855},
        {"Label13", "DISCOUNT ELECTRIC", "frmElectric", 4200, 3720, 975, 855},
        {"Label14", "CIRCUS", "frmCircus", 240, 4080, 735, 855},
        {"Label15", "BANK", "frmBank", 2520, 4800, 735, 855},
    };
    // Each hotspot is an empty ClickLabel reachable by Tab, with the place as its accessible name
    // and tooltip; the window name is captured by value for the click.
    for (const auto& h : hotspots) {
        auto* spot = new ClickLabel(QString(), this);
        spot->setObjectName(QLatin1String(h.name));
        spot->setAccessibleName(QLatin1String(h.place));
        spot->setToolTip(QLatin1String(h.place));
        spot->setFocusPolicy(Qt::TabFocus);
        place(spot, h.left, h.top, h.width, h.height);
        const QString window = QLatin1String(h.window);
        connect(spot, &ClickLabel::clicked, this, [this, window] { visit(window); });
    }
    auto* Label16 = new QLabel(QStringLiteral("Please choose a place to visit."), this);
    Label16->setObjectName(QStringLiteral("Label16"));
    place(Label16, 1440, 3600, 2175, 195);
    fitText(Label16);

    frame(this, 0, QColor(40, 90, 160));

    Label17 = new ClickLabel(QString(), this);
    Label17->setObjectName(QStringLiteral("Label17"));
    Label17->setAccessibleName(QStringLiteral("LAKE"));
    Label17->setToolTip(QStringLiteral("LAKE"));
    Label17->setFocusPolicy(Qt::TabFocus);
    // Covers the area around both ovals; clicking it only shows a message.
    place(Label17, 1440, 1920, 2295, 1455);
    connect(Label17, &ClickLabel::clicked, this,
            [this] { s.message(QStringLiteral("The lake is not available to the public at the moment.")); });

    Command1 = new QPushButton(QStringLiteral("&Return.."), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    place(Command1, 4080, 5280, 1095, 375);
    connect(Command1, &QPushButton::clicked, this, &frmWork::goBack);

    // The trees and the pictures of the cleaner, the home and the factory cost an hour.
    for (Picture* p : {trees[0], trees[1], trees[2], Image4, Image5, Image6})
        connect(p, &Picture::clicked, this, &frmWork::spendHour);
}

// Only the sky is painted here; frames, pictures and ovals are child widgets drawn over it.
void frmWork::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawTiledPixmap(rect(), sky_);
}

void frmWork::visit(const QString& windowName)
{
    // A place not open to visitors yet keeps the player in town.
    if (s.windows().isDefined(windowName))
        returnTo(windowName);
}

void frmWork::spendHour()
{
    GameState* g = game();
    if (!g)
        return;
    const double hours = g->lblTime->value();
    // With 3 hours a click leaves 2 and with 1.5 it leaves 0.5; at exactly 1 or less it is
    // refused.
    if (hours <= 1) {
        s.message(QStringLiteral("No time left to go for a new job!"), Dialogs::None);
        return;
    }
    g->lblTime->setValue(hours - 1);
}

void frmWork::goBack()
{
    // After a game over there is no main window to go back to; the ending window is open.
    if (game())
        returnTo(Window::frmMain);
    else
        close();
}
