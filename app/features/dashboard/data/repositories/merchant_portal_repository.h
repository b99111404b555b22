#pragma once

#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

namespace tarvo {

struct MerchantPortalHomeData;
struct MerchantReturnRow;
struct MerchantReturnsPage;

// The merchant's own reads and the one change of the merchant portal. The backend answers for the
// merchant of the bearer token, so no request names a merchant. Each answer's "data" is read by its
// record's tolerant reader (an answer without one reads as not found); backend errors reach the caller
// unchanged. Ids travel as one path segment each. It keeps no state and caches nothing.
class MerchantPortalRepository {
public:
    static constexpr int pageSize = 20;

    // The summary and the payout summary, both requests in flight together. Once both have answered it
    // fails with the error of the one that failed (the first to fail when both do), never with half.
    QCoro::Task<MerchantPortalHomeData> getHomeData() const;
    // Pages count from 0 (a negative page reads as 0). The stage and the search are trimmed and sent
    // only when something is left.
    QCoro::Task<MerchantReturnsPage> getReturnsPage(int page, std::optional<QString> search,
                                                    std::optional<QString> stage) const;
    // A row that is not found comes back as such. An empty id asks "/api/v1/merchant/returns/".
    QCoro::Task<MerchantReturnRow> getReturnDetail(QString returnId) const;
    // Sends every tracking number of the row's sheet to the sheet's confirmation. Only a row carrying
    // the whole sheet (reviewed complete, with a sheet id and tracking numbers) may be confirmed; any
    // other throws StateError before a request. The answer is not read.
    QCoro::Task<void> confirmReturnSheetReceipt(MerchantReturnRow row) const;
};

// The text of the StateError for a sheet that may not be confirmed yet.
QString incompleteReturnSheetMessage();

}  // namespace tarvo
