#include "RuleFixture.h"

#include <QTest>

// What the game tells with a night, a start and an end: its figures as the main window and the
// store hold them at that moment, so that whoever keeps a record needs to read nothing back.
namespace {

// A game at bedtime: the day's hours are spent.
const Stored Bedtime{{Key::TimeLft, "0"},      {Key::Days, "6"},      {Key::Funds, "120"},
                     {Key::Happiness, "40"},   {Key::Score, "77"},    {Key::Cleanliness, "60"},
                     {Key::Job, "FACTORY"},    {Key::BankAmt, "300"}, {Key::LoanPayment, "1000"},
                     {Key::InterestRte, "10"}, {Key::Complete, "42"}, {Key::RentDays, "5"}};

QStringList shown(const GameFigures& f)
{
    return {QStringLiteral("hard=%1").arg(int(f.hard)),          QStringLiteral("days=%1").arg(f.days),
            QStringLiteral("funds=%1").arg(f.funds),        QStringLiteral("happiness=%1").arg(f.happiness),
            QStringLiteral("food=%1").arg(f.food),          QStringLiteral("clean=%1").arg(f.cleanliness),
            QStringLiteral("score=%1").arg(f.score),        QStringLiteral("job=") + f.job,
            QStringLiteral("bank=%1").arg(f.bank),          QStringLiteral("debt=%1").arg(f.debt),
            QStringLiteral("complete=%1").arg(f.complete)};
}

} // namespace

class FiguresTest : public QObject {
    Q_OBJECT
private slots:
    // A night travels with its figures: the day just counted, the score with the night's 3
    // points, the debt with the night's interest; what the store lacks reads as its default.
    void aNightTellsItsFigures_data()
    {
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<QStringList>("night");
        QTest::newRow("a working week")
            << Bedtime
            << QStringList{"hard=0",   "days=7",      "funds=120", "happiness=40", "food=0",     "clean=60",
                           "score=80", "job=FACTORY", "bank=300",  "debt=1100",    "complete=42"};
        QTest::newRow("a first night")
            << Stored{{Key::TimeLft, "0"}}
            << QStringList{"hard=0", "days=1", "funds=0", "happiness=50", "food=0",     "clean=100",
                           "score=3", "job=UNEMPLOYED", "bank=0", "debt=0",    "complete=0"};
    }
    void aNightTellsItsFigures()
    {
        QFETCH(Stored, stored);
        WindowlessGame g(stored);
        g.state->lblFoodVal->setText(QStringLiteral("0"));
        QList<GameFigures> nights;
        QObject::connect(g.state, &GameState::slept, [&](const GameFigures& f) { nights << f; });
        g.state->sleep();
        QCOMPARE(nights.size(), 1);
        QTEST(shown(nights.first()), "night");
        // The figures are those of the store and the fields as the night is told.
        QCOMPARE(nights.first().days, g.state->lblDays->value());
        QCOMPARE(QString::number(nights.first().score), g.f.stat(Key::Score));
    }

    // A game that ends tells the figures it had, while it is still in the store; a game that
    // begins tells those it starts from.
    void anEndAndABeginningTellTheirFigures()
    {
        RuleFixture f;
        f.seed(Bedtime);
        Game game(f.services());
        QList<GameFigures> begun;
        QObject::connect(&game.state, &GameState::begun,
                         [&](bool, const GameFigures& now) { begun << now; });
        game.state.readMode();
        game.state.loadFields();
        QCOMPARE(begun.size(), 1);
        QCOMPARE(begun.first().days, 6.0);
        QCOMPARE(begun.first().job, QStringLiteral("FACTORY"));

        QList<GameFigures> last;
        QObject::connect(&game.state, &GameState::aboutToEnd, [&](const GameFigures& now) {
            QCOMPARE(f.stat(Key::Score), QStringLiteral("77")); // still in the store
            last << now;
        });
        game.state.reset();
        QCOMPARE(last.size(), 1);
        QCOMPARE(last.first().score, 77.0);
        QCOMPARE(last.first().complete, 42.0);
        QCOMPARE(f.stat(Key::Score), QStringLiteral("<none>"));
    }
};

QTEST_GUILESS_MAIN(FiguresTest)
#include "test_figures.moc"
