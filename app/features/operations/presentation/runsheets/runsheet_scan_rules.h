#pragma once

#include "features/shipment/data/models/runsheet_selection_check.h"
#include "features/shipment/data/models/shipment.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// What a scanned code came to, as its message line shows it: green when the shipment was added, amber
// when nothing was added and nothing is wrong, red when it was refused or the look-up failed.
enum class ScanTone { added, notice, refused };

struct ScanVerdict {
    ScanTone tone = ScanTone::refused;
    QString message;  // Arabic in both languages
    bool add = false;  // the looked-up shipment joins the list

    friend bool operator==(const ScanVerdict&, const ScanVerdict&) = default;
};

// Runsheet creation, before the look-up: a code that is the tracking number of a picked shipment in
// any letter case is a repeat ("الكود ده اتمسح قبل كده: " and the code as typed); nothing otherwise.
std::optional<ScanVerdict> creationRepeatBeforeLookup(const QString& code, const QList<Shipment>& picked);
// Runsheet creation, after the look-up of `code` for the branch `branchId`: the first rule that applies
// of not found, picked already, a status not ready for a runsheet, on another runsheet, in no branch, in
// another branch, else added.
ScanVerdict creationScanVerdict(const std::optional<Shipment>& found, const QString& code,
                                const QSet<QString>& pickedIds, qint64 branchId);
// A failed look-up: "مقدرناش نقرا الكود: " and the friendly message.
ScanVerdict creationLookupFailed(const QString& friendlyMessage);

// The append dialog, before the look-up: a code whose upper-cased form is among the scanned codes is a
// repeat ("كود متكرر: " and the code); nothing otherwise.
std::optional<ScanVerdict> appendRepeatBeforeLookup(const QString& code, const QSet<QString>& scannedCodes);
// The append dialog, after the look-up: not found, on this runsheet already (by the ids the details
// screen had loaded), a status not ready, on another runsheet, else added. Neither hub nor merchant is
// checked, and a shipment whose runsheet is this one passes.
ScanVerdict appendScanVerdict(const std::optional<Shipment>& found, const QString& code,
                              const QSet<QString>& idsOnRunsheet, qint64 runsheetId);
// A failed look-up: "مقدرناش ندور على الكود: " and the code.
ScanVerdict appendLookupFailed(const QString& code);

}  // namespace tarvo
