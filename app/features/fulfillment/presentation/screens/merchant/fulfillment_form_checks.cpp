/*
 * Turns typed text into numbers and into messages for the fields, where an empty message means the
 * field is right. The message functions call the same parsers that supply the values, so a text
 * that passes its check also parses.
 */
#include "features/fulfillment/presentation/screens/merchant/fulfillment_form_checks.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/typed_amount.h"
#include "core/utils/finite_number.h"
#include "core/utils/localized_digits.h"

#include <QtCore/QSet>

namespace tarvo {

namespace {

QString validQuantityText() { return trText(u"كمية صحيحة"_s, u"A valid quantity"_s); }

}  // namespace

QString requiredFieldProblem(const QString& text) { return text.trimmed().isEmpty() ? trText(u"مطلوب"_s, u"Required"_s) : QString(); }

QString productChoiceProblem(const QString& productId) { return productId.isEmpty() ? trText(u"اختر المنتج"_s, u"Choose the product"_s) : QString(); }

// Digits are normalised before parsing, so "٣" gives 3, while "0" gives none.
std::optional<qint64> typedQuantity(const QString& text) {
    const std::optional<qint64> quantity = parseInteger(normalizeLocalizedDigits(text).trimmed());
    if (!quantity || *quantity < 1) return std::nullopt;
    return quantity;
}

// With 5 available, "5" passes and "6" is too many; with 0 available every valid quantity is too
// many. Without a chosen product only the number itself is checked.
QString orderQuantityProblem(const QString& text, std::optional<qint64> availableForChosenProduct) {
    const std::optional<qint64> quantity = typedQuantity(text);
    if (!quantity) return validQuantityText();
    if (availableForChosenProduct && *quantity > *availableForChosenProduct) return trText(u"أكبر من المتاح"_s, u"More than available"_s);
    return {};
}

QString inboundQuantityProblem(const QString& text) { return typedQuantity(text) ? QString() : validQuantityText(); }

std::optional<double> typedUnitPrice(const QString& text) { return parseTypedAmount(text); }

QString unitPriceProblem(const QString& text) { return typedUnitPrice(text) ? QString() : trText(u"سعر صحيح"_s, u"A valid price"_s); }

// An empty text gives 0 and is not refused. A refused amount also carries 0, so look at refused
// before using it.
TypedAmountToCollect typedAmountToCollect(const QString& text) {
    if (const std::optional<double> amount = parseTypedAmount(text)) return {*amount, false};
    // A number all the same (a sign, an exponent, too many digits) is refused; anything else reads as 0.
    return {0, parseFiniteDouble(normalizeLocalizedDigits(text)).has_value()};
}

QString amountToCollectProblem(const QString& text) {
    return typedAmountToCollect(text).refused ? trText(u"مبلغ صحيح"_s, u"A valid amount"_s) : QString();
}

// Empty ids are skipped, or two lines still without a product would count as a repeat.
bool repeatsAProduct(const QStringList& productIds) {
    QSet<QString> seen;
    for (const QString& id : productIds) {
        if (id.isEmpty()) continue;
        if (seen.contains(id)) return true;
        seen.insert(id);
    }
    return false;
}

}  // namespace tarvo
