#pragma once

#include "features/seller/data/models/seller_carrier.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class ProviderContainer;

// The chooser's options: one per carrier, then "A new carrier", which adds one and chooses it.
class CarrierChooserOptions : public View {
    Q_OBJECT
public:
    CarrierChooserOptions(ProviderContainer& container, const QList<SellerCarrier>& carriers,
                          QWidget* parent = nullptr);

private:
    QCoro::Task<> addCarrier();

    ProviderContainer& container_;
    QSet<QString> names_;
};

// Asks which of the active `carriers` takes `count` orders; the one chosen or added, nothing when the
// chooser was dismissed. A cancelled add leaves the chooser open.
QCoro::Task<std::optional<SellerCarrier>> chooseHandoverCarrier(QWidget* context, ProviderContainer& container,
                                                                QList<SellerCarrier> carriers, qsizetype count);

}  // namespace tarvo
