/*
 * A card that shows a date and opens the date picker when tapped. The picked date goes to the
 * owner through onChanged and isn't stored here; the card shows a new date once the owner calls
 * setDate.
 */
#include "features/finance/presentation/shared/merchant_settlement_date_button.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/text/themed_text.h"
#include "features/finance/presentation/shared/accounting_date_button.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtCore/QPointer>

namespace tarvo {

namespace {
constexpr int calendarIconSize = 20;
}  // namespace

MerchantSettlementDateButton::MerchantSettlementDateButton(TextSource label, QDate date,
                                                           std::function<void(QDate)> onChanged,
                                                           std::function<QDate()> today, QWidget* parent)
    : CardFrame(parent), date_(date), onChanged_(std::move(onChanged)), today_(std::move(today)) {
    setObjectName(u"merchant_settlement_date"_s);
    auto* labelText = bindText(new ThemedText(u"merchant_settlement_date_label"_s, [] { return AppType::label(); }),
                               std::move(label));
    dateText_ = new ThemedText(u"merchant_settlement_date_value"_s, [] { return AppType::cardTitle(); });
    dateText_->setText(date_.toString(u"yyyy/MM/dd"_s));
    auto* icon = withKey(new TintedIconView(materialIcon(u"calendar_today"_s, [] { return AppPalette::cyan500; }),
                                            calendarIconSize, [] { return AppPalette::cyan500; }),
                         u"merchant_settlement_date_icon"_s);
    // The frame's inset is added to the padding, so the content keeps its distance from the border
    // and not just from the widget's edge.
    Row{Flex{1, Column{labelText, dateText_}.spacing(AppSpace::s4)}, Align{Qt::AlignVCenter, icon}}
        .spacing(AppSpace::s12)
        .padding(frameInset + QMargins(AppSpace::s14, AppSpace::s12, AppSpace::s14, AppSpace::s12))
        .attachTo(this);
    // The tap handler can't await, so launch runs the coroutine.
    tapToOpen(this, [this] { launch(pick(), "Picking a settlement period date"); });
}

// Updates the date and its text together and doesn't call onChanged_, so an owner may call it from
// that callback without a loop.
void MerchantSettlementDateButton::setDate(QDate date) {
    date_ = date;
    dateText_->setText(date_.toString(u"yyyy/MM/dd"_s));
}

QCoro::Task<> MerchantSettlementDateButton::pick() {
    // The card may be deleted while the picker is open; the guarded pointer then turns null, and
    // members must not be touched after the await before it is checked.
    QPointer self(this);
    // today_ is called at each tap, so a card left open past midnight gets the new day; it must
    // hold a function, as it is called without a check.
    const std::optional<QDate> picked = co_await pickFinanceDate(this, date_, today_(), u"settlement_date"_s);
    // No picked date means there is nothing to report, and the shown date stays.
    if (!self || !picked) co_return;
    if (onChanged_) onChanged_(*picked);
}

}  // namespace tarvo
