/*
 * Drives the Magic 8 Ball on the play window as the player does, typing into txtQuest and pressing
 * Enter, then reads the reply from Label4, the messages the fixture's dialogs recorded, and the
 * stored score. Each test gets a fresh GameFixture with the score seeded at 12 and the play window
 * open, so each answered question is expected to add 3. Draws come from the fixture's random
 * source, which a test can queue and whose seedings counter shows re-seeding.
 */
#include "GameFixture.h"

#include <QLabel>
#include <QLineEdit>

namespace {
// The replies in the order the draw picks them: a draw in the k-th sixth of the range gives entry
// k - 1.
const QStringList Answers = {
    QStringLiteral("It is most probable"),
    QStringLiteral("Definately not."),
    QStringLiteral("Yes, it is most certain."),
    QStringLiteral("It is not possible."),
    QStringLiteral("I am uncertain of the question."),
    QStringLiteral("I am not sure of the answer."),
};
const QString Empty = QStringLiteral("You need to ask me a question!");
const QString Repeated = QStringLiteral("You just asked that question!");
const QString Waiting = QStringLiteral("Please ask the Magic 8 Ball a question.");
// Marks an outcome as answered with any entry of Answers; it is never compared as message text.
const QString Answered = QStringLiteral("<answered>");
} // namespace

class TestMagic8Ball : public QObject {
    Q_OBJECT

    std::unique_ptr<GameFixture> f;

    QString answer() { return f->text(Window::frmPlay, QStringLiteral("Label4")); }

    // Types the question into the box and presses Enter, as the player does; false when the
    // box did not take the question as typed.
    [[nodiscard]] bool ask(const QString& question)
    {
        auto* box = f->control<QLineEdit>(Window::frmPlay, QStringLiteral("txtQuest"));
        box->clear();
        QTest::keyClicks(box, question);
        // Checking the typed text stops a row from passing when the box changed or cut the
        // question it was given.
        if (box->text() != question)
            return false;
        QTest::keyClick(box, Qt::Key_Return);
        return true;
    }

private slots:
    void init()
    {
        f = std::make_unique<GameFixture>();
        f->seed({{Key::Score, "12"}});
        QVERIFY(f->open(Window::frmPlay));
    }
    void cleanup() { f.reset(); }

    // Each question is answered (3 points) or refused (a message, nothing else changes):
    // only an empty question and the last question answered, letter for letter, are refused.
    void questions_data()
    {
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("outcomes");
        QTest::addColumn<QString>("score");

        QTest::newRow("empty") << QStringList{""} << QStringList{Empty} << "12";
        QTest::newRow("one question") << QStringList{"Will it rain?"} << QStringList{Answered} << "15";
        QTest::newRow("same twice") << QStringList{"Will it rain?", "Will it rain?"}
                                    << QStringList{Answered, Repeated} << "15";
        // The repeat check matches letter case exactly: "will it rain?" after "Will it rain?" is a
        // new question, so the score is 12 + 3 + 3 = 18.
        QTest::newRow("another case") << QStringList{"Will it rain?", "will it rain?"}
                                      << QStringList{Answered, Answered} << "18";
        // Only the last answered question is remembered: A, B, A are three answers, 12 + 3 × 3 =
        // 21.
        QTest::newRow("A-B-A") << QStringList{"Am I fed?", "Am I happy?", "Am I fed?"}
                               << QStringList{Answered, Answered, Answered} << "21";
        QTest::newRow("blanks") << QStringList{"   "} << QStringList{Answered} << "15";
        QTest::newRow("blanks twice") << QStringList{"   ", "   "} << QStringList{Answered, Repeated} << "15";
        // The refused empty question does not replace the remembered one, so the third ask repeats
        // the first and the score stays 12 + 3 = 15.
        QTest::newRow("empty between") << QStringList{"Is it late?", "", "Is it late?"}
                                       << QStringList{Answered, Empty, Repeated} << "15";
    }

    void questions()
    {
        QFETCH(QStringList, questions);
        QFETCH(QStringList, outcomes);
        QFETCH(QString, score);

        for (int i = 0; i < questions.size(); ++i) {
            const QString before = answer();
            // The count is taken before each ask, so a refusal must add exactly one message and an
            // answer none.
            const qsizetype messages = f->dialogs().messages.size();
            QVERIFY(ask(questions[i]));
            if (outcomes[i] == Answered) {
                QCOMPARE(f->dialogs().messages.size(), messages);
                QVERIFY2(Answers.contains(answer()), qPrintable(answer()));
            } else {
                QCOMPARE(f->dialogs().messages.size(), messages + 1);
                QCOMPARE(f->dialogs().last(), outcomes[i]);
                QCOMPARE(f->dialogs().messages.last().style, 64);
                // A refusal leaves whatever Label4 showed before the ask.
                QCOMPARE(answer(), before);
            }
            // The box keeps the question.
            QCOMPARE(f->text(Window::frmPlay, QStringLiteral("txtQuest")), questions[i]);
        }
        QCOMPARE(f->stat(Key::Score), score);
    }

    // The draw picks one of six answers, each from an equal sixth of the range.
    void drawsPickTheAnswers_data()
    {
        QTest::addColumn<double>("draw");
        QTest::addColumn<int>("number");
        // Draws 1e-9 either side of each k/6 pin the boundary between answers k and k + 1: k = 2
        // gives 2/6 - e → answer 2 and 2/6 + e → answer 3; 0 gives the first answer and 1 - e the
        // sixth.
        const double e = 1e-9;
        QTest::newRow("0") << 0.0 << 1;
        for (int k = 1; k < 6; ++k) {
            QTest::addRow("below %d/6", k) << k / 6.0 - e << k;
            QTest::addRow("above %d/6", k) << k / 6.0 + e << k + 1;
        }
        QTest::newRow("almost 1") << 1.0 - e << 6;
    }

    void drawsPickTheAnswers()
    {
        QFETCH(double, draw);
        QFETCH(int, number);
        f->random().draws({draw});
        // Asking must re-seed the random source, checked by the counter rising past this snapshot.
        const int seedings = f->random().seedings;
        QVERIFY(ask(QStringLiteral("Which answer?")));
        QCOMPARE(answer(), Answers[number - 1]);
        QVERIFY(f->random().seedings > seedings);
        QCOMPARE(f->stat(Key::Score), QStringLiteral("15"));
    }

    // A window opened afresh has forgotten the last question.
    void reopeningForgets()
    {
        QVERIFY(ask(QStringLiteral("Am I clever?")));
        QVERIFY(Answers.contains(answer()));
        f->window(Window::frmPlay)->close();
        // Settling lets the close be processed before the window is opened afresh.
        f->settle();
        QVERIFY(f->open(Window::frmPlay));
        QCOMPARE(answer(), Waiting);
        QCOMPARE(f->text(Window::frmPlay, QStringLiteral("txtQuest")), QString());
        QVERIFY(ask(QStringLiteral("Am I clever?")));
        QVERIFY(Answers.contains(answer()));
        QVERIFY(f->dialogs().messages.isEmpty());
        // Both asks of the same question are answered across the reopening: 12 + 3 + 3 = 18.
        QCOMPARE(f->stat(Key::Score), QStringLiteral("18"));
    }
};

QTEST_MAIN(TestMagic8Ball)
#include "test_play_magic8.moc"
