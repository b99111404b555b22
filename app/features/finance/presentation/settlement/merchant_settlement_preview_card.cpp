/*
 * Shows what settling a merchant's period would come to and offers the one action that closes it.
 * The sign of the net payout drives the card: it picks the banner's tone and wording, and whether
 * the button issues a statement or collects a debt. The figures are fixed when the card is built
 * from its preview; only the closing region changes afterwards, following the wallet controller's
 * state. The card performs no settlement itself but calls the actions it was given. A preview with
 * no shipments gets an empty view and nothing else.
 */
#include "features/finance/presentation/settlement/merchant_settlement_preview_card.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/tarvo_fonts.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/button_looks.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/app_loading_view.h"
#include "core/widgets/status/app_kpi_strip.h"
#include "core/widgets/text/themed_text.h"
#include "features/finance/presentation/settlement/merchant_settlement_texts.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "features/money/presentation/providers/wallet_controller.h"
#include "framework/view/layout_builder.h"

// Texts written in Arabic alone are shown so in both languages.
namespace tarvo {

namespace {

constexpr quint32 settlementRose = 0xFFE11D48;
constexpr quint32 settlementCyan = AppPalette::cyan500;
constexpr int decisionIconSize = 22;
constexpr int previewEmptyHeight = 220;
constexpr qreal totalRowSize = 17;

// Called from inside the text sources, so the amount is formatted again each time a bound text is
// read.
QString previewMoney(double amount) { return AppCurrencyBuildContext().formatMoney(amount); }

// One label and amount line. The key also names the two texts: "settlement_net" gives
// "settlement_net-label" and "settlement_net-value". The label takes the spare width, which pushes
// the amount to the far edge. A total row is larger and has a bold label; amounts are bold in each
// row.
QWidget* summaryRow(const QString& key, TextSource label, TextSource value, quint32 tone, bool isTotal = false) {
    const qreal size = isTotal ? totalRowSize : 14;
    auto* name = bindText(new ThemedText(key + u"-label"_s,
                                         [size, isTotal] {
                                             return TarvoFonts::ui({.fontSize = size, .fontWeight = isTotal ? 700 : 500});
                                         }),
                          std::move(label));
    auto* amount = bindText(new ThemedText(key + u"-value"_s,
                                           [tone, size] {
                                               return TarvoFonts::ui({.color = tone, .fontSize = size, .fontWeight = 700});
                                           }),
                            std::move(value));
    return withKey(Row{Flex{1, name}, amount}.spacing(AppSpace::s12).build(), key);
}

// An outlined tag with no fill of its own, so the banner's tint shows through. Border and text
// share the tone, the border at 35% opacity.
QWidget* decisionBadge(const QString& key, TextSource text, quint32 tone) {
    auto* badge = withKey(new FilledBox([tone] {
                              return FilledBox::Look{.fill = 0, .border = color_space::withOpacity(tone, 0.35),
                                                     .radius = AppRadius::rSmall};
                          }),
                          key);
    auto* label = bindText(new ThemedText(key + u"-text"_s, [tone] { return TarvoFonts::ui({.color = tone, .fontSize = 12, .fontWeight = 700}); }),
                           std::move(text));
    Row{label}.padding(AppSpace::s8, AppSpace::s4).attachTo(badge);
    return badge;
}

// The banner takes its tone, icon and wording from settlementDecisionFor, so its message follows
// the same sign of netPayout that closingAction tests.
QWidget* decisionBanner(const MerchantSettlementPreview& preview) {
    const SettlementDecision decision = settlementDecisionFor(preview.netPayout);
    const quint32 tone = decision.tone;
    auto* banner = withKey(new FilledBox([tone] {
                               // The theme is read inside the look callback rather than captured,
                               // so each evaluation picks the tint for the theme then in force:
                               // 18% of the tone in dark, 10% otherwise.
                               const bool dark = themeInForce().isDark();
                               return FilledBox::Look{.fill = color_space::withOpacity(tone, dark ? 0.18 : 0.10),
                                                      .border = color_space::withOpacity(tone, 0.35),
                                                      .radius = AppRadius::rLarge};
                           }),
                           u"settlement_decision"_s);
    auto* icon = new TintedIconView(financeToneIcon(decision.icon, tone), decisionIconSize, [tone] { return tone; });
    auto* title = new ThemedText(u"settlement_decision_title"_s,
                                 [tone] { return TarvoFonts::ui({.color = tone, .fontSize = 15, .fontWeight = 700}); });
    title->setText(decision.title);
    auto* text = new ThemedText(u"settlement_decision_text"_s, [] { return AppType::secondary(); }, 3);
    text->setText(decision.text);
    // totalCount is not 0 here, because the constructor returns before building the banner for an
    // empty preview.
    const int percent = settlementSuccessPercent(preview.deliveredCount, preview.totalCount);
    Row{Align{Qt::AlignTop, icon}, Flex{1, Column{title, text}.spacing(AppSpace::s4)},
        Align{Qt::AlignVCenter,
              Column{decisionBadge(u"settlement_badge_rate"_s, [percent] { return settlementSuccessBadge(percent); }, tone),
                     decisionBadge(u"settlement_badge_fees"_s,
                                   [fees = preview.shippingFees] { return settlementFeesBadge(fees); }, tone)}
                  .spacing(AppSpace::s6)}}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s14)
        .attachTo(banner);
    return banner;
}

// Starts from the standard primary look and replaces just the background and foreground, so the
// rest of the button follows the shared style. The tone is captured by value because the look
// callback outlives this call.
AppButton* fullWidthButton(const QString& key, TextSource label, const QString& icon, quint32 tone,
                           std::function<void()> onPressed) {
    auto* button = withKey(new AppButton({}, std::move(onPressed), AppButtonVariant::primary), key);
    button->setLook([tone] {
        ButtonLook look = appButtonLook(AppButtonVariant::primary, false);
        look.background = tone;
        look.foreground = AppPalette::white;
        return look;
    });
    button->setIcon(materialIcon(icon, [] { return AppPalette::white; }));
    button->setExpand(true);
    return bindText(button, std::move(label));
}

}  // namespace

// Maps the net payout to one of three outcomes by its sign. For example, -120 gives the rose debt
// message, 0 the amber one saying nothing is due, and 350 the green one saying the statement can
// be issued. The comparison with 0 is exact, so even a net of 0.01 counts as payable.
SettlementDecision settlementDecisionFor(double netPayout) {
    if (netPayout < 0)
        return {
            settlementRose, u"account_balance_wallet"_s, trText(u"مديونية على التاجر"_s, u"Merchant owes a balance"_s),
            trText(
                u"الرسوم أكتر من التحصيل. سجل إن التاجر دفع الفرق قبل ما تقفل الحساب."_s,
                u"Fees exceed collections. Record that the merchant paid the difference before closing the account."_s)};
    if (netPayout == 0)
        return {FinanceTone::amber, u"pause"_s, trText(u"مفيش صافي مستحق"_s, u"No net payout"_s),
                trText(u"التحصيل والرسوم زي بعض في الفترة دي."_s, u"Collections and fees are equal in this period."_s)};
    return {FinanceTone::green, u"verified"_s,
            trText(u"جاهز تطلع كشف التسوية"_s, u"Ready to issue the settlement statement"_s),
            trText(u"راجع الأرقام، وبعدين طلع كشف التسوية للتاجر."_s,
                   u"Review the figures, then issue the settlement statement to the merchant."_s)};
}

MerchantSettlementPreviewCard::MerchantSettlementPreviewCard(MerchantSettlementPreview preview, Actions actions,
                                                             QWidget* parent)
    : ConsumerView(parent), preview_(std::move(preview)), actions_(std::move(actions)) {
    setObjectName(u"settlement_preview_card"_s);
    // Leaves before closing_ is created and before the wallet is watched, so an empty preview
    // offers no closing action. Code added to this class must not expect closing_ to be usable on
    // this path.
    if (preview_.totalCount == 0) {
        auto* empty =
            withKey(new AppEmptyView(trText(u"مفيش شحنات اتسلمت أو رجعت للتاجر ده في الفترة دي"_s,
                                            u"No shipments delivered or returned for this merchant in this period"_s),
                                     financeMutedIcon(u"inbox"_s)),
                    u"settlement_preview_empty"_s);
        empty->setMinimumHeight(previewEmptyHeight);
        Column{empty}.attachTo(this);
        return;
    }
    auto* counts = withKey(
        new AppKpiStrip(
            {{trText(u"كل الشحنات"_s, u"All shipments"_s), settlementShipmentCount(preview_.totalCount), {}, {}},
             {trText(u"اتسلمت"_s, u"Delivered"_s), settlementShipmentCount(preview_.deliveredCount), {}, {}},
             {trText(u"مرتجعات"_s, u"Returns"_s), settlementShipmentCount(preview_.returnedCount), {}, {}}}),
        u"settlement_preview_counts"_s);
    // Created ahead of the layout that places it and the watch that fills it.
    closing_ = new RebuiltRegion;
    Column{counts, decisionBanner(preview_), new ThemeDivider,
           summaryRow(u"settlement_collected"_s, bilingual(u"إجمالي التحصيل"_s, u"Total Collected COD"_s),
                      [cod = preview_.deliveredCod] { return previewMoney(cod); }, FinanceTone::green),
           summaryRow(u"settlement_deductions"_s,
                      bilingual(u"خصم مصاريف الشحن والعمولات"_s, u"Less Shipping Fees & Commissions"_s),
                      [fees = preview_.shippingFees] { return u"- "_s + previewMoney(fees); }, settlementRose),
           new ThemeDivider,
           summaryRow(u"settlement_net"_s, bilingual(u"صافي المستحق للتاجر"_s, u"Net Merchant Payout"_s),
                      [net = preview_.netPayout] { return previewMoney(net); }, settlementCyan, true),
           closing_}
        .spacing(AppSpace::s12)
        .attachTo(this);
    // The region gets its content from this callback alone. Each wallet state replaces it, so the
    // button gives way to the loading view when a change starts and is built anew when it ends,
    // whether it succeeded or failed.
    watch(walletControllerProvider,
          [this](const WalletController::State& state) { closing_->setContent(closingAction(state.isLoading())); });
}

// Picks what stands at the foot of the card. The busy case comes first and applies to any running
// wallet change, not just one begun here, so no second settlement can be started from this card
// meanwhile.
QWidget* MerchantSettlementPreviewCard::closingAction(bool walletBusy) {
    if (walletBusy)
        return withKey(new AppLoadingView(trText(u"جاري تنفيذ التسوية"_s, u"Settling"_s)),
                       u"settlement_closing_busy"_s);
    // Zero belongs to this branch: a period with net 0 shows the amber banner yet can still be
    // closed with a statement.
    if (preview_.netPayout >= 0)
        return fullWidthButton(u"settlement_issue_statement"_s,
                               bilingual(u"اقفل الحساب وطلع كشف التسوية"_s, u"Settle Account & Issue Statement"_s),
                               u"receipt_long"_s, FinanceTone::green,
                               [this] { actions_.issueStatement(preview_.netPayout); });
    // Reached only with a negative net payout. The action receives settlementAmount, not
    // netPayout, so the two preview fields must not be swapped here.
    return fullWidthButton(
        u"settlement_collect_debt"_s,
        [] { return trText(u"استلام المديونية من التاجر"_s, u"Collect the Balance from the Merchant"_s); },
        u"account_balance_wallet"_s, settlementRose, [this] { actions_.settleDebt(preview_.settlementAmount); });
}

}  // namespace tarvo
