#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <functional>
#include <optional>

namespace tarvo {

struct CourierCustodyPage;
struct DigitalCollection;
struct FinanceOverview;
struct FinanceTransactionsPage;
struct MerchantInvoiceDetail;
struct MerchantInvoicesPage;
struct RunsheetSettlementPage;
struct RunsheetSettlementPreview;

// Sends one named finance read with its parameters ("p_limit", "p_offset", "p_state", "p_type",
// "p_courier_id", "p_merchant_id", "p_shipment_id", "p_days", "p_runsheet_id", "p_invoice_id") and gives
// the decoded answer.
using FinanceOperation = std::function<QCoro::Task<Json>(QString name, Json parameters)>;

// The REST routing of the finance operations, through the process's client at the moment of the call:
//   "finance_overview"            GET /api/v1/finance/overview
//   "courier_custody_page"        GET /api/v1/couriers/custody             limit, offset
//   "runsheet_settlement_page"    GET /api/v1/courier-settlements          limit, offset, state
//   "runsheet_settlement_preview" GET /api/v1/runsheets/{runsheet id}/settlement
//   "merchant_invoices_page"      GET /api/v1/invoices                     limit, offset, state, merchant_id
//   "merchant_invoice_detail"     GET /api/v1/invoices/{invoice id}        limit, offset
//   "finance_transactions_page"   GET /api/v1/finance/transactions         limit, offset, type, courier_id,
//                                                                          merchant_id, shipment_id, days
// and any other name reads the overview. Each query value is the text of the parameter of the same name
// after "p_", sent only when that parameter is present and not null. The custody answer is its "data"
// object (else empty); the others their "data" object, else the whole answer. Backend errors reach the
// caller; an id that cannot be a path segment is refused before any request.
QCoro::Task<Json> restFinanceOperation(QString name, Json parameters);

// The money views' one gateway for courier custody, runsheet settlements, merchant invoices, finance
// transactions and the overview. Pages count from 0 (a negative page reads as 0): 20 rows a page, 25
// invoice lines. Every read gives its type's tolerant reading of the answer, so no answer's shape fails
// it; backend errors reach the caller. It keeps no state and caches nothing.
class FinanceRepository {
public:
    static constexpr int pageSize = 20;
    static constexpr int invoiceLinesPageSize = 25;
    static constexpr int transactionsWindowDays = 45;

    explicit FinanceRepository(FinanceOperation operation = restFinanceOperation);

    QCoro::Task<RunsheetSettlementPreview> settlementPreview(qint64 runsheetId) const;
    QCoro::Task<CourierCustodyPage> custodyPage(int page) const;
    // Each filter is sent only when it is given and not empty; the window is always the last 45 days.
    QCoro::Task<FinanceTransactionsPage> transactionsPage(std::optional<QString> courierId,
                                                          std::optional<QString> merchantId, int page,
                                                          std::optional<QString> shipmentId,
                                                          std::optional<QString> type) const;
    QCoro::Task<MerchantInvoicesPage> invoicesPage(std::optional<QString> merchantId, int page,
                                                   std::optional<QString> state) const;
    // An empty id (a route without one) is the not-found invoice, without a request.
    QCoro::Task<MerchantInvoiceDetail> invoiceDetail(QString invoiceId, int page) const;
    QCoro::Task<RunsheetSettlementPage> settlementPage(int page, std::optional<QString> state) const;
    QCoro::Task<FinanceOverview> overview() const;

    // POST /api/v1/invoices/{id}/confirm, the merchant's confirmation; the answer is not read and a
    // failure reaches the caller.
    QCoro::Task<void> confirmInvoice(QString invoiceId) const;

    // The runsheet's InstaPay and Vodafone Cash collections (GET /api/v1/runsheets/{id}/digital-collections),
    // in the backend's order.
    QCoro::Task<QList<DigitalCollection>> digitalCollections(qint64 runsheetId) const;
    // Finance's verdict on one collection's transfer (POST /api/v1/courier-collections/{id}/verify-digital):
    // "approve", or "reject" with the reason, sent trimmed and only when something is left. The answer is
    // not read; a failure reaches the caller.
    QCoro::Task<void> verifyDigitalCollection(QString collectionId, QString decision, QString reason) const;

private:
    FinanceOperation operation_;
};

}  // namespace tarvo
