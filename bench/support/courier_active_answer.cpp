/*
 * Builds the JSON answer for a list of courier shipments: each row is parsed from a text template
 * with its index spliced in, given coordinates unless it is a tenth row, and collected under
 * "data" beside a "meta" object.
 */
#include "courier_active_answer.h"

#include "core/utils/json.h"

#include <string>

namespace tarvo::bench {

QByteArray courierActiveAnswer(int rowCount) {
    Json rows = Json::array();
    for (int row = 0; row < rowCount; ++row) {
        // The id pads the index with zeros to twelve digits, so row 42 ends in 000000000042, while
        // the tracking number and phone take it unpadded.
        const std::string n = std::to_string(row);
        Json shipment = Json::parse(R"({
            "id":"6f1c2b9e-0000-4000-8000-)" +
                                    std::string(12 - n.size(), '0') + n + R"(",
            "tracking_number":"TRV-2024-)" +
                                    n + R"(","merchant_id":"m-17","merchant_name":"محمود السيد",
            "merchant_store_name":"متجر النيل","courier_id":"c-4","courier_name":"هاني عادل",
            "customer_name":"منى أحمد","customer_phone":"+2010012)" +
                                    n + R"(",
            "customer_address":"١٢ شارع النيل، الدقي","customer_city":"الجيزة","customer_area":"الدقي",
            "amount_to_collect":"1250.50","shipping_cost":45,"weight":1.5,"allow_partial_delivery":true,
            "open_package_allowed":false,"request_type":"FDP","admin_notes":"اتصل قبل الوصول",
            "delivery_attempt_count":1,"status":"out_for_delivery","created_at":"2024-05-01T10:00:00.000000Z"})");
        // Rows 0, 10, 20 and so on get no coordinates. Row 37 gets latitude 30.0 and longitude
        // 31.1 + 14 / 100 = 31.24.
        if (row % 10 != 0) {
            shipment["customer_latitude"] = 30.0 + (row % 37) / 100.0;
            shipment["customer_longitude"] = 31.1 + (row % 23) / 100.0;
        }
        rows.push_back(shipment);
    }
    const Json answer{{"data", rows}, {"meta", {{"total", rowCount}, {"has_more", false}}}};
    return QByteArray::fromStdString(answer.dump());
}

}  // namespace tarvo::bench
