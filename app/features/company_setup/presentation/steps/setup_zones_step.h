#pragma once

#include "features/company_setup/data/models/tier_prices.h"
#include "framework/view/view.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>

class QCheckBox;
class QLineEdit;

namespace tarvo {

// The zones and prices step of courier mode: one card per price tier with its tick and price.
class SetupZonesStep : public View {
    Q_OBJECT
public:
    // Every price field starts at its tier's market price.
    explicit SetupZonesStep(QWidget* parent = nullptr);

    // The company's priced tiers become the chosen ones, in their order, at their prices; the other
    // fields keep their text.
    void choose(const TierPrices& prices);

    const QStringList& chosenTiers() const { return chosen_; }
    QHash<QString, QString> priceTexts() const;

private:
    void setChosen(const QString& tierKey, bool chosen);

    QStringList chosen_;  // in the order they were ticked
    QHash<QString, QCheckBox*> ticks_;
    QHash<QString, QLineEdit*> prices_;
};

}  // namespace tarvo
