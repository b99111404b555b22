/*
 * Provides the money pages' date picker and a button that opens it. A press runs pick(), which
 * awaits the picker and passes the chosen day to onPicked_. The button's own date changes through
 * setDate() alone, so the owner decides whether a pick is shown.
 */
#include "features/finance/presentation/shared/accounting_date_button.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_date_picker.h"
#include "core/widgets/icons/material_icon.h"
#include "framework/async/launch.h"

#include <QtCore/QPointer>
#include <algorithm>

namespace tarvo {

namespace {
const QDate financeFirstDay(2024, 1, 1);
}  // namespace

QCoro::Task<std::optional<QDate>> pickFinanceDate(QWidget* context, QDate selected, QDate today, QString keyPrefix) {
    // With today at 10 March, a selected 5 March gives 11 March as the last day, and a selected 31
    // March gives 31 March.
    return pickDate(context, {.title = trText(u"اختار التاريخ"_s, u"Choose a date"_s),
                              .selected = selected,
                              .first = financeFirstDay,
                              // A stored date after tomorrow (a period's month end) stays in range, so the
                              // picker opens on it and nothing moves it but the user's pick.
                              .last = std::max(today.addDays(1), selected),
                              .keyPrefix = std::move(keyPrefix)});
}

AccountingDateButton::AccountingDateButton(TextSource label, QDate date, std::function<void(QDate)> onPicked,
                                           std::function<QDate()> today, QWidget* parent)
    : AppButton({}, [this] { launch(pick(), "Picking an accounting date"); }, AppButtonVariant::secondary, parent),
      label_(std::move(label)),
      date_(date),
      onPicked_(std::move(onPicked)),
      today_(std::move(today)) {
    setObjectName(u"accounting_date_button"_s);
    setIcon(materialIcon(u"calendar_today"_s, [] { return AppColors::textOn(); }));
    // The base is built with an empty text because label_ and date_ do not exist yet at that
    // point; the binding has to wait for the body.
    bindText(this, [this] { return shownText(); });
}

// Does not call onPicked_, so an owner may call this from that callback without a loop.
void AccountingDateButton::setDate(QDate date) {
    date_ = date;
    setText(shownText());
}

QString AccountingDateButton::shownText() const {
    const QString label = label_();
    const QString day = date_.toString(u"yyyy/MM/dd"_s);
    return label.isEmpty() ? day : label + u" "_s + day;
}

QCoro::Task<> AccountingDateButton::pick() {
    // The button may be destroyed while the picker is open, so it is checked after the wait,
    // before any member is touched. today_ is asked on each press, which keeps the range right
    // past midnight.
    QPointer self(this);
    const std::optional<QDate> picked = co_await pickFinanceDate(this, date_, today_(), u"accounting_date"_s);
    if (!self || !picked) co_return;
    if (onPicked_) onPicked_(*picked);
}

}  // namespace tarvo
