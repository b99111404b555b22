#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One linked online store ("shopify", "woocommerce" or "easyorders"). A missing or null "id",
// "merchant_id" or "provider", or a value of the wrong kind, fails with TypeError.
struct EcommerceIntegration {
    QString id;
    QString merchantId;
    QString provider;
    QString storeName;
    std::optional<QString> storeUrl;
    QString storeDomain;
    QString status = u"pending"_s;
    std::optional<QDateTime> lastSyncAt;
    std::optional<QString> lastError;
    QDateTime createdAt;
    // Provider settings; an empty object when absent.
    Json settings = Json::object();

    // "error" marks a failing link; every other status counts as active.
    bool isFailing() const { return status == u"error"_s; }

    // `now` stands in for a missing creation time.
    static EcommerceIntegration fromJson(const Json& object, const QDateTime& now);

    friend bool operator==(const EcommerceIntegration&, const EcommerceIntegration&) = default;
};

}  // namespace tarvo
