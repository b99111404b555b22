#pragma once

#include "features/dashboard/presentation/home/dashboard_parts.h"
#include "framework/state/consumer_view.h"

class QLineEdit;

namespace tarvo {

class RebuiltRegion;

// The lab's Today home: a beta banner, a greeting, today's date and one sentence about the day, a box for
// a waybill, a phone number or a wish, a row of shortcuts, the decisions waiting and the couriers on the
// road, in one centred column. Its navigation replaces the page. F5 reads the statistics and today's
// picture again.
class LabTodayHomeScreen : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int maximumWidth = 1180;

    explicit LabTodayHomeScreen(DashboardParts parts, QWidget* parent = nullptr);

    void refresh();
    // What the search button and Enter do with the box's text, which stays in the box.
    void submitAsk();

protected:
    void retranslateUi() override;

private:
    void showGreeting();
    void showSummary();
    std::optional<UserRole> currentRole() const;
    void go(const QString& route);

    DashboardParts parts_;
    RebuiltRegion* greeting_;
    RebuiltRegion* summary_;
    QLineEdit* ask_;
};

}  // namespace tarvo
