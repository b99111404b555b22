#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>

namespace tarvo {

// The idempotency key of a change that one open dialog may send more than once. An attempt with the
// same input as the attempt before it keeps that attempt's key, so pressing again after a time-out whose
// request reached the backend is applied once; an attempt with another input gets a new key. A dialog
// holds one for as long as it is open, so a new dialog, which every success ends in, starts afresh.
class RetryKey {
public:
    // The key to send with an attempt of `input`: what the change sends, such as its amount and note.
    QString forAttempt(const Json& input);

private:
    QString key_;
    Json input_;
};

}  // namespace tarvo
