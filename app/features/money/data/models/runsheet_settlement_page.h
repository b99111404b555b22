#pragma once

#include "core/utils/json.h"
#include "features/money/data/models/runsheet_settlement_preview.h"

#include <QtCore/QList>

namespace tarvo {

// One page of the runsheet settlement queue with the backend's totals over the whole queue.
struct RunsheetSettlementPage {
    QList<RunsheetSettlementPreview> rows;
    qint64 total = 0;
    qint64 awaitingSettlement = 0;
    double expectedNetTotal = 0;
    bool expectedNetTotalKnown = true;  // the answer carried a non-null "expected_net_total"
    qint64 limit = 20;
    qint64 offset = 0;
    bool hasMore = false;

    // Any JSON value; never fails. Anything but an object is this default page. A row without "found"
    // counts as found; a row whose "found" is anything but true reads as the all-zero preview with its
    // blockers.
    static RunsheetSettlementPage fromJsonSafe(const Json& value);

    friend bool operator==(const RunsheetSettlementPage&, const RunsheetSettlementPage&) = default;
};

}  // namespace tarvo
