// The integration records of the backend: an API key, a created key, a webhook endpoint, a delivery, a
// request log row, a linked store, a pulled order or a store's webhook delivery reads or is refused with
// a TypeError, never otherwise, and a row that reads equals itself read again; a log list is kept whole
// or refused whole, and a key filter keeps only that key's rows; an order with a shipment can become no
// other. The first byte picks the reader; the rest is the JSON.
#include "core/utils/outside_json.h"
#include "core/utils/type_error.h"
#include "features/admin/data/models/partner_api_key.h"
#include "features/admin/data/models/partner_api_log.h"
#include "features/admin/data/models/partner_webhook_delivery.h"
#include "features/admin/data/models/partner_webhook_endpoint.h"
#include "features/admin/data/repositories/partner_integration_repository.h"
#include "features/ecommerce/data/models/ecommerce_integration.h"
#include "features/ecommerce/data/models/ecommerce_order.h"
#include "features/ecommerce/data/models/ecommerce_webhook_delivery.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

using namespace tarvo;
using tarvo::fuzz::FuzzInput;

namespace {

const QDateTime readAt(QDate(2026, 3, 2), QTime(10, 0));

template <typename Record>
void readTwice(const Json& object) {
    fuzz::require(Record::fromJson(object, readAt) == Record::fromJson(object, readAt), "a record reads the same twice");
}

void readLogList(const Json& value) {
    QList<Json> rows;
    if (value.is_array())
        for (const Json& row : value)
            if (row.is_object()) rows.append(row);
    const QList<PartnerApiLog> all = PartnerIntegrationRepository::readApiLogs(rows, std::nullopt, readAt);
    fuzz::require(all.size() == rows.size(), "every row of a read list is kept");
    const std::optional<QString> key = all.isEmpty() ? std::nullopt : all.first().apiKeyId;
    for (const PartnerApiLog& log : PartnerIntegrationRepository::readApiLogs(rows, key, readAt))
        fuzz::require(!key || log.apiKeyId == key, "a key filter keeps only that key's rows");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const size_t reader = input.choice(9);
    const std::optional<Json> value = parseOutsideJson(input.rest());
    if (!value) return 0;
    try {
        if (reader == 5) {
            readLogList(*value);
            return 0;
        }
        if (!value->is_object()) return 0;
        switch (reader) {
        case 0:
            readTwice<PartnerApiKey>(*value);
            break;
        case 1:
            fuzz::require(PartnerCreatedApiKey::fromJson(*value) == PartnerCreatedApiKey::fromJson(*value),
                          "a created key reads the same twice");
            break;
        case 2:
            readTwice<PartnerWebhookEndpoint>(*value);
            break;
        case 3:
            readTwice<PartnerWebhookDelivery>(*value);
            break;
        case 6:
            readTwice<EcommerceIntegration>(*value);
            break;
        case 7: {
            const EcommerceOrder order = EcommerceOrder::fromJson(*value);
            fuzz::require(order == EcommerceOrder::fromJson(*value), "an order reads the same twice");
            fuzz::require(!order.canCreateShipment() || !order.hasShipment(), "an order with a shipment gets no other");
            break;
        }
        case 8:
            readTwice<EcommerceWebhookDelivery>(*value);
            break;
        default:
            readTwice<PartnerApiLog>(*value);
            break;
        }
    } catch (const TypeError&) {
        return 0;
    }
    return 0;
}
