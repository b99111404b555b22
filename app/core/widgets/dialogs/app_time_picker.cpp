/*
 * Asks for a time of day in a small dialog and returns it through a coroutine. pickTime() has
 * timeContent() build the field and the two buttons, then waits for the dialog to close. Both
 * buttons close it with a QTime, an invalid one for Cancel, and pickTime() turns that and a close
 * without a value into the same empty result.
 */
#include "core/widgets/dialogs/app_time_picker.h"

#include "core/localization/bound_text.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtWidgets/QTimeEdit>

namespace tarvo {

namespace {

// The hours and minutes; OK closes the dialog with the time,
// Cancel with none.
QWidget* timeContent(const AppTimePick& pick, QList<QWidget*>& actions) {
    auto* content = new QWidget;
    // An invalid start time, such as a default QTime, opens the picker at 09:00.
    auto* field = withKey(new QTimeEdit(pick.selected.isValid() ? pick.selected : QTime(9, 0)), pick.keyPrefix + u"-time"_s);
    // Hours and minutes on the 24-hour clock in ASCII digits, as every figure is shown.
    field->setDisplayFormat(u"HH:mm"_s);
    field->setLocale(QLocale::c());
    field->setAccessibleName(pick.title);
    // Closes with an invalid QTime rather than another type, because run<QTime>() casts the value
    // to exactly QTime.
    auto* cancel = bindText(withKey(new AppButton(
                                        {}, [content] { AppDialog::closeWith(content, QTime()); },
                                        AppButtonVariant::tertiary),
                                    pick.keyPrefix + u"-cancel"_s),
                            u"إلغاء"_s, u"Cancel"_s);
    auto* ok = bindText(withKey(new AppButton(
                                    {}, [content, field] {
                                        // Rebuilt from hour and minute, so seconds that came in
                                        // with the start time are dropped: 14:35:20 is returned as
                                        // 14:35:00.
                                        const QTime time = field->time();
                                        AppDialog::closeWith(content, QTime(time.hour(), time.minute()));
                                    },
                                    AppButtonVariant::primary),
                                pick.keyPrefix + u"-ok"_s),
                        u"تمام"_s, u"OK"_s);
    actions = {cancel, ok};
    Column{field}.attachTo(content);
    return content;
}

}  // namespace

QCoro::Task<std::optional<QTime>> pickTime(QWidget* context, AppTimePick pick) {
    AppDialogParts parts;
    parts.title = pick.title;
    // Also fills parts.actions through the reference, so it must run before the parts are moved
    // into the dialog.
    parts.content = timeContent(pick, parts.actions);
    parts.size = AppDialogSize::sm;
    const std::optional<QTime> chosen = co_await AppDialog::run<QTime>(context, std::move(parts));
    // Empty after a dismissal, invalid after Cancel.
    if (!chosen || !chosen->isValid()) co_return std::nullopt;
    co_return chosen;
}

}  // namespace tarvo
