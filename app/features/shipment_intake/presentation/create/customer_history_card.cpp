/*
 * Shows what a look-up reply says about a customer's earlier shipments and offers to reuse it.
 * present() stores the reply, and the line of text, the warning, the icon and the tint are all
 * derived from that one stored value. The counts are read from the JSON again through
 * customerHistorySummary wherever they are needed, so there is no second copy to keep in step.
 * Without a reply the card is hidden.
 */
#include "features/shipment_intake/presentation/create/customer_history_card.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/utils/flexible_number.h"
#include "core/utils/json_record_fields.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr int historyIconSize = 22;
constexpr qreal historyFillOpacity = 0.10;
constexpr qreal historyBorderOpacity = 0.35;

// A missing field and an unreadable value both end as 0, so a malformed reply lowers the counts
// instead of failing the card.
qint64 historyCount(const Json& history, const char* key) {
    const Json* value = presentField(history, key);
    return value ? flexibleInt(*value).value_or(0) : 0;
}

TextStyle historyLineStyle() {
    TextStyle style = AppType::body();
    style.fontWeight = 700;
    return style;
}

}  // namespace

// The braces fill CustomerHistorySummary by position: name, total, delivered, returned. The three
// counts share a type, so a swapped pair would still compile. is_string() is tested first because
// get<std::string>() throws on any other JSON type.
CustomerHistorySummary customerHistorySummary(const Json& history) {
    const Json* name = presentField(history, "customer_name");
    return {name && name->is_string() ? QString::fromStdString(name->get<std::string>()) : QString(),
            historyCount(history, "total_shipments"), historyCount(history, "delivered"),
            historyCount(history, "returned")};
}

CustomerHistoryCard::CustomerHistoryCard(std::function<void(const Json&)> use, QWidget* parent)
    : View(parent),
      icon_(new TintedIconView({}, historyIconSize, [this] { return warns() ? AppPalette::amber500 : AppPalette::sky500; })),
      line_(new ThemedText(u"create-history-line"_s, historyLineStyle, 3)),
      warning_(bindText(new ThemedText(u"create-history-warning"_s,
                                       [] { return AppType::secondary().withColor(AppPalette::amber500); }, 3),
                        &ThemedText::setText, u"العميل ده بيرجع شحنات كتير، الأحسن تأكد معاه قبل ما تشحن."_s,
                        u"High return rate for this customer; consider confirming the order first."_s)) {
    setObjectName(u"create-history-card"_s);
    // `use` receives a reference to the stored reply, not a copy, so it must not call present() on
    // this card while it is still reading.
    auto* useButton = withKey(new AppButton({}, [this, use = std::move(use)] {
        if (history_) use(*history_);
    }, AppButtonVariant::tertiary), u"create-history-use"_s);
    bindText(useButton, u"استخدام بياناته"_s, u"Use these details"_s);
    useButton->setIcon(materialIcon(u"auto_fix_high"_s, {}));
    // The look is a callable that asks warns() when it is evaluated, so the box needs no separate
    // call to change between amber and blue.
    auto* box = new FilledBox([this] {
        const quint32 tint = warns() ? AppPalette::amber500 : AppPalette::sky500;
        return FilledBox::Look{color_space::withOpacity(tint, historyFillOpacity),
                               color_space::withOpacity(tint, historyBorderOpacity), AppRadius::rMedium};
    });
    Row{Align{Qt::AlignTop, icon_},
        Flex{1, Column{line_, warning_, Align{Qt::AlignLeading, useButton}}.spacing(AppSpace::s4)}}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s12)
        .attachTo(box);
    Column{box}.attachTo(this);
    // Starts the card hidden. It comes last because present() touches the icon, the line and the
    // warning made above.
    present(std::nullopt);
}

void CustomerHistoryCard::present(std::optional<Json> history) {
    // Stored before anything else, since warns() and retranslateUi() below both read history_.
    history_ = std::move(history);
    setVisible(history_.has_value());
    warning_->setVisible(warns());
    icon_->setIcon(materialIcon(warns() ? u"warning"_s : u"history"_s, {}));
    retranslateUi();
    update();
}

// Two returns out of 6 shipments warn, as 3 * 2 reaches 6; two out of 7 do not, as 6 is below 7.
// One return out of 1 does not either, because at least two are needed. No reply means no warning.
bool CustomerHistoryCard::warns() const { return history_ && customerHistorySummary(*history_).highReturnRate(); }

// present() calls this too, because line_ is composed from the counts and not bound to a fixed
// pair of texts as warning_ is. With 5 delivered of 7 and 2 returned it ends "received 5 of 7,
// returned 2"; with no returns the last part is dropped.
void CustomerHistoryCard::retranslateUi() {
    if (!history_) return;
    const CustomerHistorySummary shown = customerHistorySummary(*history_);
    const QString delivered = QString::number(shown.delivered);
    const QString total = QString::number(shown.total);
    const QString returned = QString::number(shown.returned);
    line_->setText(shown.returned >= 1
                       ? trText(u"عميل سابق: "_s + shown.name + u" · استلم "_s + delivered + u" من "_s + total +
                                    u" شحنة، وردت "_s + returned,
                                u"Returning customer: "_s + shown.name + u" · received "_s + delivered + u" of "_s +
                                    total + u", returned "_s + returned)
                       : trText(u"عميل سابق: "_s + shown.name + u" · استلم "_s + delivered + u" من "_s + total + u" شحنة"_s,
                                u"Returning customer: "_s + shown.name + u" · received "_s + delivered + u" of "_s +
                                    total));
}

}  // namespace tarvo
