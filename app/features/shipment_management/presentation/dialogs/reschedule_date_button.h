#pragma once

#include "framework/view/view.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class AppButton;

// The days a rescheduled delivery may be set to: from today to 90 days ahead.
struct RescheduleWindow {
    static constexpr int daysAhead = 90;
    QDate first;
    QDate last;

    static RescheduleWindow from(QDate today) { return {today, today.addDays(daysAhead)}; }
};

// The button of a status dialog that picks the rescheduled date: it names the picked date, or asks for
// one, and opens a date picker within the window from today (starting at the picked day, else today).
// A pick is the local start of its day and replaces the stored one; cancelling keeps it. The picked date
// is named in `pattern` (the table's dialogs write the whole date-time, the details page the day).
class RescheduleDateButton : public View {
    Q_OBJECT
public:
    static inline const QString dateTimePattern = u"yyyy-MM-dd HH:mm:ss"_s;
    static inline const QString dayPattern = u"yyyy/MM/dd"_s;

    explicit RescheduleDateButton(std::function<QDate()> today = &QDate::currentDate,
                                  QString pattern = dateTimePattern, QWidget* parent = nullptr);

    const std::optional<QDateTime>& picked() const { return picked_; }
    AppButton* button() const { return button_; }

protected:
    void retranslateUi() override;

private:
    QCoro::Task<> pick();

    std::function<QDate()> today_;
    QString pattern_;
    std::optional<QDateTime> picked_;
    AppButton* button_;
};

}  // namespace tarvo
