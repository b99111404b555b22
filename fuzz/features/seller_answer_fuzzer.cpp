// The seller answers as the backend sends them (the carriers report with its carriers, money and cities, a
// handover's result, a returns receipt's results) and the seller's split of pasted codes: the readers
// never fail on an object, never give an amount or rate that is infinite or NaN, and the split's pieces
// come from the text, in order, without a separator. The first byte picks the reader; the rest is the
// JSON, or the text of the paste.
#include "core/models/tracking_number_list.h"
#include "core/utils/outside_json.h"
#include "features/seller/data/models/seller_carriers_report.h"
#include "features/seller/data/models/seller_handover_result.h"
#include "features/seller/data/models/seller_json_rules.h"
#include "features/seller/data/models/seller_return_result.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

#include <cmath>
#include <initializer_list>

using namespace tarvo;
using tarvo::fuzz::FuzzInput;

namespace {

void requireFinite(std::initializer_list<double> amounts) {
    for (const double amount : amounts) fuzz::require(std::isfinite(amount), "an amount is a finite number");
}

void requireFinite(const std::optional<double>& rate) {
    if (rate) requireFinite({*rate});
}

void checkBrief(const SellerOrderBrief& order) {
    requireFinite({order.amountToCollect});
    for (const auto* text : {&order.externalReference, &order.customerName, &order.city})
        if (*text) fuzz::require(!(*text)->trimmed().isEmpty() && **text == (*text)->trimmed(), "optional texts are trimmed");
}

void checkReport(const SellerCarriersReport& report) {
    requireFinite({report.moneyWithCarriers()});
    requireFinite(report.deliveryRate);
    for (const SellerCarrier& carrier : report.carriers) {
        requireFinite({carrier.money.collected, carrier.money.fees, carrier.money.transferred, carrier.money.balance});
        requireFinite(carrier.deliveryRate);
        requireFinite(carrier.avgDeliveryDays);
        for (const SellerCityStats& city : carrier.cities) requireFinite(city.deliveryRate);
    }
}

void checkSplit(const QString& text) {
    const QStringList pieces = splitCodeList(text);
    qsizetype from = 0;
    for (const QString& piece : pieces) {
        fuzz::require(!piece.isEmpty(), "no piece is empty");
        for (QChar c : piece)
            fuzz::require(!c.isSpace() && c != u',' && c != u';' && c != u'\u060C', "no piece holds a separator");
        const qsizetype at = text.indexOf(piece, from);
        fuzz::require(at >= from, "the pieces stand in the text in their order");
        from = at + piece.size();
    }
    fuzz::require(splitCodeList(pieces.join(u'\n')) == pieces, "the pieces split back as they are");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const size_t reader = input.choice(4);
    if (reader == 3) {
        const QByteArray rest = input.rest();
        checkSplit(QString::fromUtf8(rest));
        return 0;
    }
    const std::optional<Json> answer = parseOutsideJson(input.rest());
    if (!answer) return 0;
    const Json body = sellerData(*answer);
    switch (reader) {
    case 0:
        checkReport(SellerCarriersReport::fromJson(body));
        break;
    case 1: {
        const SellerHandoverResult result = SellerHandoverResult::fromJson(body);
        for (const SellerOrderBrief& order : result.shipments) checkBrief(order);
        for (const SellerSkipped& skipped : result.skipped) checkBrief(skipped.order);
        for (const QString& code : result.missing) fuzz::require(!code.isEmpty(), "a missing code is never empty");
        break;
    }
    default:
        for (const SellerReturnResult& result :
             sellerObjects<SellerReturnResult>(body, "results", &SellerReturnResult::fromJson)) {
            if (result.shipment) checkBrief(*result.shipment);
            if (result.error) fuzz::require(!result.error->trimmed().isEmpty(), "an error text is never blank");
        }
        break;
    }
    return 0;
}
