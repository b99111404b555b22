/*
 * Maps the two status enums to their wire names and back. One table for each enum serves both
 * directions through a pair of shared templates, so a name is spelled in one place. The first row
 * of a table is also the fallback, which is why pending has to stay first.
 */
#include "features/fulfillment/data/models/fulfillment_statuses.h"

#include <array>
#include <utility>

namespace tarvo {

namespace {

// Each literal decays to a const char16_t* inside its pair, so names of different lengths share
// the one element type that the templates below expect.
constexpr std::array inboundNames{std::pair{InboundRequestStatus::pending, u"pending"},
                                  std::pair{InboundRequestStatus::receiving, u"receiving"},
                                  std::pair{InboundRequestStatus::completed, u"completed"},
                                  std::pair{InboundRequestStatus::cancelled, u"cancelled"}};
constexpr std::array orderNames{std::pair{FulfillmentOrderStatus::pending, u"pending"},
                                std::pair{FulfillmentOrderStatus::picking, u"picking"},
                                std::pair{FulfillmentOrderStatus::packed, u"packed"},
                                std::pair{FulfillmentOrderStatus::shipped, u"shipped"},
                                std::pair{FulfillmentOrderStatus::cancelled, u"cancelled"}};

template <typename Status, std::size_t N>
QString nameOf(const std::array<std::pair<Status, const char16_t*>, N>& names, Status status) {
    for (const auto& [each, name] : names)
        if (each == status) return QString::fromUtf16(name);
    // A value without a row is written under the first name, so a new enumerator needs its row
    // here or it goes out as "pending".
    return QString::fromUtf16(names.front().second);
}

// The comparison is exact, case included: "shipped" gives shipped, while "Shipped" matches no row
// and falls back to pending, as does missing text.
template <typename Status, std::size_t N>
Status statusOf(const std::array<std::pair<Status, const char16_t*>, N>& names, const std::optional<QString>& text) {
    if (text)
        for (const auto& [status, name] : names)
            if (*text == QStringView(name)) return status;
    return names.front().first;
}

}  // namespace

QString inboundRequestStatusName(InboundRequestStatus status) { return nameOf(inboundNames, status); }

QString fulfillmentOrderStatusName(FulfillmentOrderStatus status) { return nameOf(orderNames, status); }

InboundRequestStatus inboundRequestStatusFrom(const std::optional<QString>& text) { return statusOf(inboundNames, text); }

FulfillmentOrderStatus fulfillmentOrderStatusFrom(const std::optional<QString>& text) { return statusOf(orderNames, text); }

}  // namespace tarvo
