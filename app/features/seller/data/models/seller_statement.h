#pragma once

#include "core/utils/json.h"
#include "features/seller/data/models/seller_order_brief.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>
#include <utility>

namespace tarvo {

// One statement row as sent to the backend, built by CarrierSheetReader::rows.
struct SellerStatementRow {
    int row = 0;                      // the row's number in the file
    QString outcome;                  // "delivered", "returned" or "other"
    QStringList keys;                 // the order numbers and waybills, each once; may be empty
    std::optional<QString> phone;
    std::optional<QString> statusText;  // at most 190 characters
    std::optional<double> collected;    // on delivered rows only
    std::optional<double> fee;
    std::optional<QString> carrierAwb;

    // "row" and "outcome" always; "keys" when there are any; the others only when present.
    Json toJson() const;

    friend bool operator==(const SellerStatementRow&, const SellerStatementRow&) = default;
};

// What the backend did, or would do, with one row.
struct SellerStatementLine {
    int row = 0;
    QString action;  // "deliver", "return", "already", "no_change", "unmatched", "error" and the like
    std::optional<QString> matchedBy;  // "phone" when the order was found by the customer's phone
    std::optional<QString> statusText;
    std::optional<SellerOrderBrief> shipment;
    std::optional<QString> error;

    // Never fails: missing members read as their defaults.
    static SellerStatementLine fromJson(const Json& json);
    // An order not found, found twice, in another state, with another carrier, never handed over, or not
    // applied: the lines the user has to look at.
    bool isProblem() const;
};

// The backend's answer to a statement run: its lines and its summary.
struct SellerStatementResult {
    QList<SellerStatementLine> lines;
    QList<std::pair<QString, qint64>> counts;  // by key, in the order the keys first came
    double collected = 0;
    double fees = 0;

    // From the answer's data object; never fails.
    static SellerStatementResult fromJson(const Json& data);
    // The answers of a run's chunks as one: counters added key by key, lines in chunk order, totals summed.
    static SellerStatementResult merge(const QList<SellerStatementResult>& results);
    // The counter of that key; 0 when the answer has none.
    qint64 count(const QString& key) const;
};

}  // namespace tarvo
