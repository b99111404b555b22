#pragma once

#include "features/hr/data/models/attendance_record.h"
#include "framework/view/view.h"

#include <functional>
#include <optional>

namespace tarvo {

class CardFrame;
class FilledBox;
class PaintedButton;
class RebuiltRegion;

// Today's card on the employee's page, in one of three states told by its accent, icon and heading:
// ready (Check In), on duty (the entry time and hours, Check Out) and completed (entry, exit and hours,
// no button). A late record adds the lateness chip. While busy the button is disabled and a dark layer
// with a spinner covers the card.
class AttendanceCard : public View {
    Q_OBJECT
public:
    explicit AttendanceCard(std::function<void()> onAction, QWidget* parent = nullptr);

    void setToday(const std::optional<AttendanceRecord>& today);
    void setBusy(bool busy);
    bool isBusy() const { return busy_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* drawDay() const;

    std::function<void()> onAction_;
    std::optional<AttendanceRecord> today_;
    bool busy_ = false;
    CardFrame* frame_;
    RebuiltRegion* day_;
    FilledBox* cover_;
};

}  // namespace tarvo
