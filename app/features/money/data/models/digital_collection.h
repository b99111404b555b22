#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>

namespace tarvo {

// One InstaPay or Vodafone Cash collection of a runsheet, waiting for finance to check the transfer.
struct DigitalCollection {
    QString id;                    // its text form; "" when missing
    QString method;                // "instapay", else Vodafone Cash
    QString status = u"pending"_s;  // "pending" when missing
    QString reference = u"-"_s;     // "-" when missing
    double amount = 0;             // its text read as a decimal; 0 when that fails

    // Never fails on the shape of a member.
    static DigitalCollection fromJson(const Json& object);

    bool isPending() const { return status == u"pending"; }

    friend bool operator==(const DigitalCollection&, const DigitalCollection&) = default;
};

}  // namespace tarvo
