#include "RuleFixture.h"

#include <QTest>

// How a rule's answer reaches the player, and how the run ends: a message, then what follows
// it; "thank the player, then end" once, in its order.
class TellingTest : public QObject {
    Q_OBJECT
private slots:
    // An answer's text is shown with its style, and what follows it runs once it has been read;
    // an answer without text shows nothing, and what follows runs at once.
    void anAnswerIsReadThenFollowed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("follows");
        QTest::addColumn<QStringList>("seen");
        QTest::newRow("said and followed") << "Paid." << 64 << true << QStringList{"box Paid. 64", "after"};
        QTest::newRow("said, critical") << "No!" << 16 << false << QStringList{"box No! 16"};
        QTest::newRow("said, no icon") << "Late." << 0 << false << QStringList{"box Late. 0"};
        QTest::newRow("silent but followed") << "" << 64 << true << QStringList{"after"};
        QTest::newRow("silent") << "" << 64 << false << QStringList{};
    }
    void anAnswerIsReadThenFollowed()
    {
        QFETCH(QString, text);
        QFETCH(int, style);
        QFETCH(bool, follows);
        RuleFixture f;
        QStringList seen;
        f.dialogs().whileOpen = [&] {
            const auto& m = f.dialogs().messages.last();
            seen << QStringLiteral("box %1 %2").arg(m.text).arg(m.style);
        };
        Answer answer{text, Dialogs::Style(style), false, {}};
        if (follows)
            answer.afterwards = [&] { seen << QStringLiteral("after"); };
        f.services().tell(answer);
        QTEST(seen, "seen");
    }

    // The run ends once, in this order: what comes first, the thanks (while the program has
    // not ended), what comes last, the end. Asked again while the thanks are open, or once the
    // program has begun to end, nothing happens.
    void thankThenEndOnce_data()
    {
        QTest::addColumn<QString>("thanks");
        QTest::addColumn<bool>("askAgainWhileOpen");
        QTest::addColumn<bool>("endedBefore");
        QTest::addColumn<QStringList>("seen");
        QTest::addColumn<int>("endings");
        const QStringList all{"first", "box Bye!", "last", "end"};
        QTest::newRow("thanks") << "Bye!" << false << false << all << 1;
        QTest::newRow("asked again while open") << "Bye!" << true << false << all << 1;
        QTest::newRow("no thanks") << "" << false << false << QStringList{"first", "last", "end"} << 1;
        QTest::newRow("already ending") << "Bye!" << false << true << QStringList{} << 1;
    }
    void thankThenEndOnce()
    {
        QFETCH(QString, thanks);
        QFETCH(bool, askAgainWhileOpen);
        QFETCH(bool, endedBefore);
        RuleFixture f;
        if (endedBefore)
            f.ending().endNow();
        const int endingsBefore = f.ending().count;
        QStringList seen;
        auto first = [&] { seen << QStringLiteral("first"); };
        auto last = [&] {
            seen << (f.ending().hasEnded() ? QStringLiteral("last after the end") : QStringLiteral("last"));
        };
        f.dialogs().whileOpen = [&] {
            seen << QStringLiteral("box ") + f.dialogs().last();
            QVERIFY(f.services().isThanking());
            if (askAgainWhileOpen)
                f.services().thankThenEnd(QStringLiteral("Again!"), first, last);
        };
        QVERIFY(!f.services().isThanking());
        f.services().thankThenEnd(thanks, first, last);
        if (f.ending().count > endingsBefore)
            seen << QStringLiteral("end");
        QTEST(seen, "seen");
        QTEST(f.ending().count, "endings");
        QVERIFY(!f.services().isThanking());
    }

    // The main window's actions answer: talking needs a computer (with one, the talk is asked
    // for and nothing is said), sleeping needs the day's hours spent, and a difficulty is told
    // before its six intervals change.
    void theMainActionsAnswer_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("done");
        QTest::newRow("talk, no computer")
            << "talk" << Stored{} << "Pimble doesn't have a computer, so he can't talk." << false;
        QTest::newRow("talk") << "talk" << Stored{{Key::Computer, "Yes"}} << "" << true;
        QTest::newRow("sleep too soon") << "sleep" << Stored{{Key::TimeLft, "3"}} << "It's not time for me to sleep yet!"
                                        << false;
        QTest::newRow("sleep") << "sleep" << Stored{{Key::TimeLft, "0"}} << "" << true;
        QTest::newRow("hard") << "hard" << Stored{} << "Hard mode selected." << true;
        QTest::newRow("easy") << "easy" << Stored{} << "Easy mode selected." << true;
    }
    void theMainActionsAnswer()
    {
        QFETCH(QString, action);
        QFETCH(Stored, stored);
        WindowlessGame g(stored);
        int talks = 0;
        QObject::connect(g.state, &GameState::talkAsked, [&] { ++talks; });
        const QString daysBefore = g.state->lblDays->text();
        Answer answer;
        if (action == QLatin1String("talk"))
            answer = g.state->talk();
        else if (action == QLatin1String("sleep"))
            answer = g.state->sleep();
        else
            answer = g.state->chooseDifficulty(action == QLatin1String("hard"));
        QTEST(answer.text, "text");
        QTEST(answer.done, "done");
        QCOMPARE(answer.style, Dialogs::Information);
        QVERIFY(g.f.dialogs().messages.isEmpty());
        QCOMPARE(talks, action == QLatin1String("talk") && answer.done ? 1 : 0);
        QCOMPARE(g.state->lblDays->text() != daysBefore, action == QLatin1String("sleep") && answer.done);
        // The game's hour lasts 4.5 seconds until the player has read of Hard mode.
        QCOMPARE(g.state->Timer2->interval(), 4500);
        g.services().tell(answer);
        QCOMPARE(g.state->Timer2->interval(), action == QLatin1String("hard") ? 2000 : 4500);
        QCOMPARE(g.state->hardChecked(), action == QLatin1String("hard"));
    }
};

QTEST_GUILESS_MAIN(TellingTest)
#include "test_telling.moc"
