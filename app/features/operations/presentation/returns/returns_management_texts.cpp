/*
 * Turns raw return records into the texts, colours, counts and merchant groups the screen shows,
 * and checks what is typed into the return forms. The records are loose JSON, so fields are read
 * through small helpers that give a fallback instead of failing on an absent or odd value. The
 * stage rules feed one another: `mayGoOnReturnSheet` picks the candidates, whose number goes on
 * the sheet button and which are then grouped by merchant. The functions keep no state beyond
 * constant lists and marks.
 */
#include "features/operations/presentation/returns/returns_management_texts.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/typed_amount.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/theme/app_palette.h"
#include "core/utils/flexible_number.h"
#include "core/utils/iso_date_time.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/localized_decimal.h"
#include "features/auth/data/models/user_profile.h"

#include <QtCore/QDateTime>
#include <cmath>

namespace tarvo {

namespace {

const QString returnMissingMark = u"-"_s;

// A stage that is no string becomes an empty text, which matches none of the known stages.
QString returnStageText(const Json& stage) { return stage.is_string() ? stage.get<QString>() : QString(); }

// The value's text, "-" when it is absent, null or empty.
QString returnShownText(const Json& object, const char* key) {
    const std::optional<QString> text = anyTextField(presentField(object, key));
    return text && !text->isEmpty() ? *text : returnMissingMark;
}

// Gives the nested object, or a shared empty one, so callers can read on without a null check. The
// result refers into `record`, so the record must outlive it.
const Json& returnNested(const Json& record, const char* key) {
    static const Json none = Json::object();
    const Json* object = objectField(record, key);
    return object ? *object : none;
}

// An empty "store_name" is passed over for "full_name". With neither the result is empty, and the
// caller picks the fallback: "-" on a card, "Unnamed merchant" in a group.
QString returnMerchantName(const Json& merchant) {
    for (const char* key : {"store_name", "full_name"})
        if (const std::optional<QString> name = anyTextField(presentField(merchant, key)); name && !name->isEmpty())
            return *name;
    return {};
}

// A count that can't be read as a whole number shows "-" rather than 0, so an unknown count isn't
// taken for none.
QString returnCountText(const Json& record, const char* key) {
    const std::optional<qint64> count = flexibleInt(record.value(key, Json()));
    return count ? QString::number(*count) : returnMissingMark;
}

}  // namespace

QString returnCardStageLabel(const Json& stage) {
    if (stage.is_null()) return returnMissingMark;
    const QString value = returnStageText(stage);
    if (value == u"pending"_s) return trText(u"مستني الفحص"_s, u"Awaiting inspection"_s);
    if (value == u"received"_s) return trText(u"اتستلم"_s, u"Received"_s);
    if (value == u"inspected"_s) return trText(u"اتفحص"_s, u"Inspected"_s);
    if (value == u"ready_to_return"_s) return trText(u"جاهز للتاجر"_s, u"Ready for merchant"_s);
    if (value == u"returned_to_merchant"_s) return trText(u"اتسلم للتاجر"_s, u"Handed to merchant"_s);
    // A rejected return borrows the label of the "missing" condition, so a change to that label
    // also changes this stage.
    if (value == u"rejected"_s) return returnConditionLabel(Json("missing"));
    // An unknown stage keeps its own text, and a value that is no string is written out as JSON
    // text, so a new stage from the backend still shows on the card.
    return stage.is_string() ? value : jsonText(stage);
}

// Amber is the fallback as well as the colour of "pending" and "received", so an unknown stage
// looks like one awaiting inspection.
quint32 returnCardStageColor(const Json& stage) {
    const QString value = returnStageText(stage);
    if (value == u"inspected"_s || value == u"ready_to_return"_s) return AppPalette::sky500;
    if (value == u"returned_to_merchant"_s) return AppPalette::emerald500;
    if (value == u"rejected"_s) return AppPalette::red500;
    return AppPalette::amber500;
}

// "unknown" has no branch in `returnConditionLabel` and gets its label from the final fallback,
// "Not set".
const QStringList& returnConditions() {
    static const QStringList conditions{u"unknown"_s, u"sealed"_s,  u"opened"_s,
                                        u"damaged"_s, u"missing"_s, u"partial"_s};
    return conditions;
}

QString returnConditionLabel(const Json& condition) {
    const QString value = condition.is_string() ? condition.get<QString>() : QString();
    if (value == u"sealed"_s) return trText(u"متقفل"_s, u"Closed"_s);
    if (value == u"opened"_s) return trText(u"مفتوح"_s, u"Open"_s);
    if (value == u"damaged"_s) return trText(u"تالف"_s, u"Damaged"_s);
    if (value == u"missing"_s) return trText(u"ناقص / متستلمش"_s, u"Short / not received"_s);
    if (value == u"partial"_s) return trText(u"جزئي"_s, u"Partial"_s);
    return trText(u"مش محدد"_s, u"Not set"_s);
}

bool mayManageReturns(const std::optional<UserProfile>& profile) {
    if (!profile) return false;
    switch (profile->role) {
    case UserRole::admin:
    case UserRole::operation:
    case UserRole::hubManager:
        return true;
    case UserRole::platformOwner:
        // The role alone isn't enough here: without a company id the platform owner is refused.
        return profile->companyId && !profile->companyId->isEmpty();
    default:
        return false;
    }
}

// "ready_to_return" and "rejected" are counted nowhere, so the three numbers may add up to less
// than the list. One return each of pending, received, inspected and ready_to_return gives 2, 1
// and 0, while two of them may go on a sheet.
ReturnStageCounts countReturnStages(const QList<Json>& returns) {
    ReturnStageCounts counts;
    for (const Json& record : returns) {
        const QString stage = returnStageText(record.value("inspection_status", Json()));
        if (stage == u"pending"_s || stage == u"received"_s) ++counts.awaitingInspection;
        if (stage == u"inspected"_s) ++counts.inspected;
        if (stage == u"returned_to_merchant"_s) ++counts.returnedToMerchant;
    }
    return counts;
}

bool mayGoOnReturnSheet(const Json& record) {
    const QString stage = returnStageText(record.value("inspection_status", Json()));
    return stage == u"inspected"_s || stage == u"ready_to_return"_s;
}

QList<Json> returnSheetCandidates(const QList<Json>& returns) {
    QList<Json> candidates;
    for (const Json& record : returns)
        if (mayGoOnReturnSheet(record)) candidates << record;
    return candidates;
}

QString returnSheetButtonText(qsizetype count) {
    return trText(u"تقفيل مرتجعات تاجر ("_s, u"Close merchant returns ("_s) + QString::number(count) + u')';
}

// Returns of merchants 7, 9, 7 give two groups, 7 with two returns and 9 with one. A return
// without any merchant id joins no group, so the groups together can hold fewer returns than the
// number on the sheet button.
QList<MerchantReturnGroup> merchantReturnGroups(const QList<Json>& candidates) {
    QList<MerchantReturnGroup> groups;
    for (const Json& record : candidates) {
        const Json& merchant = returnNested(record, "merchant");
        std::optional<QString> id = anyTextField(presentField(record, "merchant_id"));
        // An empty "merchant_id" is treated like an absent one, so the nested id gets its turn.
        if (!id || id->isEmpty()) id = anyTextField(presentField(merchant, "id"));
        if (!id || id->isEmpty()) continue;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const MerchantReturnGroup& known) { return known.merchantId == *id; });
        if (group == groups.end()) {
            const QString name = returnMerchantName(merchant);
            // The name is taken from the merchant's first return; later returns of the same
            // merchant don't change it.
            groups.append({*id, name.isEmpty() ? trText(u"تاجر من غير اسم"_s, u"Unnamed merchant"_s) : name, {}});
            // Appending may move the list's storage, which makes the old iterator unusable, so it
            // is taken again and points at the new group.
            group = groups.end() - 1;
        }
        group->returns << record;
    }
    return groups;
}

QString merchantGroupEntry(const MerchantReturnGroup& group) {
    return group.name + u" - "_s + QString::number(group.returns.size()) + trText(u" مرتجع"_s, u" returns"_s);
}

QString returnSheetCountLine(qsizetype count) {
    return trText(u"هيتقفل "_s, u"Closing "_s) + QString::number(count) +
           trText(u" شحنة مرتجعات للتاجر."_s, u" return shipments for the merchant."_s);
}

QString returnSheetMadeText(const QString& sheetId) {
    return trText(u"تم تقفيل شيت مرتجعات التاجر: "_s, u"Merchant returns sheet closed: "_s) + sheetId;
}

QString returnCardTitle(const Json& record) {
    return returnShownText(record, "return_awb") + u" / "_s + returnShownText(returnNested(record, "shipment"), "tracking_number");
}

QString returnCardCustomerLine(const Json& record) {
    const Json& shipment = returnNested(record, "shipment");
    return returnShownText(shipment, "customer_name") + u" - "_s + returnShownText(shipment, "customer_phone");
}

QString returnCardPeopleLine(const Json& record) {
    const QString merchant = returnMerchantName(returnNested(record, "merchant"));
    return trText(u"التاجر: "_s, u"Merchant: "_s) + (merchant.isEmpty() ? returnMissingMark : merchant) +
           trText(u" | المندوب: "_s, u" | Courier: "_s) + returnShownText(returnNested(record, "courier"), "full_name");
}

QString returnCardDetailsLine(const Json& record) {
    QString line = trText(u"السبب: "_s, u"Reason: "_s) + returnShownText(record, "return_reason") +
                   trText(u" | الحالة: "_s, u" | Status: "_s) +
                   returnConditionLabel(record.value("item_condition", Json())) +
                   trText(u" | الخصم: "_s, u" | Deduction: "_s) + AppCurrency::format(returnFee(record));
    // The piece counts are added for partial returns alone, for example "received 2 of 5 pieces";
    // a missing count shows as "-" in its place.
    if (isJsonTrue(presentField(record, "is_partial_return")))
        line += trText(u" | مرتجع جزئي: اتستلم "_s, u" | Partial return: received "_s) +
                returnCountText(record, "received_quantity") + trText(u" من "_s, u" of "_s) +
                returnCountText(record, "expected_quantity") + trText(u" قطعة"_s, u" pieces"_s);
    return line;
}

QString returnCardCreatedAt(const Json& record) {
    const Json* created = presentField(record, "created_at");
    if (!created || !created->is_string()) return returnMissingMark;
    const QString text = created->get<QString>();
    const std::optional<QDateTime> moment = readIsoDateTime(text);
    // A text that can't be read as a date-time is shown unchanged, so the card doesn't hide what
    // the record holds.
    return moment ? moment->toString(u"yyyy/MM/dd HH:mm"_s) : text;
}

// An absent or unreadable fee counts as 0, so the card shows a deduction of zero instead of a gap.
double returnFee(const Json& record) { return flexibleDouble(record.value("return_shipping_fee", Json())).value_or(0); }

std::optional<double> typedReturnCount(const QString& text) { return parseLocalizedDecimal(text.trimmed()); }

// A blank quantity is accepted for every condition but "partial", where the number of pieces must
// be given.
QString receivedQuantityProblem(const QString& quantity, const QString& condition) {
    if (quantity.trimmed().isEmpty())
        return condition == u"partial"_s
                   ? trText(u"اكتب عدد القطع اللي اتستلمت"_s, u"Enter the number of pieces received"_s)
                   : QString();
    const std::optional<double> value = typedReturnCount(quantity);
    // Rejects text that is no number, anything below 1, and fractions: "0" fails the second test,
    // "2.5" fails the third because its floor is 2, and "3" passes.
    if (!value || *value < 1 || std::floor(*value) != *value)
        return trText(u"اكتب رقم صحيح أكبر من صفر"_s, u"Enter a whole number above zero"_s);
    return {};
}

QString returnFeeProblem(const QString& fee) {
    return parseTypedAmount(fee) ? QString()
                                 : trText(u"اكتب قيمة خصم صحيحة أو صفر"_s, u"Enter a valid deduction or zero"_s);
}

// A blank fee passes here; a filled one goes through the same check as on the other form.
QString inspectionFeeProblem(const QString& fee) { return fee.trimmed().isEmpty() ? QString() : returnFeeProblem(fee); }

// The cast drops any fraction, turning 2.5 into 2, so `receivedQuantityProblem` has to accept the
// text first.
std::optional<qint64> typedReceivedQuantity(const QString& quantity) {
    const std::optional<double> value = typedReturnCount(quantity);
    if (!value) return std::nullopt;
    return qint64(*value);
}

}  // namespace tarvo
