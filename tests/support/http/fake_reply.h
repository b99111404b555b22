#pragma once

#include "support/http/http_headers.h"
#include "support/reply_gate.h"

#include <QtCore/QByteArray>
#include <chrono>
#include <optional>

namespace tarvo {

// One scripted answer of the fake backend: status, headers and raw body bytes (sent exactly as given),
// plus the ways an answer can misbehave: late, trickled, held back, or cut off.
struct FakeReply {
    enum class Ending {
        complete,
        dropBeforeHeaders,  // the connection closes without any answer
        dropAfterHeaders,   // status and headers go out, then the connection closes
    };

    explicit FakeReply(int status = 200, QByteArray body = {}, QByteArray contentType = "application/json");
    // Closes the connection without answering. Qt resends a request whose connection closed before any
    // answer once, so such a request is usually logged twice.
    static FakeReply dropped();

    // A Content-Type given here replaces the reply's own and a Content-Length replaces the real length;
    // any other name is added (repeats allowed).
    FakeReply& withHeader(QByteArray name, QByteArray value);
    // Waits this long before the answer starts.
    FakeReply& delayedBy(std::chrono::milliseconds delay);
    // Sends the body in pieces of `chunkBytes` with `pause` between them.
    FakeReply& trickled(int chunkBytes, std::chrono::milliseconds pause);
    FakeReply& droppingAfterHeaders();
    // Nothing goes out until the gate is released; the delay, if any, runs after that.
    FakeReply& heldBy(ReplyGate gate);

    int status;
    QByteArray contentType;  // empty: no Content-Type header at all
    HttpHeaders headers;
    QByteArray body;
    std::chrono::milliseconds delay{0};
    int trickleChunkBytes = 0;
    std::chrono::milliseconds tricklePause{0};
    Ending ending = Ending::complete;
    std::optional<ReplyGate> gate;
};

}  // namespace tarvo
