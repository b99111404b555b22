#pragma once

#include "features/company_setup/data/models/company_setup_state.h"
#include "features/company_setup/presentation/screens/company_setup_flow.h"
#include "features/company_site/data/models/company_site_settings.h"
#include "features/shipment/data/models/zone.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <qcoro/qcorotask.h>
#include <optional>

class QLabel;
class QProgressBar;
class QStackedWidget;

namespace tarvo {

class AppButton;
class AppErrorView;
class SetupBrandStep;
class SetupCarriersStep;
class SetupCouriersStep;
class SetupFlagsStep;
class SetupWelcomePage;
class SetupZonesStep;
class ThemedText;

// "/setup": walks a company administrator through the questions that set up a new company, five in
// courier mode and two in seller mode. Each question is saved when Next is pressed, and the last one
// also completes the set-up; Skip moves on without saving. A company already set up opens at the first
// question. While a save runs the footer, the mode switch and the logo button are disabled.
class CompanySetupScreen : public ConsumerView {
    Q_OBJECT
public:
    // Logos above this size are refused before any upload.
    static constexpr qint64 logoSizeLimit = 1024 * 1024;

    explicit CompanySetupScreen(QWidget* parent = nullptr);

    SetupStep currentStep() const { return step_; }

protected:
    void retranslateUi() override;

private:
    QCoro::Task<> load();
    QCoro::Task<> saveAndNext();
    // Saves the current step; a failure is thrown (FormatError for the step's own checks).
    QCoro::Task<> saveStep(SetupStep step, bool seller);
    QCoro::Task<> saveBrand();
    QCoro::Task<> saveZones();
    QCoro::Task<> saveCouriers();
    QCoro::Task<> saveCarriers();
    QCoro::Task<> saveFlags(QStringList keys, bool complete);
    QCoro::Task<> switchMode();
    QCoro::Task<> pickLogo();

    void go(SetupStep step);
    void close();
    void setSaving(bool saving);
    void showBody();
    bool switchOffered() const;

    SetupStep step_ = SetupStep::welcome;
    bool loading_ = true;
    bool loadFailed_ = false;  // the last load failed: its error shows, whatever an earlier load gave
    bool saving_ = false;
    std::optional<CompanySetupState> state_;
    std::optional<CompanySiteSettings> site_;
    QList<Zone> zones_;

    QLabel* title_;
    QProgressBar* progress_;
    QStackedWidget* body_;
    AppErrorView* error_;
    ThemedText* counter_;
    QStackedWidget* pages_;
    QWidget* footer_;
    AppButton* back_;
    AppButton* skip_;
    AppButton* next_;
    SetupWelcomePage* welcome_;
    SetupBrandStep* brand_;
    SetupZonesStep* zonesStep_;
    SetupCouriersStep* couriers_;
    SetupCarriersStep* carriers_;
    SetupFlagsStep* whatsapp_;
    SetupFlagsStep* experience_;
    QWidget* companyDone_;
    QWidget* storeDone_;
};

}  // namespace tarvo
