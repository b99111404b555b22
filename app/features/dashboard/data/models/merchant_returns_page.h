#pragma once

#include "core/utils/json.h"
#include "features/dashboard/data/models/merchant_return_row.h"

#include <QtCore/QList>

namespace tarvo {

// One page of the merchant's returns, with the backend's count of every return the filter matches.
struct MerchantReturnsPage {
    QList<MerchantReturnRow> rows;  // only the found rows, in answer order
    qint64 total = 0;
    qint64 limit = 20;  // what the backend applied; 0 when an object answer leaves it out
    qint64 offset = 0;
    bool hasMore = false;

    // Anything but an object is this empty page. A row whose piece counts do not read throws TypeError,
    // failing the whole page.
    static MerchantReturnsPage fromJsonSafe(const Json& value);

    friend bool operator==(const MerchantReturnsPage&, const MerchantReturnsPage&) = default;
};

}  // namespace tarvo
