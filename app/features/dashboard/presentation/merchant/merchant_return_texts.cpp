/*
 * Turns the server's values for a return into Arabic or English text, and a stage into its colour.
 * The four label functions share one table lookup and take the language as a flag, while the
 * composed texts let trText pick it at the moment of the call. A text built here is a plain string
 * that does not change afterwards, so a widget that must follow the language has to call the
 * function again, for example through a bound lambda.
 */
#include "features/dashboard/presentation/merchant/merchant_return_texts.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_palette.h"
#include "features/dashboard/presentation/merchant/merchant_portal_texts.h"

#include <span>

namespace tarvo {

namespace {

// One server value with its two labels. The pointers refer to null-terminated UTF-16 literals that
// live as long as the program, which lets the tables be constexpr and own nothing.
struct LabelPair {
    const char16_t* value;
    const char16_t* ar;
    const char16_t* en;
};

// Compares in table order and by exact, case-sensitive match: "damaged" with isEn set gives
// "Damaged", while "Damaged" matches no key and comes back as it is. The empty check comes first,
// or an empty value would come back empty.
QString labelFrom(std::span<const LabelPair> table, const QString& value, bool isEn) {
    if (value.isEmpty()) return u"-"_s;
    for (const LabelPair& entry : table)
        if (value == QStringView(entry.value)) return QString::fromUtf16(isEn ? entry.en : entry.ar);
    return value;
}

// These keys are also spelled out in returnStageColour and returnStageChoices, so a stage added
// here needs its entry in both.
constexpr LabelPair stageLabels[] = {
    {u"awaiting_inspection", u"مستني الفحص", u"Awaiting Inspection"},
    {u"inspected", u"تم الفحص", u"Inspected"},
    {u"ready_to_return", u"جاهز للإرجاع", u"Ready for Return"},
    {u"returned_to_merchant", u"تم تسليمه للتاجر", u"Returned to Merchant"},
    {u"rejected", u"مرفوض", u"Rejected"},
};

// Not interchangeable with the stage table: it starts with "pending" and "received" where that one
// has "awaiting_inspection", and shares the other four keys.
constexpr LabelPair inspectionLabels[] = {
    {u"pending", u"مستني الاستلام", u"Pending Intake"},
    {u"received", u"تم الاستلام", u"Received"},
    {u"inspected", u"تم الفحص", u"Inspected"},
    {u"ready_to_return", u"جاهز للإرجاع", u"Ready for Return"},
    {u"returned_to_merchant", u"تم تسليمه للتاجر", u"Returned to Merchant"},
    {u"rejected", u"مرفوض", u"Rejected"},
};

constexpr LabelPair conditionLabels[] = {
    {u"unknown", u"لسه ما اتحددتش", u"Not Inspected Yet"},
    {u"sealed", u"مغلق", u"Sealed"},
    {u"opened", u"مفتوح", u"Opened"},
    {u"damaged", u"تالف", u"Damaged"},
    {u"missing", u"مفقود", u"Missing"},
    {u"partial", u"جزئي", u"Partial"},
};

constexpr LabelPair deductionLabels[] = {
    {u"pending", u"مستني الخصم", u"Pending Deduction"},
    {u"applied", u"تم الخصم", u"Applied"},
    {u"waived", u"معفى من الرسوم", u"Fee Waived"},
};

// An absent count differs from zero: 0 reads "0", and only an empty optional reads as unrecorded.
QString piecesText(const std::optional<qint64>& pieces) {
    return pieces ? QString::number(*pieces) : trText(u"غير مسجل"_s, u"Unrecorded"_s);
}

}  // namespace

QString returnStageLabel(const QString& stage, bool isEn) { return labelFrom(stageLabels, stage, isEn); }

QString inspectionStatusLabel(const QString& status, bool isEn) {
    return labelFrom(inspectionLabels, status, isEn);
}

QString itemConditionLabel(const QString& condition, bool isEn) { return labelFrom(conditionLabels, condition, isEn); }

QString deductionStatusLabel(const QString& status, bool isEn) { return labelFrom(deductionLabels, status, isEn); }

quint32 returnStageColour(const QString& stage) {
    if (stage == u"returned_to_merchant") return AppPalette::emerald500;
    if (stage == u"rejected") return AppPalette::red500;
    if (stage == u"ready_to_return") return AppPalette::sky500;
    if (stage == u"inspected") return AppPalette::cyan500;
    return AppPalette::amber500;
}

// Both languages travel with each choice so that a chip can bind them and switch later. The stage
// strings must equal the keys of stageLabels, since they become the filter of the query.
QList<ReturnStageChoice> returnStageChoices() {
    return {
        {u"الكل"_s, u"All"_s, std::nullopt},
        {u"مستني الفحص"_s, u"Awaiting Inspection"_s, u"awaiting_inspection"_s},
        {u"تم الفحص"_s, u"Inspected"_s, u"inspected"_s},
        {u"جاهز للإرجاع"_s, u"Ready for Return"_s, u"ready_to_return"_s},
        {u"تم تسليمه للتاجر"_s, u"Returned to Merchant"_s, u"returned_to_merchant"_s},
        {u"مرفوض"_s, u"Rejected"_s, u"rejected"_s},
    };
}

QString returnFeeText(double fee) { return trText(u"رسوم "_s, u"Fee: "_s) + portalMoney(fee); }

QString partialReturnText(const std::optional<qint64>& receivedPieces) {
    return trText(u"مرتجع جزئي: "_s, u"Partial return: "_s) + piecesText(receivedPieces) +
           trText(u" قطعة"_s, u" pcs"_s);
}

// Each side is resolved on its own, so a part of 2 with no known whole reads "2 of Unrecorded
// pcs".
QString piecesOfText(const std::optional<qint64>& part, const std::optional<qint64>& whole) {
    return piecesText(part) + trText(u" من "_s, u" of "_s) + piecesText(whole) + trText(u" قطعة"_s, u" pcs"_s);
}

QString consigneeLine(const QString& customerName, const QString& city) { return customerName + u" · "_s + city; }

QString returnsHeading(qint64 total) { return QString::number(total) + trText(u" مرتجع"_s, u" returns"_s); }

QString confirmSheetTitle(const QString& sheetNumber) {
    return trText(u"استلام شيت "_s, u"Confirm Return Manifest "_s) + sheetNumber;
}

}  // namespace tarvo
