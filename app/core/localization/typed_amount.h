#pragma once

#include <optional>

class QString;

namespace tarvo {

// The largest sum of money a field takes: thirteen whole digits, so every hundredth of it is exact in a
// double.
inline constexpr double largestTypedAmount = 9999999999999.99;

// A sum of money as people type or paste it. Arabic-Indic and Persian digits read as ASCII; "." and "٫"
// are the decimal mark; "٬" and blanks group thousands; "," and "،" group thousands when groups of three
// digits follow ("1,500" is 1500), and are the decimal mark before one or two final digits ("12,5" is
// 12.5). With both "," and ".", the later one is the decimal mark and the other groups thousands
// ("1.234,56" is 1234.56). Nothing for an empty text, a sign, an exponent, badly grouped thousands or a
// sum above largestTypedAmount; zero reads as 0, so each field keeps its own rule on it.
std::optional<double> parseTypedAmount(const QString& text);

}  // namespace tarvo
