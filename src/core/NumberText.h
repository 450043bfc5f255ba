#pragma once

#include <QString>

#include <optional>

// Every number of the game is held as text. This is the one place where text becomes a
// number and a number becomes text again.

// The plain decimal text of a value rounded to 15 significant digits: no exponent, no
// trailing zeros, no blank, "-0" written "0". A value that is not finite is written "0".
QString numberText(double value);

// A number written by the game itself (or a stored value): decimal, optionally with an
// exponent, no blanks. Nothing else parses.
std::optional<double> parseNumber(const QString& text);

// As parseNumber, but what does not parse reads as 0.
double toNumber(const QString& text);

// A number the player typed: only an optional sign, ASCII digits and at most one decimal
// point, with at least one digit, and finite. Anything else is refused.
std::optional<double> parseTypedNumber(const QString& text);

// The game's Int: rounds toward minus infinity, Int(-0.5) = -1.
double Int(double value);

// Textual comparison by character code, as the game compares captions with literals:
// "9" is above "10"; "" and "-5" are at or below "0".
bool textAtOrBelow(const QString& text, const QString& literal);
