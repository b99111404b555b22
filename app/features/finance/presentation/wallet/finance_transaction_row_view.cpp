/*
 * Turns one transaction into a row of icon, title with details, and amount. Static helpers map the
 * status to a tone, the type code to an icon name and the record to its subtitle, and the
 * constructor feeds their results to the widgets. The tone is worked out once and shared by the
 * icon and the amount. Texts are bound as functions over copied values, so they can be produced
 * again without the row's creator.
 */
#include "features/finance/presentation/wallet/finance_transaction_row_view.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/tarvo_fonts.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/text/themed_text.h"
#include "features/finance/presentation/shared/finance_card_texts.h"
#include "features/finance/presentation/shared/finance_money.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "features/money/data/models/finance_transaction_type_label.h"
#include "framework/routing/app_router.h"
#include "framework/state/root_container.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {
constexpr int transactionTypeIconSize = 22;
constexpr int transactionSubtitleLines = 3;
}  // namespace

// The comparison is exact and case-sensitive: "Completed" or an empty status falls through to sky.
quint32 FinanceTransactionRowView::statusTone(const QString& status) {
    if (status == u"completed") return FinanceTone::green;
    if (status == u"pending") return FinanceTone::amber;
    if (status == u"rejected" || status == u"cancelled") return FinanceTone::red;
    return FinanceTone::sky;
}

// For example "adjustment", which the transactions screen offers as a filter, has no case here and
// gets the swap arrows.
QString FinanceTransactionRowView::iconName(const QString& type) {
    if (type == u"courier_cash_collection") return u"payments"_s;
    if (type == u"courier_cash_settlement") return u"account_balance"_s;
    if (type == u"courier_commission") return u"percent"_s;
    if (type == u"merchant_payout") return u"storefront"_s;
    if (type == u"shipping_fee") return u"local_shipping"_s;
    return u"swap_vert"_s;
}

QString FinanceTransactionRowView::subtitle(const FinanceTransactionRow& row) {
    // The parentheses matter: + binds tighter than ?:, so without them the separator and date
    // would be added only when there is a name. A nameless row with the description "Bonus" gives
    // "- · ", the date, a line break and "Bonus".
    QString text = (row.counterpartyName.isEmpty() ? u"-"_s : row.counterpartyName) + u" · "_s +
                   financeDateTime(row.createdAt);
    if (!row.description.isEmpty()) text += u"\n"_s + row.description;
    return text;
}

FinanceTransactionRowView::FinanceTransactionRowView(FinanceTransactionRow row, QWidget* parent)
    : View(parent), row_(std::move(row)) {
    setObjectName(u"finance_transaction_row"_s);
    // The Maximum policy caps the row at its hinted height, so a short list does not stretch its
    // rows.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    const quint32 tone = statusTone(row_.status);
    auto* icon = withKey(new TintedIconView(financeToneIcon(iconName(row_.type), tone), transactionTypeIconSize, [tone] { return tone; }),
                         u"finance_transaction_icon"_s);
    auto* title = bindText(new ThemedText(u"finance_transaction_title"_s,
                                          [] {
                                              TextStyle style = AppType::body();
                                              style.fontWeight = 700;
                                              return style;
                                          }),
                           [type = row_.type] { return financeTransactionTypeLabel(type, AppLocaleRegistry::isEn()); });
    // Without a description the text may take two lines, so a long name can wrap; with one it may
    // take three, as the description starts on a line of its own.
    auto* details = bindText(new ThemedText(u"finance_transaction_subtitle"_s, [] { return AppType::secondary(); },
                                            row_.description.isEmpty() ? 2 : transactionSubtitleLines),
                             [row = row_] { return subtitle(row); });
    auto* amount = bindText(new ThemedText(u"finance_transaction_amount"_s,
                                           [tone] { return TarvoFonts::ui({.color = tone, .fontWeight = 700}); }),
                            [amount = row_.amount] { return financeMoney(amount); });
    Row{Align{Qt::AlignVCenter, icon}, Flex{1, Column{title, details}.spacing(AppSpace::s2)},
        Align{Qt::AlignVCenter, amount}}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s8)
        .attachTo(this);
    // A row without a shipment id gets no tap handler. The id is captured by value, so the handler
    // does not depend on the view's own copy.
    if (!row_.shipmentId.isEmpty())
        tapToOpen(this, [id = row_.shipmentId] { rootContainer().read(routerProvider)->go(shipmentDetailsRoute(id)); });
}

}  // namespace tarvo
