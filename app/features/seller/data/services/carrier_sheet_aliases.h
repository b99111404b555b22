#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace tarvo {

// The header names each role of a carrier sheet goes by, in normalised form (CarrierSheetReader::
// normalizeHeader), most telling first.
struct CarrierSheetAliases {
    QStringList reference;
    QStringList carrierAwb;
    QStringList phone;
    QStringList status;
    QStringList collected;
    QStringList fees;
    QStringList net;
};
const CarrierSheetAliases& carrierSheetAliases();

// Whether a normalised header names any role: it is, or holds, one of the names (a plain substring test).
bool namesAnyRole(const QString& normalized);

}  // namespace tarvo
