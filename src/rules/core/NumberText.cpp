#include "NumberText.h"

#include <QRegularExpression>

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

std::optional<double> parseNumber(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?\\z"));
    if (text.size() > MaxNumberLength || !form.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::abs(value) >= MaxNumber)
        return std::nullopt;
    return value;
}

double toNumber(const QString& text)
{
    return parseNumber(text).value_or(0.0);
}

std::optional<double> parseTypedNumber(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^([+-]?)0*([0-9]*)(?:\\.([0-9]*?)0*)?\\z"));
    const QRegularExpressionMatch m = form.match(text);
    // At least one digit, before or after the point.
    if (!m.hasMatch() || !text.contains(QRegularExpression(QStringLiteral("[0-9]"))))
        return std::nullopt;
    // Leading zeros and trailing decimal zeros say nothing: what is left is the number.
    const QString whole = m.captured(2);
    const QString fraction = m.captured(3);
    const bool negative = m.captured(1) == QLatin1String("-");
    // More whole digits than any double holds: larger than every amount of the game.
    if (whole.size() > 309)
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    // A fraction beyond 400 places cannot change the value of a double.
    const QString digits = (whole.isEmpty() ? QStringLiteral("0") : whole) + u'.' + fraction.left(400) + u'0';
    bool ok = false;
    double value = digits.toLatin1().toDouble(&ok);
    // Out of a double's range: too large with whole digits, too small without.
    if (!ok || !std::isfinite(value))
        value = whole.isEmpty() ? 0.0 : std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

double Int(double value)
{
    return std::floor(value);
}

bool textAtOrBelow(const QString& text, const QString& literal)
{
    return QString::compare(text, literal, Qt::CaseSensitive) <= 0;
}
