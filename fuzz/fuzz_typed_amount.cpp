// Typed amounts: whatever the player types into the bank's payment boxes is answered at once,
// and read exactly as the bank has always read it. The bank's first reader, a regular
// expression, is kept here as the reference: on texts short enough for its backtracking it
// must agree with the game's reader in what it accepts and, to the bit, in what it reads; in
// English, and with the decimal comma a German or French player types.
#include "FuzzSupport.h"

#include "rules/core/NumberText.h"

#include <QRegularExpression>

#include <bit>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// With the comma, as a German or French player types: the comma stands where the point may.
std::optional<double> referenceTypedNumber(const QString& text, bool comma)
{
    static const QRegularExpression form(QStringLiteral("^([+-]?)0*([0-9]*)(?:\\.([0-9]*?)0*)?\\z"));
    static const QRegularExpression commaForm(QStringLiteral("^([+-]?)0*([0-9]*)(?:[.,]([0-9]*?)0*)?\\z"));
    const QRegularExpressionMatch m = (comma ? commaForm : form).match(text);
    if (!m.hasMatch() || !text.contains(QRegularExpression(QStringLiteral("[0-9]"))))
        return std::nullopt;
    const QString whole = m.captured(2);
    const QString fraction = m.captured(3);
    const bool negative = m.captured(1) == QLatin1String("-");
    if (whole.size() > 309)
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    const QString digits = (whole.isEmpty() ? QStringLiteral("0") : whole) + u'.' + fraction.left(400) + u'0';
    bool ok = false;
    double value = digits.toLatin1().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        value = whole.isEmpty() ? 0.0 : std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

// Long runs of digits are where a reader slows; the reference backtracks on them, so it is
// asked only about short texts.
constexpr qsizetype referenceLength = 80;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // What the player types, as the input box hands it on; and the same bytes one character
    // each, so that every ASCII text is reached without UTF-8 in the way.
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QString& text : {QString::fromUtf8(bytes), QString::fromLatin1(bytes)}) {
        for (const bool comma : {false, true}) {
            const std::optional<double> typed = parseTypedNumber(text, comma ? QChar(u',') : QChar());
            if (typed) {
                FUZZ_CHECK(!std::isnan(*typed));
                FUZZ_CHECK(std::signbit(*typed) == text.startsWith(u'-'), "%s", qPrintable(text.left(200)));
            }
            if (text.size() <= referenceLength) {
                const std::optional<double> reference = referenceTypedNumber(text, comma);
                FUZZ_CHECK(typed.has_value() == reference.has_value(), "\"%s\" (comma %d)", qPrintable(text), comma);
                if (typed)
                    FUZZ_CHECK(std::bit_cast<uint64_t>(*typed) == std::bit_cast<uint64_t>(*reference),
                               "\"%s\": %.17g, not %.17g", qPrintable(text), *typed, *reference);
            }
        }
    }
    return 0;
}
