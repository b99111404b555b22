#pragma once

#include <QtCore/QString>
#include <exception>
#include <functional>
#include <optional>

namespace tarvo {

// "حصلت مشكلة. جرب تاني."
QString defaultFriendlyFallback();

// The one short message a screen shows for any failure (or none), in the interface language: the
// connection messages, the backend's own validation texts, fixed messages for server texts meant for
// programmers, else the failure's text without its wrapping. `fallback` stands for failures that say
// nothing a user can act on (server errors, no error, empty texts); the Arabic default reads in English
// when the interface is English, any other fallback is shown as given.
QString friendlyErrorMessage(const std::exception_ptr& error, const QString& fallback = defaultFriendlyFallback());

// A feature's own reading of the failures it recognises, asked before the rules above: its message for
// the user, or nothing to let the rules apply. It must not throw.
using FriendlyErrorClassifier = std::function<std::optional<QString>(const std::exception_ptr& error)>;

// Puts the classifier in force for every later friendlyErrorMessage (an empty one leaves only the rules
// above). The application sets it once at start, on the UI thread; core knows no feature's failures.
void setFriendlyErrorClassifier(FriendlyErrorClassifier classifier);

}  // namespace tarvo
