#pragma once

#include "features/public_site/data/models/public_shipping_quote.h"
#include "features/public_site/data/models/public_shipping_zone.h"

#include <QtCore/QList>
#include <qcoro/qcorotask.h>

namespace tarvo {

// The two public pricing reads, made without sign-in through the process's REST client. Backend
// failures come out unchanged as BackendApiException.
class PublicShippingQuoteRepository {
public:
    // The zones of a company in the reply's order: objects only; a "data" that is no list gives none,
    // and a zone that does not read fails the whole call.
    QCoro::Task<QList<PublicShippingZone>> getZones(QString companyCode) const;
    // The price for a zone and weight; a "data" that is no object is a FormatError.
    QCoro::Task<PublicShippingQuote> getQuote(QString companyCode, qint64 zoneId, double weight) const;

    // The weight as the quote sends it: the shortest decimal that reads back the same, with at least one
    // fraction digit ("1.0", "2.5").
    static QString weightText(double weight);
};

}  // namespace tarvo
