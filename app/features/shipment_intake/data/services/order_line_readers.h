#pragma once

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The readers of one line of a pasted order, for the parser. Each folds the line itself; positions are
// those of the line as given (folding keeps them).

enum class OrderField { name, phone, address, governorate, area, amount, pieces, notes, product };

struct OrderLabel {
    OrderField field;
    QString label;  // as the label table writes it
    QString value;  // the rest of the line after the label and its separator
};

// A number found in a line, with the stretch that gave it.
template <typename T>
struct OrderLineNumber {
    T value;
    qsizetype start;
    qsizetype end;
};

// The longest label that starts the line; a few labels may be followed by blanks alone, every other one
// needs a mark (":", "=", "-", ...).
std::optional<OrderLabel> readOrderLabel(const QString& line);
// An amount named by a keyword ("المبلغ 300") or a currency ("300 جنيه"), above 0 and below a million;
// a line about shipping fees gives none.
std::optional<OrderLineNumber<double>> readOrderAmount(const QString& line);
// The first count of pieces ("3 قطع", "عدد القطع: 3") when above 0.
std::optional<OrderLineNumber<qint64>> readOrderPieces(const QString& line);
// The first number of up to seven digits and an optional fraction of one or two.
std::optional<double> firstOrderNumber(const QString& text);

}  // namespace tarvo
