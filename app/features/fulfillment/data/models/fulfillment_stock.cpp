/*
 * Adds up stock rows by product and over the whole warehouse. The totals are built once in the
 * constructor; lookups afterwards read the grouped result, and the product filter relies on them.
 * Sums stop at the limits of the integer instead of wrapping round.
 */
#include "features/fulfillment/data/models/fulfillment_stock.h"

#include "features/fulfillment/data/models/fulfillment_product.h"

#include <limits>

namespace tarvo {

namespace {

qint64 saturatedSum(qint64 a, qint64 b) {
    qint64 sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // Two numbers overflow only when they have the same sign, so the sign of b tells which limit
    // was passed: the largest value plus 1 stays the largest, the smallest plus -1 the smallest.
    return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

}  // namespace

void FulfillmentStock::add(const FulfillmentInventory& row) {
    onHand = saturatedSum(onHand, row.quantityOnHand);
    allocated = saturatedSum(allocated, row.quantityAllocated);
    available = saturatedSum(available, row.quantityAvailable);
}

// The difference is taken from on hand and available, not from allocated: 10 on hand and 7
// available give 3, whatever the rows say is allocated.
qint64 FulfillmentStock::held() const {
    qint64 held = 0;
    if (__builtin_sub_overflow(onHand, available, &held)) return std::numeric_limits<qint64>::max();
    return held;
}

FulfillmentStockTotals::FulfillmentStockTotals(const QList<FulfillmentInventory>& rows) {
    for (const FulfillmentInventory& row : rows) {
        // The first row of a product creates its empty entry and later rows add to it. Rows of 5
        // and 2 on hand for one product and 4 for another give 7, 4 and an overall 11.
        Product& product = products_[row.productId];
        product.stock.add(row);
        product.rows.append(row);
        all_.add(row);
    }
}

FulfillmentStock FulfillmentStockTotals::of(const QString& productId) const {
    // constFind looks the product up without adding an entry, so asking for an unknown id leaves
    // the table as it was.
    const auto found = products_.constFind(productId);
    return found == products_.cend() ? FulfillmentStock() : found->stock;
}

QList<FulfillmentInventory> FulfillmentStockTotals::rowsOf(const QString& productId) const {
    const auto found = products_.constFind(productId);
    return found == products_.cend() ? QList<FulfillmentInventory>() : found->rows;
}

QList<FulfillmentProduct> stockedProducts(const QList<FulfillmentProduct>& products,
                                          const FulfillmentStockTotals& stock) {
    QList<FulfillmentProduct> stocked;
    // The sum over the bins decides: a product with 0 in one bin and 3 in another stays, and one
    // without rows counts as 0 and is dropped.
    for (const FulfillmentProduct& product : products)
        if (stock.of(product.id).available > 0) stocked.append(product);
    return stocked;
}

}  // namespace tarvo
