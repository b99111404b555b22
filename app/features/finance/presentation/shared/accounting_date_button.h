#pragma once

#include "core/widgets/buttons/app_button.h"
#include "framework/view/text_binding.h"

#include <QtCore/QDate>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

// The date picker of the money pages: from 2024-01-01 to tomorrow (or to `selected` when that is
// later), starting on `selected`; nothing when dismissed. `today` is the local day it counts from.
QCoro::Task<std::optional<QDate>> pickFinanceDate(QWidget* context, QDate selected, QDate today, QString keyPrefix);

// A date of the accounting page: an outlined button with a calendar icon reading the label and the
// date ("yyyy/MM/dd"); pressed, it opens the money pages' date picker on the date and gives the day
// picked to `onPicked` (nothing when dismissed). The screen shows the new day with setDate.
class AccountingDateButton : public AppButton {
    Q_OBJECT
public:
    AccountingDateButton(TextSource label, QDate date, std::function<void(QDate)> onPicked,
                         std::function<QDate()> today = &QDate::currentDate, QWidget* parent = nullptr);

    void setDate(QDate date);
    QDate date() const { return date_; }
    // Where a picked day goes from now on, for a screen that needs the button to show it.
    void setOnPicked(std::function<void(QDate)> onPicked) { onPicked_ = std::move(onPicked); }

private:
    QCoro::Task<> pick();
    QString shownText() const;

    TextSource label_;
    QDate date_;
    std::function<void(QDate)> onPicked_;
    std::function<QDate()> today_;
};

}  // namespace tarvo
