/*
 * Draws one runsheet of the settlement queue as a tappable card. The constructor stores the
 * preview, derives a status chip from it, then collects the rows in display order and hands them
 * to one column. The figures come from the preview as they are; what is decided here is the
 * wording, the tones and which rows appear. Bound texts carry their own copy of the data they
 * format.
 */
#include "features/finance/presentation/settlement/settlement_card.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/tarvo_fonts.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/finance/presentation/shared/finance_card_texts.h"
#include "features/finance/presentation/shared/finance_money_row.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "framework/routing/app_router.h"
#include "framework/state/root_container.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr int blockerIconSize = 16;
constexpr qreal smallTextSize = 12;
constexpr int cardBlockerLines = 4;

struct SettlementStatus {
    QString ar;
    QString en;
    quint32 tone;
};

// The first rule that holds. "Blocked" shares the settled green on purpose: it is no warning of the
// card's own.
SettlementStatus statusOf(const RunsheetSettlementPreview& preview) {
    // Any nonzero variance counts, short or over: -50 and 50 both give the red chip. It is tested
    // first so that a closed runsheet with a difference never reads as ready or settled. An open
    // one skips this rule whatever its variance.
    if (preview.isClosed() && preview.variance != 0) return {u"فرق تسوية"_s, u"Variance"_s, FinanceTone::red};
    if (preview.canSettle) return {u"جاهز للتقفيل"_s, u"Ready to Settle"_s, FinanceTone::amber};
    // Open and not ready is enough for this label; the blockers list is not consulted, so it may
    // even be empty.
    if (!preview.isClosed()) return {u"مش جاهز"_s, u"Blocked"_s, FinanceTone::green};
    // What is left is closed, with zero variance and canSettle false.
    return {u"مقفل"_s, u"Settled"_s, FinanceTone::green};
}

QWidget* cardBlockerLine(const SettlementBlocker& blocker) {
    // The message is asked from a copy of the blocker through a binding, not stored as finished
    // text, so it can be produced again in the other language.
    auto* text = bindText(new ThemedText(
                              u"settlement_card_blocker_text"_s,
                              [] { return TarvoFonts::ui({.color = FinanceTone::amber, .fontSize = smallTextSize}); },
                              cardBlockerLines),
                          [blocker] { return blocker.localizedMessage(); });
    // Aligned to the top so that the icon stays beside the first line when the message wraps.
    auto* icon = new TintedIconView(materialIcon(u"info"_s, [] { return FinanceTone::amber; }), blockerIconSize,
                                    [] { return FinanceTone::amber; });
    return withKey(Row{Align{Qt::AlignTop, icon}, Flex{1, text}}.spacing(AppSpace::s6).build(),
                   u"settlement_card_blocker"_s);
}

}  // namespace

SettlementCard::SettlementCard(RunsheetSettlementPreview preview, QWidget* parent)
    : AppSectionCard(nullptr, parent), preview_(std::move(preview)) {
    setObjectName(u"settlement_card"_s);
    // From here on preview_ must be used, as the parameter has been moved from. The closure takes
    // a copy of it and so does not depend on the card.
    auto* title = bindText(new ThemedText(u"settlement_card_title"_s,
                                          [] {
                                              TextStyle style = AppType::cardTitle();
                                              style.fontWeight = 700;
                                              return style;
                                          }),
                           [preview = preview_] { return settlementCardTitle(preview); });
    // Worked out once, as the preview does not change during the card's life; another state needs
    // a new card.
    const SettlementStatus status = statusOf(preview_);
    auto* chip = withKey(new AppStatusChip, u"settlement_card_chip"_s);
    chip->setDense(true);
    chip->setColor(status.tone);
    bindText(chip, &AppStatusChip::setLabel, status.ar, status.en);
    auto* counts = bindText(
        new ThemedText(u"settlement_card_counts"_s,
                       [] { return TarvoFonts::ui({.color = AppColors::textSubOn(), .fontSize = smallTextSize}); }, 2),
        [preview = preview_] { return settlementCountsLine(preview); });

    // The order in this vector is the order on the card, so rows added below appear under the
    // divider.
    std::vector<LayoutItem> rows{Row{Flex{1, title}, Align{Qt::AlignVCenter, chip}}.spacing(AppSpace::s8), counts,
                                 new ThemeDivider};
    rows.emplace_back(keyedMoneyRow(u"settlement_expected_cod"_s, u"تحصيل الشحنات المسلمة"_s,
                               u"COD of Delivered Shipments"_s, preview_.expectedCod));
    rows.emplace_back(keyedMoneyRow(u"settlement_recorded_cash"_s, u"الكاش المسجل"_s, u"Recorded Cash"_s,
                               preview_.collectedCodLedger));
    // Red marks the commission as money taken off; the amount itself is passed with its sign
    // unchanged.
    rows.emplace_back(keyedMoneyRow(u"settlement_commission"_s, u"العمولة"_s, u"Courier Commission"_s,
                               preview_.commissionAmount, FinanceTone::red));
    rows.emplace_back(keyedMoneyRow(u"settlement_expected_net"_s, u"الصافي المطلوب"_s, u"Expected Net Cash"_s,
                               preview_.expectedNetCash, FinanceTone::green, true));
    // An open runsheet has no final handover to show, so these two rows wait for closing. The
    // variance is read from the preview, not computed from the rows above: -50 is red here and on
    // the chip, 0 is green.
    if (preview_.isClosed()) {
        rows.emplace_back(keyedMoneyRow(u"settlement_settled_cash"_s, u"اللي اتورد فعلا"_s, u"Actual Settled Cash"_s,
                                   preview_.settledCash, std::nullopt, true));
        rows.emplace_back(keyedMoneyRow(u"settlement_variance"_s, u"الفرق"_s, u"Variance"_s, preview_.variance,
                                   preview_.variance != 0 ? FinanceTone::red : FinanceTone::green, true));
    }
    // Blockers are listed whatever the status; an empty list adds no rows.
    for (const SettlementBlocker& blocker : preview_.blockers) rows.emplace_back(cardBlockerLine(blocker));
    // The vector is moved into the column, so every row has to be added before this.
    setChild(Column{std::move(rows)}.spacing(AppSpace::s8).build());
    tapToOpen(this, [this] { rootContainer().read(routerProvider)->go(route()); });
}

QString SettlementCard::route() const { return runsheetSettlementDetailRoute(preview_.runsheetId); }

}  // namespace tarvo
