#pragma once

#include <QtCore/QString>

namespace tarvo {

// The checks and clean-up of what a visitor types into the public portals.

// Arabic-Indic and Persian digits as ASCII, then every character but a digit removed.
QString normalizeCustomerDigits(const QString& text);
// "This field is required" for a value blank after trimming; empty otherwise.
QString validateRequiredCustomerField(const QString& value);
// The required message first; then a phone of 7 to 15 digits with at most one "+", only in front.
QString validateCustomerPhone(const QString& value);

}  // namespace tarvo
