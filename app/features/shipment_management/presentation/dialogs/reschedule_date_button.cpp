/*
 * Shows a button that opens a date picker and then carries the picked date as its text. A press
 * starts pick(), which limits the choice to a window counted from today, stores the result and
 * calls retranslateUi() to renew the text. Until a date is picked the button shows a prompt.
 */
#include "features/shipment_management/presentation/dialogs/reschedule_date_button.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_date_picker.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>

namespace tarvo {

RescheduleDateButton::RescheduleDateButton(std::function<QDate()> today, QString pattern, QWidget* parent)
    : View(parent),
      today_(std::move(today)),
      pattern_(std::move(pattern)),
      button_(withKey(new AppButton(
                          {}, [this] { launch(pick(), "Picking the rescheduled date"); }, AppButtonVariant::secondary),
                      u"reschedule-date-button"_s)) {
    Column{button_}.attachTo(this);
    retranslateUi();
}

void RescheduleDateButton::retranslateUi() {
    button_->setText(picked_ ? trText(u"الموعد: "_s, u"Date: "_s) + picked_->toString(pattern_)
                             : trText(u"اختر موعد إعادة الجدولة"_s, u"Select Rescheduled Date"_s));
}

QCoro::Task<> RescheduleDateButton::pick() {
    QPointer self(this);
    // Worked out at each press, so the limits follow the current day even if the dialog stays open
    // past midnight.
    const RescheduleWindow window = RescheduleWindow::from(today_());
    const std::optional<QDate> chosen =
        co_await pickDate(this, {.title = trText(u"اختر موعد إعادة الجدولة"_s, u"Select Rescheduled Date"_s),
                                 .selected = picked_ ? picked_->date() : window.first,
                                 .first = window.first,
                                 .last = window.last,
                                 .keyPrefix = u"reschedule"_s});
    // The button may be destroyed while the picker is open, and closing without a choice keeps the
    // earlier date.
    if (!self || !chosen) co_return;
    // The time is always midnight: picking 5 March stores 5 March 00:00.
    picked_ = QDateTime(*chosen, QTime(0, 0));
    retranslateUi();
}

}  // namespace tarvo
