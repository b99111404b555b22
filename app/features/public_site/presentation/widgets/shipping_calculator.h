#pragma once

#include "features/public_site/data/models/public_shipping_quote.h"
#include "features/public_site/data/models/public_shipping_zone.h"
#include "features/public_site/data/repositories/public_shipping_quote_repository.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <optional>
#include <qcoro/qcorotask.h>

class QComboBox;
class QLineEdit;
class QProgressBar;
class QLabel;

namespace tarvo {

class AppButton;
class TintedNotice;

// The public price card: a company's delivery zones, a weight field and the backend's base rate for
// them, without sign-in. Without a company code it prices for the public tenant's code, else "TARVO".
// Answers that come after the card is gone, or for another company, zone or weight than the one on
// screen, change nothing.
class ShippingCalculator : public ConsumerView {
    Q_OBJECT
public:
    enum class Validation { missingZone, invalidWeight, calculationFailed };
    static constexpr int maxCardWidth = 372;
    static constexpr const char* defaultCompanyCode = "TARVO";

    explicit ShippingCalculator(std::optional<QString> companyCode = std::nullopt, QWidget* parent = nullptr);

    // The code the card asks for, worked out from the parameter and the public tenant brand.
    QString resolveCompanyCode() const;
    std::optional<Validation> validation() const { return validation_; }
    bool isCalculating() const { return calculating_; }
    static QString validationText(Validation validation);

protected:
    void retranslateUi() override;

private:
    QWidget* buildResult();
    void ensureZonesLoaded();
    QCoro::Task<> loadZones(QString code);
    void calculatePrice();
    QCoro::Task<> requestQuote(QString code, qint64 zoneId, double weight);
    void chooseZone(int index);
    void refresh();

    std::optional<QString> companyCode_;
    PublicShippingQuoteRepository repository_;
    std::optional<QString> loadedCompanyCode_;
    bool zonesLoading_ = false;
    QList<PublicShippingZone> zones_;
    std::optional<PublicShippingZone> selectedZone_;
    std::optional<PublicShippingQuote> quote_;
    std::optional<Validation> validation_;
    bool zonesAvailable_ = false;
    bool calculating_ = false;

    QProgressBar* zonesProgress_;
    QComboBox* zonePicker_;
    TintedNotice* unavailable_;
    QLineEdit* weight_;
    QLabel* validationLine_;
    AppButton* calculate_;
    QWidget* result_;
    QLabel* resultZone_;
    QLabel* resultCost_;
    QLabel* resultCurrency_;
    QLabel* resultFee_;
};

}  // namespace tarvo
