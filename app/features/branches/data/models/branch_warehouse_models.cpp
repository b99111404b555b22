/*
 * Maps each warehouse queue to its label, its shipment statuses and its active-transfer rule, and
 * parses the shipment rows of a warehouse page. The queue functions are independent switches or
 * comparisons over the same enum, so a new queue has to be considered in each. Row parsing is
 * strict about the kinds of texts and numbers, but gives defaults to absent fields other than the
 * id.
 */
#include "features/branches/data/models/branch_warehouse_models.h"

#include "core/utils/flexible_number.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"
#include "features/branches/data/models/branch_shipment_models.h"

namespace tarvo {

QString branchWarehouseQueueLabel(BranchWarehouseQueue queue) {
    switch (queue) {
    case BranchWarehouseQueue::all:
        return u"كل أعمال المخزن"_s;
    case BranchWarehouseQueue::inWarehouse:
        return u"داخل المخزن"_s;
    case BranchWarehouseQueue::processing:
        return u"جاهزة على الشيت"_s;
    case BranchWarehouseQueue::returns:
        return u"مرتجع في المخزن"_s;
    }
    // Reached only by a value outside the enumerators; with no default case, compilers can warn
    // about an unhandled queue.
    return QString();
}

QStringList branchWarehouseQueueStatuses(BranchWarehouseQueue queue) {
    switch (queue) {
    case BranchWarehouseQueue::all:
        // The union of the three lists below; a status added to one of them belongs here too.
        return {u"in_warehouse"_s, u"line_in_warehouse"_s, u"processing"_s, u"return_in_warehouse"_s};
    case BranchWarehouseQueue::inWarehouse:
        return {u"in_warehouse"_s, u"line_in_warehouse"_s};
    case BranchWarehouseQueue::processing:
        return {u"processing"_s};
    case BranchWarehouseQueue::returns:
        return {u"return_in_warehouse"_s};
    }
    return {};
}

bool branchWarehouseQueueExcludesActiveTransfers(BranchWarehouseQueue queue) {
    return queue == BranchWarehouseQueue::all || queue == BranchWarehouseQueue::processing;
}

BranchWarehouseShipmentItem BranchWarehouseShipmentItem::fromJson(const Json& json, const QDateTime& now) {
    // One key serves both the lookup and the name handed to the reader for its error.
    const auto text = [&json](const char* key) { return optionalTextField(presentField(json, key), key); };
    BranchWarehouseShipmentItem item;
    item.id = requiredTextField(presentField(json, "id"), "id");
    item.trackingNumber = text("tracking_number").value_or(QString());
    item.customerName = text("customer_name").value_or(QString());
    item.customerPhone = text("customer_phone").value_or(QString());
    item.customerAddress = text("customer_address").value_or(QString());
    // The dereference is sound because the key was just found present: text() then gives a value
    // or throws. An empty "customer_city" therefore wins over a filled "city".
    item.city = presentField(json, "customer_city") ? *text("customer_city") : text("city").value_or(QString());
    if (const Json* amount = presentField(json, "amount_to_collect")) {
        // Other kinds, such as a boolean or an object, throw; a string that does not read as a
        // number passes this check and becomes 0.
        if (!amount->is_number() && !amount->is_string()) throw TypeError(u"\"amount_to_collect\" must be a number"_s);
        item.amountToCollect = flexibleDouble(*amount).value_or(0);
    }
    item.status = parseShipmentStatus(text("status"));
    item.courierId = text("courier_id");
    item.courierName = branchPartyName(json, "courier");
    item.runsheetId = optionalTruncatedField(presentField(json, "runsheet_id"), "runsheet_id");
    item.createdAt = lenientDateTimeField(presentField(json, "created_at")).value_or(now);
    item.merchantId = text("merchant_id");
    item.merchantName = branchPartyName(json, "merchant");
    if (const Json* merchant = objectField(json, "merchant")) {
        const Json* profile = objectField(*merchant, "profile");
        // With a nested profile only that object is asked, even if it lacks "store_name"; the
        // merchant's own key counts only when there is no profile object.
        item.storeName = optionalTextField(presentField(profile ? *profile : *merchant, "store_name"), "store_name");
    }
    return item;
}

}  // namespace tarvo
