#pragma once

#include "core/utils/json.h"
#include "features/seller/data/models/seller_carrier_money.h"
#include "features/seller/data/models/seller_city_stats.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// An outside carrier the seller hands orders to, with its figures for the report period (counts and
// rates) and its money (all time).
struct SellerCarrier {
    QString id;
    QString name;
    std::optional<QString> phone;
    bool isActive = true;  // a stopped carrier is offered no new orders
    qint64 handed = 0;
    qint64 delivered = 0;
    qint64 returned = 0;
    qint64 withCarrier = 0;
    std::optional<double> deliveryRate;     // a percentage
    std::optional<double> avgDeliveryDays;  // days from handover to delivery
    qint64 returnsWaiting = 0;              // returned orders the carrier still has to bring back
    SellerCarrierMoney money;
    QList<SellerCityStats> cities;

    // Missing members read as their defaults (texts of numbers as their digits); only the JSON boolean
    // false stops a carrier. Without a "money" object the money is the carrier's own "balance" alone. A
    // value that is not an object throws TypeError.
    static SellerCarrier fromJson(const Json& json);
};

}  // namespace tarvo
