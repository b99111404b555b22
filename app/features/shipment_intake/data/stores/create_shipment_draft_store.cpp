/*
 * Stores the create form as JSON text under one key per user and reads it back. save and load meet
 * in the member names: toJson writes them and readCreateShipmentDraft looks up the same ones, so a
 * renamed member must change in both. Text that does not parse to an object loads as no draft.
 */
#include "features/shipment_intake/data/stores/create_shipment_draft_store.h"

#include "core/services/preference_store.h"
#include "core/utils/outside_json.h"

namespace tarvo {

namespace {

QString createDraftMember(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return {};
    // Texts are taken out directly because dump would add quotes and escapes. A stored number 250
    // goes through dump and reads as "250".
    if (found->is_string()) return QString::fromStdString(found->get<std::string>());
    return QString::fromStdString(found->dump());
}

}  // namespace

bool CreateShipmentDraft::isWorthKeeping() const {
    // A form with just a city, amount, weight or notes does not count, and neither does one
    // holding blanks.
    return !name.trimmed().isEmpty() || !phone.trimmed().isEmpty() || !address.trimmed().isEmpty();
}

Json CreateShipmentDraft::toJson() const {
    return Json{{"name", name},         {"phone", phone},   {"address", address}, {"city", city},
                {"cod", cod},           {"weight", weight}, {"notes", notes}};
}

QString CreateShipmentDraftStore::storageKey(const QString& userId) {
    return u"tarvo.create_shipment.draft."_s + preferenceKeySegment(userId);
}

std::optional<CreateShipmentDraft> CreateShipmentDraftStore::load(const QString& userId) const {
    const std::optional<QString> text = store_.getString(storageKey(userId));
    return text ? readCreateShipmentDraft(*text) : std::nullopt;
}

void CreateShipmentDraftStore::save(const QString& userId, const CreateShipmentDraft& draft) {
    // Removing matters when the user empties the form, as the earlier draft would otherwise come
    // back on the next load.
    if (draft.isWorthKeeping())
        store_.setString(storageKey(userId), QString::fromStdString(draft.toJson().dump()));
    else
        store_.remove(storageKey(userId));
}

void CreateShipmentDraftStore::clear(const QString& userId) { store_.remove(storageKey(userId)); }

std::optional<CreateShipmentDraft> readCreateShipmentDraft(const QString& text) {
    const std::optional<Json> stored = parseOutsideJson(text.toUtf8());
    if (!stored || !stored->is_object()) return std::nullopt;
    // Filled by position, so this order must follow the order of the fields in
    // CreateShipmentDraft.
    return CreateShipmentDraft{createDraftMember(*stored, "name"),    createDraftMember(*stored, "phone"),
                               createDraftMember(*stored, "address"), createDraftMember(*stored, "city"),
                               createDraftMember(*stored, "cod"),     createDraftMember(*stored, "weight"),
                               createDraftMember(*stored, "notes")};
}

}  // namespace tarvo
