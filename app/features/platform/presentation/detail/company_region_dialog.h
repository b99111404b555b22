#pragma once

#include "features/platform/data/models/platform_company_region_cache.h"
#include "framework/view/view.h"

#include <QtCore/QStringList>
#include <qcoro/qcorotask.h>
#include <optional>

class QComboBox;

namespace tarvo {

class AppButton;

// The detail page's country and currency choice: two drop-downs (choosing a country also picks its
// default currency when offered), Cancel and "Save Settings".
class CompanyRegionForm : public View {
    Q_OBJECT
public:
    CompanyRegionForm(const QString& country, const QString& currency, QWidget* parent = nullptr);

    QList<QWidget*> actions() const;
    QString country() const { return country_; }
    QString currency() const { return currency_; }
    QComboBox* countryField() const { return countryField_; }
    QComboBox* currencyField() const { return currencyField_; }
    void chooseCountry(const QString& code);
    void chooseCurrency(const QString& code);

protected:
    void retranslateUi() override;

private:
    QStringList countries_;
    QStringList currencies_;
    QString country_;
    QString currency_;
    QComboBox* countryField_;
    QComboBox* currencyField_;
    AppButton* cancel_;
    AppButton* save_;
};

// The pair chosen, or nothing when the dialog was cancelled or closed.
QCoro::Task<std::optional<CachedCompanyRegion>> promptCompanyRegion(QWidget* context, const QString& country,
                                                              const QString& currency);

}  // namespace tarvo
