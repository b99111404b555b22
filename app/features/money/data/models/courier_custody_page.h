#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One courier's outstanding cash custody.
struct CourierCustodyRow {
    QString courierId;
    QString courierName;
    QString courierPhone;
    double outstandingCustody = 0;  // cash the courier holds
    double creditLimit = 0;         // the most cash the courier may hold
    bool overLimit = false;
    qint64 openRunsheetCount = 0;
    qint64 settlingRunsheetCount = 0;
    std::optional<qint64> activeRunsheetId;  // none when the key is missing or null
    QString activeRunsheetStatus;
    QString settlementState;

    static CourierCustodyRow fromJson(const Json& object);

    friend bool operator==(const CourierCustodyRow&, const CourierCustodyRow&) = default;
};

// One page of the couriers who hold cash, with the backend's totals over the whole list.
struct CourierCustodyPage {
    QList<CourierCustodyRow> rows;
    qint64 total = 0;               // couriers in the whole list
    double outstandingCustody = 0;  // cash held by all of them
    qint64 overLimit = 0;           // couriers over their limit
    qint64 awaitingSettlement = 0;
    qint64 limit = 20;
    qint64 offset = 0;
    bool hasMore = false;

    // Any JSON value; never fails. Anything but an object is this default page.
    static CourierCustodyPage fromJsonSafe(const Json& value);

    friend bool operator==(const CourierCustodyPage&, const CourierCustodyPage&) = default;
};

}  // namespace tarvo
