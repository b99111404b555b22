#pragma once

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The checks of the create-shipment form. Each gives the message under its field in the interface
// language, or an empty text when the value passes.

enum class NumberMinimum { exclusive, inclusive };

// How a field's text reads as a number: parseLocalizedDecimal for a measure, parseTypedAmount for a sum
// of money.
using NumberReader = std::optional<double> (*)(const QString&);

// A number as `read` takes it, between `minimum` and `maximum`; the messages name the field by `name`,
// its label word.
QString shipmentNumberError(const QString& text, NumberReader read, const QString& name, double maximum, double minimum,
                            NumberMinimum kind);
// 7 to 15 digits with an optional leading "+"; the message shows the country's sample number.
QString shipmentPhoneError(const QString& text, const QString& samplePhone);
QString consigneeNameError(const QString& text);
QString deliveryAddressError(const QString& text);
QString deliveryCityError(const QString& text);

// The original item count of a partial delivery: a whole number from 2 to 100000. Read as an integer
// text, so no digit is lost to a floating-point reading; an integral real ("12.0") counts as that whole.
std::optional<qint64> originalItemCountOf(const QString& text);
QString originalItemCountError(const QString& text);

}  // namespace tarvo
