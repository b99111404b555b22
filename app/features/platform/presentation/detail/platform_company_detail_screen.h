#pragma once

#include "core/utils/json.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QString>
#include <optional>

class QCheckBox;
class QStackedLayout;

namespace tarvo {

class AppPageHeader;
class RebuiltRegion;
struct CompanyDetailValues;

// The platform owner's page of one tenant: identity and status with its actions, the country and
// currency this device uses for it, its accounts and 30-day activity, and, when the backend reports
// it, its line-haul switch and sack activity. Any other role sees only the restriction text and
// nothing is read.
class PlatformCompanyDetailScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit PlatformCompanyDetailScreen(QString companyId, QWidget* parent = nullptr);

    const QString& companyId() const { return companyId_; }
    QCheckBox* linehaulSwitch() const { return linehaul_; }

    QCoro::Task<> changeStatus(QString status);
    QCoro::Task<> setLinehaul(bool enabled);
    QCoro::Task<> editRegion();

private:
    void showProfile();
    void buildDetail();
    void showDetail(const Json& detail);
    void rebuild();
    CompanyDetailValues values() const;
    QWidget* identitySection(const CompanyDetailValues& values);
    QWidget* regionSection(const CompanyDetailValues& values);
    QWidget* metricsSection(const CompanyDetailValues& values);
    QWidget* linehaulSection(const CompanyDetailValues& values);
    QCoro::Task<> run(std::function<QCoro::Task<>()> change, QString success);

    QString companyId_;
    Json detail_ = Json::object();
    std::optional<QString> chosenCountry_;
    std::optional<QString> chosenCurrency_;
    AppPageHeader* header_;
    QStackedLayout* pages_;
    QWidget* restricted_;
    QWidget* content_ = nullptr;
    RebuiltRegion* sections_ = nullptr;
    QCheckBox* linehaul_ = nullptr;
};

}  // namespace tarvo
