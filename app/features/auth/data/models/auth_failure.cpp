/*
 * Keeps the message as QString and as UTF-8 text.
 */
#include "features/auth/data/models/auth_failure.h"

namespace tarvo {

// The UTF-8 copy reads message_, which must stay declared first because `message` has been moved
// from.
AuthFailure::AuthFailure(QString message) : message_(std::move(message)), messageUtf8_(message_.toStdString()) {}

}  // namespace tarvo
