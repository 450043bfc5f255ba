#pragma once

#include "Answer.h"
#include "GameFigures.h"
#include "GameTimer.h"
#include "StatusField.h"

#include <QObject>

#include <span>

class Services;
class Store;

// Deletes the finished game from the store and writes the store at once; nothing more of
// that game is written.
void discardGame(Store& store);

// The state and rules of a running game: the main window's status fields, its timers, and
// what happens when they change or tick. No widgets here; frmMain shows it.
class GameState : public QObject {
    Q_OBJECT
public:
    explicit GameState(Services& services, QObject* parent = nullptr);
    ~GameState() override;

    // Status fields, shown on the panel...
    StatusField* lblTime;
    StatusField* lblDays;
    StatusField* lblFood;
    StatusField* lblFunds;
    StatusField* lblStatus;
    StatusField* lblHappiness;
    StatusField* Label6;
    // ...and hidden.
    StatusField* lblWeek;
    StatusField* lblRent2;
    StatusField* lblRent;
    StatusField* lblFoodVal;
    StatusField* lblRob;
    StatusField* lblTimePlay;

    GameTimer* tmrTimer;
    GameTimer* Timer2;
    GameTimer* Timer1;
    GameTimer* tmrFood;
    GameTimer* tmrFoodEX;
    GameTimer* tmrHappiness;
    GameTimer* tmrUnhappy;
    GameTimer* tmrClean;
    GameTimer* tmrCleanEX;
    GameTimer* tmrRent;
    GameTimer* tmrInterest;
    GameTimer* tmrRob;
    GameTimer* tmrRob2;
    GameTimer* tmrFinish;

    // Start-up, before anything is read: a stored game that is there but cannot be read is
    // not taken for a new one. The player is told where it lies and false is returned; the
    // program then ends, and the file stays as it is for the player to recover.
    bool canReadStore();
    // Start-up, step 2: the difficulty check marks follow the stored "Mode".
    void readMode();
    // Start-up, steps 5 to 10: the fields are loaded (their reactions run) and checked.
    void loadFields();

    bool easyChecked() const { return easyChecked_; }
    bool hardChecked() const { return hardChecked_; }
    // The difficulty menu: stores the choice and answers so; the six intervals are set once
    // the player has read it.
    Answer chooseDifficulty(bool hard);

    // The player's actions on the main window. Eating says itself what it says (its timers
    // follow the message); sleeping and talking answer.
    void eat();
    Answer sleep();
    // Without a computer Pimble cannot talk; with one, talkAsked follows.
    Answer talk();
    void visitWebsite();

    // What the windows do to the game. Each sets the status fields, whose reactions store
    // and check the new values at once.
    // Funds grow by dollars (a wage, a withdrawal, a loan, a gift)...
    void earn(double dollars);
    // ...or shrink by them (a price, a deposit, a payment).
    void pay(double dollars);
    // The hours left today go down.
    void spendHours(double hours);
    // The home is clean again: the dirt's grace period ends and the cleanliness timer runs afresh.
    void homeCleaned();
    // Pimble cheers up: his status is "Good" and the unhappiness countdown stops.
    void cheerUp();
    // Long service at the top of the ladder is rewarded: 17 points and a gift of $5000.
    void awardLongService();

    void RefreshJobAndStatus();
    void RentFallsDue();
    void CheckLoanLimit();

    // The ways a game ends; eviction and seizure tell the player why first.
    enum class Ending { Neglect, Eviction, Seizure, NegativeCash };
    void gameOver(Ending how);
    // The needs whose neglect ends a game.
    enum class Need { Food, Happiness, Cleanliness };
    bool isOver() const { return over_; }
    // Its timers have stopped for good: the game has ended, or its main window has closed.
    // Nothing more is done in it.
    bool isStopped() const { return stopped_; }
    // The player resets the game: it leaves the disk at once, before the player is told.
    void reset();
    // Stops every timer: the main window has closed.
    void stop();

    // The game's figures now. The days are read from the store: a game may end while it
    // loads, before the main window shows them.
    GameFigures figures() const;

    // Left edge of the pet's picture in its play strip, twips.
    int petLeft() const { return petLeft_; }

signals:
    void petMoved(int leftTwips);
    void modeChanged();
    // What happened, for the windows to show: Pimble has lived a year (the neighbour's gift is
    // already in his funds); a thief took the cash; the game is complete (again every ten
    // seconds while it stays so); long service earned an award (its gift is paid: the funds
    // as the award tells them); the game has ended (it is already gone from the store); Pimble
    // wants to talk over his computer; the player visited the makers' website.
    void yearReached();
    void robbed();
    void completed();
    void longServiceAwarded(const QString& fundsTold);
    void ended(GameState::Ending how);
    void talkAsked();
    void websiteVisited();
    // Something the player should see now: a need's grace period has begun, or the rent
    // has fallen due.
    void attentionNeeded(const QString& reason);
    // The rent has fallen due (and the player is told so).
    void rentFellDue();
    // The game is loaded and running: a new one, or one stored earlier (its figures are those
    // of its latest night).
    void begun(bool newGame, const GameFigures& now);
    // Pimble has slept through a night: a day more is counted, and the figures are the night's.
    void slept(const GameFigures& night);
    // A figure the diary shows of a running game (score, days, job, done) has changed.
    void figuresChanged(const GameFigures& now);
    // A need's grace period has run out: the game ends at once (ended follows).
    void neglected(GameState::Need need);
    // The game is over: it is still in the store, which it leaves right after; the figures
    // are the last it had.
    void aboutToEnd(const GameFigures& last);
    // The player has reset the game (it is already gone from the store).
    void wasReset();
    // The stored game could not be read at the start: it is not played in this run.
    void storeUnreadable();

private:
    struct TimerSpec {
        const char* name;
        GameTimer* GameState::*member;
        int easy; // interval, ms
        int hard;
        bool running; // from the start of a game
        void (GameState::*tick)();
    };
    static std::span<const TimerSpec> timerTable();

    StatusField* field(const char* name, const char* initial);
    void setIntervals(bool hard);

    void timeChanged();
    void daysChanged();
    // A year of days: 24 points and the neighbour's gift of $5000.
    void giveYearGift();
    void weekChanged();
    void fundsChanged();
    void happinessChanged();

    void playTick();
    void hourTick();
    void petTick();
    void foodTick();
    void hungerTick();
    void unhappyTick();
    void dirtTick();
    void neglect(Need need);
    void happinessTick();
    void cleanTick();
    void rentTick();
    void interestTick();
    void robArmTick();
    void robTick();
    void finishTick();

    Services& s;
    bool easyChecked_ = true;
    bool hardChecked_ = false;
    bool over_ = false;
    bool stopped_ = false;
    int petLeft_ = 120;
};
