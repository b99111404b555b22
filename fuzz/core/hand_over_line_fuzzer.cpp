// What a peer of the hand-over socket sends: the verdict is the same however the bytes are split, and only
// the request as the first line is heard as one.
#include "fuzz_check.h"
#include "hand_over_line.h"

using namespace tarvo;
using namespace tarvo::host;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    HandOverLine whole(handOverRequest);
    const HandOverLine::Verdict verdict = whole.add(bytes);

    // Split where the first byte says, then byte by byte.
    HandOverLine split(handOverRequest);
    const qsizetype cut = bytes.isEmpty() ? 0 : qsizetype(data[0]) % (bytes.size() + 1);
    split.add(bytes.first(cut));
    split.add(bytes.sliced(cut));
    HandOverLine single(handOverRequest);
    for (qsizetype i = 0; i < bytes.size() && single.verdict() == HandOverLine::Verdict::waiting; ++i)
        single.add(bytes.sliced(i, 1));
    fuzz::require(split.verdict() == verdict && single.verdict() == verdict, "pieces give the same verdict");

    const qsizetype newline = bytes.indexOf('\n');
    const bool decided = (newline >= 0 && newline < HandOverLine::lineLimit) || bytes.size() > HandOverLine::lineLimit;
    fuzz::require((verdict == HandOverLine::Verdict::waiting) == !decided, "only a line or the limit decides");
    fuzz::require((verdict == HandOverLine::Verdict::expected) == bytes.startsWith(handOverRequest),
                  "only the request as the first line is heard");
    return 0;
}
