#pragma once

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
std::optional<double> parseTypedNumber(const QString& text);

// The game's Int: rounds toward minus infinity, Int(-0.5) = -1.
double Int(double value);

// Textual comparison by character code, as the game compares captions with literals:
// "9" is above "10"; "" and "-5" are at or below "0".
bool textAtOrBelow(const QString& text, const QString& literal);
