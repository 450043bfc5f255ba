#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// Every number of the game is held as text. This is the one place where text becomes a
// number and a number becomes text again.

// The plain decimal text of a value rounded to 15 significant digits: no exponent, no
// trailing zeros, no blank, "-0" written "0". A value that is not finite is written "0".
QString numberText(double value);

// No number of a game comes near this size; from here on 15 digits no longer hold every
// whole dollar, so a larger one can only come from a damaged or hand-edited store. It is
// itself held: 15 digits round 999999999999999.9 up to it.
constexpr double MaxNumber = 1e15;
// Nor is any number the game writes longer than this: numberText of the negative double
// nearest 0, "-0." and 323 zeros before its 15 digits. (Tiny amounts do come up in play: a
// payment typed a hair below the debt leaves the difference owing.)
constexpr int MaxNumberLength = 3 + 323 + 15;

// A number written by the game itself (or a stored value): decimal, optionally with an
// exponent, no blanks, at most MaxNumber in size and no longer than MaxNumberLength.
// Nothing else parses. Whatever numberText writes for a number of at most MaxNumber reads
// back as the value that text spells, and numberText writes that value the same again.
std::optional<double> parseNumber(const QString& text);

// As parseNumber, but what does not parse reads as 0.
double toNumber(const QString& text);

// A number the player typed: only an optional sign, ASCII digits and at most one decimal
// point, with at least one digit. Anything else is refused. Unlike a stored number it may
// be of any length: "0000000000000000000000000100" is 100, and a number with more digits
// than a double holds reads as infinity (larger than any amount of the game).
// Where the player's language writes its decimal point as a comma, a typed amount may use
// either: pass that comma as alsoPoint, and "12,50" reads as "12.50" does. Still at most one
// point, comma or not: "12,5,0" and "1.000,5" are refused.
std::optional<double> parseTypedNumber(const QString& text, QChar alsoPoint = {});

// Numbers as the player reads and types them. The store, the status fields, the chat and the
// diary keep numberText's form in every language; only what is shown and typed follows the
// game's language. English is the language the game was written in: there every shown number
// is exactly the held text. Group separators are never shown, in any language: the English
// game writes none ("$10000"), and at the bank "1.000" typed in German would be one dollar.

// The language whose way of writing numbers is shown (the game's language, set when its
// translation is chosen; English until then).
void showNumbersFor(const QLocale& language);

// A number held as text, written with the language's decimal sign: "12.5" is "12,5" in German
// and French. What is not a number (a job title, a damaged value) is shown as held.
QString shownNumber(const QString& held);

// An amount of dollars written as the language writes money, without the sign: cents in two
// places where there are cents ("12,50", "17,95", "100"). English shows it as held ("12.5").
QString shownMoney(const QString& held);

// An amount shown beside a caption. English captions end in the sign ("Funds: $"), so the
// figure is the held text; other languages put the sign where their locale writes it
// ("17,95 $", with a no-break space) and leave it out of the caption.
QString shownMoneyFigure(const QString& held);

// A price as the shops write it in English ("$17.95", "$27"): as written in English, and in
// other languages written as their money is ("17,95 $").
QString shownPrice(const QString& price);

// The count a held number stands for, to choose the form of the words around it ("1 Flasche",
// "2 Flaschen"): the whole number nearest at or below it, held within int; 0 for what is not
// a number. The words still show the held text itself.
int count(const QString& held);

// A number the player typed, read in the game's language: parseTypedNumber, with the
// language's decimal comma understood as well as the point.
std::optional<double> parseTypedAmount(const QString& text);

// The game's Int: rounds toward minus infinity, Int(-0.5) = -1.
double Int(double value);

// Textual comparison by character code, as the game compares captions with literals:
// "9" is above "10"; "" and "-5" are at or below "0".
bool textAtOrBelow(const QString& text, const QString& literal);
