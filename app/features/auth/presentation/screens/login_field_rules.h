#pragma once

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The sign-in form's checks, each giving the message to show under its field, or nothing when valid.

// A mobile number (a valid international phone number) or anything holding "@".
std::optional<QString> loginIdentifierError(const QString& identifier);
// Any password but an empty one; blanks count as a password.
std::optional<QString> loginPasswordError(const QString& password);

}  // namespace tarvo
