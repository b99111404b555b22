// A status template as the backend stores it and as it is pasted into the editor: the record's body and
// flags, the rules, the placeholders and the preview; and a QR payload of the gateway.
#include "core/utils/outside_json.h"
#include "features/admin/data/models/qr_payload.h"
#include "features/admin/data/models/whatsapp_template.h"
#include "features/admin/data/repositories/notification_repository.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

using namespace tarvo;

namespace {

// Both input paths end here, so a pasted text and a stored record's body are held to the same
// properties.
void checkBody(const QString& body) {
    using Rules = NotificationRepository;
    const std::optional<QString> refusal = Rules::validateWhatsAppTemplateBody(body);
    fuzz::require(!refusal || !refusal->isEmpty(), "a refusal has a message");
    const qsizetype length = Rules::whatsappTemplateLength(body);
    // size() counts UTF-16 units, and a character beyond the basic plane takes two: a lone emoji
    // such as U+1F600 has length 1 against size 2.
    fuzz::require(length <= body.size(), "code points never outnumber the units");
    // Checked in one direction only: a refused body may have any length.
    if (!refusal) fuzz::require(length <= Rules::templateLengthLimit, "a valid body is within the limit");
    const QStringList names = Rules::extractPlaceholders(body);
    for (const QString& name : Rules::unknownPlaceholders(body))
        fuzz::require(names.contains(name), "an unknown name is one of the placeholders");
    Rules::renderTemplate(body);
    const QrPayload payload = QrPayload::classify(body);
    // Empty bytes pass; otherwise they must be recognised as an image.
    fuzz::require(payload.bytes.isEmpty() || looksLikeImage(payload.bytes), "QR bytes are an image");
    isLoadableQrAddress(body);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzInput input(data, size);
    // An odd first byte selects the record path and an even one the raw text; an empty input gives
    // 0, so an empty body is checked.
    const bool asRecord = input.choice(2) == 1;
    const QByteArray bytes = input.rest();
    if (!asRecord) {
        // fromUtf8 replaces malformed sequences instead of failing, so any bytes make a body.
        checkBody(QString::fromUtf8(bytes));
        return 0;
    }
    const std::optional<Json> record = parseOutsideJson(bytes);
    if (!record) return 0;
    // Nothing is caught from here on: a record of any JSON shape has to read without throwing.
    WhatsAppTemplateRecord::isActive(*record);
    WhatsAppTemplateRecord::isDefault(*record);
    whatsAppStatusLabel(WhatsAppTemplateRecord::status(*record));
    checkBody(WhatsAppTemplateRecord::body(*record));
    return 0;
}
