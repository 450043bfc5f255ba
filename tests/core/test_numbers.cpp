#include "rules/core/NumberText.h"

#include <QTest>

#include <limits>

class NumbersTest : public QObject {
    Q_OBJECT
private slots:
    // Values are written as plain decimals of at most 15 significant digits.
    void writesPlainDecimals_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("price off a hundred") << 100 - 17.95 << "82.05";
        QTest::newRow("binary fraction") << 0.1 + 0.2 << "0.3";
        QTest::newRow("whole") << 24.0 << "24";
        QTest::newRow("minus one") << -1.0 << "-1";
        QTest::newRow("half") << 12.5 << "12.5";
        QTest::newRow("minus zero") << -0.0 << "0";
        QTest::newRow("small") << 0.000125 << "0.000125";
        QTest::newRow("large, no exponent") << 1e20 << "100000000000000000000";
        QTest::newRow("fifteen digits") << 123456789012345678.0 << "123456789012346000";
        QTest::newRow("negative fraction") << -0.5 << "-0.5";
        QTest::newRow("interest") << 999 + 999 * 7 / 100.0 << "1068.93";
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
        QTest::newRow("whole") << "240" << true << 240.0;
        QTest::newRow("fraction") << "82.05" << true << 82.05;
        QTest::newRow("negative") << "-1" << true << -1.0;
        QTest::newRow("exponent") << "1e3" << true << 1000.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("word") << "abc" << false << 0.0;
        QTest::newRow("nan") << "nan" << false << 0.0;
        QTest::newRow("inf") << "inf" << false << 0.0;
        QTest::newRow("overflow") << "1e400" << false << 0.0;
        QTest::newRow("largest held") << "-999999999999999" << true << -999999999999999.0;
        QTest::newRow("beyond any game") << "1e15" << false << 0.0;
        QTest::newRow("longer than any game writes") << "0.00000000000000000000001" << false << 0.0;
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
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("\u0661\u0662") << false;
        QTest::newRow("lone point") << "." << false;
        QTest::newRow("lone sign") << "-" << false;
        QTest::newRow("new line after") << "12\n" << false;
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
        QTest::newRow("leading zeros") << "0000000000000000000000000100" << 100.0;
        QTest::newRow("trailing decimal zeros") << QStringLiteral("12.5") + QString(40, QLatin1Char('0')) << 12.5;
        QTest::newRow("zero") << "000" << 0.0;
        QTest::newRow("point and zeros") << "0.000" << 0.0;
        QTest::newRow("1e18 written out") << "1000000000000000000" << 1e18;
        QTest::newRow("400 digits") << QLatin1Char('1') + QString(399, QLatin1Char('0')) << infinity;
        QTest::newRow("309 digits, just beyond a double") << QLatin1Char('2') + QString(308, QLatin1Char('0')) << infinity;
        QTest::newRow("minus a thousand nines") << QLatin1Char('-') + QString(1000, QLatin1Char('9')) << -infinity;
        QTest::newRow("a cent after 400 zeros") << QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QLatin1Char('1') << 0.0;
    }
    void readsTypedAmountsOfAnyLength()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        const std::optional<double> typed = parseTypedNumber(text);
        QVERIFY(typed.has_value());
        QCOMPARE(*typed, value);
    }

    void intRoundsDown()
    {
        QCOMPARE(Int(1068.93), 1068.0);
        QCOMPARE(Int(-0.5), -1.0);
        QCOMPARE(Int(12.0), 12.0);
    }

    // Captions are compared with literals by character code.
    void comparesByCharacterCode()
    {
        QVERIFY(textAtOrBelow(QStringLiteral("0"), QStringLiteral("0")));
        QVERIFY(textAtOrBelow(QStringLiteral("-5"), QStringLiteral("0")));
        QVERIFY(textAtOrBelow(QString(), QStringLiteral("0")));
        QVERIFY(!textAtOrBelow(QStringLiteral("0.5"), QStringLiteral("0")));
        QVERIFY(!textAtOrBelow(QStringLiteral("9"), QStringLiteral("10")));
    }
};

QTEST_GUILESS_MAIN(NumbersTest)
#include "test_numbers.moc"
