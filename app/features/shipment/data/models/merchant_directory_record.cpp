/*
 * Reads a merchant record's id and label without assuming its shape: both go through one helper
 * that turns a non-object record, a missing key or a null into an empty text.
 */
#include "features/shipment/data/models/merchant_directory_record.h"

namespace tarvo {

namespace {

QString merchantDirectoryText(const Json& record, const char* key) {
    if (!record.is_object()) return {};
    const auto found = record.find(key);
    if (found == record.end() || found->is_null()) return {};
    // dump() would put quotes around a text, so texts are taken directly; a numeric id of 42
    // becomes "42".
    return found->is_string() ? found->get<QString>() : QString::fromStdString(found->dump());
}

}  // namespace

QString merchantDirectoryId(const Json& record) { return merchantDirectoryText(record, "id"); }

QString merchantDirectoryLabel(const Json& record) {
    for (const char* key : {"store_name", "full_name", "phone", "id"})
        if (const QString text = merchantDirectoryText(record, key); !text.isEmpty()) return text;
    return {};
}

}  // namespace tarvo
