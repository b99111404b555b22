#pragma once

#include <QtCore/QString>
#include <exception>

namespace tarvo {

// "حصلت مشكلة. جرب تاني."
QString defaultFriendlyFallback();

// The one short message a screen shows for any failure (or none), in the interface language: the
// connection messages, the backend's own validation texts, fixed messages for server texts meant for
// programmers, else the failure's text without its wrapping. `fallback` stands for failures that say
// nothing a user can act on (server errors, no error, empty texts); the Arabic default reads in English
// when the interface is English, any other fallback is shown as given.
QString friendlyErrorMessage(const std::exception_ptr& error, const QString& fallback = defaultFriendlyFallback());

}  // namespace tarvo
