#include "NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

QString numberText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (value == 0)
        return QStringLiteral("0");

    // 15 significant digits in scientific form, then laid out as a plain decimal.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", value);
    const char* p = buf;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    QByteArray digits;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits.append(*p);
    const int exponent = std::atoi(p + 1);
    while (digits.size() > 1 && digits.endsWith('0'))
        digits.chop(1);
    if (digits == "0")
        return QStringLiteral("0");

    // The decimal point stands after digit number (exponent + 1).
    const int point = exponent + 1;
    QByteArray out;
    if (negative)
        out.append('-');
    if (point <= 0) {
        out.append("0.");
        out.append(QByteArray(-point, '0'));
        out.append(digits);
    } else if (point >= digits.size()) {
        out.append(digits);
        out.append(QByteArray(point - digits.size(), '0'));
    } else {
        out.append(digits.left(point));
        out.append('.');
        out.append(digits.mid(point));
    }
    return QString::fromLatin1(out);
}

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The first position from i on that is not an ASCII digit.
qsizetype skipDigits(const QString& text, qsizetype i)
{
    while (i < text.size() && isDigit(text[i]))
        ++i;
    return i;
}

// Where the parts of a decimal number stand in a text: an optional sign, whole digits, and
// an optional decimal point with fraction digits. Read in one pass from the start: the parts
// end where the text stops being such a number (at `end`).
struct Decimal {
    bool negative = false;
    qsizetype wholeBegin = 0, wholeEnd = 0;
    qsizetype fractionBegin = 0, fractionEnd = 0;
    qsizetype end = 0;
    bool hasDigit() const { return wholeEnd > wholeBegin || fractionEnd > fractionBegin; }
};

Decimal readDecimal(const QString& text, QChar alsoPoint = {})
{
    Decimal d;
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        d.negative = text[i] == u'-';
        ++i;
    }
    d.wholeBegin = i;
    d.wholeEnd = i = skipDigits(text, i);
    d.fractionBegin = d.fractionEnd = i;
    if (i < text.size() && (text[i] == u'.' || (!alsoPoint.isNull() && text[i] == alsoPoint))) {
        d.fractionBegin = ++i;
        d.fractionEnd = i = skipDigits(text, i);
    }
    d.end = i;
    return d;
}

} // namespace

std::optional<double> parseNumber(const QString& text)
{
    if (text.size() > MaxNumberLength)
        return std::nullopt;
    // A decimal with at least one digit, then perhaps an exponent: "e", a sign, digits.
    const Decimal d = readDecimal(text);
    if (!d.hasDigit())
        return std::nullopt;
    qsizetype i = d.end;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        const qsizetype digits = i;
        i = skipDigits(text, i);
        if (i == digits)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::abs(value) > MaxNumber)
        return std::nullopt;
    return value;
}

double toNumber(const QString& text)
{
    return parseNumber(text).value_or(0.0);
}

std::optional<double> parseTypedNumber(const QString& text, QChar alsoPoint)
{
    // One pass over the text, however long: a sign, digits and one point, nothing else, and
    // at least one digit, before or after the point.
    const Decimal d = readDecimal(text, alsoPoint);
    if (d.end != text.size() || !d.hasDigit())
        return std::nullopt;
    // Leading zeros and trailing decimal zeros say nothing: what is left is the number.
    qsizetype wholeBegin = d.wholeBegin;
    while (wholeBegin < d.wholeEnd && text[wholeBegin] == u'0')
        ++wholeBegin;
    qsizetype fractionEnd = d.fractionEnd;
    while (fractionEnd > d.fractionBegin && text[fractionEnd - 1] == u'0')
        --fractionEnd;
    const QStringView whole = QStringView(text).sliced(wholeBegin, d.wholeEnd - wholeBegin);
    const QStringView fraction = QStringView(text).sliced(d.fractionBegin, fractionEnd - d.fractionBegin);
    // More whole digits than any double holds: larger than every amount of the game.
    if (whole.size() > 309)
        return d.negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    // Fraction digits beyond 400 places could at most tip the last bit of an amount far below
    // a cent (under 1e-100); they are left out.
    const QString digits = (whole.isEmpty() ? QStringLiteral("0") : whole.toString()) + u'.' +
                           fraction.left(400).toString() + u'0';
    bool ok = false;
    double value = digits.toLatin1().toDouble(&ok);
    // Out of a double's range: too large with whole digits, too small without.
    if (!ok || !std::isfinite(value))
        value = whole.isEmpty() ? 0.0 : std::numeric_limits<double>::infinity();
    return d.negative ? -value : value;
}

namespace {
QLocale& shownLanguage()
{
    static QLocale language = QLocale::c();
    return language;
}

bool shownAsHeld()
{
    return shownLanguage().language() == QLocale::C || shownLanguage().language() == QLocale::English;
}

// The language's decimal sign where it is a single character other than the point.
QChar decimalComma()
{
    const QString sign = shownLanguage().decimalPoint();
    return !shownAsHeld() && sign.size() == 1 && sign != QLatin1String(".") ? sign[0] : QChar();
}
} // namespace

void showNumbersFor(const QLocale& language)
{
    shownLanguage() = language;
}

QString shownNumber(const QString& held)
{
    const QChar comma = decimalComma();
    if (comma.isNull() || !parseNumber(held))
        return held;
    QString shown = held;
    return shown.replace(QLatin1Char('.'), comma);
}

QString shownMoney(const QString& held)
{
    if (shownAsHeld() || !parseNumber(held))
        return held;
    // Cents are written in two places: 12.5 is 12.50. Finer amounts keep their digits.
    QString money = held;
    const qsizetype point = money.indexOf(QLatin1Char('.'));
    if (point >= 0 && money.size() - point - 1 == 1)
        money += QLatin1Char('0');
    return shownNumber(money);
}

QString shownMoneyFigure(const QString& held)
{
    if (shownAsHeld() || !parseNumber(held))
        return held;
    // The locale's own pattern for one dollar ("1 $" in German and French) says where the
    // sign goes and what stands between.
    QString pattern = shownLanguage().toCurrencyString(1.0, QStringLiteral("$"), 0);
    return pattern.replace(QLatin1Char('1'), shownMoney(held));
}

QString shownPrice(const QString& price)
{
    if (shownAsHeld() || !price.startsWith(QLatin1Char('$')))
        return price;
    return shownMoneyFigure(price.mid(1));
}

int count(const QString& held)
{
    return int(std::clamp(std::floor(toNumber(held)), -1e9, 1e9));
}

std::optional<double> parseTypedAmount(const QString& text)
{
    return parseTypedNumber(text, decimalComma());
}

double Int(double value)
{
    return std::floor(value);
}

bool textAtOrBelow(const QString& text, const QString& literal)
{
    return QString::compare(text, literal, Qt::CaseSensitive) <= 0;
}
