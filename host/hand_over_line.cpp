#include "hand_over_line.h"

namespace tarvo::host {

HandOverLine::Verdict HandOverLine::add(QByteArrayView bytes) {
    if (verdict_ != Verdict::waiting) return verdict_;
    const qsizetype newline = bytes.indexOf('\n');
    const QByteArrayView taken = newline < 0 ? bytes : bytes.first(newline + 1);
    // Never more than the limit is kept, however much a peer sends.
    line_.append(taken.first(qMin(taken.size(), lineLimit + 1 - line_.size())));
    if (line_.size() > lineLimit)
        verdict_ = Verdict::other;
    else if (newline >= 0)
        verdict_ = line_ == expected_ ? Verdict::expected : Verdict::other;
    return verdict_;
}

}  // namespace tarvo::host
