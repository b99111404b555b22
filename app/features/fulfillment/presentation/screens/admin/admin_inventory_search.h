#pragma once

#include "core/utils/json.h"
#include "features/fulfillment/data/models/fulfillment_inventory.h"
#include "features/fulfillment/data/models/fulfillment_product.h"
#include "features/fulfillment/data/models/fulfillment_stock.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The name of a merchant without one: "تاجر" / "Merchant".
QString fulfillmentMerchantFallback();

// Each merchant's name for the warehouse: the row's "store_name", else its "full_name", else the
// fallback in the interface language, by the row's id.
QHash<QString, QString> fulfillmentMerchantLabels(const QList<Json>& merchants);

// A product as the warehouse lists it: its merchant's name (none when the merchant is not listed), its
// stock summed and its stock rows.
struct AdminProductLine {
    FulfillmentProduct product;
    std::optional<QString> merchantLabel;
    FulfillmentStock stock;
    QList<FulfillmentInventory> rows;

    bool operator==(const AdminProductLine&) const = default;
};

QList<AdminProductLine> adminProductLines(const QList<FulfillmentProduct>& products, const FulfillmentStockTotals& stock,
                                          const QHash<QString, QString>& merchantLabels);

// The warehouse search over one loaded list, its lower-cased forms made once: a product is shown when
// the trimmed, lower-cased text is part of its name, SKU, barcode or merchant's name. A blank search
// shows every product, in the list's order.
class AdminInventorySearch {
public:
    AdminInventorySearch() = default;
    explicit AdminInventorySearch(QList<AdminProductLine> lines);

    const QList<AdminProductLine>& lines() const { return lines_; }
    QList<AdminProductLine> visible(const QString& typed) const;

private:
    QList<AdminProductLine> lines_;
    QList<QStringList> forms_;
};

}  // namespace tarvo
