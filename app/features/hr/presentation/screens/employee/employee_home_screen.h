#pragma once

#include "framework/state/consumer_view.h"

#include <QtCore/QList>

class QStackedWidget;

namespace tarvo {

class EmployeeAttendanceTab;
class PaintedButton;

// The employee's own page ("/employee", without the shell): attendance, requests and payroll, all
// built when the page opens and kept side by side, so each keeps its place and data across switches
// and the payroll loads at once; the bottom bar picks the one shown, attendance first.
class EmployeeHomeScreen : public ConsumerView {
    Q_OBJECT
public:
    enum Tab { attendance, requests, payroll };

    explicit EmployeeHomeScreen(QWidget* parent = nullptr);

    void selectTab(Tab tab);
    Tab tab() const { return tab_; }
    EmployeeAttendanceTab* attendanceTab() const { return attendance_; }

private:
    QWidget* buildBottomBar();

    Tab tab_ = attendance;
    QStackedWidget* tabs_;
    EmployeeAttendanceTab* attendance_;
    QList<PaintedButton*> tabButtons_;
};

}  // namespace tarvo
