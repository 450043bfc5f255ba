/*
 * Tests the game's number text rules. numberText writes a double as a plain decimal of at most 15
 * significant digits, and parseNumber and toNumber read stored text strictly, bounded by
 * MaxNumberLength and a magnitude of 1e15. parseTypedNumber and parseTypedAmount read what a
 * player types, with no length limit and answering quickly even on 32,002-character input.
 * showNumbersFor sets the language that parseTypedAmount and the shown* formatters follow. Tests
 * that change it restore QLocale::c() before any comparison, so a failing row never leaves the
 * next in another language. A round trip through Store, plus Int and textAtOrBelow, complete the
 * checks.
 */
#include "rules/core/NumberText.h"
#include "rules/core/Store.h"
#include "rules/core/StoreKeys.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <limits>

namespace {
// 16,000 zeros, a point, 16,000 zeros and one more character: the text that once took a
// backtracking reader minutes to refuse.
QString pathological(QChar last)
{
    // The result is 16000 + 1 + 16000 + 1 = 32,002 characters.
    return QString(16000, u'0') + u'.' + QString(16000, u'0') + last;
}
} // namespace

class NumbersTest : public QObject {
    Q_OBJECT
private slots:
    // Values are written as plain decimals of at most 15 significant digits.
    void writesPlainDecimals_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("price off a hundred") << 100 - 17.95 << "82.05";
        // 0.1 + 0.2 is not exactly 0.3 as a double; cut to 15 significant digits it is written
        // "0.3".
        QTest::newRow("binary fraction") << 0.1 + 0.2 << "0.3";
        QTest::newRow("whole") << 24.0 << "24";
        QTest::newRow("minus one") << -1.0 << "-1";
        QTest::newRow("half") << 12.5 << "12.5";
        // The sign of minus zero is dropped, so it is written as plain "0".
        QTest::newRow("minus zero") << -0.0 << "0";
        QTest::newRow("small") << 0.000125 << "0.000125";
        // Large values are written out in full and never in exponent form.
        QTest::newRow("large, no exponent") << 1e20 << "100000000000000000000";
        // Only 15 significant digits are kept, 123456789012346, and the rest of the places are
        // filled with zeros.
        QTest::newRow("fifteen digits") << 123456789012345678.0 << "123456789012346000";
        QTest::newRow("negative fraction") << -0.5 << "-0.5";
        // 999 * 7 / 100.0 = 69.93, so the sum is 1068.93.
        QTest::newRow("interest") << 999 + 999 * 7 / 100.0 << "1068.93";
        // Values with no decimal form are written as "0".
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "0";
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "0";
    }
    void writesPlainDecimals()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(numberText(value), text);
    }

    // Text the game or a hand-edited store holds; what does not parse reads as 0.
    void readsStoredText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("parses");
        QTest::addColumn<double>("value");
        // parses is what parseNumber reports; value is what toNumber returns, which is 0 for any
        // text that does not parse.
        QTest::newRow("whole") << "240" << true << 240.0;
        QTest::newRow("fraction") << "82.05" << true << 82.05;
        QTest::newRow("negative") << "-1" << true << -1.0;
        QTest::newRow("exponent") << "1e3" << true << 1000.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("word") << "abc" << false << 0.0;
        QTest::newRow("nan") << "nan" << false << 0.0;
        QTest::newRow("inf") << "inf" << false << 0.0;
        // 1e400 overflows a double and is refused rather than read as infinity.
        QTest::newRow("overflow") << "1e400" << false << 0.0;
        // Magnitudes up to 1e15 inclusive are held; 1.00000000000001e15 is just beyond and is
        // refused.
        QTest::newRow("largest held") << "-999999999999999" << true << -999999999999999.0;
        QTest::newRow("the largest held") << "1000000000000000" << true << 1e15;
        QTest::newRow("beyond any game") << "1.00000000000001e15" << false << 0.0;
        QTest::newRow("tiny") << "0.00000000000000000000001" << true << 1e-23;
        // "1." plus MaxNumberLength - 1 zeros is one character longer than MaxNumberLength, so it
        // is refused on length alone.
        QTest::newRow("longer than any game writes") << QStringLiteral("1.") + QString(MaxNumberLength - 1, u'0') << false << 0.0;
        QTest::newRow("mantissa and exponent digits") << "1.5E+2" << true << 150.0;
        QTest::newRow("exponent without digits") << "1e" << false << 0.0;
        QTest::newRow("exponent without a mantissa") << "e5" << false << 0.0;
        QTest::newRow("signed exponent without digits") << "5e-" << false << 0.0;
        QTest::newRow("lone point") << "." << false << 0.0;
        QTest::newRow("point first") << ".5" << true << 0.5;
        QTest::newRow("point last") << "5." << true << 5.0;
        QTest::newRow("two points") << "1.2.3" << false << 0.0;
        QTest::newRow("two signs") << "--1" << false << 0.0;
        QTest::newRow("zeros and a letter") << QString(170, u'0') + u'.' + QString(169, u'0') + u'x' << false << 0.0;
        // Nothing around the number is trimmed: a leading blank or a trailing new line makes the
        // text fail.
        QTest::newRow("blank around") << " 12" << false << 0.0;
        QTest::newRow("comma") << "12,5" << false << 0.0;
        QTest::newRow("new line after") << "12\n" << false << 0.0;
    }
    void readsStoredText()
    {
        QFETCH(QString, text);
        QFETCH(bool, parses);
        QFETCH(double, value);
        QCOMPARE(parseNumber(text).has_value(), parses);
        QCOMPARE(toNumber(text), value);
    }

    // What a player types must be a plain finite decimal, nothing around it.
    void refusesTypedNonsense_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // Typed input allows a sign, digits and one point only. Any exponent is refused, even a
        // small one like 1e-300.
        QTest::newRow("whole") << "1000" << true;
        QTest::newRow("with decimals") << "1000.00" << true;
        QTest::newRow("leading point") << ".5" << true;
        QTest::newRow("negative") << "-5" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("word") << "abc" << false;
        QTest::newRow("exponent") << "1e400" << false;
        QTest::newRow("tiny exponent") << "1e-300" << false;
        QTest::newRow("nan") << "nan" << false;
        QTest::newRow("Infinity") << "Infinity" << false;
        QTest::newRow("comma") << "12,5" << false;
        QTest::newRow("blanks") << " 12 " << false;
        QTest::newRow("hex") << "0x10" << false;
        // Only ASCII digits count, so digits from another script are refused.
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("\u0661\u0662") << false;
        QTest::newRow("lone point") << "." << false;
        QTest::newRow("lone sign") << "-" << false;
        QTest::newRow("new line after") << "12\n" << false;
        QTest::newRow("two points") << "1.2.3" << false;
        QTest::newRow("sign after digits") << "12-" << false;
        QTest::newRow("32,002 characters: zeros, point, zeros and a letter") << pathological(u'x') << false;
        QTest::newRow("32,002 characters: zeros, point, zeros and a point") << pathological(u'.') << false;
    }
    void refusesTypedNonsense()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(parseTypedNumber(text).has_value(), accepted);
    }

    // A typed amount is the number its digits spell, whatever its length.
    void readsTypedAmountsOfAnyLength_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        const double infinity = std::numeric_limits<double>::infinity();
        // Typed amounts have no length limit. Values beyond a double become signed infinity, and
        // values below its smallest step become 0, instead of being refused.
        QTest::newRow("leading zeros") << "0000000000000000000000000100" << 100.0;
        QTest::newRow("trailing decimal zeros") << QStringLiteral("12.5") + QString(40, QLatin1Char('0')) << 12.5;
        QTest::newRow("zero") << "000" << 0.0;
        QTest::newRow("point and zeros") << "0.000" << 0.0;
        QTest::newRow("1e18 written out") << "1000000000000000000" << 1e18;
        // A 1 followed by 399 zeros is 1e399, far beyond the largest double, which is about
        // 1.8e308.
        QTest::newRow("400 digits") << QLatin1Char('1') + QString(399, QLatin1Char('0')) << infinity;
        // 2e308 is just above the largest double, so it already reads as infinity.
        QTest::newRow("309 digits, just beyond a double") << QLatin1Char('2') + QString(308, QLatin1Char('0')) << infinity;
        QTest::newRow("minus a thousand nines") << QLatin1Char('-') + QString(1000, QLatin1Char('9')) << -infinity;
        // 1e-401 lies below the smallest denormal double, about 4.9e-324, so it reads as 0.
        QTest::newRow("a cent after 400 zeros") << QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QLatin1Char('1') << 0.0;
        QTest::newRow("32,002 characters: zeros, point, zeros and a 1") << pathological(u'1') << 0.0;
        QTest::newRow("32,002 characters: zeros, point, zeros and a 0") << pathological(u'0') << 0.0;
        // The digits after the point are .0000025000, so the value is -7.0000025; the zeros before
        // the 25 keep their places.
        QTest::newRow("a fraction's leading zeros count")
            << QStringLiteral("-0007.") + QString(5, QLatin1Char('0')) + QStringLiteral("25000") << -7.0000025;
        // Typed input also accepts a leading plus sign and a fraction with no whole digits.
        QTest::newRow("plus and a lone fraction") << "+.50" << 0.5;
        QTest::newRow("minus zero") << "-0" << -0.0;
    }
    void readsTypedAmountsOfAnyLength()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        const std::optional<double> typed = parseTypedNumber(text);
        QVERIFY(typed.has_value());
        QCOMPARE(*typed, value);
    }

    // However long and however nearly a number, a text is answered at once: the bank reads
    // whatever its input box holds, up to 32,767 characters.
    void answersLongTextsAtOnce_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("zeros, point, zeros and a letter") << pathological(u'x');
        QTest::newRow("zeros, point, zeros and a 1") << pathological(u'1');
        QTest::newRow("zeros, point, zeros and an exponent") << pathological(u'e');
        QTest::newRow("digits and a sign") << QString(32001, u'9') + u'-';
        QTest::newRow("points") << QString(32002, u'.');
        QTest::newRow("zeros, comma, zeros and a letter") << QString(16000, u'0') + u',' + QString(16000, u'0') + u'x';
        QTest::newRow("commas") << QString(32002, u',');
    }
    void answersLongTextsAtOnce()
    {
        QFETCH(QString, text);
        // The best of three, so that a busy computer does not count against the reader.
        qint64 best = std::numeric_limits<qint64>::max();
        for (int run = 0; run < 3; ++run) {
            QElapsedTimer clock;
            clock.start();
            // Each run times all three readers, including the typed reader with u',' passed, on
            // the same text.
            parseTypedNumber(text);
            parseTypedNumber(text, u',');
            parseNumber(text);
            best = std::min(best, clock.nsecsElapsed());
        }
        qInfo("%lld characters read in %.3f ms", qlonglong(text.size()), best / 1e6);
        // Reading must take under 50 ms, measured in nanoseconds.
        QVERIFY2(best < 50'000'000, qPrintable(QStringLiteral("%1 ms").arg(best / 1e6)));
    }

    // A German or French player may type the decimal comma: "12,50" at the bank is 12.50. The
    // point is still read, English reads no comma, and a text with two signs is refused.
    void readsTypedAmountsInTheGamesLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("value");
        // German and French get the same rows; row prefixes each row name with its language and
        // fills the language column.
        for (const char* language : {"de", "fr"}) {
            const auto row = [language](const char* name) -> QTestData& {
                return QTest::newRow(QByteArray(language).append(": ").append(name).constData())
                       << QString::fromLatin1(language);
            };
            row("comma") << "12,50" << true << 12.5;
            row("point") << "12.50" << true << 12.5;
            row("whole") << "100" << true << 100.0;
            row("comma first") << ",5" << true << 0.5;
            row("comma last") << "5," << true << 5.0;
            row("negative with a comma") << "-0,5" << true << -0.5;
            // No group separator is read: "1.000" and "1,000" both mean 1. A text mixing a point
            // and a comma is refused.
            row("a thousand written with a point") << "1.000" << true << 1.0;
            row("a thousand written with a comma") << "1,000" << true << 1.0;
            row("two commas") << "12,5,0" << false << 0.0;
            row("point and comma") << "1.000,5" << false << 0.0;
            row("comma and point") << "1,000.5" << false << 0.0;
            row("lone comma") << "," << false << 0.0;
            row("comma and blank") << "12, 5" << false << 0.0;
        }
        // English rows accept only the point, so every comma form is refused.
        const auto row = [](const char* name) -> QTestData& { return QTest::addRow("en: %s", name) << QStringLiteral("en"); };
        row("point") << "12.50" << true << 12.5;
        row("comma") << "12,50" << false << 0.0;
        row("a thousand written with a comma") << "1,000" << false << 0.0;
        row("comma first") << ",5" << false << 0.0;
    }
    void readsTypedAmountsInTheGamesLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(double, value);
        // The language is switched only around the call and set back to QLocale::c() before
        // QCOMPARE, which returns early on failure.
        showNumbersFor(QLocale(language));
        const std::optional<double> typed = parseTypedAmount(text);
        showNumbersFor(QLocale::c());
        QCOMPARE(typed.has_value(), accepted);
        if (accepted)
            QCOMPARE(*typed, value);
    }

    // What is shown follows the game's language, and English shows exactly what is held.
    void showsNumbersInTheGamesLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("money");
        QTest::addColumn<QString>("figure");
        // German and French put a no-break space before the "$" sign.
        const QString nbsp(QChar(0x00a0));
        for (const char* language : {"en", "de", "fr"}) {
            const bool english = QLatin1String(language) == QLatin1String("en");
            const auto row = [language](const char* name) -> QTestData& {
                return QTest::newRow(QByteArray(language).append(": ").append(name).constData())
                       << QString::fromLatin1(language);
            };
            // In German and French, number changes only the decimal sign, money pads to two
            // decimals, and figure also adds the currency sign. English shows the held text
            // unchanged in all three.
            row("cents") << "17.95" << (english ? "17.95" : "17,95") << (english ? "17.95" : "17,95")
                         << (english ? "17.95" : "17,95" + nbsp + "$");
            row("half a dollar") << "12.5" << (english ? "12.5" : "12,5") << (english ? "12.5" : "12,50")
                                 << (english ? "12.5" : "12,50" + nbsp + "$");
            // No language adds a group separator to 10000.
            row("no group separator") << "10000" << "10000" << "10000" << (english ? "10000" : "10000" + nbsp + "$");
            row("owing") << "-0.5" << (english ? "-0.5" : "-0,5") << (english ? "-0.5" : "-0,50")
                         << (english ? "-0.5" : "-0,50" + nbsp + "$");
            // Money is not rounded to cents: 0.000125 keeps all its digits.
            row("a hair below a cent") << "0.000125" << (english ? "0.000125" : "0,000125")
                                       << (english ? "0.000125" : "0,000125")
                                       << (english ? "0.000125" : "0,000125" + nbsp + "$");
            // Text that is not a number is passed through unchanged in every form.
            row("not a number") << "UNEMPLOYED" << "UNEMPLOYED" << "UNEMPLOYED" << "UNEMPLOYED";
        }
    }
    void showsNumbersInTheGamesLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, held);
        QFETCH(QString, number);
        QFETCH(QString, money);
        QFETCH(QString, figure);
        showNumbersFor(QLocale(language));
        const QString shown[] = {shownNumber(held), shownMoney(held), shownMoneyFigure(held)};
        showNumbersFor(QLocale::c());
        QCOMPARE(shown[0], number);
        QCOMPARE(shown[1], money);
        QCOMPARE(shown[2], figure);
    }

    // Whatever play leaves in a figure, once written, reads back as the number the text
    // spells, and is written the same again: no number of the game turns into its key's
    // default on the next start.
    void readsBackWhatItWrites_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("read");
        // 312 - 17.95 * 3 is written as 258.15 and reads back as 258.15.
        QTest::newRow("money with cents") << 312 - 17.95 * 3 << "258.15" << 258.15;
        QTest::newRow("interest") << 999 + 999 * 7 / 100.0 << "1068.93" << 1068.93;
        // The leftover of 0.1 + 0.2 - 0.3, about 5.55e-17, is written out with zeros rather than
        // as 0 or in exponent form.
        QTest::newRow("sum back to nothing") << 0.1 + 0.2 - 0.3 << "0.0000000000000000555111512312578"
                                             << 5.55111512312578e-17;
        QTest::newRow("a payment a hair below the debt") << 100 - 99.99999999999999 << "0.000000000000014210854715202"
                                                         << 1.4210854715202e-14;
        QTest::newRow("negative remainder") << 0.3 - 0.1 - 0.2 << "-0.0000000000000000277555756156289"
                                            << -2.77555756156289e-17;
        // 999999999999999.9 rounds at 15 digits to 1e15, exactly the largest magnitude the reader
        // holds.
        QTest::newRow("rounded up to the largest held") << 999999999999999.9 << "1000000000000000" << 1e15;
        QTest::newRow("largest whole held") << -999999999999999.0 << "-999999999999999" << -999999999999999.0;
        QTest::newRow("fifteen digits kept") << 123456.789012345678 << "123456.789012346" << 123456.789012346;
        QTest::newRow("minus zero") << -0.0 << "0" << 0.0;
        // The smallest normal double, about 2.2250738585072014e-308, keeps 15 digits,
        // 2.22507385850720; the trailing zero is dropped.
        QTest::newRow("smallest normal")
            << std::numeric_limits<double>::min()
            << QStringLiteral("0.") + QString(307, u'0') + QStringLiteral("22250738585072") << 2.2250738585072e-308;
        // The negative smallest denormal is written with 323 zeros after the point. It is the
        // double nearest that text, so it reads back exactly.
        QTest::newRow("nearest 0, negative")
            << -std::numeric_limits<double>::denorm_min()
            << QStringLiteral("-0.") + QString(323, u'0') + QStringLiteral("494065645841247")
            << -std::numeric_limits<double>::denorm_min();
    }
    void readsBackWhatItWrites()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QFETCH(double, read);
        QCOMPARE(numberText(value), text);
        // Every text numberText writes here fits within MaxNumberLength, the longest being 341
        // characters.
        QVERIFY(text.size() <= MaxNumberLength);
        const std::optional<double> back = parseNumber(text);
        QVERIFY(back.has_value());
        // Exactly the double nearest the text, not merely near it.
        QVERIFY2(*back == read, qPrintable(QString::number(*back, 'g', 17)));
        // Writing the value that was read gives the same text again, so repeated saves cannot
        // drift.
        QCOMPARE(numberText(*back), text);

        // And through the store, whose reader takes a damaged number for its default.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Pimbleton.conf"));
        // A second Store reads the file back. The default 7.0 would be returned only if the
        // written text were taken as damaged.
        Store(path).SaveSetting(Section::Statistics, Key::Funds, value);
        QCOMPARE(Store(path).GetSetting(Section::Statistics, Key::Funds, 7.0), text);
    }

    // A number beyond any game is written as 15 digits do, and read as damaged.
    void refusesWhatNoGameHolds()
    {
        // 1000000000000006 at 15 digits is 100000000000001, written as "1000000000000010". That is
        // above 1e15, so parseNumber refuses it.
        QCOMPARE(numberText(1000000000000006.0), QStringLiteral("1000000000000010"));
        QVERIFY(!parseNumber(numberText(1000000000000006.0)));
        QVERIFY(!parseNumber(numberText(-1e20)));
    }

    void intRoundsDown()
    {
        // Int rounds toward negative infinity, so -0.5 becomes -1.
        QCOMPARE(Int(1068.93), 1068.0);
        QCOMPARE(Int(-0.5), -1.0);
        QCOMPARE(Int(12.0), 12.0);
    }

    // Captions are compared with literals by character code.
    void comparesByCharacterCode()
    {
        // Comparison goes character by character: '-' sorts below '0', the empty text is below
        // everything, and "0.5" is above "0" because it extends it.
        QVERIFY(textAtOrBelow(QStringLiteral("0"), QStringLiteral("0")));
        QVERIFY(textAtOrBelow(QStringLiteral("-5"), QStringLiteral("0")));
        QVERIFY(textAtOrBelow(QString(), QStringLiteral("0")));
        QVERIFY(!textAtOrBelow(QStringLiteral("0.5"), QStringLiteral("0")));
        // "9" is above "10" because '9' sorts after '1', whatever the numbers say.
        QVERIFY(!textAtOrBelow(QStringLiteral("9"), QStringLiteral("10")));
    }
};

// QTEST_GUILESS_MAIN is enough here, as these tests create no widgets.
QTEST_GUILESS_MAIN(NumbersTest)
#include "test_numbers.moc"
