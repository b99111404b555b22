/*
 * Makes a random UUID for a new input and repeats it while the input stays equal.
 */
#include "core/services/retry_key.h"

#include <QtCore/QUuid>

namespace tarvo {

QString RetryKey::forAttempt(const Json& input) {
    // The empty key marks the first attempt; a null input would otherwise equal the initial input_
    // and get no key.
    if (key_.isEmpty() || input != input_) {
        key_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
        input_ = input;
    }
    return key_;
}

}  // namespace tarvo
