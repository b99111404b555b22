// Pasted customer messages: the order parser reads any text without failing, and whatever it finds has
// the form its readers promise.
#include "core/utils/egypt_governorates.h"
#include "features/shipment_intake/data/services/order_text_parser.h"
#include "fuzz_check.h"

#include <QtCore/QRegularExpression>
#include <cmath>

using namespace tarvo;

namespace {

// Gives the parser the same bytes twice, decoded as UTF-8 and then as raw UTF-16 units, and checks
// the form of what it finds. Checks on optional fields pass when the field is empty, so text
// without an order is fine. Governorate names are compared exactly, so another spelling or a stray
// blank fails.
bool knownGovernorate(const QString& name) {
    for (const EgyptGovernorate& governorate : egyptGovernorates())
        if (governorate.nameAr == name) return true;
    return false;
}

void readMessage(const QString& text) {
    const ParsedOrder order = OrderTextParser::parse(text);
    // Static, so the pattern is built once for all runs. It wants eleven digits: a number starting
    // 012 can pass, one starting 013 cannot.
    static const QRegularExpression mobile(u"^01[0125][0-9]{8}$"_s);
    fuzz::require(!order.phone || mobile.match(*order.phone).hasMatch(), "the phone is a canonical mobile");
    // A second phone without a first fails too, so the parser must fill the first one before the
    // second.
    fuzz::require(!order.secondPhone || (order.phone && *order.secondPhone != *order.phone),
                  "the second phone is another number");
    fuzz::require(!order.secondPhone || mobile.match(*order.secondPhone).hasMatch(), "the second phone is canonical");
    fuzz::require(!order.governorate || knownGovernorate(*order.governorate), "the governorate is a known one");
    fuzz::require(!order.amount || (std::isfinite(*order.amount) && *order.amount >= 0), "the amount is finite");
    fuzz::require(!order.pieces || (*order.pieces > 0 && *order.pieces < 1000), "pieces are 1 to 999");
    fuzz::require(order.filledCount() >= 0 && order.filledCount() <= 6, "at most six fields count");
    // One way only: text that is not blank may also give the empty order.
    fuzz::require(!text.trimmed().isEmpty() || order.isEmpty(), "a blank message gives the empty order");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto* bytes = reinterpret_cast<const char*>(data);
    readMessage(QString::fromUtf8(bytes, qsizetype(size)));
    // The same bytes as UTF-16, so lone surrogates come along too.
    readMessage(QString(reinterpret_cast<const QChar*>(bytes), qsizetype(size / 2)));
    return 0;
}
