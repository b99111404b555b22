#pragma once

#include <QtCore/QByteArray>

namespace tarvo {

class FakeBackend;

// The one request a call must send: method, raw path and raw query exactly as sent, and the body as JSON
// text (empty for none); no such request carries an Idempotency-Key. Adds a failure and returns false when
// the backend got another number of requests.
struct ExpectedRequest {
    QByteArray method;
    QByteArray rawPath;
    QByteArray rawQuery;
    QByteArray body;
};
bool expectSingleRequest(const FakeBackend& backend, const ExpectedRequest& expected);

}  // namespace tarvo
