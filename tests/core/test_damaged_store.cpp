// A damaged, hand-edited or unwritable settings file: the game still starts (or ends the
// stored game in an orderly way when the stored values mean it is over), shows no "nan",
// "inf" or overlong figure anywhere, plays on for ten minutes, and says once when it cannot
// save. (A file that cannot be read at all: test_unreadable_store.)
#include "GameFixture.h"

#include "rules/core/NumberText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include <unistd.h>

namespace {

// How the settings file is laid on the disk.
enum class Lay { File, ReadOnlyFile, ReadOnlyFolder, FolderIsFile };

const QLatin1String numericStatistics[] = {
    Key::Time,     Key::TimeLft,  Key::Days,    Key::RentDays,    Key::Funds,       Key::FOOD,   Key::Happiness,
    Key::Rating,   Key::Score,    Key::Complete, Key::Cleanliness, Key::Solution,   Key::HomeServ, Key::Rent,
    Key::RentAmt,  Key::BankAmt,  Key::Loans,   Key::LoanPayment, Key::InterestRte, Key::WrkTme, Key::Interview};
const QLatin1String textStatistics[] = {Key::Washer, Key::Fridge, Key::Computer, Key::Job};

// A line of the settings file: a section's heading, or a key and its value.
QByteArray heading(QLatin1String section)
{
    return '[' + QByteArray(section.data(), section.size()) + "]\n";
}
QByteArray line(QLatin1String key, const QByteArray& value)
{
    return QByteArray(key.data(), key.size()) + '=' + value + '\n';
}

// A store holding the same value in every key the game knows: the numbers, or every key but
// the free text of the title.
QByteArray everyKey(const QByteArray& value, bool textsToo = false)
{
    QByteArray out = heading(Section::Startup) + line(Key::RunValue, value) + line(Key::Left, value) +
                     line(Key::Top, value);
    if (textsToo)
        out += line(Key::Mode, value);
    out += heading(Section::Statistics);
    for (const QLatin1String key : numericStatistics)
        out += line(key, value);
    if (textsToo)
        for (const QLatin1String key : textStatistics)
            out += line(key, value);
    return out;
}

// A healthy game in its third week, to damage in various ways.
const QByteArray healthy = "[Startup]\nMode=Easy\nRunValue=12\n"
                           "[Statistics]\nTime=3600\nTimeLft=17\nDays=16\nRentDays=5\nFunds=312\nFOOD=4\n"
                           "Happiness=80\nRating=8\nScore=140\nComplete=40\nCleanliness=70\nJob=STORE\n"
                           "WrkTme=12\nInterview=2\nBankAmt=150\nRent=340\n";

QByteArray randomBytes(int count, quint32 seed)
{
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        out.append(char(seed >> 24));
    }
    return out;
}

// Words that only a broken computation shows.
const QRegularExpression notANumber(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                    QRegularExpression::CaseInsensitiveOption);

const QString cannotSaveText = QStringLiteral("Pimbleton cannot save your game");

} // namespace

class DamagedStoreTest : public QObject {
    Q_OBJECT

    // Every open window: no text reads "nan" or "inf", and no figure is longer than any
    // number the game holds.
    static void checkWindows(GameFixture& f, const QString& when)
    {
        static const QRegularExpression figure(QStringLiteral("^[-+.0-9eE]*[0-9][-+.0-9eE]*$"));
        for (const QString& name : f.windows().openNames()) {
            QWidget* window = f.window(name);
            if (!window || !window->isVisible())
                continue;
            for (QLineEdit* edit : window->findChildren<QLineEdit*>())
                QVERIFY2(!notANumber.match(edit->text()).hasMatch(),
                         qPrintable(QStringLiteral("%1: %2.%3 shows %4").arg(when, name, edit->objectName(), edit->text())));
            for (QLabel* label : window->findChildren<QLabel*>()) {
                if (!label->isVisibleTo(window))
                    continue;
                const QString text = label->text();
                const QString where = QStringLiteral("%1: %2.%3 shows %4")
                                          .arg(when, name, label->objectName(), text.left(80));
                QVERIFY2(!notANumber.match(text).hasMatch(), qPrintable(where));
                if (figure.match(text).hasMatch())
                    QVERIFY2(text.size() <= MaxNumberLength, qPrintable(where));
            }
        }
        for (const auto& m : f.dialogs().messages)
            QVERIFY2(!notANumber.match(m.text).hasMatch(), qPrintable(when + QStringLiteral(": message ") + m.text));
    }

    static void lay(GameFixture& f, const QByteArray& content, Lay how)
    {
        const QString path = f.store().path();
        const QString folder = QFileInfo(path).absolutePath();
        if (how == Lay::FolderIsFile) {
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
            return;
        }
        QVERIFY(QDir().mkpath(folder));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
        file.close();
        if (how == Lay::ReadOnlyFile)
            QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        if (how == Lay::ReadOnlyFolder)
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    }

    // Gives the folder and the file back to their owner (the temporary folder must be
    // removable again) and returns what the file holds.
    static QByteArray unlay(GameFixture& f)
    {
        const QString folder = QFileInfo(f.store().path()).absolutePath();
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile file(f.store().path());
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void startsAndPlays_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("how");
        // The window the start leaves open: the main window, or the game-over window when the
        // stored values end the game.
        QTest::addColumn<QString>("opens");
        // The game cannot write its file, whoever runs it.
        QTest::addColumn<bool>("cannotSave");

        const bool root = geteuid() == 0; // the owner of everything writes even read-only files
        const int file = int(Lay::File);
        const QString main = Window::frmMain;
        QTest::newRow("healthy") << healthy << file << main << false;
        QTest::newRow("empty") << QByteArray() << file << main << false;
        QTest::newRow("random bytes") << randomBytes(4096, 7) << file << main << false;
        QTest::newRow("random bytes in a section") << "[Statistics]\n" + randomBytes(4096, 11) << file << main << false;
        QTest::newRow("truncated in a section name") << healthy.left(healthy.indexOf("[Statistics]") + 5) << file << main << false;
        QTest::newRow("truncated in a key") << healthy.left(healthy.indexOf("Funds") + 3) << file << main << false;
        QTest::newRow("truncated in a value") << healthy.left(healthy.indexOf("Funds=") + 7) << file << main << false;
        QTest::newRow("words") << everyKey("abc", true) << file << main << false;
        QTest::newRow("empty values") << everyKey("", true) << file << main << false;
        QTest::newRow("1e308") << everyKey("1e308") << file << main << false;
        QTest::newRow("-1e308") << everyKey("-1e308") << file << main << false;
        QTest::newRow("nan") << everyKey("nan", true) << file << main << false;
        QTest::newRow("inf") << everyKey("inf", true) << file << main << false;
        QTest::newRow("-Infinity") << everyKey("-Infinity", true) << file << main << false;
        QTest::newRow("1e400") << everyKey("1e400") << file << main << false;
        QTest::newRow("300 digits") << everyKey(QByteArray(300, '9')) << file << main << false;
        QTest::newRow("a thousand digits") << everyKey(QByteArray(1000, '9')) << file << main << false;
        QTest::newRow("15 digits") << everyKey("999999999999999") << file << main << false;
        QTest::newRow("20 digits") << everyKey("12345678901234567890") << file << main << false;
        QTest::newRow("tiny fraction") << everyKey("0." + QByteArray(300, '0') + "1") << file << main << false;
        QTest::newRow("1e-300") << everyKey("1e-300") << file << main << false;
        QTest::newRow("minus one everywhere ends the game") << everyKey("-1") << file << QString(Window::frmEnd) << false;
        QTest::newRow("negative days") << healthy + "Days=-5\n" << file << main << false;
        QTest::newRow("negative hours") << healthy + "TimeLft=-3.5\n" << file << main << false;
        QTest::newRow("year gift on huge funds")
            << "[Statistics]\nDays=365\nHappiness=80\nFunds=" + QByteArray(300, '9') + "\n" << file << main << false;
        QTest::newRow("1 MB title") << "[Startup]\nTitle=" + QByteArray(1 << 20, 'x') + "\n" << file << main << false;
        QTest::newRow("1 MB line without a value") << "[Statistics]\n" + QByteArray(1 << 20, 'F') + "\n" << file << main << false;
        QTest::newRow("keys in the wrong section")
            << QByteArray("Funds=-50\nMode=Hard\n[General]\nFunds=-50\n[Startup]\nFunds=-50\nDays=365\n"
                          "[Statistics]\nMode=Hard\nTitle=nan\nRunValue=nan\n[statistics]\nFunds=-50\n")
            << file << main << false;
        QTest::newRow("duplicate keys") << healthy + "Funds=abc\nFunds=99\n[Statistics]\nFunds=nan\n" << file << main << false;
        QByteArray nul = "[Startup]\nTitle= My";
        nul += '\0';
        nul += "Pimble\n[Statistics]\nFunds=12";
        nul += '\0';
        nul += "34\nDays=";
        nul += '\0';
        nul += "\n";
        QTest::newRow("NUL in values") << nul << file << main << false;
        QTest::newRow("escaped and typed values")
            << QByteArray("[Startup]\nTitle=\"\\x0\\0\\u202e\"\nLeft=@Rect(1 2 3 4)\n[Statistics]\n"
                          "Funds=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x3\\xff\\xff)\nDays=@ByteArray(12)\nFOOD=1,2,3\n"
                          "Happiness=\"80\nScore=%41\nRent=@Variant(\\0\\0\\0\\v\\xff\\xff\\xff\\xff)\n"
                          "BankAmt=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\n")
            << file << main << false;
        QTest::newRow("byte-order mark and CR LF") << "\xef\xbb\xbf" + QByteArray(healthy).replace("\n", "\r\n") << file << main << false;
        QTest::newRow("read-only file") << healthy << int(Lay::ReadOnlyFile) << main << !root;
        QTest::newRow("read-only folder") << healthy << int(Lay::ReadOnlyFolder) << main << !root;
        QTest::newRow("folder is a file") << healthy << int(Lay::FolderIsFile) << main << true;
    }

    void startsAndPlays()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, how);
        QFETCH(QString, opens);
        QFETCH(bool, cannotSave);
        GameFixture f;
        lay(f, content, Lay(how));
        struct Unlay {
            GameFixture& f;
            ~Unlay() { unlay(f); }
        } unlayLater{f};
        if (QTest::currentTestFailed()) // the file could not be laid as the row says
            return;
        const bool unwritableFile = how == int(Lay::ReadOnlyFile) ||
                                    how == int(Lay::ReadOnlyFolder);

        f.startGame();
        f.settle();
        QVERIFY2(f.isOpen(opens), qPrintable(f.windows().openNames().join(QLatin1Char(' '))));
        if (opens == Window::frmMain) {
            // Every window that shows stored figures.
            for (const QLatin1String name : {Window::frmStatistics, Window::frmInfo, Window::frmWork, Window::frmBank,
                                             Window::frmHome, Window::frmStore, Window::frmOptions, Window::frmPlay})
                f.open(name);
            f.click(Window::frmBank, QStringLiteral("Label15")); // loan information
        }
        f.settle();
        checkWindows(f, QStringLiteral("at the start"));
        if (QTest::currentTestFailed())
            return;

        // The store tries to write; where it cannot, it says so once (when the handler that
        // wrote has finished) and the game goes on.
        f.store().flush();
        f.settle();
        // Told as a warning (style 48).
        const auto saveMessages = [&f] {
            int n = 0;
            for (const auto& m : f.dialogs().messages)
                if (m.text.startsWith(cannotSaveText))
                    n += m.style == 48 ? 1 : 100;
            return n;
        };
        QCOMPARE(saveMessages(), cannotSave ? 1 : 0);
        if (opens == Window::frmMain)
            QVERIFY(f.gameRunning());

        for (int second = 5; second <= 600; second += 5) {
            f.advance(5000);
            f.settle();
            if (second % 60 == 0)
                f.store().flush();
            checkWindows(f, QStringLiteral("after %1 s").arg(second));
            if (QTest::currentTestFailed())
                return;
        }
        f.store().flush();
        f.settle();
        QCOMPARE(saveMessages(), cannotSave ? 1 : 0);
        // A saved game that cannot be written is not lost either.
        if (cannotSave && unwritableFile)
            QCOMPARE(unlay(f), content);
    }
};

QTEST_MAIN(DamagedStoreTest)
#include "test_damaged_store.moc"
