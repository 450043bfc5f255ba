/*
 * Builds the main game window and ties it to the game state, mood watch and status line taken from
 * Game. The constructor fills a fixed-size client area with menus, a sky and play strip, five
 * action buttons and the status panel, then adds the menu bar's height to the window. Panel labels
 * follow named StatusField children of the game state and update on their changed signals. load
 * runs the start-up checks, the caption and the placement. exitGame and onClose store the position
 * and emit leaving. The tray icon is created on first use and carries attention messages.
 */
#include "frmMain.h"

#include "windows/base/Controls.h"
#include "rules/core/Game.h"
#include "rules/core/Options.h"
#include "rules/core/Mood.h"
#include "rules/core/NumberText.h"
#include "PauseWindow.h"
#include "windows/base/ScreenReader.h"
#include "rules/core/StatusLine.h"
#include "windows/base/Twips.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int ClientWidth = 5160;
constexpr int ClientHeight = 5820;
} // namespace

frmMain::frmMain(Services& services, Game& game)
    : GameWindow(services, QStringLiteral(" Pimbleton"), ClientWidth, ClientHeight), game_(game.state),
      mood_(game.mood), statusLine_(game.line)
{
    // Margins are zero so that the client area's twip coordinates start at the window's inner
    // corner.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("clientArea"));
    area->setFixedSize(px(ClientWidth), px(ClientHeight));
    layout->addWidget(area);

    // buildMenus must run first, because it sets the menu bar on this layout, and the height used
    // below comes from it.
    buildMenus();
    buildPlayStrip(area);
    buildButtons(area);
    buildPanel(area);

    auto* credit = new ClickLabel(tr("Pimbleton - made with care by the Pimbleton developers"), area);
    credit->setObjectName(QStringLiteral("Label15"));
    credit->setAlignment(Qt::AlignCenter);
    credit->setGeometry(twipsRect(0, 5460, ClientWidth, 300));
    fitText(credit); // one line across the foot of the window, whatever the type is
    credit->setToolTip(tr("Double-click to meet the makers"));
    connect(credit, &ClickLabel::doubleClicked, this, [this] { windows().open(Window::frmMaker); });

    // The client area is fixed, so the window's height is that area plus the menu bar's height.
    setFixedSize(px(ClientWidth), px(ClientHeight) + layout->menuBar()->sizeHint().height());
    connect(&game_, &GameState::attentionNeeded, this, &frmMain::askForAttention);
}

void frmMain::askForAttention(const QString& reason)
{
    // Only when the player is looking elsewhere; the game's timings stay as they are. The
    // desktop's notice is the application's to send (one notice, with or without a tray).
    if (!lookingElsewhere())
        return;
    // Flashes the window in the task bar first, then passes the reason on for the notice.
    QApplication::alert(this);
    emit attentionAsked(reason);
}

bool frmMain::lookingElsewhere() const
{
    // A hidden window never counts as looking elsewhere, so a hidden main window asks for no
    // attention.
    return isVisible() && !isActiveWindow();
}

void frmMain::showTrayMessage(const QString& text)
{
    // With no system tray, the message is silently dropped.
    if (showTray())
        tray_->showMessage(QStringLiteral("Pimbleton"), text);
}

void frmMain::changeEvent(QEvent* e)
{
    GameWindow::changeEvent(e);
    // The base class handles the event first. playerReturned fires on every activation change that
    // leaves this window active.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        emit playerReturned();
}

bool frmMain::showTray()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return false;
    // The icon is created only once; later calls just show it again. It falls back to the pet
    // picture when the window has no icon.
    if (!tray_) {
        tray_ =
            new QSystemTrayIcon(windowIcon().isNull() ? QIcon(picturePath(QStringLiteral("pet"))) : windowIcon(), this);
        // Activating the tray icon, by any click kind, opens the main window.
        connect(tray_, &QSystemTrayIcon::activated, this, [this] { windows().open(Window::frmMain); });
        // The tray's tooltip reads like the panel, and changes only when its words do.
        tray_->setToolTip(statusLine_.text());
        connect(&statusLine_, &StatusLine::changed, tray_, &QSystemTrayIcon::setToolTip);
    }
    tray_->show();
    return true;
}

frmMain::~frmMain() = default;

std::function<void()> frmMain::opens(QLatin1String window)
{
    // The window name is captured by value, so each returned handler opens its own window.
    return [this, window] { windows().open(window); };
}

void frmMain::buildMenus()
{
    auto* bar = new QMenuBar(this);
    // Relies on the window's layout being the QVBoxLayout built in the constructor.
    static_cast<QVBoxLayout*>(layout())->setMenuBar(bar);
    auto menu = [bar](const QString& title, const char* name) {
        QMenu* m = bar->addMenu(title);
        m->setObjectName(QLatin1String(name));
        return m;
    };
    QMenu* file = menu(tr("&File"), "mnuFile");
    QMenu* actions = menu(tr("&Actions"), "mnuActions");
    QMenu* level = menu(tr("&Difficulty Level"), "mnuDifficulty");
    QMenu* help = menu(tr("&Help"), "mnuHelpMenu");

    // Each menu's entries in their order; an entry without a name is a separator.
    const struct {
        QMenu* menu;
        const char* name;
        const char* text;
        std::function<void()> handler;
        // An entry left without a shortcut gets none set in the loop below.
        QKeySequence shortcut = {};
    } entries[] = {
        {file, "mnuReset", QT_TR_NOOP("&New/Reset Game"), opens(Window::frmReset)},
        {file, "mnuInfo", QT_TR_NOOP("&Game Information"), opens(Window::frmInfo)},
        {file, "mnuPause", QT_TR_NOOP("&Pause"), [this] { pauseGame(); }, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {file, nullptr, nullptr, {}},
        {file, "mnuOptions", QT_TR_NOOP("&Options / Settings"), opens(Window::frmOptions)},
        {file, nullptr, nullptr, {}},
        {file, "mnuExit", QT_TR_NOOP("E&xit Pimbleton"), [this] { exitGame(); }},
        {actions, "mnuTalk", QT_TR_NOOP("&Talk to other Pimble"), [this] { s.tell(game_.talk()); }},
        {actions, "mnuMap", QT_TR_NOOP("T&own Map"), opens(Window::frmWork)},
        {actions, "mnuHome", QT_TR_NOOP("Go &Home"), opens(Window::frmHome)},
        {actions, "mnuPlay", QT_TR_NOOP("&Play with Pimble"), opens(Window::frmPlay)},
        {actions, nullptr, nullptr, {}},
        {actions, "mnuStatistics", QT_TR_NOOP("Pimble &Statistics"), opens(Window::frmStatistics)},
        {actions, "mnuDiary", QT_TR_NOOP("Pimble's &Diary..."), opens(Window::frmDiary)},
        {level, "mnuEasy", QT_TR_NOOP("&Easy (Normal Mode)"), [this] { s.tell(game_.chooseDifficulty(false)); }},
        {level, "mnuHard", QT_TR_NOOP("&Hard (Advanced Mode)"), [this] { s.tell(game_.chooseDifficulty(true)); }},
        {help, "mnuHelp", QT_TR_NOOP("&Help with Pimble"), opens(Window::frmHelp)},
        {help, "mnuWeb", QT_TR_NOOP("Pimbleton on the &Web"), [this] { game_.visitWebsite(); }},
        {help, nullptr, nullptr, {}},
        {help, "mnuAbout", QT_TR_NOOP("&About Pimbleton"), opens(Window::frmAbout)},
    };
    // The texts were only marked with QT_TR_NOOP; tr translates them here, when the menus are
    // built.
    for (const auto& e : entries) {
        if (!e.name) {
            e.menu->addSeparator();
            continue;
        }
        QAction* a = e.menu->addAction(tr(e.text));
        a->setObjectName(QLatin1String(e.name));
        if (!e.shortcut.isEmpty())
            a->setShortcut(e.shortcut);
        connect(a, &QAction::triggered, this, e.handler);
    }

    // The difficulty actions are found by the object names the loop gave them, so this must come
    // after the loop.
    mnuEasy = level->findChild<QAction*>(QStringLiteral("mnuEasy"));
    mnuHard = level->findChild<QAction*>(QStringLiteral("mnuHard"));
    mnuEasy->setCheckable(true);
    mnuHard->setCheckable(true);
    // Both checks are set from the game state, now and on every mode change, rather than toggled
    // by the click itself.
    auto showMode = [this] {
        mnuEasy->setChecked(game_.easyChecked());
        mnuHard->setChecked(game_.hardChecked());
    };
    showMode();
    connect(&game_, &GameState::modeChanged, this, showMode);
}

void frmMain::buildPlayStrip(QWidget* area)
{
    // The background: a sunny sky over the pet's house.
    auto* sky = new QFrame(area);
    sky->setObjectName(QStringLiteral("background"));
    sky->setGeometry(twipsRect(0, 0, ClientWidth, 1980));
    sky->setStyleSheet(QStringLiteral("QFrame#background { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                                      " stop:0 #8ec9f5, stop:1 #d8effc); }"));
    auto* sun = new Picture(QStringLiteral("sun"), sky);
    sun->setAccessibleName(tr("The sun"));
    passBy(sun);
    sun->setGeometry(twipsRect(240, 180, 600, 600));
    auto* cloud = new Picture(QStringLiteral("cloud"), sky);
    cloud->setAccessibleName(tr("A cloud"));
    passBy(cloud);
    cloud->setGeometry(twipsRect(1320, 300, 900, 720));
    auto* cloud2 = new Picture(QStringLiteral("cloud"), sky);
    cloud2->setAccessibleName(tr("A cloud"));
    passBy(cloud2);
    cloud2->setGeometry(twipsRect(2700, 120, 660, 540));
    auto* house = new Picture(QStringLiteral("house"), sky);
    house->setAccessibleName(tr("Pimble's house"));
    passBy(house);
    house->setGeometry(twipsRect(3720, 660, 1260, 1260));

    // The play strip: ground, three decorations and the pet, who jumps about in it.
    auto* strip = new QFrame(area);
    strip->setObjectName(QStringLiteral("playStrip"));
    strip->setGeometry(twipsRect(0, 1980, ClientWidth, 720));
    strip->setStyleSheet(QStringLiteral("QFrame#playStrip { background: #bfe7a0; }"));
    auto* ground = new QFrame(strip);
    ground->setFrameShape(QFrame::HLine);
    ground->setFrameShadow(QFrame::Plain);
    QPalette earth = ground->palette();
    earth.setColor(QPalette::WindowText, QColor(0x5b, 0x8c, 0x3a));
    ground->setPalette(earth);
    ground->setGeometry(twipsRect(0, 600, ClientWidth, 30));
    // The decorations stand on the ground line, about two thirds of the pet's height.
    const struct {
        const char* name;
        const char* accessible;
        int left;
    } decorations[] = {{"flower", QT_TR_NOOP("A flower"), 1140},
                       {"mushroom", QT_TR_NOOP("A mushroom"), 2700},
                       {"herb", QT_TR_NOOP("A herb"), 4320}};
    for (const auto& d : decorations) {
        auto* p = new Picture(QLatin1String(d.name), strip);
        p->setAccessibleName(tr(d.accessible));
        p->setGeometry(twipsRect(d.left, 285, 330, 330));
        // Lowered beneath every sibling in the strip, including the ground line, so the pet and
        // the line draw over them.
        p->lower();
        passBy(p);
    }
    Image1 = new Picture(QStringLiteral("pet"), strip);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(tr("Pimble"));
    Image1->setGeometry(twipsRect(120, 120, 465, 480));
    // How he feels walks with him: a picture at his shoulder, and a red mark while a need's
    // grace period runs.
    imgMood = new Picture(QString(), strip);
    imgMood->setObjectName(QStringLiteral("imgMood"));
    imgUrgent = new Picture(QStringLiteral("mood-urgent"), strip);
    imgUrgent->setObjectName(QStringLiteral("imgUrgent"));
    // The pet's own name says the mood.
    passBy(imgMood);
    passBy(imgUrgent);
    // The mood pictures are placed before their content is set. Both follow the pet on every move.
    placeMood();
    showMood();
    connect(&game_, &GameState::petMoved, this, [this](int left) {
        // The move comes in twips along x only, and the pet keeps its height in the strip.
        Image1->move(px(left), Image1->y());
        placeMood();
    });
    connect(&mood_, &MoodWatch::changed, this, &frmMain::showMood);
}

void frmMain::placeMood()
{
    // Offsets from the pet's left edge in twips. For example, a pet at 120 puts the mood picture
    // at 450 and the urgent mark at 675.
    const int left = game_.petLeft();
    imgMood->setGeometry(twipsRect(left + 330, 0, 270, 270));
    imgUrgent->setGeometry(twipsRect(left + 555, 15, 150, 240));
}

void frmMain::showMood()
{
    const Mood mood = mood_.mood();
    // A grace period counts down every second: only what has changed is shown anew, and a
    // screen reader hears the mood when it changes, not every second.
    if (imgMood->pictureName() != mood.picture())
        imgMood->setPicture(mood.picture());
    imgUrgent->setVisible(mood.urgent);
    // The tooltip is reset on every change, since it does not reach a screen reader.
    Image1->setToolTip(mood.told());
    if (Image1->accessibleName() != mood.words())
        Image1->setAccessibleName(mood.words());
}

void frmMain::buildButtons(QWidget* area)
{
    const struct {
        const char* name;
        const char* caption;
        const char* picture;
        const char* tip;
        std::function<void()> handler;
    } buttons[] = {
        {"cmdSleep", QT_TR_NOOP("Sleep"), "sleep", QT_TR_NOOP("Put Pimble to bed once his day is over"),
         [this] { s.tell(game_.sleep()); }},
        {"cmdEat", QT_TR_NOOP("Eat"), "eat", QT_TR_NOOP("Give Pimble a meal when he is hungry"),
         [this] { game_.eat(); }},
        {"cmdTalk", QT_TR_NOOP("Talk"), "talk", QT_TR_NOOP("Talk to another Pimble over the network"),
         [this] { s.tell(game_.talk()); }},
        {"cmdMap", QT_TR_NOOP("Map"), "map", QT_TR_NOOP("Go to the Town Centre"), opens(Window::frmWork)},
        {"cmdPlay", QT_TR_NOOP("Play"), "play", QT_TR_NOOP("Play with Pimble"), opens(Window::frmPlay)},
    };
    // Five 765-twip buttons leave (5160 - 3825) / 6 = 222 twips for each of six gaps. That puts
    // the buttons at 222, 1209, 2196, 3183 and 4170, the last ending at 4935.
    const int gap = (ClientWidth - 5 * 765) / 6;
    int left = gap;
    for (const auto& b : buttons) {
        auto* button = new QToolButton(area);
        button->setObjectName(QLatin1String(b.name));
        button->setText(tr(b.caption));
        button->setIcon(QIcon(picturePath(QLatin1String(b.picture))));
        button->setIconSize(QSize(px(450), px(450)));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setToolTip(tr(b.tip));
        button->setAccessibleName(tr(b.caption));
        button->setFocusPolicy(Qt::StrongFocus);
        pressAfterAnswer(button);
        button->setGeometry(twipsRect(left, 2790, 765, 855));
        left += 765 + gap;
        connect(button, &QToolButton::clicked, this, b.handler);
    }
}

void frmMain::follow(QLabel* label, const char* name, QString (*shown)(const QString&))
{
    // The field holds English; the label shows it in the player's language.
    StatusField* field = game_.findChild<StatusField*>(QLatin1String(name));
    // The name must match a StatusField child of the game state. The label is set once now and
    // then again on each change.
    label->setText(shown(field->text()));
    // The label is the connection's context, so the update ends when the label is gone.
    connect(field, &StatusField::changed, label, [label, shown](const QString& held) { label->setText(shown(held)); });
}

void frmMain::buildPanel(QWidget* area)
{
    auto* panel = new QFrame(area);
    panel->setObjectName(QStringLiteral("statusPanel"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(twipsRect(120, 3750, ClientWidth - 240, 1620));
    // The panel's type is a size smaller, so that nine figures fit in three rows.
    QFont small = panel->font();
    small.setPointSizeF(8);
    panel->setFont(small);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(px(120), px(90), px(120), px(90));
    grid->setHorizontalSpacing(px(45));
    // Each item: caption, field, unit, heard as one phrase; three rows of three.
    // A counted unit (untranslated, as its count picks its form) follows its figure, and so
    // does the phrase heard.
    const FigureLook look{.boldFigure = true, .gap = 45, .unitGap = 45};
    const struct {
        int row;
        int column;
        FigureWords words;
        const char* countedUnit = nullptr;
        const char* countedPhrase = nullptr;
        // Items show their field through shownValue unless they name another; Funds uses
        // shownMoneyFigure.
        QString (*shown)(const QString&) = shownValue;
    } items[] = {
        {0, 0, {tr("Time Left:"), "lblTime", {}, {}, QStringLiteral(" ")}, QT_TR_N_NOOP("hours"),
         QT_TR_N_NOOP("Time left: %1 hours")},
        {0, 1, {tr("Days:"), "lblDays", {}, tr("Days: %1")}},
        {0, 2, {tr("Food:"), "lblFood", {}, {}, QStringLiteral(" ")}, QT_TR_N_NOOP("servings."),
         QT_TR_N_NOOP("Food: %1 servings")},
        {1, 0, {tr("Funds: $"), "lblFunds", {}, tr("Funds: $%1")}, nullptr, nullptr, shownMoneyFigure},
        {1, 1, {tr("Status:"), "lblStatus", {}, tr("Status: %1")}},
        {1, 2, {tr("Happiness:"), "lblHappiness", {}, tr("Happiness: %1%"), QStringLiteral("%")}},
    };
    for (const auto& i : items) {
        auto* row = new FigureRow(panel, i.words, look);
        follow(row->figure(), i.words.name, i.shown);
        // Only Time Left and Food have a counted unit; their unit label changes form with the
        // figure.
        if (i.countedUnit) {
            StatusField* field = game_.findChild<StatusField*>(QLatin1String(i.words.name));
            QLabel* unit = row->unit();
            auto count = [unit, countedUnit = i.countedUnit](const QString& held) {
                // Passes frmMain's class name, the context under which QT_TR_N_NOOP marked the
                // unit and phrase.
                showCountedUnit(unit, staticMetaObject.className(), countedUnit, held);
            };
            // Shown once with the current text, then again on every change of the field.
            count(field->text());
            connect(field, &StatusField::changed, unit, count);
            hearAsCountedPhrase(row->figure(), staticMetaObject.className(), i.countedPhrase, {row->caption(), unit});
        }
        grid->addLayout(row, i.row, i.column);
    }
    // The last row runs across the panel: the longest job titles need more than a column.
    auto* last = new FigureRow(panel, {tr("Job:"), "Label6", {}, tr("Job: %1")}, look);
    follow(last->figure(), "Label6");
    const FigureRow::Labels noted =
        last->append(180 + 45, {tr("Note:"), nullptr, tr("No current messages."), tr("Note: %1")}, {.gap = 45});
    QLabel* jobCaption = last->caption();
    QLabel* job = last->figure();
    QLabel* noteCaption = noted.caption;
    QLabel* note = noted.figure;
    grid->addLayout(last, 2, 0, 1, 3);
    // With a wide type the note steps smaller beside a long job title.
    const int room = px(ClientWidth - 240 - 240) - 2 * panel->frameWidth() - 3 * px(45) - px(180);
    auto fitNote = [=] {
        const auto width = [](QLabel* l) { return l->fontMetrics().horizontalAdvance(l->text()); };
        // The font is reset before each fit, so the note can grow back once a shorter job title
        // leaves room.
        note->setFont(small);
        fitText(note, room - width(jobCaption) - width(job) - width(noteCaption));
    };
    fitNote();
    // Refits whenever the job field's text changes.
    connect(game_.findChild<StatusField*>(QStringLiteral("Label6")), &StatusField::changed, note, fitNote);
}

void frmMain::pauseGame()
{
    // No pause window opens once the game is stopped.
    if (game_.isStopped())
        return;
    (new PauseWindow(s.scheduler(), this))->show();
}

// Start-up and the ways out -----------------------------------------------------------------------

void frmMain::load()
{
    // The single-instance check comes first. A second copy ends before it reads the store or shows
    // anything.
    if (!s.instance().acquire()) {
        s.message(tr("You have another copy of Pimbleton running at the same time, "
                     "this copy will automatically close."),
                  Dialogs::Critical);
        s.ending().endNow();
        return;
    }
    if (!game_.canReadStore()) {
        s.ending().endNow();
        return;
    }
    // The mode is read before the caption and position. The fields load before the mood watch
    // starts following them.
    game_.readMode();
    setCaption(Options::title(s, QStringLiteral(" Pimbleton")));
    if (const std::optional<QPointF> at = Options::position(s, centredTwips()))
        setPositionTwips(at->x(), at->y());
    game_.loadFields();
    mood_.follow();
    // The tray icon is shown only while a game is still on.
    if (!game_.isOver())
        showTray();
}

QPoint frmMain::positionTwips() const
{
    // Uses the frame's corner, window border included, so a stored position restores the same
    // outer placement.
    const QPoint at = frameGeometry().topLeft();
    return QPoint(twipsOf(at.x()), twipsOf(at.y()));
}

void frmMain::setPositionTwips(double left, double top)
{
    // Positions are single-precision twips; a stored position is used even off the screen.
    const auto clampPx = [](double twips) { return int(std::clamp(float(twips) / 15.0, -1.0e6, 1.0e6)); };
    move(clampPx(left), clampPx(top));
}

QPoint frmMain::centredTwips() const
{
    const QScreen* screen = this->screen();
    // With no screen, a 1024x768 screen is assumed.
    const QSize size = screen ? screen->geometry().size() : QSize(1024, 768);
    const QSize window = frameGeometry().size();
    // Half of the space left around the frame on each axis. A window larger than the screen gets a
    // negative position.
    return QPoint(twipsOf(size.width() - window.width()) / 2, twipsOf(size.height() - window.height()) / 2);
}

void frmMain::storePosition()
{
    Options::storePosition(s, positionTwips());
}

void frmMain::exitGame()
{
    // The position is stored and leaving emitted only inside the handler passed along, after the
    // thanks.
    s.thankThenEnd(tr("Thankyou for using Pimbleton!"), [this] {
        storePosition();
        emit leaving();
    });
}

void frmMain::onClose()
{
    // The position is stored and leaving emitted before the game stops and the other windows
    // close.
    storePosition();
    emit leaving();
    game_.stop();
    // The main window lives for the whole run: the game's other windows go with it, and
    // once none is left the run ends (GameApp::runEnded thanks the player).
    windows().closeAllBut({Window::frmMain});
}
