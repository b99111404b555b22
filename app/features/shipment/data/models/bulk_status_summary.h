#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

namespace tarvo {

// One shipment whose status change failed in a bulk change, with the failure's text.
struct BulkStatusFailure {
    QString shipmentId;
    QString error;

    friend bool operator==(const BulkStatusFailure&, const BulkStatusFailure&) = default;
};

// What a bulk status change did; the default value is the empty summary.
struct BulkStatusSummary {
    qint64 requested = 0;  // distinct shipments processed
    qint64 changed = 0;    // changes the server applied
    qint64 unchanged = 0;  // accepted without a change
    QList<BulkStatusFailure> failures;  // in processing order

    qint64 failedCount() const { return failures.size(); }

    friend bool operator==(const BulkStatusSummary&, const BulkStatusSummary&) = default;
};

}  // namespace tarvo
