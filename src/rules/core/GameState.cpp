/*
 * Runs the rules of one game on status fields and timers. Setting a field runs its reaction, which
 * writes the value to the store through Services and checks it against the game's limits. The
 * timers are built from one table, and their ticks drive the clock, hunger, dirt, rent, interest,
 * the thief and completion. Start-up calls canReadStore, then readMode, then loadFields. Every way
 * out of a game goes through gameOver: it sets over_, stops every timer, reports the last figures,
 * deletes the game from the store, and only then emits ended. The over_ and stopped_ flags keep
 * reactions, ticks and store echoes from acting on a game that has ended.
 */
#include "GameState.h"

#include "JobLadder.h"
#include "NumberText.h"
#include "Services.h"

GameState::GameState(Services& services, QObject* parent) : QObject(parent), s(services)
{
    // Each field is a Qt child of this object, so it lives exactly as long as the game does.
    lblTime = field("lblTime", "24");
    lblDays = field("lblDays", "0");
    lblFood = field("lblFood", "0");
    lblFunds = field("lblFunds", "0");
    lblStatus = field("lblStatus", "Good");
    lblHappiness = field("lblHappiness", "0");
    Label6 = field("Label6", "UNEMPLOYED");
    lblWeek = field("lblWeek", "7");
    lblRent2 = field("lblRent2", "240");
    lblRent = field("lblRent", "300");
    lblFoodVal = field("lblFoodVal", "25");
    lblRob = field("lblRob", "10000");
    lblTimePlay = field("lblTimePlay", "0");

    // The reactions are attached only after all fields exist, because several reactions also touch
    // other fields, such as lblStatus.
    lblTime->setReaction([this] { timeChanged(); });
    lblDays->setReaction([this] { daysChanged(); });
    lblWeek->setReaction([this] { weekChanged(); });
    lblFunds->setReaction([this] { fundsChanged(); });
    lblHappiness->setReaction([this] { happinessChanged(); });
    // The store is watched for four keys only; those are the figures the diary shows of a running
    // game.
    connect(&s.store(), &Store::valueChanged, this, [this](const QString& section, const QString& key) {
        // Only while the game runs: the store's last writes of an ended game are not its figures.
        if (section != Section::Statistics || over_ || stopped_)
            return;
        if (key == Key::Score || key == Key::Days || key == Key::Job || key == Key::Complete)
            emit figuresChanged(figures());
    });

    // Each row makes one timer through its member pointer, owned by this object and enabled from
    // the start only if its row says so. The tick connection checks over_, so no rule runs once
    // the game has ended, even for a tick already due.
    for (const TimerSpec& t : timerTable()) {
        this->*t.member = new GameTimer(s.scheduler(), QLatin1String(t.name), t.easy, t.running, this);
        connect(this->*t.member, &GameTimer::tick, this, [this, tick = t.tick] {
            if (!over_)
                (this->*tick)();
        });
    }

    // Starting one of these three timers opens a need's grace period. QT_TR_NOOP only marks each
    // reason for translation; tr translates it when the signal fires.
    const struct {
        GameTimer* grace;
        const char* reason;
    } graces[] = {
        {tmrFoodEX, QT_TR_NOOP("Pimble is hungry!")},
        {tmrUnhappy, QT_TR_NOOP("Pimble is unhappy!")},
        {tmrCleanEX, QT_TR_NOOP("Pimble's home is dirty!")},
    };
    for (const auto& g : graces)
        connect(g.grace, &GameTimer::started, this, [this, reason = g.reason] {
            if (!over_)
                emit attentionNeeded(tr(reason));
        });
}

GameState::~GameState() = default;

StatusField* GameState::field(const char* name, const char* initial)
{
    return new StatusField(QLatin1String(name), QLatin1String(initial), this);
}

std::span<const GameState::TimerSpec> GameState::timerTable()
{
    // Every timer of the game with its Easy and Hard intervals (ms), in the order they are
    // made, which breaks ties between ticks due at the same moment.
    static const TimerSpec table[] = {
        {"tmrTimer", &GameState::tmrTimer, 1000, 1000, true, &GameState::playTick},
        {"Timer2", &GameState::Timer2, 4500, 2000, true, &GameState::hourTick},
        {"Timer1", &GameState::Timer1, 500, 500, true, &GameState::petTick},
        {"tmrFood", &GameState::tmrFood, 7000, 5000, true, &GameState::foodTick},
        {"tmrFoodEX", &GameState::tmrFoodEX, 50000, 50000, false, &GameState::hungerTick},
        {"tmrHappiness", &GameState::tmrHappiness, 100, 100, true, &GameState::happinessTick},
        {"tmrUnhappy", &GameState::tmrUnhappy, 50000, 50000, false, &GameState::unhappyTick},
        {"tmrClean", &GameState::tmrClean, 15000, 10000, true, &GameState::cleanTick},
        {"tmrCleanEX", &GameState::tmrCleanEX, 50000, 50000, false, &GameState::dirtTick},
        {"tmrRent", &GameState::tmrRent, 1000, 7000, true, &GameState::rentTick},
        {"tmrInterest", &GameState::tmrInterest, 39000, 25000, true, &GameState::interestTick},
        {"tmrRob", &GameState::tmrRob, 1000, 1000, true, &GameState::robArmTick},
        {"tmrRob2", &GameState::tmrRob2, 1000, 700, false, &GameState::robTick},
        {"tmrFinish", &GameState::tmrFinish, 10000, 10000, false, &GameState::finishTick},
    };
    // The table is a function-local static, so the span stays valid for the whole program.
    return table;
}

// Start-up ---------------------------------------------------------------------------------

bool GameState::canReadStore()
{
    const std::optional<Store::ReadFailure> failure = s.store().readFailure();
    if (!failure)
        return true;
    QString why;
    // The switch has no default: a failure kind not listed here leaves why empty.
    switch (*failure) {
    case Store::ReadFailure::NotAFile:
        why = tr("something other than a file is in its place");
        break;
    case Store::ReadFailure::NotAllowed:
        why = tr("Pimbleton is not allowed to read it");
        break;
    case Store::ReadFailure::ReadError:
        why = tr("the disk could not read it");
        break;
    }
    // The message waits for the player; the storeUnreadable signal and the false result follow
    // only once it is closed.
    s.message(tr("Pimbleton cannot read your saved game in the file %1: %2.\n\n"
                 "Nothing has been changed: Pimbleton leaves the file as it is and will now close. "
                 "Once the file can be read again, Pimble carries on where he was. To begin a new game "
                 "instead, move the file away.")
                  .arg(s.store().path(), why),
              Dialogs::Critical);
    emit storeUnreadable();
    return false;
}

void GameState::readMode()
{
    // A stored mode that is neither "Easy" nor "Hard" leaves the check marks as they were, but
    // modeChanged is still emitted.
    const QString mode = s.store().GetSetting(Section::Startup, Key::Mode, QStringLiteral("Easy"));
    if (mode == QLatin1String("Easy")) {
        easyChecked_ = true;
        hardChecked_ = false;
    } else if (mode == QLatin1String("Hard")) {
        easyChecked_ = false;
        hardChecked_ = true;
    }
    emit modeChanged();
}

void GameState::loadFields()
{
    // Whether the game is new is decided before any write, because the reactions below write
    // Statistics keys. The section is then unsealed; otherwise those writes would be refused after
    // an earlier discardGame.
    const bool newGame = s.store().keys(Section::Statistics).isEmpty();
    s.store().setSealed(Section::Statistics, false);
    lblTimePlay->setText(s.get(Key::Time, QStringLiteral("0")));
    Store& store = s.store();
    // Counts the program's runs: a missing value reads as 0 and is stored as 1.
    store.SaveSetting(Section::Startup, Key::RunValue,
                      toNumber(store.GetSetting(Section::Startup, Key::RunValue, 0.0)) + 1);
    // Each setText runs that field's reaction, which stores the value back. Funds of -1 or less
    // end the game right here; every later reaction then returns at once, and begun is not
    // emitted.
    lblFunds->setText(s.get(Key::Funds, QStringLiteral("0")));
    lblFood->setText(s.get(Key::FOOD, QStringLiteral("0")));
    lblHappiness->setText(s.get(Key::Happiness, QStringLiteral("50")));
    // The stored happiness is overridden with 0, so happinessChanged marks Pimble unhappy and
    // opens the unhappiness grace period.
    if (hardChecked_) {
        // A game started in Hard mode always begins unhappy.
        lblHappiness->setText(QStringLiteral("0"));
        setIntervals(true);
    }
    lblDays->setText(s.get(Key::Days, QStringLiteral("0")));
    lblTime->setText(s.get(Key::TimeLft, QStringLiteral("24")));
    lblRent2->setText(s.get(Key::Rent, QStringLiteral("240")));
    // A stored week of 0 or less makes the rent fall due, or evicts the pet, during loading.
    lblWeek->setText(s.get(Key::RentDays, QStringLiteral("7")));
    if (!over_) {
        RefreshJobAndStatus();
        emit begun(newGame, figures());
    }
}

// Difficulty -------------------------------------------------------------------------------

void GameState::setIntervals(bool hard)
{
    // Only the timers whose interval differs between the modes are set: setting the interval
    // of a running timer starts it afresh.
    for (const TimerSpec& t : timerTable())
        if (t.easy != t.hard)
            (this->*t.member)->setInterval(hard ? t.hard : t.easy);
}

Answer GameState::chooseDifficulty(bool hard)
{
    // The choice is stored at once. The intervals change only in the answer's afterwards, once the
    // player has read the message.
    s.store().SaveSetting(Section::Startup, Key::Mode, hard ? QStringLiteral("Hard") : QStringLiteral("Easy"));
    easyChecked_ = !hard;
    hardChecked_ = hard;
    emit modeChanged();
    return Answer::doneWith(hard ? tr("Hard mode selected.") : tr("Easy mode selected."),
                            [this, hard] { setIntervals(hard); });
}

// Reactions of the status fields -------------------------------------------------------------

void GameState::timeChanged()
{
    if (over_)
        return;
    s.put(Key::TimeLft, lblTime->text());
}

void GameState::daysChanged()
{
    if (over_)
        return;
    s.put(Key::Days, lblDays->text());
    // The text must be exactly "365", so the gift comes once per game, at day 365, and not again
    // at day 730.
    if (lblDays->text() == QLatin1String("365")) {
        giveYearGift();
        emit yearReached();
    }
}

void GameState::giveYearGift()
{
    s.add(Key::Score, 24);
    // A game always has its funds stored; should they be missing, the gift goes on top of
    // the funds the panel shows.
    const QString stored = s.store().GetSetting(Section::Statistics, Key::Funds);
    // A stored value that does not parse, including a missing one, falls back to the funds on the
    // panel.
    const double funds = parseNumber(stored).value_or(lblFunds->value());
    s.put(Key::Funds, funds + 5000);
    // Reloading the field from the store runs fundsChanged, which cuts any fraction off the new
    // amount.
    lblFunds->setText(s.get(Key::Funds, QStringLiteral("0")));
}

void GameState::awardLongService()
{
    s.add(Key::Score, 17);
    // The award tells the funds with the gift as they are before a fraction is cut off.
    const QString told = numberText(lblFunds->value() + 5000);
    earn(5000);
    emit longServiceAwarded(told);
}

void GameState::weekChanged()
{
    if (over_)
        return;
    s.put(Key::RentDays, lblWeek->text());
    // Completion moves one step per change of the week, 98 to 99 to 100. At 100, tmrFinish starts
    // and emits completed every ten seconds.
    const double complete = s.number(Key::Complete, QStringLiteral("0"));
    if (complete == 99) {
        s.put(Key::Complete, QStringLiteral("100"));
        tmrFinish->setEnabled(true);
    } else if (complete == 98) {
        s.put(Key::Complete, QStringLiteral("99"));
    }
    if (lblWeek->value() <= 0)
        RentFallsDue();
}

void GameState::fundsChanged()
{
    if (over_)
        return;
    s.put(Key::Funds, lblFunds->text());
    const double funds = lblFunds->value();
    // Anything above -1 survives, so -0.5 becomes 0; funds of -1 or less end the game.
    if (funds > -1)
        lblFunds->setValue(Int(funds)); // a fraction is cut off; the reaction runs once more
    else
        gameOver(Ending::NegativeCash);
}

void GameState::happinessChanged()
{
    if (over_)
        return;
    // The rating is happiness in tens, with the fraction cut off: 73 gives 7.
    s.put(Key::Rating, Int(lblHappiness->value() / 10));
    s.put(Key::Happiness, lblHappiness->text());
    // The text is compared with "0" rather than the value. Happiness at or below it is clamped to
    // 0, and the unhappiness grace period starts.
    if (textAtOrBelow(lblHappiness->text(), QStringLiteral("0"))) {
        lblHappiness->setText(QStringLiteral("0"));
        lblStatus->setText(QStringLiteral("Unhappy"));
        tmrUnhappy->setEnabled(true);
    }
    if (lblHappiness->value() >= 100) {
        lblHappiness->setText(QStringLiteral("100"));
        s.put(Key::Happiness, QStringLiteral("100"));
    }
}

// Timers ---------------------------------------------------------------------------------------

void GameState::playTick()
{
    lblTimePlay->setValue(lblTimePlay->value() + 1);
    s.put(Key::Time, lblTimePlay->text());
}

void GameState::hourTick()
{
    // An Easy day lasts 24 ticks of 4.5 s, about 108 s, and a Hard day 24 ticks of 2 s, 48 s. The
    // clock then stops at 0, and sleep starts it again.
    if (lblTime->value() > 0)
        lblTime->setValue(lblTime->value() - 1);
    else
        Timer2->setEnabled(false); // the clock waits at 0 for the night
}

void GameState::petTick()
{
    s.random().seedFromClock();
    // The picture's left edge is 120 twips plus up to 3600 more; a draw of 0.5 gives 1920.
    petLeft_ = int(Int(s.random().next() * 3600)) + 120;
    emit petMoved(petLeft_);
    // Job title, funds and hunger are rechecked on every pet tick, every 500 ms.
    RefreshJobAndStatus();
}

void GameState::foodTick()
{
    // From a full 25, hunger comes after 25 ticks: 175 s in Easy and 125 s in Hard.
    if (lblFoodVal->value() > 0) {
        lblFoodVal->setValue(lblFoodVal->value() - 1);
    } else {
        tmrFoodEX->setEnabled(true);
        tmrFood->setEnabled(false);
        lblStatus->setText(QStringLiteral("Hungry!"));
    }
}

void GameState::hungerTick()
{
    neglect(Need::Food);
}

void GameState::unhappyTick()
{
    neglect(Need::Happiness);
}

void GameState::dirtTick()
{
    neglect(Need::Cleanliness);
}

void GameState::neglect(Need need)
{
    // neglected comes first; gameOver then emits aboutToEnd and ended.
    emit neglected(need);
    gameOver(Ending::Neglect);
}

void GameState::happinessTick()
{
    // Repeats the unhappiness check of happinessChanged every 100 ms, even when happiness has not
    // changed.
    if (textAtOrBelow(lblHappiness->text(), QStringLiteral("0"))) {
        lblHappiness->setText(QStringLiteral("0"));
        lblStatus->setText(QStringLiteral("Unhappy"));
        tmrUnhappy->setEnabled(true);
    }
}

void GameState::cleanTick()
{
    const bool washer = s.get(Key::Washer, QStringLiteral("No")) == QLatin1String("Yes");
    // A washer halves the loss: from 100, dirt comes after 100 ticks with one and after 50
    // without.
    const double left = s.number(Key::Cleanliness, QStringLiteral("100")) - (washer ? 1 : 2);
    if (left <= 0) {
        // The store keeps the last value above 0.
        tmrCleanEX->setEnabled(true);
        tmrClean->setEnabled(false);
    } else {
        s.put(Key::Cleanliness, left);
    }
}

void GameState::rentTick()
{
    // The cap is checked before each rise: from 240, the rent climbs in steps of 100 to 2640, and
    // then its timer stops.
    if (toNumber(s.get(Key::Rent, QStringLiteral("240"))) >= 2600) {
        tmrRent->setEnabled(false); // the rent never rises again in this game
        return;
    }
    // lblRent counts 300 ticks before each rise: 300 s in Easy and 2100 s in Hard.
    if (lblRent->value() > 0) {
        lblRent->setValue(lblRent->value() - 1);
    } else {
        lblRent2->setValue(lblRent2->value() + 100);
        s.put(Key::Rent, lblRent2->text());
        lblRent->setText(QStringLiteral("300"));
    }
}

void GameState::interestTick()
{
    // The loan's rate rises by one point per tick, starting from 7 when none is stored.
    s.add(Key::InterestRte, 1, QStringLiteral("7"));
}

void GameState::robArmTick()
{
    s.random().seedFromClock();
    // The thief arrives after 400 or more ticks of tmrRob2. The arming timer stops itself, and
    // robTick starts it again after each theft.
    lblRob->setValue(Int(s.random().next() * 5000) + 400);
    tmrRob2->setEnabled(true);
    tmrRob->setEnabled(false);
}

void GameState::robTick()
{
    lblRob->setValue(lblRob->value() - 1);
    if (lblRob->value() > 0)
        return;
    // A thief takes the cash in hand; the bank account is safe.
    s.put(Key::Funds, QStringLiteral("0"));
    // Reloading the field runs fundsChanged, which stores the 0 again.
    lblFunds->setText(s.get(Key::Funds, QStringLiteral("0")));
    tmrRob2->setEnabled(false);
    tmrRob->setEnabled(true);
    emit robbed();
}

void GameState::finishTick()
{
    emit completed();
}

// Routines -------------------------------------------------------------------------------------

void GameState::RefreshJobAndStatus()
{
    // A code the main window does not know leaves the title as it is.
    const QString code = s.get(Key::Job, QStringLiteral("UNEMPLOYED"));
    if (const Job* job = jobByCode(code))
        Label6->setText(QLatin1String(job->title));
    else if (code == QLatin1String("UNEMPLOYED"))
        Label6->setText(code);
    s.put(Key::Funds, lblFunds->text());
    if (s.number(Key::Happiness, QStringLiteral("50")) <= 0)
        s.put(Key::Happiness, QStringLiteral("0"));
    if (textAtOrBelow(lblFoodVal->text(), QStringLiteral("0")))
        lblStatus->setText(QStringLiteral("Hungry!"));
}

void GameState::RentFallsDue()
{
    const double rent = toNumber(s.get(Key::Rent, QStringLiteral("240")));
    const double owing = toNumber(s.get(Key::RentAmt, QStringLiteral("0")));
    // Rent still owing from the last due date evicts the pet. Otherwise the current rent becomes
    // the amount owed.
    if (owing > 0) {
        gameOver(Ending::Eviction);
        return;
    }
    s.put(Key::RentAmt, rent);
    emit attentionNeeded(tr("The rent is due."));
    emit rentFellDue();
    lblWeek->setText(QStringLiteral("7"));
    s.message(tr("Your rent is now due...please visit the bank and pay."));
}

void GameState::CheckLoanLimit()
{
    // A debt above 10000 makes the bank seize everything; exactly 10000 is still allowed.
    if (s.number(Key::LoanPayment, QStringLiteral("0")) > 10000)
        gameOver(Ending::Seizure);
}

// Actions --------------------------------------------------------------------------------------

void GameState::eat()
{
    // Pimble eats only during the hunger grace period, while tmrFoodEX runs. Since the message
    // waits for the player, the timers switch over only after it is read.
    if (!tmrFoodEX->isEnabled()) {
        s.message(tr("Im not hungry at the moment."));
        return;
    }
    if (lblFood->text() == QLatin1String("0")) {
        s.message(tr("You do not have any food! Please visit the LOCAL STORE and buy some."));
        return;
    }
    s.add(Key::Score, 2);
    lblFood->setValue(lblFood->value() - 1);
    s.put(Key::FOOD, lblFood->text());
    lblStatus->setText(QStringLiteral("Good"));
    lblFoodVal->setText(QStringLiteral("25"));
    s.message(tr("MMM Yum! Thankyou!"));
    tmrFood->setEnabled(true);
    tmrFoodEX->setEnabled(false);
}

Answer GameState::sleep()
{
    // Sleep needs the hours text to be exactly "0".
    if (lblTime->text() != QLatin1String("0"))
        return Answer::refusal(tr("It's not time for me to sleep yet!"));
    const double debt = s.number(Key::LoanPayment, QStringLiteral("0"));
    const double rate = s.number(Key::InterestRte, QStringLiteral("7"));
    // Interest compounds nightly, with the fraction cut off: a debt of 1000 at 7 becomes 1070.
    s.put(Key::LoanPayment, Int(debt + debt * rate / 100));
    s.add(Key::Score, 3);
    lblWeek->setValue(lblWeek->value() - 1); // the rent may fall due, or the pet be evicted
    // An eviction during the week's step has already told the player why; the empty answer says
    // nothing and did nothing.
    if (over_)
        return {};
    lblTime->setText(QStringLiteral("24"));
    // A day more can bring the year gift through daysChanged.
    lblDays->setValue(lblDays->value() + 1);
    Timer2->setEnabled(true);
    emit slept(figures());
    // The loan is checked after slept, so listeners still hear of the night before a seizure ends
    // the game.
    CheckLoanLimit();
    return Answer::doneWith({});
}

Answer GameState::talk()
{
    if (s.get(Key::Computer, QStringLiteral("No")) != QLatin1String("Yes"))
        return Answer::refusal(tr("Pimble doesn't have a computer, so he can't talk."));
    emit talkAsked();
    return Answer::doneWith({});
}

void GameState::visitWebsite()
{
    s.add(Key::Score, 2);
    emit websiteVisited();
}

// What the windows do to the game -----------------------------------------------------------

void GameState::earn(double dollars)
{
    // These three only move a field; its reaction stores the value and applies the limits, such as
    // truncating funds or ending the game.
    lblFunds->setValue(lblFunds->value() + dollars);
}

void GameState::pay(double dollars)
{
    lblFunds->setValue(lblFunds->value() - dollars);
}

void GameState::spendHours(double hours)
{
    lblTime->setValue(lblTime->value() - hours);
}

void GameState::homeCleaned()
{
    // Only the timers change here; the stored cleanliness is left as it is.
    tmrCleanEX->setEnabled(false);
    tmrClean->setEnabled(true);
}

void GameState::cheerUp()
{
    lblStatus->setText(QStringLiteral("Good"));
    tmrUnhappy->setEnabled(false);
}

// Endings --------------------------------------------------------------------------------------

void GameState::stop()
{
    stopped_ = true;
    // findChildren searches recursively by default, so every GameTimer of this game is disabled.
    for (GameTimer* t : findChildren<GameTimer*>())
        t->setEnabled(false);
}

void GameState::reset()
{
    // The figures are taken while the game is still in the store. A reset sets neither over_ nor
    // stopped_.
    emit aboutToEnd(figures());
    discardGame(s.store());
    emit wasReset();
}

GameFigures GameState::figures() const
{
    GameFigures f;
    f.hard = hardChecked_;
    // The days come from the store; funds, happiness and fullness come from the fields.
    f.days = s.number(Key::Days, QStringLiteral("0"));
    f.funds = lblFunds->value();
    f.happiness = lblHappiness->value();
    f.food = lblFoodVal->value();
    f.cleanliness = s.number(Key::Cleanliness, QStringLiteral("100"));
    f.score = s.number(Key::Score, QStringLiteral("0"));
    f.job = s.get(Key::Job, QStringLiteral("UNEMPLOYED"));
    f.bank = s.number(Key::BankAmt, QStringLiteral("0"));
    f.debt = s.number(Key::LoanPayment, QStringLiteral("0"));
    f.complete = s.number(Key::Complete, QStringLiteral("0"));
    return f;
}

void GameState::gameOver(Ending how)
{
    // A second ending, for example from a reaction that runs during this one, changes nothing.
    if (over_)
        return;
    over_ = true;
    // The timers stop before any listener runs, so no tick can fire while aboutToEnd or a message
    // box is being handled.
    stop();
    emit aboutToEnd(figures());
    // The ended game leaves the disk before the player hears of it: a crash or a kill from
    // here on cannot bring it back.
    discardGame(s.store());
    // The messages come only after the discard, so a crash or kill while one is open cannot bring
    // the game back.
    if (how == Ending::Eviction)
        s.message(tr("You have not paid your rent so you have been kicked out of your home."), Dialogs::Critical);
    else if (how == Ending::Seizure)
        s.message(tr("You have not finalised your loan so the bank has taken everything you own."));
    emit ended(how);
}

void discardGame(Store& store)
{
    // The section is deleted before it is sealed, so the delete itself is not refused; the flush
    // then writes the store at once.
    store.DeleteSetting(Section::Statistics);
    // Nothing of the ended game may be written again until a new game starts.
    store.setSealed(Section::Statistics, true);
    store.flush();
}
