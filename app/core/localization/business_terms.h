#pragma once

#include "core/utils/json.h"

#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <atomic>

namespace tarvo {

// The tenant-wide seller wording: on when the signed-in company sells through outside shipping
// companies, and then every chosen text reads "carrier" where it said "courier". Off at start. A change
// re-labels every open view. The texts are read from any thread (the upload workbook is
// checked on a worker); the switch itself is made on the UI thread.
class BusinessTerms : public QObject {
    Q_OBJECT

public:
    static BusinessTerms& instance();

    static bool isSeller();
    // An equal value changes and notifies nothing; a new one also forgets every remembered rewrite.
    static void setSeller(bool seller);
    // Reads the tenant's "business_mode" from a profile answer: "seller" (exactly) switches seller
    // wording on, any other present value off; a missing or null value, or no tenant object, changes
    // nothing.
    static void updateFromMe(const Json& me);

    // The text in the wording in force: unchanged unless seller wording is on. Rewrites are remembered,
    // since every visible text passes here on every re-label.
    static QString apply(const QString& text);
    // A shipment status label: with seller wording on, the seller's own label of the status when it has
    // one (English when `isEn`), else the label rewritten.
    static QString status(const QString& statusCode, const QString& label, bool isEn);
    // The seller rewrite itself, not remembered.
    static QString sellerText(const QString& text);

signals:
    void sellerModeChanged(bool seller);

private:
    BusinessTerms() = default;

    std::atomic<bool> seller_ = false;
    QMutex rewritesLock_;
    QHash<QString, QString> rewrites_;
};

}  // namespace tarvo
