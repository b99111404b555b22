#pragma once

#include "features/hr/data/models/attendance_record.h"
#include "features/hr/data/models/employee_profile.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QString>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class AttendanceCard;
class RebuiltRegion;

// The employee's attendance tab: the app bar with the language switch and the account menu, then, for
// the signed-in user's employee record, the greeting, today's card with check-in and check-out, and the
// month's summary. Without a record it says the account is not activated yet and offers to look again.
// F5 reloads today's record and the month.
class EmployeeAttendanceTab : public ConsumerView {
    Q_OBJECT
public:
    explicit EmployeeAttendanceTab(QWidget* parent = nullptr);

    // One check-in, or check-out, for the employee record: the position, a selfie, its upload, then the
    // change. Does nothing while another runs. A missing position or a refused permission shows the
    // location dialog and sends nothing; a cancelled photo ends quietly; any other failure shows its red
    // snackbar. Never throws.
    QCoro::Task<void> handleAttendance(QString employeeId, bool isCheckOut);
    bool isBusy() const { return busy_; }
    // The account menu's sign-out, ignored while an attendance action runs.
    void signOut();
    // Reloads the shown employee's record of today and month.
    void refresh();

private:
    void showProfile(const std::optional<EmployeeProfile>& profile);
    void setBusy(bool busy);
    QWidget* drawBanner() const;
    QWidget* drawMenu();
    QWidget* todaySection(const QString& employeeId);
    QWidget* monthSection(const QString& employeeId);

    bool busy_ = false;
    std::optional<EmployeeProfile> profile_;
    QString employeeId_;
    std::optional<AttendanceRecord> today_;
    RebuiltRegion* banner_;
    RebuiltRegion* todayArea_;
    RebuiltRegion* monthArea_;
    AttendanceCard* card_ = nullptr;
};

}  // namespace tarvo
