#pragma once

#include "features/branches/data/models/hub.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class ProviderContainer;

// One line of a merchant intake's results: the number as sent and how it went.
struct MerchantIntakeResult {
    QString trackingNumber;
    bool success = false;
    QString message;

    friend bool operator==(const MerchantIntakeResult&, const MerchantIntakeResult&) = default;
};

// The numbers a merchant intake sends: the pasted text split as every tracking-number paste is, each
// upper-cased and kept once, in the order they first appear.
QStringList merchantIntakeNumbers(const QString& text);

// Receives the numbers into the branch's warehouse strictly one after another, each answer awaited
// before the next is sent, through the repository read once. `onResult` gets each line as it arrives; a
// failing number is listed with its friendly message and the others go on. An "already_received" answer
// counts as received. When `stillShown` turns false the run stops at once: nothing more is sent or
// refreshed. Otherwise, when at least one was received, the branch's warehouse counters are read again.
// Returns how many were received.
QCoro::Task<int> receiveMerchantIntake(ProviderContainer& container, Hub branch, std::optional<QString> notes,
                                       QStringList numbers, std::function<void(const MerchantIntakeResult&)> onResult,
                                       std::function<bool()> stillShown);

}  // namespace tarvo
