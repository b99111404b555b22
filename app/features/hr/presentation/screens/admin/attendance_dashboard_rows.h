#pragma once

#include "features/hr/data/models/attendance_record.h"
#include "features/hr/data/models/employee_profile.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

class AttendanceAvatar;
class AppStatusChip;
class ImageFetcher;
class ThemedText;
class TintedIconView;

// The counts of the attendance dashboard: present counts every record of today that is not an absence
// (leave, day off, holiday and records of employees who are not active included), late every record
// marked late, absent the active employees minus the present count, left negative when it goes below 0.
struct AttendanceDashboardCounts {
    int present = 0;
    int late = 0;
    int absent = 0;
};

AttendanceDashboardCounts attendanceDashboardCounts(const QList<AttendanceRecord>& today,
                                                    const QList<EmployeeProfile>& employees);

// The name of the record's employee: the first employee with that id, "موظف" / "Employee" when none
// matches or the name is missing.
QString attendanceEmployeeName(const AttendanceRecord& record, const QList<EmployeeProfile>& employees);
// The same name, none where the fallback stands.
std::optional<QString> attendanceEmployeeFullName(const AttendanceRecord& record, const QList<EmployeeProfile>& employees);

// The lines under the name: "دخول: 08:05" (with "   خروج: 17:02" when checked out, "-" without a check-in),
// then the hours and the overtime when there are any.
QStringList attendanceRecordLines(const AttendanceRecord& record);

// One record of today on the dashboard: the check-in selfie in a round avatar (a person icon without
// one, left empty when it does not load), the name with the lateness chip, the times and hours, and a
// green check when the employee was on time.
class AttendanceRecordRow : public View {
    Q_OBJECT
public:
    explicit AttendanceRecordRow(ImageFetcher& fetcher, QWidget* parent = nullptr);

    // `name` is the employee's; none shows the fallback.
    void setRecord(const AttendanceRecord& record, const std::optional<QString>& name);

protected:
    void retranslateUi() override;

private:
    ImageFetcher& fetcher_;
    std::optional<AttendanceRecord> record_;
    std::optional<QString> fullName_;
    AttendanceAvatar* avatar_;
    ThemedText* name_;
    AppStatusChip* late_;
    ThemedText* times_;
    ThemedText* hours_;
    ThemedText* overtime_;
    TintedIconView* onTime_;
};

}  // namespace tarvo
