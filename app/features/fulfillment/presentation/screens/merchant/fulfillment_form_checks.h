#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// The field checks of the two create dialogs; each gives the message shown under its field, empty when
// the field is right. Typed numbers read Arabic-Indic and Persian digits as ASCII ones.

// "مطلوب" for a blank text.
QString requiredFieldProblem(const QString& text);
// "اختر المنتج" while no product is chosen.
QString productChoiceProblem(const QString& productId);
// A whole number above 0; a fraction, a sign-less blank or anything else reads as none.
std::optional<qint64> typedQuantity(const QString& text);
// "كمية صحيحة" unless a quantity above 0; with a product chosen, "أكبر من المتاح" past what it has.
QString orderQuantityProblem(const QString& text, std::optional<qint64> availableForChosenProduct);
QString inboundQuantityProblem(const QString& text);
// A sum of money as typed (typed_amount.h), 0 included; "سعر صحيح" for anything else.
std::optional<double> typedUnitPrice(const QString& text);
QString unitPriceProblem(const QString& text);

// The amount to collect: what does not read as a number is 0, without a message; a number that is no
// sum of money (negative, in exponent form, past what money holds) is refused, never sent.
struct TypedAmountToCollect {
    double amount = 0;
    bool refused = false;
};
TypedAmountToCollect typedAmountToCollect(const QString& text);
QString amountToCollectProblem(const QString& text);

// Whether one product is chosen on two lines.
bool repeatsAProduct(const QStringList& productIds);

}  // namespace tarvo
