/*
 * Builds a scripted reply through chained setters that change the object in place and return it.
 * Nothing waits or sends here; the calls only store settings for whoever plays the reply.
 */
#include "support/http/fake_reply.h"

namespace tarvo {

FakeReply::FakeReply(int status, QByteArray body, QByteArray contentType)
    : status(status), contentType(std::move(contentType)), body(std::move(body)) {}

FakeReply FakeReply::dropped() {
    FakeReply reply;
    reply.ending = Ending::dropBeforeHeaders;
    return reply;
}

FakeReply& FakeReply::withHeader(QByteArray name, QByteArray value) {
    // Any spelling of the name, such as `content-type`, lands in the separate field, so the last
    // call wins and `headers` never receives a Content-Type from here.
    if (name.compare("Content-Type", Qt::CaseInsensitive) == 0)
        contentType = std::move(value);
    else
        headers.add(std::move(name), std::move(value));
    return *this;
}

FakeReply& FakeReply::delayedBy(std::chrono::milliseconds value) {
    delay = value;
    return *this;
}

FakeReply& FakeReply::trickled(int chunkBytes, std::chrono::milliseconds pause) {
    trickleChunkBytes = chunkBytes;
    tricklePause = pause;
    return *this;
}

FakeReply& FakeReply::droppingAfterHeaders() {
    ending = Ending::dropAfterHeaders;
    return *this;
}

FakeReply& FakeReply::heldBy(ReplyGate value) {
    gate = std::move(value);
    return *this;
}

}  // namespace tarvo
