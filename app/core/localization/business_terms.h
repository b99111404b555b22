#pragma once

#include "core/utils/json.h"

#include <QtCore/QObject>

namespace tarvo {

// The tenant-wide seller wording switch: on when the signed-in company sells through outside
// shipping companies. Off at start. Views re-label on sellerModeChanged.
class BusinessTerms : public QObject {
    Q_OBJECT

public:
    static BusinessTerms& instance();

    static bool isSeller();
    // An equal value changes and notifies nothing.
    static void setSeller(bool seller);
    // Reads the tenant's "business_mode" from a profile answer: "seller" (exactly) switches seller
    // wording on, any other present value off; a missing or null value, or no tenant object, changes
    // nothing.
    static void updateFromMe(const Json& me);

signals:
    void sellerModeChanged(bool seller);

private:
    BusinessTerms() = default;

    bool seller_ = false;
};

}  // namespace tarvo
