#pragma once

#include "features/fulfillment/data/models/fulfillment_inventory.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

namespace tarvo {

struct FulfillmentProduct;

// Units of stock added up over stock rows; a sum past what an integer holds stays at its largest.
struct FulfillmentStock {
    qint64 onHand = 0;
    qint64 allocated = 0;
    qint64 available = 0;

    void add(const FulfillmentInventory& row);
    // On hand but not available: what orders hold.
    qint64 held() const;

    bool operator==(const FulfillmentStock&) const = default;
};

// The stock rows of a warehouse grouped by product id in one pass, so a page of products finds each
// product's rows and sums without going through the rows again.
class FulfillmentStockTotals {
public:
    FulfillmentStockTotals() = default;
    explicit FulfillmentStockTotals(const QList<FulfillmentInventory>& rows);

    // Zeros for a product without rows.
    FulfillmentStock of(const QString& productId) const;
    // The product's rows in the order the backend sent them.
    QList<FulfillmentInventory> rowsOf(const QString& productId) const;
    // Every row added up.
    const FulfillmentStock& all() const { return all_; }

private:
    struct Product {
        FulfillmentStock stock;
        QList<FulfillmentInventory> rows;
    };
    QHash<QString, Product> products_;
    FulfillmentStock all_;
};

// The products, in their order, with at least one unit available.
QList<FulfillmentProduct> stockedProducts(const QList<FulfillmentProduct>& products,
                                          const FulfillmentStockTotals& stock);

}  // namespace tarvo
