#include "features/operations/presentation/widgets/runsheet_screen_texts.h"

#include "core/localization/app_localization_context.h"
#include "features/branches/data/models/branch_access_decision.h"
#include "features/branches/data/models/branch_courier_item.h"
#include "features/shipment/data/models/shipment.h"

namespace tarvo {

QString pickTileTitle(const Shipment& shipment) {
    QString title = shipment.customerName + u" · "_s + shipment.customerCity;
    const QString area = shipment.customerArea.value_or(QString()).trimmed();
    if (!area.isEmpty()) title += u" · "_s + area;
    return title;
}

QString pickTileMerchantLine(const Shipment& shipment, const std::optional<QString>& note) {
    return note ? shipment.merchantDisplayName() + u" · "_s + *note : shipment.merchantDisplayName();
}

}  // namespace tarvo

namespace tarvo {

QString creationBranchLine(const QList<BranchDirectoryEntry>& directory, qint64 hubId) {
    for (const BranchDirectoryEntry& entry : directory)
        if (entry.hub.id == hubId) return u"الفرع: "_s + entry.hub.name;
    return u"الفرع: فرع #"_s + QString::number(hubId);
}

QString creationCourierChoice(const BranchCourierItem& courier) {
    QString text = courier.fullName;
    if (courier.isHelperCourier()) text += u" (مساعد مؤقت)"_s;
    const QString phone = courier.phone.value_or(QString());
    if (!phone.isEmpty()) text += u" - "_s + phone;
    return text;
}

QString creationIssuedText(bool dispatchNow, const std::optional<QString>& activationFailure, qsizetype count) {
    if (!dispatchNow) return trText(u"تم إصدار شيت التوزيع بنجاح"_s, u"Runsheet issued successfully"_s);
    if (activationFailure)
        return u"الشيت اتعمل بس مخرجش للمندوب: "_s + *activationFailure + u" افتحه واضغط ابعت الشيت للمندوب."_s;
    return u"الشيت اتعمل وخرج للمندوب: "_s + QString::number(count) + u" شحنة بقت مع المندوب."_s;
}

}  // namespace tarvo

