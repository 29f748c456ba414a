#pragma once
// The runtime's number conversions and its random generator.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace rt {

// Text to number: a decimal number with optional sign, fraction and
// exponent, blanks around it allowed; the point is the decimal separator
// whatever the desktop's locale. A number too small for a double reads as
// zero. Anything else, the empty text and numbers too large included, is no
// number.
std::optional<double> textToNumber(const std::string& text);

// A number as text: decimal, a minus sign below zero, no leading blank, a
// fraction only where there is one, after a point on every desktop.
std::string numberToText(double value);

// To a 32-bit signed whole number, rounding to the nearest and an exact half
// to the even neighbour; nothing outside the range.
std::optional<std::int32_t> toInt32(double value);

// Values evenly spread over [0, 1), reseeded from the seconds since
// midnight. Tests put their own source in place.
void randomize();
double rnd();
void setRandomSource(std::function<double()> source);  // empty: the real generator

}  // namespace rt
