/*
 * Composes one tappable card from an invoice row. The constructor keeps its own copy of the row,
 * decides from the sign of the net how the last money row reads, stacks the parts in one column
 * and then makes the whole card open a route. Texts are bound as functions that carry their own
 * copy of the row, so they can be built again later without the card's help. The tap asks route()
 * when it happens, and route() relies on the same view flag that shaped the title and subtitle.
 */
#include "features/finance/presentation/invoices/invoice_card.h"

#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/text/themed_text.h"
#include "features/finance/presentation/invoices/invoice_state_chip.h"
#include "features/finance/presentation/shared/finance_card_texts.h"
#include "features/finance/presentation/shared/finance_money_row.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "framework/routing/app_router.h"
#include "framework/state/root_container.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {
constexpr qreal invoiceTitleSize = 16;
}  // namespace

// The row is moved into invoice_ first, so everything below must read invoice_; the parameter
// `invoice` has been moved from by then.
InvoiceCard::InvoiceCard(MerchantInvoiceRow invoice, bool merchantView, QWidget* parent)
    : AppSectionCard(nullptr, parent), invoice_(std::move(invoice)), merchantView_(merchantView) {
    setObjectName(u"invoice_card"_s);
    auto* title = bindText(new ThemedText(u"invoice_card_title"_s,
                                          [] {
                                              // Starts from the shared card title style and
                                              // overrides just its size and weight, so the
                                              // remaining properties still come from AppType.
                                              TextStyle style = AppType::cardTitle();
                                              style.fontSize = invoiceTitleSize;
                                              style.fontWeight = 700;
                                              return style;
                                          }),
                           [invoice = invoice_, merchantView] { return invoiceCardTitle(invoice, merchantView); });
    auto* subtitle = bindText(new ThemedText(u"invoice_card_subtitle"_s, [] { return AppType::secondary(); }),
                              [invoice = invoice_, merchantView] { return invoiceCardSubtitle(invoice, merchantView); });
    auto* counts = bindText(new ThemedText(u"invoice_card_counts"_s, [] { return AppType::secondary(); }, 2),
                            [invoice = invoice_] { return invoiceCountsLine(invoice); });
    // A net below zero is a debt of the merchant: -20 gives the debit label in red, while 0 and
    // 150 give the payout label in green. The amount is passed on with its sign in both cases.
    const bool owes = invoice_.netPayout < 0;
    auto* net = withKey(new FinanceMoneyRow(owes ? bilingual(u"مديونية على التاجر"_s, u"Merchant Debit Balance"_s)
                                                 : bilingual(u"صافي المستحق للتاجر"_s, u"Net Merchant Payout"_s),
                                            invoice_.netPayout, owes ? FinanceTone::red : FinanceTone::green, true),
                        u"invoice_net"_s);
    setChild(Column{Row{Flex{1, Column{title, subtitle}.spacing(AppSpace::s4)},
                        Align{Qt::AlignTop, new InvoiceStateChip(invoice_.paymentState)}}
                        .spacing(AppSpace::s8),
                    new ThemeDivider,
                    withKey(new FinanceMoneyRow(bilingual(u"التحصيل"_s, u"Collected COD"_s), invoice_.deliveredCod),
                            u"invoice_collected"_s),
                    withKey(new FinanceMoneyRow(bilingual(u"رسوم الشحن"_s, u"Shipping Fees"_s), invoice_.shippingFees,
                                                FinanceTone::red),
                            u"invoice_fees"_s),
                    net, counts}
                 .spacing(AppSpace::s8)
                 .build());
    // The handler captures the card itself, so it must not be used beyond the card's life.
    tapToOpen(this, [this] { rootContainer().read(routerProvider)->go(route()); });
}

QString InvoiceCard::route() const {
    return merchantView_ ? merchantInvoiceDetailRoute(invoice_.invoiceId) : financeInvoiceDetailRoute(invoice_.invoiceId);
}

}  // namespace tarvo
