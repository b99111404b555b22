/*
 * Keeps a chosen day as a date-time at midnight and shows it on a button. A click launches pick(),
 * which works out the allowed window from the injected clock, has the calendar and its two actions
 * built, and waits for the dialog. Both actions close it with a QDate, the invalid one standing
 * for cancel, so pick() has a single result to check before it stores the day and refreshes the
 * label.
 */
#include "features/shipment/presentation/dialogs/reschedule_date_button.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtWidgets/QCalendarWidget>

namespace tarvo {

namespace {

// The calendar with its window; OK closes the dialog with the selected day.
QWidget* rescheduleCalendar(const RescheduleWindow& window, QDate start, QList<QWidget*>& actions) {
    auto* content = new QWidget;
    auto* calendar = withKey(new QCalendarWidget, u"reschedule-calendar"_s);
    calendar->setDateRange(window.first, window.last);
    calendar->setSelectedDate(start);
    auto* cancel =
        bindText(withKey(new AppButton(
                             {}, [content] { AppDialog::closeWith(content, QDate()); }, AppButtonVariant::tertiary),
                         u"reschedule-cancel"_s),
                 u"إلغاء"_s, u"Cancel"_s);
    auto* ok =
        bindText(withKey(new AppButton(
                             {}, [content, calendar] { AppDialog::closeWith(content, calendar->selectedDate()); },
                             AppButtonVariant::primary),
                         u"reschedule-ok"_s),
                 u"تمام"_s, u"OK"_s);
    actions = {cancel, ok};
    Column{calendar}.attachTo(content);
    return content;
}

}  // namespace

RescheduleDateButton::RescheduleDateButton(std::function<QDate()> today, QWidget* parent)
    : View(parent),
      today_(std::move(today)),
      button_(withKey(new AppButton(
                          {}, [this] { launch(pick(), "Picking the rescheduled date"); }, AppButtonVariant::secondary),
                      u"reschedule-date-button"_s)) {
    Column{button_}.attachTo(this);
    retranslateUi();
}

void RescheduleDateButton::retranslateUi() {
    button_->setText(picked_ ? trText(u"الموعد: "_s, u"Date: "_s) + picked_->toString(u"yyyy-MM-dd HH:mm:ss"_s)
                             : trText(u"اختر موعد إعادة الجدولة"_s, u"Select Rescheduled Date"_s));
}

QCoro::Task<> RescheduleDateButton::pick() {
    // The widget can be destroyed while the dialog is open; the guard lets the resumed coroutine
    // notice that before it touches a member.
    QPointer self(this);
    const RescheduleWindow window = RescheduleWindow::from(today_());
    const QDate start = picked_ ? picked_->date() : window.first;
    AppDialogParts parts;
    parts.title = trText(u"اختر موعد إعادة الجدولة"_s, u"Select Rescheduled Date"_s);
    // An earlier pick can lie outside the window by now, as the window is computed anew on each
    // click: with a window from the 5th to the 12th, a kept 3rd opens the calendar on the 5th. The
    // call also fills parts.actions, so it must come before parts is moved away.
    parts.content = rescheduleCalendar(window, std::clamp(start, window.first, window.last), parts.actions);
    parts.size = AppDialogSize::sm;
    const std::optional<QDate> chosen = co_await AppDialog::run<QDate>(this, std::move(parts));
    // Leaving here keeps the earlier pick and label.
    if (!self || !chosen || !chosen->isValid()) co_return;
    picked_ = QDateTime(*chosen, QTime(0, 0));
    retranslateUi();
}

}  // namespace tarvo
