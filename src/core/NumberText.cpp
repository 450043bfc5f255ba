#include "NumberText.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdio>
#include <cstdlib>

QString numberText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (value == 0)
        return QStringLiteral("0");

    // 15 significant digits in scientific form, then laid out as a plain decimal.
    char buf[64];
    // "%.14e" prints one digit before the point and 14 after it, which gives 15 significant
    // digits: 1234.5 becomes "1.23450000000000e+03".
    std::snprintf(buf, sizeof buf, "%.14e", value);
    const char* p = buf;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    QByteArray digits;
    // Collects the digits, skipping the '.', and stops on the 'e', so atoi(p + 1) then reads the
    // exponent: "+03" gives 3.
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits.append(*p);
    const int exponent = std::atoi(p + 1);
    // At least one digit always stays. For 1234.5 the digits shrink to "12345".
    while (digits.size() > 1 && digits.endsWith('0'))
        digits.chop(1);
    if (digits == "0")
        return QStringLiteral("0");

    // The decimal point stands after digit number (exponent + 1).
    const int point = exponent + 1;
    QByteArray out;
    if (negative)
        out.append('-');
    // For 0.0012 the digits are "12" and the exponent is -3, so point is -2, which gives "0." +
    // "00" + "12".
    if (point <= 0) {
        out.append("0.");
        out.append(QByteArray(-point, '0'));
        out.append(digits);
    } else if (point >= digits.size()) {
        out.append(digits);
        out.append(QByteArray(point - digits.size(), '0'));
    } else {
        // For 1234.5 point is 4, which gives "1234" + "." + "5".
        out.append(digits.left(point));
        out.append('.');
        out.append(digits.mid(point));
    }
    return QString::fromLatin1(out);
}

std::optional<double> parseNumber(const QString& text)
{
    // Accepts forms such as "5.", ".5" and "-1e3". The \z anchor refuses anything after the
    // number, a trailing newline included.
    static const QRegularExpression form(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?\\z"));
    // Text longer than MaxNumberLength is refused before the regular expression runs.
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
    // This form has no exponent, so a typed "1e3" is refused. parseNumber then still applies the
    // length and magnitude limits.
    static const QRegularExpression form(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)\\z"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    return parseNumber(text);
}

double Int(double value)
{
    return std::floor(value);
}

bool textAtOrBelow(const QString& text, const QString& literal)
{
    // QString::compare orders by UTF-16 code unit, not by numeric value.
    return QString::compare(text, literal, Qt::CaseSensitive) <= 0;
}
