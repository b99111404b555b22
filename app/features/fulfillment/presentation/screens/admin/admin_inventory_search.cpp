/*
 * Prepares the inventory's lines and filters them. Merchant rows become a map of labels,
 * adminProductLines() joins that map and the stock totals to each product, and
 * AdminInventorySearch keeps the result with lower-cased texts for matching.
 */
#include "features/fulfillment/presentation/screens/admin/admin_inventory_search.h"

#include "core/localization/app_localization_context.h"
#include "core/utils/json_record_fields.h"

namespace tarvo {

QString fulfillmentMerchantFallback() { return trText(u"تاجر"_s, u"Merchant"_s); }

// Rows without an id are skipped, and for a repeated id the later row wins. The fallback is
// translated at the time of the call, so the map must be made again after a language change.
QHash<QString, QString> fulfillmentMerchantLabels(const QList<Json>& merchants) {
    QHash<QString, QString> labels;
    for (const Json& merchant : merchants) {
        const std::optional<QString> id = anyTextField(presentField(merchant, "id"));
        if (!id) continue;
        labels.insert(*id, anyTextField(presentField(merchant, "store_name"))
                               .value_or(anyTextField(presentField(merchant, "full_name")).value_or(fulfillmentMerchantFallback())));
    }
    return labels;
}

// Gives one line per product, in the given order. An unlisted merchant leaves the label empty
// instead of storing the fallback, so searching for the fallback word does not find that product.
QList<AdminProductLine> adminProductLines(const QList<FulfillmentProduct>& products, const FulfillmentStockTotals& stock,
                                          const QHash<QString, QString>& merchantLabels) {
    QList<AdminProductLine> lines;
    lines.reserve(products.size());
    for (const FulfillmentProduct& product : products) {
        const auto label = merchantLabels.constFind(product.merchantId);
        lines.append({product, label == merchantLabels.cend() ? std::nullopt : std::optional<QString>(*label),
                      stock.of(product.id), stock.rowsOf(product.id)});
    }
    return lines;
}

// forms_[i] belongs to lines_[i], and visible() relies on that. A missing barcode or label becomes
// an empty string, which cannot contain a non-blank search text.
AdminInventorySearch::AdminInventorySearch(QList<AdminProductLine> lines) : lines_(std::move(lines)) {
    forms_.reserve(lines_.size());
    for (const AdminProductLine& line : lines_)
        forms_.append({line.product.name.toLower(), line.product.sku.toLower(), line.product.barcode.value_or(QString()).toLower(),
                       line.merchantLabel.value_or(QString()).toLower()});
}

// " AB " becomes "ab" and matches the SKU "Cab-1".
QList<AdminProductLine> AdminInventorySearch::visible(const QString& typed) const {
    const QString wanted = typed.trimmed().toLower();
    if (wanted.isEmpty()) return lines_;
    QList<AdminProductLine> shown;
    for (qsizetype i = 0; i < lines_.size(); ++i)
        for (const QString& form : forms_[i])
            if (form.contains(wanted)) {
                shown.append(lines_[i]);
                // Stops at the first matching field, so a product that matches in two is listed
                // once.
                break;
            }
    return shown;
}

}  // namespace tarvo
