#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

class PreferenceStore;

// The texts of an unsaved create form, exactly as typed.
struct CreateShipmentDraft {
    QString name;
    QString phone;
    QString address;
    QString city;
    QString cod;
    QString weight;
    QString notes;

    // Worth keeping only with a name, a phone or an address that is not blank.
    bool isWorthKeeping() const;
    // The seven members as texts, in this order: name, phone, address, city, cod, weight, notes.
    Json toJson() const;

    friend bool operator==(const CreateShipmentDraft&, const CreateShipmentDraft&) = default;
};

// Each user's unsaved create form on this device: one JSON object in the preference store. A store that
// fails or holds something unreadable only means that no draft is kept, offered or removed.
class CreateShipmentDraftStore {
public:
    explicit CreateShipmentDraftStore(PreferenceStore& store) : store_(store) {}

    // "tarvo.create_shipment.draft." and the user id, escaped so that it cannot reach another key.
    static QString storageKey(const QString& userId);

    std::optional<CreateShipmentDraft> load(const QString& userId) const;
    // Writes the draft, or removes the stored one when the draft is not worth keeping.
    void save(const QString& userId, const CreateShipmentDraft& draft);
    void clear(const QString& userId);

private:
    PreferenceStore& store_;
};

// The draft of a stored text when it is a JSON object: a missing or null member reads as an empty
// text, a text as itself and any other value as its JSON text. Nothing for anything else.
std::optional<CreateShipmentDraft> readCreateShipmentDraft(const QString& text);

}  // namespace tarvo
