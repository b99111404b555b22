#include "features/branches/presentation/transfers/branch_transfer_texts.h"

#include "core/theme/app_palette.h"
#include "features/branches/data/models/branch_shipment_models.h"
#include "features/branches/presentation/providers/branch_operations_providers.h"

namespace tarvo {

namespace {

// Shared by shipment ids and user ids, so both are cut alike: "a1b2c3d4-e5f6" becomes "a1b2c3d4".
constexpr int manifestShortIdLength = 8;

}  // namespace

// The match is exact and case-sensitive, so "Received" would fall through to the last line and
// show untranslated.
ManifestStatusLook manifestStatusLook(const QString& status) {
    if (status == u"created") return {u"اتعمل"_s, AppPalette::blue600};
    if (status == u"in_transit") return {u"في الطريق"_s, AppPalette::blue600};
    if (status == u"received") return {u"تم الاستلام"_s, AppPalette::emerald500};
    if (status == u"cancelled") return {u"ملغي"_s, AppPalette::red500};
    return {status, AppPalette::slate500};
}

// Covers the statuses of single items, a different set from those of a manifest: "missing" exists
// only here and "in_transit" only there.
quint32 transferItemTone(const QString& status) {
    if (status == u"received") return AppPalette::emerald500;
    if (status == u"added" || status == u"out") return AppPalette::sky500;
    if (status == u"missing") return AppPalette::amber500;
    if (status == u"cancelled") return AppPalette::red500;
    return AppPalette::slate500;
}

// An id shorter than the cut is returned whole.
QString transferItemName(const QString& trackingNumber, const QString& shipmentId) {
    return trackingNumber.isEmpty() ? shipmentId.left(manifestShortIdLength) : trackingNumber;
}

QString manifestShortId(const std::optional<QString>& id) {
    if (!id || id->isEmpty()) return u"-"_s;
    return id->left(manifestShortIdLength);
}

// An invalid time gives an empty string, as QDateTime does.
QString manifestTime(const QDateTime& time) { return time.toString(u"yyyy/MM/dd HH:mm"_s); }

// Only an absent name leads to the id; a name that is present but empty is returned as it is.
QString manifestOrigin(const BranchTransferManifest& manifest) {
    if (manifest.originHubName) return *manifest.originHubName;
    return u"فرع #"_s + (manifest.originHubId ? QString::number(*manifest.originHubId) : u"-"_s);
}

QString manifestTarget(const BranchTransferManifest& manifest) { return manifest.targetName.value_or(u"فرع الوجهة"_s); }

QString manifestRoute(const BranchTransferManifest& manifest) {
    return u"من: "_s + manifestOrigin(manifest) + u" → إلى: "_s + manifestTarget(manifest);
}

// With only the receiver known, the line still opens with the creator part, which then shows "-".
// With only the creator known, the receiver part is left out.
QString manifestPeopleLine(const BranchTransferManifest& manifest) {
    if (!manifest.createdBy && !manifest.receivedBy) return QString();
    QString line = u"أنشأ: "_s + manifestShortId(manifest.createdBy);
    if (manifest.receivedBy) line += u" · استلم: "_s + manifestShortId(manifest.receivedBy);
    return line;
}

// A city without a customer name is dropped, not shown alone.
QString transferCustomerLine(const QString& customerName, const QString& city) {
    if (customerName.isEmpty()) return QString();
    return city.isEmpty() ? customerName : customerName + u" ("_s + city + u")"_s;
}

// The direction changes the text only under the active filter; under the others both directions
// share one sentence that names the filter.
QString transfersBanner(BranchTransfersStatusFilter filter, bool incoming) {
    if (filter == BranchTransfersStatusFilter::active)
        return incoming
                   ? u"منافيستات جاية للفرع ولسه متستلمتش. اضغط استلام وعلم على كل شحنة: وصلت أو ضايعة أو تالفة."_s
                   : u"منافيستات خارجة من الفرع لفروع تانية وفي الطريق. بتفضل على عهدة الفرع لحد ما الفرع التاني يستلمها."_s;
    return u"سجل تحويلات هذا الفرع ("_s + branchTransfersStatusFilterLabel(filter) +
           u"): تظهر أعداد المستلم والمفقود والتالف وبيانات الإرسال والاستلام."_s;
}

// Takes the search text untrimmed, so the caller has to redraw the empty view when only blanks
// change.
QString transfersEmptyText(const QString& searchText, bool incoming) {
    if (!searchText.isEmpty()) return u"مفيش منافيستات بالبحث ده"_s;
    return incoming ? u"مفيش تحويلات جاية دلوقتي"_s : u"مفيش تحويلات خارجة دلوقتي"_s;
}

QString manifestsTotalLine(qint64 total) { return u"العدد الإجمالي: "_s + QString::number(total) + u" منافيست"_s; }

// Gives all three counts, zeros included.
QString manifestReceivedSnack(const QString& manifestNumber, const ManifestReconciliationResult& result) {
    return u"تم استلام المنافيست "_s + manifestNumber + u": "_s + QString::number(result.receivedCount) +
           u" مستلمة، "_s + QString::number(result.missingCount) + u" مفقودة، "_s +
           QString::number(result.damagedCount) + u" تالفة"_s;
}

QString manifestCancelQuestion(const BranchTransferManifest& manifest) {
    return u"متأكد إنك عايز تلغي المنافيست "_s + manifest.manifestNumber + u"؟ الشحنات ("_s +
           QString::number(manifest.totalShipments) + u" شحنة) هتتشال منه وترجع على عهدة الفرع."_s;
}

// The 4 in this text is plain wording; changing it does not change the check that refuses a
// reason.
QString reconciliationReasonSnack(const QString& itemName) {
    return u"سبب إجباري (4 أحرف على الأقل) للشحنة "_s + itemName;
}

}  // namespace tarvo
