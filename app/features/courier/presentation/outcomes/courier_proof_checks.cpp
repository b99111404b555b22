/*
 * Decides whether a courier's proof form may be saved. The amount is read first because later
 * checks compare it, and a failing check returns at once with its message, so the courier sees one
 * problem at a time. When the checks pass, the result carries the amount and, if it could be read,
 * the item count.
 */
#include "features/courier/presentation/outcomes/courier_proof_checks.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/typed_amount.h"
#include "core/utils/localized_digits.h"
#include "features/courier/presentation/day/courier_card_rules.h"
#include "features/shipment/data/models/shipment.h"

namespace tarvo {

CourierProofCheck checkCourierProof(const Shipment& shipment, const CourierProofForm& form) {
    CourierProofCheck check;
    const bool delivery = !form.notDelivered;
    const std::optional<double> amount = parseTypedAmount(form.amountText);
    if (!amount) {
        check.error = trText(u"قيمة التحصيل غير صحيحة"_s, u"Invalid collected amount"_s);
        return check;
    }
    check.amount = *amount;
    // Partial deliveries are included, as delivery here means "not a failed attempt". With 500
    // due, a typed 300 needs a photo and 500 does not.
    if (delivery && *amount < shipment.amountToCollect && !form.hasPhoto) {
        check.error = trText(u"لازم تحط صورة إثبات (موافقة الإدارة أو إيصال تحويل) لما تقلل مبلغ التحصيل"_s,
                             u"Proof photo (approval or transfer receipt) is required when reducing the COD amount"_s);
        return check;
    }
    if (form.partial && *amount > shipment.amountToCollect) {
        check.error = trText(u"تحصيل التسليم الجزئي مينفعش يزيد عن قيمة الشحنة"_s,
                             u"Partial delivery collection cannot exceed total COD amount"_s);
        return check;
    }
    // A collection of 0 needs no reference, whatever the method.
    if (delivery && *amount > 0 && form.collectionMethod != u"cash"_s && form.transferReference.trimmed().isEmpty() &&
        !form.hasPhoto) {
        check.error = trText(u"التحصيل عبر إنستاباي أو فودافون كاش يتطلب إدخال الرقم المرجعي للتحويل أو إرفاق صورة الإيصال"_s,
                             u"InstaPay / Vodafone Cash requires a transfer reference or receipt photo"_s);
        return check;
    }
    if (form.notDelivered && form.reason.trimmed().isEmpty()) {
        check.error = trText(u"اختار السبب"_s, u"Please select or enter a status reason"_s);
        return check;
    }
    // The count is read for every kind of record, but text that is not a whole number is an error
    // only in a partial delivery.
    bool countRead = false;
    const qint64 count = normalizeLocalizedDigits(form.itemCountText).trimmed().toLongLong(&countRead);
    if (countRead) check.deliveredItemCount = count;
    if (form.partial) {
        // A missing original count becomes 0 and so fails the test for more than 1. With 3
        // original pieces, a count of 1 or 2 fits; 0 and 3 do not.
        const qint64 original = shipment.originalItemCount.value_or(0);
        const bool countFits = courierAllowsPartial(shipment) && original > 1 && countRead && count > 0 && count < original;
        if (!countFits) {
            check.error = trText(u"اكتب عدد القطع اللي اتسلمت، ولازم يكون أقل من العدد الأصلي. لو العدد الأصلي مش متسجل كلم الإدارة."_s,
                                 u"Enter delivered item count less than original quantity. Contact dispatch if original count is missing."_s);
            return check;
        }
    }
    return check;
}

}  // namespace tarvo
