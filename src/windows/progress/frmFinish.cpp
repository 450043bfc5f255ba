/*
 * Shows the congratulations, the score and four balloon pictures, all driven by one GameTimer. On
 * every tick it rereads the score into lblScore and lifts each balloon. A balloon that has risen
 * 500 twips above the top is sent back just under the bottom edge.
 */
#include "frmFinish.h"

#include "rules/core/NumberText.h"

#include "windows/base/Controls.h"
#include "rules/core/GameTimer.h"
#include "windows/base/Twips.h"

#include <QLabel>
#include <QPushButton>

frmFinish::frmFinish(Services& services) : GameWindow(services, tr(" Congratulations..."), 4695, 4575)
{
    placedText(this, "Label1", tr("Fantastic!"), 1440, 120, 3135, 480, true, 1.8);
    placedText(this, "Label2",
               tr("You have succeeded! Pimble has made it to the top! Not only does he have a great "
                  "job, but also a great master, thankyou for looking after Pimble."),
               1440, 720, 3135, 1200);
    placedText(this, "Label3",
               tr("You can keep playing Pimble, because your score can always be improved. Send the "
                  "score below to the Pimbleton developers by e-mail and we will send you our hints "
                  "and tips."),
               1440, 1980, 3135, 1200);
    placedText(this, "Label4", tr("THANKYOU FOR PLAYING!"), 1440, 3240, 3135, 300, true);
    rule(this, 1440, 3600, 3135);
    placedText(this, "Label5", tr("SCORE:"), 1440, 3720, 840, 300, true);
    lblScore = placedText(this, "lblScore", QStringLiteral("0"), 2280, 3720, 2295, 300, true);
    connect(returnButton(this, "Command1", 3360, 4080), &QPushButton::clicked, this, &frmFinish::goBack);

    // Balloons rise in two columns along the left edge, those at the left twice as fast.
    const int lefts[4] = {0, 720, 0, 720};
    const int starts[4] = {3960, 2520, 1080, 0};
    for (int i = 0; i < 4; ++i) {
        tops[i] = starts[i];
        balloons[i] = new Picture(QStringLiteral("balloons"), this);
        balloons[i]->setObjectName(QStringLiteral("Picture%1").arg(i + 1));
        balloons[i]->setAccessibleName(tr("Balloons"));
        balloons[i]->setGeometry(twipsRect(lefts[i], tops[i], 480, 480));
        // lower puts each balloon behind the texts and the button created before it.
        balloons[i]->lower();
    }
    Timer1 = new GameTimer(s.scheduler(), QStringLiteral("Timer1"), 20, true, this);
    connect(Timer1, &GameTimer::tick, this, &frmFinish::animate);
}

void frmFinish::animate()
{
    lblScore->setText(shownNumber(s.get(Key::Score, QStringLiteral("0"))));
    // The left column (i 0 and 2) rises 80 per tick, the right 40. Balloon 0 starts at 3960,
    // reaches -520 on tick 56 and wraps to 4590; from there it takes 64 ticks to pass -500 again.
    const int rise[4] = {80, 40, 80, 40};
    for (int i = 0; i < 4; ++i)
        tops[i] -= rise[i];
    for (int i : {1, 0, 2, 3})
        if (tops[i] <= -500)
            tops[i] = 4590; // just below the bottom edge
    for (int i = 0; i < 4; ++i)
        balloons[i]->move(balloons[i]->x(), px(tops[i]));
}
