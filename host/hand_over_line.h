#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>

namespace tarvo::host {

// What a later start and the running program say to each other: one line each way.
inline constexpr QByteArrayView handOverRequest = "raise\n";
inline constexpr QByteArrayView handOverAnswer = "ok\n";

// Reads the one line a peer is expected to send, from the pieces it arrives in. The first newline
// decides; a peer that sends more than `lineLimit` bytes before one is not ours.
class HandOverLine {
public:
    enum class Verdict { waiting, expected, other };
    static constexpr qsizetype lineLimit = 64;

    explicit HandOverLine(QByteArrayView expected) : expected_(expected) {}

    // Takes the next bytes; once the verdict is not `waiting`, it no longer changes.
    Verdict add(QByteArrayView bytes);
    Verdict verdict() const { return verdict_; }

private:
    QByteArrayView expected_;
    QByteArray line_;
    Verdict verdict_ = Verdict::waiting;
};

}  // namespace tarvo::host
