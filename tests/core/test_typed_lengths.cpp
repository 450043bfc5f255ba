// Nothing the player types is without bounds: every text box of every window holds a sensible
// length, and the longest text each is meant for still fits whole.
#include "GameFixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// No single line the game asks for comes near this.
constexpr int Sensible = 500;

const QLatin1String everyWindow[] = {
    Window::frmWork,   Window::frmBank,    Window::frmHome,      Window::frmStore,   Window::frmCleaner,
    Window::frmElectric, Window::frmFactory, Window::frmCircus,  Window::frmStatistics, Window::frmInfo,
    Window::frmReset,  Window::frmDiary,   Window::frmTalk,      Window::frmPlay,    Window::frmOptions,
    Window::frmAbout,  Window::frmHelp,    Window::frmWeb,       Window::frmMaker,   Window::frmMain};

// A host name as long as the DNS allows: 253 characters.
QString longestHostName()
{
    return QString(63, QLatin1Char('a')) + QLatin1Char('.') + QString(63, QLatin1Char('b')) + QLatin1Char('.') +
           QString(63, QLatin1Char('c')) + QLatin1Char('.') + QString(61, QLatin1Char('d'));
}

} // namespace

class TypedLengthsTest : public QObject {
    Q_OBJECT
private slots:
    // A paste of 100,000 characters into any box the player can type into keeps a line's worth;
    // no box the player types into holds lines without end.
    void everyBoxHoldsASensibleLength()
    {
        GameFixture f;
        f.set(Key::Computer, QStringLiteral("Yes"));
        f.startGame();
        int boxes = 0;
        for (const QLatin1String name : everyWindow) {
            QWidget* window = f.open(name);
            QVERIFY2(window, qPrintable(QString(name)));
            for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
                if (edit->isReadOnly())
                    continue;
                ++boxes;
                edit->selectAll();
                edit->insert(QString(100000, QLatin1Char('x')));
                QVERIFY2(!edit->text().isEmpty() && edit->text().size() <= Sensible,
                         qPrintable(QStringLiteral("%1.%2 holds %3 characters")
                                        .arg(name, edit->objectName())
                                        .arg(edit->text().size())));
            }
            for (QPlainTextEdit* edit : window->findChildren<QPlainTextEdit*>())
                QVERIFY2(edit->isReadOnly(), qPrintable(QStringLiteral("%1.%2").arg(name, edit->objectName())));
            for (QTextEdit* edit : window->findChildren<QTextEdit*>())
                QVERIFY2(edit->isReadOnly(), qPrintable(QStringLiteral("%1.%2").arg(name, edit->objectName())));
        }
        QCOMPARE(boxes, 5); // name, other ID and line of the chat, the question, the title
    }

    // The longest text each box is meant for fits whole.
    void theLongestMeantTextFits_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("a long name") << QString(Window::frmTalk) << "txtName"
                                     << "Anastasia-Maximiliane Pimbleton-Smythe";
        QTest::newRow("an address") << QString(Window::frmTalk) << "txtHost" << "255.255.255.255";
        QTest::newRow("an IPv6 address") << QString(Window::frmTalk) << "txtHost"
                                         << "ffff:ffff:ffff:ffff:ffff:ffff:255.255.255.255";
        QTest::newRow("the longest host name") << QString(Window::frmTalk) << "txtHost" << longestHostName();
        QTest::newRow("a few sentences of chat")
            << QString(Window::frmTalk) << "txtSend"
            << "Pimble got the job at the circus today! He worked twelve hours, paid the rent at the bank, "
               "bought a fridge and a washing machine, and still had enough left for lollies and a magazine. "
               "How is yours doing? Mine is saving for a computer of his own, and then he wants to learn to "
               "juggle eggs like the performers do. Write back soon, and tell me what the Magic 8 Ball said!";
        QTest::newRow("a long question")
            << QString(Window::frmPlay) << "txtQuest"
            << "Will Pimble get the job at the circus before the rent falls due next week, and will there be "
               "enough left over for a fridge, a washing machine and a trip to the circus on the weekend?";
        QTest::newRow("a personal title") << QString(Window::frmOptions) << "Text1"
                                          << "Sam's Pimble, the happiest pet on the whole of Pimbleton Street";
    }
    void theLongestMeantTextFits()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, text);
        GameFixture f;
        f.set(Key::Computer, QStringLiteral("Yes"));
        f.startGame();
        f.open(window);
        auto* edit = f.control<QLineEdit>(window, box);
        QVERIFY(edit);
        edit->clear();
        edit->insert(text);
        QCOMPARE(edit->text(), text);
    }
};

QTEST_MAIN(TypedLengthsTest)
#include "test_typed_lengths.moc"
