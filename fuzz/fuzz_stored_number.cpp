// Stored numbers: every number the game writes reads back as the number its text spells, and
// is written the same again; whatever else a store holds is read only as a number the game
// holds, or not at all.
//
// The input is read twice: its first eight bytes as a double that play might produce, and
// the whole as a stored text.
#include "FuzzSupport.h"

#include "rules/core/NumberText.h"

#include <QRegularExpression>

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// The double nearest the decimal a text spells, from the standard library's reader.
std::optional<double> nearestDouble(const QByteArray& text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.constData(), text.constData() + text.size(), value);
    if (error != std::errc() || end != text.constData() + text.size())
        return std::nullopt;
    return value;
}

bool same(double a, double b)
{
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

// What numberText writes: a plain decimal, no exponent, no blank, no trailing zero, no "-0".
const QRegularExpression plainDecimal(QStringLiteral("^(0|-?(0|[1-9][0-9]*)(\\.[0-9]*[1-9])?)\\z"));

void writesAndReadsBack(double value)
{
    if (!std::isfinite(value))
        return;
    const QString text = numberText(value);
    const QByteArray latin = text.toLatin1();
    FUZZ_CHECK(plainDecimal.match(text).hasMatch() && text != QLatin1String("-0"), "%.17g as %s", value,
               latin.constData());
    const std::optional<double> spelt = nearestDouble(latin);
    if (!spelt) {
        // Fifteen digits round the largest doubles beyond any double.
        FUZZ_CHECK(std::abs(value) > 1e308 && !parseNumber(text), "%s", latin.constData());
        return;
    }
    // Fifteen significant digits: within half a unit of the fifteenth digit.
    FUZZ_CHECK(std::abs(*spelt - value) <= std::abs(value) * 5.3e-15 + std::numeric_limits<double>::denorm_min(),
               "%.17g as %s", value, latin.constData());
    const std::optional<double> read = parseNumber(text);
    if (std::abs(*spelt) > MaxNumber) {
        FUZZ_CHECK(!read.has_value(), "%s is beyond any game, yet read", latin.constData());
        return;
    }
    FUZZ_CHECK(text.size() <= MaxNumberLength, "%s", latin.constData());
    FUZZ_CHECK(read.has_value(), "%.17g written as %s is not read back", value, latin.constData());
    FUZZ_CHECK(same(*read, *spelt), "%s read as %.17g, not %.17g", latin.constData(), *read, *spelt);
    FUZZ_CHECK(numberText(*read) == text, "%s written again as %s", latin.constData(), qPrintable(numberText(*read)));
}

// The stored reader's form: a decimal with at least one digit, perhaps an exponent.
const QRegularExpression storedForm(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?\\z"));

void readsStoredText(const QString& text)
{
    const std::optional<double> read = parseNumber(text);
    FUZZ_CHECK(same(toNumber(text), read.value_or(0.0)));
    const bool formed = storedForm.match(text).hasMatch();
    if (!read) {
        // Refused only when not a number at all, too long, or beyond any game.
        if (formed && text.size() <= MaxNumberLength) {
            bool ok = false;
            const double value = text.toDouble(&ok);
            FUZZ_CHECK(!ok || std::abs(value) > MaxNumber, "\"%s\" refused", qPrintable(text));
        }
        return;
    }
    FUZZ_CHECK(formed && text.size() <= MaxNumberLength, "\"%s\" read", qPrintable(text.left(400)));
    FUZZ_CHECK(std::isfinite(*read) && std::abs(*read) <= MaxNumber, "\"%s\" read as %.17g", qPrintable(text), *read);
    // Exactly the double nearest the number the text spells.
    const QByteArray latin = text.toLatin1();
    const std::optional<double> spelt = nearestDouble(latin.startsWith('+') ? latin.mid(1) : latin);
    FUZZ_CHECK(spelt && same(*read, *spelt), "\"%s\" read as %.17g", latin.constData(), *read);
    // What it reads, the game writes and reads back.
    writesAndReadsBack(*read);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Bytes in(data, size);
    writesAndReadsBack(std::bit_cast<double>(in.wide()));
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    readsStoredText(QString::fromLatin1(bytes));
    // A stored text may spell any double: it is written as the game writes it, and read back.
    if (const std::optional<double> spelt = nearestDouble(bytes))
        writesAndReadsBack(*spelt);
    return 0;
}
