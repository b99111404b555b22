/*
 * Lets the user choose a range of days by clicking twice on one calendar inside an AppDialog. The
 * clicks, the line naming the range and the OK button work on one shared RangeChoice. Each click
 * passes it through nextPickedRange(), flips whether an end is awaited, then repaints the days and
 * the line. Cancel closes with two invalid dates, which pickDateRange() turns into an empty
 * result.
 */
#include "core/widgets/dialogs/app_date_range_picker.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"
#include "framework/view/view.h"

#include <QtGui/QTextCharFormat>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QLabel>
#include <algorithm>
#include <memory>

namespace tarvo {

namespace {

QString dayText(const QDate& day) { return day.toString(u"yyyy/MM/dd"_s); }

// The calendar's state: the range shown and whether the next click ends it.
struct RangeChoice {
    AppDateRange range;
    // False while a whole range is chosen, as at the start, so the first click begins a new range.
    bool awaitingEnd = false;
};

void paintRange(QCalendarWidget* calendar, const AppDateRange& previous, const AppDateRange& range) {
    // Clears the old days before colouring the new ones, since the two ranges may overlap. The
    // isValid() test matters: a null date stays null after addDays() and equals another null date,
    // so the loop would not end.
    for (QDate day = previous.first; day.isValid() && day <= previous.second; day = day.addDays(1))
        calendar->setDateTextFormat(day, QTextCharFormat());
    QTextCharFormat inRange;
    inRange.setBackground(QColor::fromRgba(color_space::withOpacity(themeInForce().scheme.primary, 0.18)));
    for (QDate day = range.first; day.isValid() && day <= range.second; day = day.addDays(1))
        calendar->setDateTextFormat(day, inRange);
}

QWidget* rangeContent(const AppDateRangePick& pick, QList<QWidget*>& actions) {
    auto* content = new QWidget;
    // Shared by the handlers, which outlive this function; it goes when the last of them does.
    auto choice = std::make_shared<RangeChoice>();
    const QDate start = std::clamp(pick.start, pick.first, pick.last);
    // The end is raised to the start before it is clamped, so the range is in order. With days 5
    // to 25, a start of 10 and an end of 3 give 10 to 10.
    choice->range = {start, std::clamp(std::max(pick.end, start), pick.first, pick.last)};
    auto* calendar = withKey(new QCalendarWidget, pick.keyPrefix + u"-calendar"_s);
    calendar->setLocale(QLocale(AppLocaleRegistry::isEn() ? QLocale::English : QLocale::Arabic));
    calendar->setDateRange(pick.first, pick.last);
    calendar->setSelectedDate(choice->range.second);
    auto* shown = plainLabel(QString(), pick.keyPrefix + u"-range"_s);
    const auto describe = [shown, choice] {
        shown->setText(choice->awaitingEnd ? dayText(choice->range.first) + u" - …"_s
                                           : dayText(choice->range.first) + u" - "_s + dayText(choice->range.second));
    };
    describe();
    paintRange(calendar, choice->range, choice->range);
    // The calendar reports clicks only on days within its date range, so the choice stays inside
    // it.
    QObject::connect(calendar, &QCalendarWidget::clicked, content, [calendar, choice, describe](const QDate& day) {
        // Copied before the choice is overwritten, because paintRange() needs the old days to
        // clear them.
        const AppDateRange before = choice->range;
        choice->range = nextPickedRange(choice->range, choice->awaitingEnd, day);
        // Flipped only after nextPickedRange() has used the old value. From a whole range, clicks
        // on 12, 8 and 20 give 12 to 12, then 8 to 12, then 20 to 20.
        choice->awaitingEnd = !choice->awaitingEnd;
        paintRange(calendar, before, choice->range);
        describe();
    });
    auto* cancel = bindText(
        withKey(new AppButton(
                    {}, [content] { AppDialog::closeWith(content, AppDateRange()); }, AppButtonVariant::tertiary),
                pick.keyPrefix + u"-cancel"_s),
        u"إلغاء"_s, u"Cancel"_s);
    // Pressed after the first click alone, OK returns a range of that single day.
    auto* ok = bindText(
        withKey(new AppButton(
                    {}, [content, choice] { AppDialog::closeWith(content, choice->range); }, AppButtonVariant::primary),
                pick.keyPrefix + u"-ok"_s),
        u"تمام"_s, u"OK"_s);
    actions = {cancel, ok};
    Column{shown, calendar}.spacing(AppSpace::s8).attachTo(content);
    return content;
}

}  // namespace

AppDateRange nextPickedRange(const AppDateRange& range, bool awaitingEnd, const QDate& day) {
    if (!awaitingEnd) return {day, day};
    // While an end is awaited both days of the range are the same, so comparing with the first is
    // enough.
    return {std::min(range.first, day), std::max(range.first, day)};
}

QCoro::Task<std::optional<AppDateRange>> pickDateRange(QWidget* context, AppDateRangePick pick) {
    AppDialogParts parts;
    parts.title = pick.title;
    parts.content = rangeContent(pick, parts.actions);
    parts.size = AppDialogSize::sm;
    const std::optional<AppDateRange> chosen = co_await AppDialog::run<AppDateRange>(context, std::move(parts));
    if (!chosen || !chosen->first.isValid() || !chosen->second.isValid()) co_return std::nullopt;
    co_return chosen;
}

}  // namespace tarvo
