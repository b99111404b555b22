/*
 * Turns runsheet list answers into a page of items or into counts for each stage, and maps the
 * stage filter to its key, label and sent statuses. Items are read strictly, so one bad row throws
 * out of the whole page, while the summary reads the status leniently and passes over what it does
 * not know. Both take the total from the answer's meta and fall back to the rows they read.
 */
#include "features/branches/data/models/branch_runsheet_models.h"

#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"
#include "features/branches/data/models/branch_page_reading.h"

namespace tarvo {

namespace {

// An absent key gives null, but a value of another kind throws instead of being passed over as
// absent.
const Json* strictObjectField(const Json& json, const char* key) {
    const Json* value = presentField(json, key);
    if (value && !value->is_object()) throw TypeError(u"\"%1\" must be an object"_s.arg(QString::fromLatin1(key)));
    return value;
}

// A null object reads as an absent text, so callers need not test for a missing courier or profile
// first.
std::optional<QString> textIn(const Json* object, const char* key) {
    return object ? optionalTextField(presentField(*object, key), key) : std::nullopt;
}

}  // namespace

QString branchRunsheetFilterKey(BranchRunsheetFilter filter) {
    switch (filter) {
    case BranchRunsheetFilter::all:
        return u"all"_s;
    case BranchRunsheetFilter::created:
        return u"created"_s;
    case BranchRunsheetFilter::active:
        return u"active"_s;
    case BranchRunsheetFilter::returnsReceiving:
        return u"returns_receiving"_s;
    case BranchRunsheetFilter::closed:
        return u"closed"_s;
    }
    return u"all"_s;
}

QString branchRunsheetFilterLabel(BranchRunsheetFilter filter) {
    switch (filter) {
    case BranchRunsheetFilter::all:
        return u"الكل"_s;
    case BranchRunsheetFilter::created:
        return u"لسه متبعتش"_s;
    case BranchRunsheetFilter::active:
        return u"مع المندوب"_s;
    case BranchRunsheetFilter::returnsReceiving:
        return u"مستني المرتجعات"_s;
    case BranchRunsheetFilter::closed:
        return u"اتقفل"_s;
    }
    return QString();
}

std::optional<QString> branchRunsheetFilterStatuses(BranchRunsheetFilter filter) {
    switch (filter) {
    case BranchRunsheetFilter::all:
        return std::nullopt;
    case BranchRunsheetFilter::returnsReceiving:
        return u"returns_receiving,accounting_review"_s;
    // The other filters send their own key, so the key of a filter that lands here must also be
    // the status the backend stores.
    default:
        return branchRunsheetFilterKey(filter);
    }
}

// The stages count only the rows of this answer, while a meta total may span more: 20 rows with a
// total of 45 give stages that add up to 20 at most.
BranchRunsheetSummary BranchRunsheetSummary::fromAnswer(const Json& answer) {
    BranchRunsheetSummary summary;
    qint64 counted = 0;
    for (const Json* row : objectRows(answer)) {
        ++counted;
        // A row with a missing or unknown status matches no stage but still raises `counted`, so
        // the stages can add up to less than the total.
        const QString status = anyTextField(presentField(*row, "status")).value_or(QString());
        if (status == u"created")
            ++summary.created;
        else if (status == u"active")
            ++summary.active;
        else if (status == u"returns_receiving" || status == u"accounting_review")
            ++summary.returnsReceiving;
        else if (status == u"closed")
            ++summary.closed;
    }
    summary.total = branchMetaTotal(answer).value_or(counted);
    return summary;
}

BranchRunsheetItem BranchRunsheetItem::fromJson(const Json& json, std::optional<qint64> overrideShipmentCount,
                                                const QDateTime& now) {
    const auto count = [&json](const char* key) { return optionalIntegerField(presentField(json, key), key); };
    const auto text = [&json](const char* key) { return optionalTextField(presentField(json, key), key); };
    const Json* courier = strictObjectField(json, "courier");
    const Json* profiles = strictObjectField(json, "profiles");
    BranchRunsheetItem item;
    const std::optional<qint64> id = count("id");
    if (!id) throw TypeError(u"\"id\" is required"_s);
    item.id = *id;
    // Each candidate name and phone is read before one is chosen, so a fallback of the wrong kind
    // throws even when the preferred text is there. Keep these reads out of the value_or chain's
    // conditions.
    const std::optional<QString> courierFullName = textIn(courier, "full_name");
    const std::optional<QString> courierName = text("courier_name");
    item.courierName = courierFullName.value_or(courierName.value_or(u"مندوب غير محدد"_s));
    const std::optional<QString> courierPhone = textIn(courier, "phone");
    const std::optional<QString> flatPhone = text("courier_phone");
    item.courierPhone = courierPhone ? courierPhone : flatPhone;
    // Without a courier object the item keeps its default of active; with one, either a present
    // "disabled_at" or an "is_active" of false is enough to make it inactive.
    if (courier)
        item.isCourierActive =
            !presentField(*courier, "disabled_at") && !isJsonFalse(presentField(*courier, "is_active"));
    item.status = parseRunsheetStatus(presentField(json, "status"));
    item.deliveredCount = count("delivered_count").value_or(0);
    item.returnedCount = count("returned_count").value_or(0);
    item.unreceivedCount = count("unreceived_count").value_or(0);
    const std::optional<qint64> shipmentCount = count("shipment_count");
    // The caller's count wins, then the row's own, then the sum of the outcomes: 3 delivered, 1
    // returned and 2 unreceived give 6.
    item.shipmentCount = overrideShipmentCount.value_or(
        shipmentCount.value_or(item.deliveredCount + item.returnedCount + item.unreceivedCount));
    item.createdAt = lenientDateTimeField(presentField(json, "created_at")).value_or(now);
    const std::optional<QString> profileName = textIn(profiles, "full_name");
    const std::optional<QString> createdByName = text("created_by_name");
    const std::optional<QString> createdBy = text("created_by");
    // The nested profile name comes first, then the flat name, then the raw "created_by" text;
    // with none of them the field stays empty.
    item.createdByName = profileName ? profileName : createdByName ? createdByName : createdBy;
    return item;
}

BranchPageResult<BranchRunsheetItem> branchRunsheetPageFromAnswer(const Json& answer, qint64 page) {
    BranchPageResult<BranchRunsheetItem> result;
    for (const Json* row : objectRows(answer)) result.items << BranchRunsheetItem::fromJson(*row);
    // Without a meta total the earlier pages are taken as full: page 3 with 7 rows gives 2 x 20 +
    // 7 = 47.
    result.total = branchMetaTotal(answer).value_or((page - 1) * result.pageSize + result.items.size());
    result.page = page;
    return result;
}

}  // namespace tarvo
