/*
 * Builds the playtime window: a Magic 8 Ball backed by a MagicBall session, and an Egg Ball field
 * backed by an EggBall session that holds the angle, the speed and the flight. Three GameTimers
 * drive Egg Ball: two raise the angle or speed while their button is held, and one steps the
 * flight after Launch until the egg lands or Reset stops it. showValues copies the session's
 * figures into the labels, showEgg moves the egg's picture, and every answer a session returns
 * goes to the services' tell.
 */
#include "frmPlay.h"

#include "windows/base/Controls.h"
#include "rules/core/GameTimer.h"
#include "rules/core/NumberText.h"
#include "windows/base/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr int ClientWidth = 4815;
constexpr int ClientHeight = 5055;
// The Egg Ball's four buttons stand in one row, narrower than the game's usual button.
constexpr int EggButtonWidth = 975;

// A question is a sentence or two; no one asks the Magic 8 Ball a longer one.
constexpr int QuestionLength = 200;

// A straight line of the Egg Ball field, from one point to another (twips of the window).
class FieldLine : public QWidget {
public:
    // Spans the bounding box of the two end points, widened by one pixel on each side so the
    // 2-pixel pen is not clipped; Line1, level at 2760, would otherwise get a widget only one
    // pixel tall.
    FieldLine(QWidget* parent, const char* name, int x1, int y1, int x2, int y2) : QWidget(parent)
    {
        setObjectName(QLatin1String(name));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        const QRect box = QRect(QPoint(px(std::min(x1, x2)), px(std::min(y1, y2))),
                                QPoint(px(std::max(x1, x2)), px(std::max(y1, y2))))
                              .adjusted(-1, -1, 1, 1);
        setGeometry(box);
        from_ = QPoint(px(x1), px(y1)) - box.topLeft();
        to_ = QPoint(px(x2), px(y2)) - box.topLeft();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x1f, 0x4d, 0x1a), 2));
        p.drawLine(from_, to_);
    }

private:
    QPoint from_;
    QPoint to_;
};

// The grass of the field, running from the ground to the horizon.
class FieldGrass : public QWidget {
public:
    explicit FieldGrass(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // The box spans 240 to 4560 across and 2040 to 2760 down, exactly the trapezoid that Line1
        // to Line3 outline.
        setGeometry(twipsRect(240, 2040, 4320, 720));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xa8, 0xdc, 0x84));
        // The corners are given in window twips and shifted by the widget's position into its own
        // coordinates; the top corners at 1920 and 3120 narrow the field towards the horizon.
        const QPoint origin = pos();
        const QPoint corners[] = {QPoint(px(240), px(2760)) - origin, QPoint(px(1920), px(2040)) - origin,
                                  QPoint(px(3120), px(2040)) - origin, QPoint(px(4560), px(2760)) - origin};
        p.drawPolygon(corners, 4);
    }
};

} // namespace

frmPlay::frmPlay(Services& services)
    : GameWindow(services, tr(" Pimble Playtime!"), ClientWidth, ClientHeight), ball_(services), egg_(services)
{
    buildMagicBall();
    buildEggBall();

    Command6 = returnButton(this, "Command6", 3360, 4560);
    connect(Command6, &QPushButton::clicked, this, &frmPlay::goBack);
}

void frmPlay::buildMagicBall()
{
    auto* ball = new Picture(QStringLiteral("eight-ball"), this);
    ball->setObjectName(QStringLiteral("ballPicture"));
    ball->setAccessibleName(tr("Magic 8 Ball"));
    ball->setGeometry(twipsRect(4080, 120, 420, 420));

    placedLabel(this, "Label1", tr("Magic 8 Ball"), 240, 240, true);
    auto* question = placedLabel(this, "Label2", tr("Question:"), 120, 600);
    // The box from placedLabel is replaced by a full one, so the right-aligned caption ends at
    // 1020, 60 twips before the question field at 1080; fitText then works on that final box.
    question->setGeometry(twipsRect(120, 600, 900, 255));
    question->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fitText(question);
    txtQuest = new QLineEdit(this);
    txtQuest->setObjectName(QStringLiteral("txtQuest"));
    txtQuest->setAccessibleName(tr("Question"));
    txtQuest->setMaxLength(QuestionLength);
    place(txtQuest, 1080, 570, 3375, 315);
    auto* answerTitle = placedLabel(this, "Label3", tr("Answer:"), 120, 960);
    answerTitle->setGeometry(twipsRect(120, 960, 780, 255));
    answerTitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fitText(answerTitle);
    Label4 = placedLabel(this, "Label4", tr("Please ask the Magic 8 Ball a question."), 960, 960);
    Label4->setGeometry(twipsRect(960, 960, 3495, 255));
    QFont answer = Label4->font();
    answer.setItalic(true);
    Label4->setFont(answer);
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Asks the question; it lies outside the window, Enter presses it.
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAccessibleName(tr("Ask the Magic 8 Ball"));
    // Without focus it stays out of the tab chain, so the keyboard stays in the question field.
    Command1->setFocusPolicy(Qt::NoFocus);
    Command1->setGeometry(-100, -100, 10, 10);
    setDefaultButton(Command1);
    connect(Command1, &QPushButton::clicked, this, &frmPlay::askQuestion);

    rule(this, 120, 1380, 4575);
}

void frmPlay::buildEggBall()
{
    placedLabel(this, "Label5", tr("Egg Ball"), 240, 1560, true);

    // Among these siblings creation order is paint order: the grass first, the lines over it, the
    // egg over both.
    new FieldGrass(this);
    new FieldLine(this, "Line1", 240, 2760, 4560, 2760);
    new FieldLine(this, "Line2", 240, 2760, 1920, 2040);
    new FieldLine(this, "Line3", 4560, 2760, 3120, 2040);
    // Line4 and Line5 form a T above the horizon: a bar from 2280 to 2640 at 1920, and its stem
    // from 2460 down to the horizon at 2040.
    new FieldLine(this, "Line4", 2280, 1920, 2640, 1920);
    new FieldLine(this, "Line5", 2460, 1920, 2460, 2040);

    Image1 = new Picture(QStringLiteral("egg"), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(tr("Egg"));
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A first placement only; showEgg moves and sizes the egg from the flight on load and on every
    // show.
    Image1->setGeometry(twipsRect(2160, 2280, 480, 480));

    // The four buttons of 975 twips start at 240, 1320, 2520 and 3600, so the last ends at 3600 +
    // 975 = 4575.
    Command2 = placedButton(this, "Command2", tr("Angle"), 240, 3000, EggButtonWidth);
    lblDistance = placedLabel(this, "lblDistance", QStringLiteral("0"), 480, 3480);
    lblDistance->setGeometry(twipsRect(480, 3480, 345, 255));
    lblDistance->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblDistance->setAccessibleName(tr("Angle in degrees"));
    placedLabel(this, "Label7", QStringLiteral("°"), 840, 3480)->setGeometry(twipsRect(840, 3480, 240, 255));

    Command3 = placedButton(this, "Command3", tr("Speed"), 1320, 3000, EggButtonWidth);
    lblSpeed = placedLabel(this, "lblSpeed", QStringLiteral("0"), 1680, 3480);
    lblSpeed->setGeometry(twipsRect(1680, 3480, 345, 255));
    lblSpeed->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblSpeed->setAccessibleName(tr("Speed in metres per second"));
    auto* unit = placedLabel(this, "Label6", tr("m/s"), 2040, 3480);
    unit->setGeometry(twipsRect(2040, 3480, 480, 255));
    unit->setIndent(3);

    Command5 = placedButton(this, "Command5", tr("&Reset"), 2520, 3000, EggButtonWidth);
    Command4 = placedButton(this, "Command4", tr("&Launch!"), 3600, 3000, EggButtonWidth);

    auto* aim = placedLabel(this, "Label8",
                            tr("The aim of Egg Ball is to get the Egg over the line. To change "
                               "the Angle and Speed click and hold your mouse button on the "
                               "Angle or Speed button. When you are ready, click Launch."),
                            120, 3840);
    aim->setWordWrap(true);
    // Between the buttons and Return.
    aim->setGeometry(twipsRect(120, 3840, 4575, 705));
    aim->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fitText(aim);

    // Each is created with false and is switched on only by a press or by launch.
    Timer3 = new GameTimer(s.scheduler(), QStringLiteral("Timer3"), 100, false, this);
    Timer4 = new GameTimer(s.scheduler(), QStringLiteral("Timer4"), 100, false, this);
    Timer1 = new GameTimer(s.scheduler(), QStringLiteral("Timer1"), 100, false, this);

    // Holding a button raises its value every tenth of a second; letting go stops it.
    connect(Command2, &QPushButton::pressed, this, [this] { Timer3->setEnabled(true); });
    connect(Command2, &QPushButton::released, this, [this] { Timer3->setEnabled(false); });
    connect(Command3, &QPushButton::pressed, this, [this] { Timer4->setEnabled(true); });
    connect(Command3, &QPushButton::released, this, [this] { Timer4->setEnabled(false); });
    // A button that lost its press without a release (a message box took the mouse while
    // it was held) raises nothing more.
    connect(Timer3, &GameTimer::tick, this, [this] {
        if (!Command2->isDown())
            return Timer3->setEnabled(false);
        egg_.raiseAngle();
        showValues();
    });
    connect(Timer4, &GameTimer::tick, this, [this] {
        if (!Command3->isDown())
            return Timer4->setEnabled(false);
        egg_.raiseSpeed();
        showValues();
    });
    connect(Timer1, &GameTimer::tick, this, &frmPlay::flightStep);
    connect(Command4, &QPushButton::clicked, this, &frmPlay::launch);
    connect(Command5, &QPushButton::clicked, this, &frmPlay::reset);
}

void frmPlay::load()
{
    showEgg();
}

void frmPlay::showEvent(QShowEvent* e)
{
    GameWindow::showEvent(e);
    // The window's frame is known only once it is on the screen.
    showEgg();
}

void frmPlay::askQuestion()
{
    // ask takes the text as typed, even when it is empty; only an answer marked done changes
    // Label4, but tell receives every answer, done or not.
    const Answer answer = ball_.ask(txtQuest->text());
    if (answer.done)
        Label4->setText(ball_.reply());
    s.tell(answer);
}

void frmPlay::showValues()
{
    lblDistance->setText(numberText(egg_.angle()));
    lblSpeed->setText(numberText(egg_.speed()));
}

void frmPlay::launch()
{
    // Launch stays disabled through the flight and after landing: flightStep never enables it
    // again, only reset does.
    Command4->setEnabled(false);
    Timer1->setEnabled(true);
}

void frmPlay::flightStep()
{
    const Answer answer = egg_.step();
    showEgg();
    // One message ends a flight: the timer stops before the message is shown.
    if (egg_.hasLanded())
        Timer1->setEnabled(false);
    s.tell(answer);
}

void frmPlay::reset()
{
    // Reset also calls back an egg still in flight, so that it cannot fly on by itself.
    Timer1->setEnabled(false);
    // With the timer off, Launch is offered again, the session is reset, and the labels and the
    // egg are redrawn from whatever the session now holds.
    Command4->setEnabled(true);
    egg_.reset();
    showValues();
    showEgg();
}

void frmPlay::showEgg()
{
    const EggFlight& flight = egg_.flight();
    // Only the left edge is computed here; top, size and visibility come from the flight. For a
    // frame 4935 twips wide and a flight 475 wide, left is (4935 - 475) / 2 = 2230.
    const double left = (twipsOf(frameGeometry().width()) - flight.width()) / 2;
    Image1->setGeometry(twipsRect(qRound(left), qRound(flight.top()), qRound(flight.width()), qRound(flight.height())));
    Image1->setVisible(!flight.isHidden());
}
