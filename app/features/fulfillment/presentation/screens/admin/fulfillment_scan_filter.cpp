/*
 * Resolves a scanned code to product ids by comparing the trimmed, lower-cased code with each
 * product's id, SKU and, where there is one, barcode; several products may match, and the set is
 * empty when none does.
 */
#include "features/fulfillment/presentation/screens/admin/fulfillment_scan_filter.h"

namespace tarvo {

QSet<QString> productIdsScannedAs(const QList<FulfillmentProduct>& products, const QString& code) {
    const QString wanted = code.trimmed().toLower();
    QSet<QString> ids;
    for (const FulfillmentProduct& product : products)
        if (product.id.toLower() == wanted || product.sku.toLower() == wanted ||
            (product.barcode && product.barcode->toLower() == wanted))
            ids.insert(product.id);
    return ids;
}

}  // namespace tarvo
