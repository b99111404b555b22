// A stored create-form draft: it reads without failing, and a draft written back reads back as itself.
#include "features/shipment_intake/data/stores/create_shipment_draft_store.h"
#include "fuzz_check.h"

#include <QtCore/QByteArray>

using namespace tarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<CreateShipmentDraft> draft = readCreateShipmentDraft(text);
    if (draft) {
        const std::optional<CreateShipmentDraft> back =
            readCreateShipmentDraft(QString::fromStdString(draft->toJson().dump()));
        fuzz::require(back && *back == *draft, "a draft reads back as itself");
    }
    return 0;
}
