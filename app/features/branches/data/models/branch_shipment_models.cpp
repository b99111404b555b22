/*
 * Converts backend rows into queue shipments, transfer manifests and manifest items, and turns a
 * receiving branch's outcomes back into JSON. The readers share one pattern: look a key up, check
 * its kind, then keep the value or a default. Some keys are checked but not kept, so a row that
 * breaks the expected shape fails early instead of showing half right. Nested objects are optional
 * and are passed over when absent, but the texts and numbers inside them are checked like the
 * others. The queue functions give the fixed Arabic texts that go with each queue.
 */
#include "features/branches/data/models/branch_shipment_models.h"

#include "core/utils/json_record_fields.h"
#include "core/utils/flexible_number.h"
#include "core/utils/type_error.h"

namespace tarvo {

namespace {

// The fallback stands in only for an absent text; a value of another kind still throws.
QString branchTextOr(const Json& json, const char* key, const QString& fallback = QString()) {
    return optionalTextField(presentField(json, key), key).value_or(fallback);
}

// A text field the record does not keep but whose kind the backend promises.
void requireTextKind(const Json& json, const char* key) { (void)optionalTextField(presentField(json, key), key); }

}  // namespace

std::optional<QString> branchPartyName(const Json& row, const char* key) {
    const Json* party = objectField(row, key);
    if (!party) return std::nullopt;
    const Json* profile = objectField(*party, "profile");
    std::optional<QString> name =
        optionalTextField(presentField(profile ? *profile : *party, "full_name"), "full_name");
    if (!name) name = optionalTextField(presentField(*party, "name"), "name");
    return name;
}

const QStringList& branchCustodyStatuses() {
    // Built on the first call and shared from then on, so the returned reference stays valid for
    // the rest of the run.
    static const QStringList statuses{u"created"_s,
                                      u"pending_pickup"_s,
                                      u"in_warehouse"_s,
                                      u"processing"_s,
                                      u"out_for_delivery"_s,
                                      u"rescheduled"_s,
                                      u"return_in_warehouse"_s,
                                      u"line_in_warehouse"_s,
                                      u"not_received_from_courier"_s};
    return statuses;
}

QString branchShipmentQueueKey(BranchShipmentQueue queue) {
    switch (queue) {
    case BranchShipmentQueue::custody:
        return u"custody"_s;
    case BranchShipmentQueue::incoming:
        return u"incoming"_s;
    case BranchShipmentQueue::outgoing:
        return u"outgoing"_s;
    }
    // Reached only by a value outside the enum; the key falls back to custody, while the label and
    // description fall back to an empty text.
    return u"custody"_s;
}

QString branchShipmentQueueLabel(BranchShipmentQueue queue) {
    switch (queue) {
    case BranchShipmentQueue::custody:
        return u"عهدة الفرع"_s;
    case BranchShipmentQueue::incoming:
        return u"وارد إلى الفرع"_s;
    case BranchShipmentQueue::outgoing:
        return u"صادر من الفرع"_s;
    }
    return QString();
}

QString branchShipmentQueueDescription(BranchShipmentQueue queue) {
    switch (queue) {
    case BranchShipmentQueue::custody:
        return u"شحنات على عهدة الفرع. مش شرط تكون جوه المخزن دلوقتي"_s;
    case BranchShipmentQueue::incoming:
        return u"شحنات وتحويلات جاية للفرع ولسه متستلمتش"_s;
    case BranchShipmentQueue::outgoing:
        return u"شحنات خارجة من الفرع لفروع تانية ولسه في الطريق"_s;
    }
    return QString();
}

BranchShipmentItem BranchShipmentItem::fromJson(const Json& json, const QDateTime& now) {
    BranchShipmentItem item;
    item.id = requiredTextField(presentField(json, "id"), "id");
    item.trackingNumber = branchTextOr(json, "tracking_number");
    item.customerName = branchTextOr(json, "customer_name");
    item.customerPhone = branchTextOr(json, "customer_phone");
    // Presence decides here, not content: once "customer_city" is there it must be a text, and
    // "city" is not looked at.
    if (const Json* customerCity = presentField(json, "customer_city"))
        item.city = requiredTextField(customerCity, "customer_city");
    else
        item.city = branchTextOr(json, "city");
    if (const Json* amount = presentField(json, "amount_to_collect")) {
        // The kind is checked before the conversion, so an object or a boolean throws, while a
        // text that gives no number counts as 0.
        if (!amount->is_number() && !amount->is_string()) throw TypeError(u"\"amount_to_collect\" must be a number"_s);
        item.amountToCollect = flexibleDouble(*amount).value_or(0);
    }
    item.status = parseShipmentStatus(optionalTextField(presentField(json, "status"), "status"));
    item.courierId = optionalTextField(presentField(json, "courier_id"), "courier_id");
    item.courierName = branchPartyName(json, "courier");
    // Time is the one lenient field: a bad value does not cost the row, it only makes the shipment
    // look created at `now`.
    item.createdAt = lenientDateTimeField(presentField(json, "created_at")).value_or(now);
    // The hub id is checked for its kind and then dropped, since the item has no field for it.
    if (const Json* hub = presentField(json, "current_hub_id"); hub && !hub->is_number())
        throw TypeError(u"\"current_hub_id\" must be a number"_s);
    for (const char* key : {"customer_address", "handover_manifest_id", "dispatch_target_type", "dispatch_target_id"})
        requireTextKind(json, key);
    return item;
}

// Only the three counts change. The status and the receiving time are copied as they are, so
// isOpen() and isReceived() answer the same on the copy.
BranchTransferManifest BranchTransferManifest::withCounts(qint64 received, qint64 missing, qint64 damaged) const {
    BranchTransferManifest copy = *this;
    copy.receivedCount = received;
    copy.missingCount = missing;
    copy.damagedCount = damaged;
    return copy;
}

BranchTransferManifest BranchTransferManifest::fromJson(const Json& json, const QDateTime& now) {
    // An absent key gives nothing, so each caller decides whether that means zero or unknown; 12.9
    // reads as 12.
    const auto integer = [&json](const char* key) { return optionalTruncatedField(presentField(json, key), key); };
    const auto text = [&json](const char* key) { return optionalTextField(presentField(json, key), key); };
    BranchTransferManifest manifest;
    manifest.id = requiredTextField(presentField(json, "id"), "id");
    manifest.manifestNumber = branchTextOr(json, "manifest_number");
    manifest.targetId = branchTextOr(json, "target_id");
    manifest.targetType = branchTextOr(json, "target_type", u"branch"_s);
    // A target that is absent or no object leaves the hub id, name and city empty without failing
    // the manifest.
    if (const Json* target = objectField(json, "target")) {
        manifest.targetHubId = optionalTruncatedField(presentField(*target, "hub_id"), "hub_id");
        manifest.targetName = optionalTextField(presentField(*target, "name"), "name");
        manifest.targetCity = optionalTextField(presentField(*target, "city"), "city");
    }
    manifest.originHubId = integer("origin_hub_id");
    manifest.originHubName = text("origin_hub_name");
    // The nested hub is read only when the flat name is absent, and only the nested name is
    // trimmed.
    if (!manifest.originHubName)
        if (const Json* origin = objectField(json, "origin_hub"))
            if (auto name = optionalTextField(presentField(*origin, "name"), "name"))
                manifest.originHubName = name->trimmed();
    manifest.status = branchTextOr(json, "status", u"created"_s);
    manifest.totalShipments = integer("total_shipments").value_or(0);
    manifest.notes = text("notes");
    manifest.createdBy = text("created_by");
    manifest.createdAt = lenientDateTimeField(presentField(json, "created_at")).value_or(now);
    manifest.receivedBy = text("received_by");
    manifest.receivedAt = lenientDateTimeField(presentField(json, "received_at"));
    // These counts stay empty when absent, unlike the total above, so a manifest not yet counted
    // can be told from one that counted 0.
    manifest.receivedCount = integer("received_count");
    manifest.missingCount = integer("missing_count");
    manifest.damagedCount = integer("damaged_count");
    (void)integer("total_sent");
    return manifest;
}

QString BranchTransferItem::statusArabic() const {
    if (status == u"added") return u"مضاف للمنافيست"_s;
    if (status == u"out") return u"خرج من الفرع"_s;
    if (status == u"received") return u"تم الاستلام"_s;
    if (status == u"missing") return u"مفقود"_s;
    if (status == u"damaged") return u"تالف"_s;
    if (status == u"cancelled") return u"ملغي"_s;
    // Returning the raw status keeps a value this list does not know visible instead of blank.
    return status;
}

BranchTransferItem BranchTransferItem::fromJson(const Json& json) {
    BranchTransferItem item;
    (void)requiredTextField(presentField(json, "id"), "id");
    (void)requiredTextField(presentField(json, "manifest_id"), "manifest_id");
    // Of the three required ids only this one is kept; the two before it are read just so that a
    // row without them throws.
    item.shipmentId = requiredTextField(presentField(json, "shipment_id"), "shipment_id");
    item.status = branchTextOr(json, "status", u"added"_s);
    requireTextKind(json, "scanned_out_at");
    requireTextKind(json, "scanned_in_at");
    // Without a nested shipment the item keeps empty texts and an amount of 0, so it can still be
    // listed by its shipment id.
    if (const Json* shipment = objectField(json, "shipment")) {
        item.trackingNumber = branchTextOr(*shipment, "tracking_number");
        item.customerName = branchTextOr(*shipment, "customer_name");
        item.city = branchTextOr(*shipment, "city");
        requireTextKind(*shipment, "customer_phone");
        if (const Json* amount = presentField(*shipment, "amount_to_collect")) {
            // Stricter than the queue row's amount: the text "125.5" is converted there but throws
            // here.
            if (!amount->is_number()) throw TypeError(u"\"amount_to_collect\" must be a number"_s);
            item.amountToCollect = amount->get<double>();
        }
    }
    return item;
}

Json ManifestItemReconciliation::toJson() const {
    Json json{{"shipment_id", shipmentId}, {"outcome", outcome}};
    // A note of "  torn " is sent as "torn", and one of blanks only leaves the key out instead of
    // sending an empty text.
    if (note && !note->trimmed().isEmpty()) json["note"] = note->trimmed();
    return json;
}

ManifestReconciliationResult ManifestReconciliationResult::fromJson(const Json& json) {
    const auto count = [&json](const char* key) {
        // An absent count reads as 0, so an empty object gives three zeros.
        return optionalTruncatedField(presentField(json, key), key).value_or(0);
    };
    // The values fill the fields by position, and all three have the same type, so reordering the
    // struct's fields would swap the counts without a compile error.
    return {count("received_count"), count("missing_count"), count("damaged_count")};
}

}  // namespace tarvo
