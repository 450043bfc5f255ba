/*
 * Builds six fixed-layout game windows for milestones, a robbery and the game's endings. Each is a
 * GameWindow whose labels, pictures, rules and buttons are placed in twips through placedText and
 * three local helpers. Buttons either route the player with returnTo or end the run through the
 * ending service. The year and award windows also change state in load: both add to the score and
 * add 5000 to the funds. The finish window keeps four balloon pictures and their twips tops in
 * step with a repeating timer, whose ticks move the balloons and refresh the shown score.
 */
#include "MilestoneWindows.h"

#include "core/Controls.h"
#include "core/GameState.h"
#include "core/GameTimer.h"
#include "core/NumberText.h"
#include "core/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

// Every call in this file keeps the default 1215 by 375 twips, so all buttons here share one size.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, int left, int top, int width = 1215,
                    int height = 375)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(twipsRect(left, top, width, height));
    return b;
}

// Size gives both width and height in twips, so the picture is always square; the accessible text
// is what a screen reader announces.
Picture* picture(QWidget* parent, const char* name, const char* file, int left, int top, int size,
                 const QString& accessible)
{
    auto* p = new Picture(QLatin1String(file), parent);
    p->setObjectName(QLatin1String(name));
    p->setAccessibleName(accessible);
    p->setGeometry(twipsRect(left, top, size, size));
    return p;
}

// The rule is 30 twips high, so two rules whose tops differ by exactly 30 touch and read as one
// double line.
void line(QWidget* parent, int left, int top, int width)
{
    auto* l = new QFrame(parent);
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    l->setGeometry(twipsRect(left, top, width, 30));
}

} // namespace

// frmYear -----------------------------------------------------------------------------------

frmYear::frmYear(Services& services) : GameWindow(services, QStringLiteral(" One year milestone..."), 5310, 3375)
{
    picture(this, "Image1", "gift", 240, 240, 720, QStringLiteral("A gift"));
    placedText(this, "Label1", QStringLiteral("Congratulations !"), 1200, 300, 3900, 420, true, 1.6);
    line(this, 1200, 840, 3900);
    placedText(this, "Label2",
               QStringLiteral("Congratulations on your one year milestone! I hope you will continue to make "
                              "Pimble's life happy!"),
               240, 1080, 4830, 660);
    placedText(this, "Label3",
               QStringLiteral("Please accept a gift of $5000 from your next door neighbour for being such a good "
                              "friend!"),
               240, 1800, 4830, 660);
    connect(button(this, "Command1", QStringLiteral("&Return..."), 3855, 2820), &QPushButton::clicked, this,
            [this] { returnTo(Window::frmMain); });
}

void frmYear::load()
{
    // Without a running game there are no funds to add to, so neither the score nor the funds
    // change.
    if (!game())
        return;
    s.add(Key::Score, 24);
    // A game always has its funds stored; should they be missing, the gift goes on top of
    // the funds the main window shows.
    const QString stored = s.store().GetSetting(Section::Statistics, Key::Funds);
    // parseNumber yields nothing for text it cannot read. For example, a stored "1200" gives 1200,
    // and the funds written become 6200.
    const double funds = parseNumber(stored).value_or(game()->lblFunds->value());
    s.put(Key::Funds, funds + 5000);
    // The label is refilled from the stored value, so it shows the funds exactly as just written,
    // with "0" as the fallback text.
    game()->lblFunds->setText(s.get(Key::Funds, QStringLiteral("0")));
}

// frmWOW ------------------------------------------------------------------------------------

frmWOW::frmWOW(Services& services) : GameWindow(services, QStringLiteral(" Congratulations!"), 5310, 3375)
{
    picture(this, "Image1", "trophy", 240, 240, 720, QStringLiteral("A trophy"));
    placedText(this, "Label1",
               QStringLiteral("You have been working at the CIRCUS for a very long time! Please accept an award "
                              "from us for your service."),
               1200, 240, 3870, 900);
    placedText(this, "Label2", QStringLiteral("$5000 GIFT!"), 1200, 1320, 3870, 420, true, 1.6);
    // Label14 loses word wrap and is shrunk to its own text, so its right edge falls right after
    // the dollar sign.
    QLabel* Label14 = placedText(this, "Label14", QStringLiteral("Funds:    $"), 1200, 2040, 1080, 300, true);
    Label14->setWordWrap(false);
    Label14->adjustSize();
    Label13 = placedText(this, "Label13", QString(), 2280, 2040, 1800, 300, true);
    // The new funds follow the dollar sign.
    Label13->move(Label14->geometry().right() + 1, Label13->y());
    connect(button(this, "Command1", QStringLiteral("&Return..."), 3855, 2820), &QPushButton::clicked, this,
            [this] { returnTo(Window::frmCircus); });
}

void frmWOW::load()
{
    GameState* g = game();
    // No game, no award: the score and the funds stay as they were.
    if (!g)
        return;
    s.add(Key::Score, 17);
    // The text is computed from the old funds before setValue runs. With these two lines swapped,
    // the label would show 10000 over the old funds. For example, funds of 250 show 5250 and then
    // become 5250.
    Label13->setText(numberText(g->lblFunds->value() + 5000));
    g->lblFunds->setValue(g->lblFunds->value() + 5000);
}

// frmRob ------------------------------------------------------------------------------------

frmRob::frmRob(Services& services) : GameWindow(services, QStringLiteral(" Oh No!   You've been robbed!"), 5310, 3375)
{
    picture(this, "Image1", "thief", 240, 360, 960, QStringLiteral("A thief"));
    placedText(this, "Label1", QStringLiteral("A thief stole your wallet!"), 1440, 360, 3630, 420, true, 1.4);
    placedText(this, "Label2",
               QStringLiteral("It's a good idea to keep your money in your bank account so it is safe. Too bad!"), 1440,
               1080, 3630, 900);
    // Six decorative lines, as a border around the notice.
    line(this, 120, 120, 5070);
    // Each edge of the border is two rules 30 twips apart (120 and 150 at the top, 2640 and 2670
    // at the bottom), drawn edge to edge. The two shorter rules at 900 and 2100 bracket the
    // explanation.
    line(this, 120, 2640, 5070);
    line(this, 1440, 900, 3630);
    line(this, 1440, 2100, 3630);
    line(this, 120, 150, 5070);
    line(this, 120, 2670, 5070);
    connect(button(this, "Command1", QStringLiteral("&Return..."), 3855, 2820), &QPushButton::clicked, this,
            [this] { returnTo(Window::frmMain); });
}

// frmFinish ---------------------------------------------------------------------------------

frmFinish::frmFinish(Services& services) : GameWindow(services, QStringLiteral(" Congratulations..."), 4695, 4575)
{
    placedText(this, "Label1", QStringLiteral("Fantastic!"), 1440, 120, 3135, 480, true, 1.8);
    placedText(this, "Label2",
               QStringLiteral("You have succeeded! Pimble has made it to the top! Not only does he have a great "
                              "job, but also a great master, thankyou for looking after Pimble."),
               1440, 720, 3135, 1200);
    placedText(this, "Label3",
               QStringLiteral("You can keep playing Pimble, because your score can always be improved. Send the "
                              "score below to the Pimbleton developers by e-mail and we will send you our hints "
                              "and tips."),
               1440, 1980, 3135, 1200);
    placedText(this, "Label4", QStringLiteral("THANKYOU FOR PLAYING!"), 1440, 3240, 3135, 300, true);
    line(this, 1440, 3600, 3135);
    placedText(this, "Label5", QStringLiteral("SCORE:"), 1440, 3720, 840, 300, true);
    // lblScore starts at "0" and is overwritten on every timer tick, so it follows the score for
    // as long as the window is open.
    lblScore = placedText(this, "lblScore", QStringLiteral("0"), 2280, 3720, 2295, 300, true);
    connect(button(this, "Command1", QStringLiteral("&Return..."), 3360, 4080), &QPushButton::clicked, this,
            [this] { returnTo(Window::frmMain); });

    // Balloons rise in two columns along the left edge, those at the left twice as fast.
    const int lefts[4] = {0, 720, 0, 720};
    // Starting tops are staggered from 3960 down to 0, so the balloons appear at different heights
    // instead of rising together.
    const int starts[4] = {3960, 2520, 1080, 0};
    for (int i = 0; i < 4; ++i) {
        tops[i] = starts[i];
        balloons[i] = new Picture(QStringLiteral("balloons"), this);
        balloons[i]->setObjectName(QStringLiteral("Picture%1").arg(i + 1));
        balloons[i]->setAccessibleName(QStringLiteral("Balloons"));
        balloons[i]->setGeometry(twipsRect(lefts[i], tops[i], 480, 480));
        // lower() puts each balloon beneath the labels and the button created earlier, so the text
        // stays on top as balloons pass behind it.
        balloons[i]->lower();
    }
    Timer1 = new GameTimer(s.scheduler(), QStringLiteral("Timer1"), 20, true, this);
    // Each tick of the window-owned timer calls animate; nothing else moves the balloons.
    connect(Timer1, &GameTimer::tick, this, &frmFinish::animate);
}

void frmFinish::animate()
{
    // Reading the score on every tick keeps the label current without needing any other signal.
    lblScore->setText(s.get(Key::Score, QStringLiteral("0")));
    // The balloons at left 0 (indices 0 and 2) rise 80 twips per tick; those at left 720 rise 40.
    const int rise[4] = {80, 40, 80, 40};
    for (int i = 0; i < 4; ++i)
        tops[i] -= rise[i];
    // A balloon more than 500 twips above the top jumps to 4590. For example, balloon 0 starts at
    // 3960, reaches -520 on tick 56, and restarts there.
    for (int i : {1, 0, 2, 3})
        if (tops[i] <= -500)
            tops[i] = 4590; // just below the bottom edge
    for (int i = 0; i < 4; ++i)
        balloons[i]->move(balloons[i]->x(), px(tops[i]));
}

// frmEnd ------------------------------------------------------------------------------------

frmEnd::frmEnd(Services& services) : GameWindow(services, QStringLiteral(" Game Over"), 5310, 4095)
{
    picture(this, "Image1", "crying", 360, 120, 720, QStringLiteral("Pimble is sad"));
    placedText(this, "Label1", QStringLiteral("GAME OVER"), 1440, 180, 3630, 600, true, 2.0);
    placedText(this, "Label2",
               QStringLiteral("You have neglected Pimble and because of this he has gone to find a new owner. If "
                              "you really want him to come back to you, click 'RESTART' and he will give you "
                              "another chance. If you wish to return to Windows, click 'EXIT'"),
               240, 1320, 4830, 1500);
    placedText(this, "Label3", QStringLiteral("https://pimbleton.github.io"), 240, 2940, 4830, 300);
    // Seven decorative lines frame the notice.
    for (int top : {960, 990, 1200, 2880, 3300, 3330})
        line(this, 240, top, 4830);
    line(this, 1440, 840, 3630);
    auto* restart = button(this, "Command2", QStringLiteral("&Restart"), 2520, 3540);
    auto* exit = button(this, "Command1", QStringLiteral("E&xit"), 3855, 3540);
    // Restart leads to the splash window rather than the main one.
    connect(restart, &QPushButton::clicked, this, [this] { returnTo(Window::frmSplash); });
    connect(exit, &QPushButton::clicked, this, [this] {
        // The farewell message comes before endNow, so the player sees it before the game ends.
        s.message(QStringLiteral("Thankyou for playing Pimbleton!"));
        s.ending().endNow();
    });
}

// frmReset ----------------------------------------------------------------------------------

frmReset::frmReset(Services& services) : GameWindow(services, QStringLiteral(" Reset Pimble?"), 5310, 2535)
{
    picture(this, "Image1", "warning", 240, 240, 720, QStringLiteral("Warning"));
    placedText(this, "Label2", QStringLiteral("Are you sure you wish to reset Pimbleton?"), 1200, 240, 3870, 480, true,
               1.2);
    placedText(this, "Label1",
               QStringLiteral("By resetting Pimbleton you will lose all saved information. Ie. Job, Funds, Bank "
                              "Account etc."),
               1200, 840, 3870, 900);
    auto* yes = button(this, "Command1", QStringLiteral("&Yes"), 2520, 1980);
    auto* no = button(this, "Command2", QStringLiteral("&No"), 3855, 1980);
    // No is both the default and the focused button, so pressing Enter keeps the saved game. Both
    // the button and the window are told which button is the default.
    no->setDefault(true);
    setDefaultButton(no);
    no->setFocus();
    connect(yes, &QPushButton::clicked, this, [this] {
        // The game is gone from the disk before the player is told so.
        discardGame(s.store());
        s.message(QStringLiteral("Pimble will now end...when you open Pimble again it will be reset."));
        s.ending().endNow();
    });
    connect(no, &QPushButton::clicked, this, [this] { returnTo(Window::frmMain); });
}
