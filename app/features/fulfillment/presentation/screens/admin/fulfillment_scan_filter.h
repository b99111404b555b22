#pragma once

#include "features/fulfillment/data/models/fulfillment_product.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The ids of the products whose id, SKU or barcode is the scanned code, letter case and the code's
// surrounding blanks aside.
QSet<QString> productIdsScannedAs(const QList<FulfillmentProduct>& products, const QString& code);

// What a warehouse list shows for a scan: everything without a code; with one, the records whose own id
// is the code (letter case aside) or that hold a line of a product scanned as it, in their order.
// `Record` has an `id` and optional `items` with a `productId` each.
template <typename Record>
QList<Record> scanFiltered(const QList<Record>& records, const QList<FulfillmentProduct>& products,
                           const std::optional<QString>& scanCode) {
    if (!scanCode) return records;
    const QString code = scanCode->trimmed().toLower();
    const QSet<QString> scanned = productIdsScannedAs(products, code);
    QList<Record> shown;
    for (const Record& record : records) {
        bool holds = record.id.toLower() == code;
        if (!holds && record.items)
            for (const auto& item : *record.items)
                if (scanned.contains(item.productId)) {
                    holds = true;
                    break;
                }
        if (holds) shown.append(record);
    }
    return shown;
}

}  // namespace tarvo
