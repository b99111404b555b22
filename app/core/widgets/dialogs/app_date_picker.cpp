/*
 * Asks for one day with a calendar inside an AppDialog. The content builder also fills the
 * dialog's action list, and its buttons close the dialog with a date. An invalid date stands for
 * Cancel, and pickDate() turns it into an empty result.
 */
#include "core/widgets/dialogs/app_date_picker.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/bound_text.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtWidgets/QCalendarWidget>

#include <algorithm>

namespace tarvo {

namespace {

// The calendar within its range; OK closes the dialog with the selected day, Cancel with none.
QWidget* calendarContent(const AppDatePick& pick, QList<QWidget*>& actions) {
    // Made before the buttons, because their handlers capture it to find the dialog that holds it.
    auto* content = new QWidget;
    auto* calendar = withKey(new QCalendarWidget, pick.keyPrefix + u"-calendar"_s);
    // Month and day names in the interface language, not the system's.
    calendar->setLocale(QLocale(AppLocaleRegistry::isEn() ? QLocale::English : QLocale::Arabic));
    calendar->setDateRange(pick.first, pick.last);
    // std::clamp needs first to be no later than last. With days 5 to 20, a start on 25 becomes
    // 20.
    calendar->setSelectedDate(std::clamp(pick.selected, pick.first, pick.last));
    auto* cancel = bindText(withKey(new AppButton(
                                        {}, [content] { AppDialog::closeWith(content, QDate()); },
                                        AppButtonVariant::tertiary),
                                    pick.keyPrefix + u"-cancel"_s),
                            u"إلغاء"_s, u"Cancel"_s);
    // The selected day is read when OK is pressed, so later clicks on the calendar count.
    auto* ok = bindText(withKey(new AppButton(
                                    {}, [content, calendar] { AppDialog::closeWith(content, calendar->selectedDate()); },
                                    AppButtonVariant::primary),
                                pick.keyPrefix + u"-ok"_s),
                        u"تمام"_s, u"OK"_s);
    actions = {cancel, ok};
    Column{calendar}.attachTo(content);
    return content;
}

}  // namespace

QCoro::Task<std::optional<QDate>> pickDate(QWidget* context, AppDatePick pick) {
    AppDialogParts parts;
    parts.title = pick.title;
    parts.content = calendarContent(pick, parts.actions);
    parts.size = AppDialogSize::sm;
    const std::optional<QDate> chosen = co_await AppDialog::run<QDate>(context, std::move(parts));
    // Dismissing gives no value and Cancel gives an invalid date; both end as nothing chosen.
    if (!chosen || !chosen->isValid()) co_return std::nullopt;
    co_return chosen;
}

}  // namespace tarvo
