/*
 * Builds one courier's card from top to bottom in the constructor: name, phone and state chip, an
 * optional over-limit chip, the cash held against the limit, then the runsheet notes and the
 * buttons. The card keeps its own copy of the row, and the text callbacks and button handlers
 * capture the values they need from it. Parts that depend on missing data are left out instead of
 * being shown blank. The buttons leave the screen through the application router.
 */
#include "features/finance/presentation/custody/custody_card.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/tarvo_fonts.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/finance/presentation/custody/custody_texts.h"
#include "features/finance/presentation/settlement/settlement_state_label.h"
#include "features/finance/presentation/shared/finance_money_row.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "framework/routing/app_router.h"
#include "framework/state/root_container.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr qreal custodyNoteSize = 12;
constexpr qreal custodyRowTextSize = 13;
constexpr int custodyNoteLines = 3;

// The text comes in as a source and not as a finished string, so the callers can pass a callback
// that composes it in the language in force. Text beyond the given number of lines is not meant to
// show.
ThemedText* custodyNote(const QString& key, TextSource text, int lines = custodyNoteLines) {
    return bindText(
        new ThemedText(key, [] { return TarvoFonts::ui({.color = AppColors::textSubOn(), .fontSize = custodyNoteSize}); },
                       lines),
        std::move(text));
}

// The limit's row: the amount, or "Unlimited" where the courier has none.
QWidget* custodyLimitRow(double creditLimit) {
    // Zero and negative limits both count as having no limit: 500 gives a money row, while 0 gives
    // the label with "Unlimited" beside it.
    if (creditLimit > 0)
        return new FinanceMoneyRow(bilingual(u"حد الكاش المسموح"_s, u"Allowed Cash Limit"_s), creditLimit);
    const auto plain = [] { return TarvoFonts::ui({.color = AppColors::textOn(), .fontSize = custodyRowTextSize}); };
    auto* label = bindText(new ThemedText(u"custody_limit_label"_s, plain), u"حد الكاش المسموح"_s,
                           u"Allowed Cash Limit"_s);
    auto* unlimited = bindText(new ThemedText(u"custody_limit_unlimited"_s, plain), u"من غير حد"_s, u"Unlimited"_s);
    return Row{Flex{1, label}, unlimited}.spacing(AppSpace::s12).build();
}

// Takes the router from the root container, so the card needs no container handed to its
// constructor.
void openCustodyRoute(const QString& route) { rootContainer().read(routerProvider)->go(route); }

}  // namespace

// States are matched exactly, and one that is not listed here, the empty string included, falls
// through to green. A new state that needs attention therefore has to be added here to stand out.
quint32 CustodyCard::settlementStateTone(const QString& state) {
    if (state == u"awaiting_settlement") return FinanceTone::amber;
    if (state == u"returns_pending") return FinanceTone::sky;
    if (state == u"custody_outstanding") return FinanceTone::red;
    return FinanceTone::green;
}

CustodyCard::CustodyCard(CourierCustodyRow row, QWidget* parent) : AppSectionCard(nullptr, parent), row_(std::move(row)) {
    setObjectName(u"custody_card"_s);
    auto* name = bindText(new ThemedText(u"custody_card_name"_s,
                                         [] {
                                             TextStyle style = AppType::cardTitle();
                                             style.fontWeight = 700;
                                             // The fallback word is chosen inside the callback,
                                             // not when the card is built, so it can follow the
                                             // interface language. A real name is shown as it
                                             // came.
                                             return style;
                                         }),
                          [name = row_.courierName] { return name.isEmpty() ? trText(u"مندوب"_s, u"Courier"_s) : name; });
    std::vector<LayoutItem> who{name};
    // Without a number the name stands alone, with no empty line under it.
    if (!row_.courierPhone.isEmpty()) {
        auto* phone = new ThemedText(u"custody_card_phone"_s, [] { return AppType::caption(); });
        phone->setText(row_.courierPhone);
        who.emplace_back(phone);
    }
    auto* state = withKey(new AppStatusChip, u"custody_card_state"_s);
    state->setDense(true);
    state->setColor(settlementStateTone(row_.settlementState));
    // Captures the raw state and not its label, since the label has to be looked up for the
    // language at the time.
    bindText(state, &AppStatusChip::setLabel,
             [value = row_.settlementState] { return settlementStateLabel(value, AppLocaleRegistry::isEn()); });

    std::vector<LayoutItem> lines{
        Row{Flex{1, Column{std::move(who)}.spacing(AppSpace::s2)}, Align{Qt::AlignTop, state}}.spacing(AppSpace::s8)};
    // The backend's flag decides here. The held amount is not compared with the limit, and the
    // same flag turns the held amount red further down.
    if (row_.overLimit) {
        auto* over = withKey(new AppStatusChip, u"custody_card_over_limit"_s);
        over->setDense(true);
        over->setColor(FinanceTone::red);
        bindText(over, &AppStatusChip::setLabel, [limit = row_.creditLimit] { return overCashLimitText(limit); });
        // The stretch takes the rest of the row, so the chip keeps its own width.
        lines.emplace_back(Row{over, Stretch{}});
    }
    lines.emplace_back(new ThemeDivider);
    lines.emplace_back(withKey(new FinanceMoneyRow(bilingual(u"العهدة اللي معاه دلوقتي"_s, u"Cash Held Now"_s),
                                                   row_.outstandingCustody,
                                                   row_.overLimit ? FinanceTone::red : FinanceTone::blue, true),
                               u"custody_card_held"_s));
    lines.emplace_back(withKey(custodyLimitRow(row_.creditLimit), u"custody_card_limit"_s));
    // The callback holds a copy of the row rather than a pointer to the card, so composing the
    // line does not depend on the card's members.
    lines.emplace_back(custodyNote(u"custody_card_runsheets"_s, [row = row_] { return custodyRunsheetsLine(row); }));

    std::vector<LayoutItem> actions{
        Flex{1, custodyNote(u"custody_card_active"_s, [row = row_] { return custodyActiveRunsheetLine(row); })}};
    // The route is built from the courier's id, so without one there is no button.
    if (!row_.courierId.isEmpty()) {
        auto* transactions = new AppButton(
            {}, [id = row_.courierId] { openCustodyRoute(courierTransactionsRoute(id)); }, AppButtonVariant::tertiary);
        transactions->setCompact(true);
        actions.emplace_back(
            Align{Qt::AlignVCenter, bindText(withKey(transactions, u"custody_card_transactions"_s), u"حركاته المالية"_s,
                                             u"Transactions"_s)});
    }
    // This check guards both the button and the dereference in its handler. A courier with no
    // active runsheet still gets the note beside it, which then says there is none.
    if (row_.activeRunsheetId) {
        auto* settle = new AppButton(
            {}, [id = *row_.activeRunsheetId] { openCustodyRoute(runsheetSettlementDetailRoute(id)); },
            AppButtonVariant::secondary);
        settle->setCompact(true);
        settle->setIcon(materialIcon(u"fact_check"_s, [] { return AppColors::textOn(); }));
        actions.emplace_back(Align{Qt::AlignVCenter, bindText(withKey(settle, u"custody_card_settle"_s),
                                                              u"تقفيلة الشيت"_s, u"Settle Runsheet"_s)});
    }
    lines.emplace_back(Row{std::move(actions)}.spacing(AppSpace::s8));
    setChild(Column{std::move(lines)}.spacing(AppSpace::s8).build());
}

}  // namespace tarvo
