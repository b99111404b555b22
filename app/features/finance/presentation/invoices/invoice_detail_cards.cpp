/*
 * Builds the cards of an invoice's page out of its row and its detail. The helpers at the top turn
 * a text source and a colour function into themed texts, label and value rows, the net row and the
 * row of one shipment; the constructors collect these in a vector, because some are optional, and
 * set the finished column as the card's child. Lambdas copy the values they show, since the
 * constructor's references may be gone when a text is built again. Which rows exist and whether a
 * net counts as debt is settled during construction, so changed figures need new cards.
 */
#include "features/finance/presentation/invoices/invoice_detail_cards.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/localization/business_terms.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/tarvo_fonts.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/text/themed_text.h"
#include "features/finance/presentation/invoices/invoice_detail_texts.h"
#include "features/finance/presentation/invoices/invoice_line_why_sheet.h"
#include "features/finance/presentation/invoices/invoice_line_why_texts.h"
#include "features/finance/presentation/invoices/invoice_state_chip.h"
#include "features/finance/presentation/shared/finance_card_texts.h"
#include "features/finance/presentation/shared/finance_money.h"
#include "features/finance/presentation/shared/finance_money_row.h"
#include "features/finance/presentation/shared/finance_pager.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/state/root_container.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr qreal headerTitleSize = 20;
constexpr qreal detailTextSize = 13;
constexpr qreal smallTextSize = 12;
constexpr qreal lineTextSize = 11;
// One fixed width for every label, so that the values below each other start at the same position
// whatever the length of their labels.
constexpr int kvLabelWidth = 150;

// Joins the two halves of a text: `style` says how it looks and `source` what it says. Both are
// functions, so they can be evaluated again instead of being frozen at construction. `lines`
// defaults to a single line; callers with longer content pass more.
ThemedText* text(const QString& key, TextSource source, std::function<TextStyle()> style, int lines = 1) {
    return bindText(new ThemedText(key, std::move(style), lines), std::move(source));
}

// Takes the colour as a function and calls it each time the style is asked for, so a colour that
// depends on the theme is not fixed when the card is built. Size and weight are plain values and
// stay as given.
std::function<TextStyle()> styleOf(std::function<quint32()> colour, qreal size, int weight = 400) {
    return [colour = std::move(colour), size, weight] {
        return TarvoFonts::ui({.color = colour(), .fontSize = size, .fontWeight = weight});
    };
}

std::function<quint32()> muted() {
    return [] { return AppColors::textSubOn(); };
}

std::function<quint32()> plain() {
    return [] { return AppColors::textOn(); };
}

// Wraps a fixed colour as a function so that it fits styleOf(), which expects one; used where the
// colour follows from an amount and not from the theme.
std::function<quint32()> tone(quint32 colour) {
    return [colour] { return colour; };
}

// The object name of the value is the key itself and the label gets a suffix: "invoice_kv_period"
// also yields "invoice_kv_period_label". The label keeps its fixed width and the value takes the
// rest; both may wrap to two lines.
QWidget* kv(const QString& key, TextSource label, TextSource value) {
    auto* labelText = text(key + u"_label"_s, std::move(label), styleOf(muted(), detailTextSize), 2);
    labelText->setFixedWidth(kvLabelWidth);
    return Row{labelText, Flex{1, text(key, std::move(value), styleOf(plain(), detailTextSize), 2)}}
        .spacing(AppSpace::s8)
        .build();
}

// Label and colour both follow the one `owes` test, so they cannot disagree: -35 is a debit
// balance in red, 0 or more is a payout in green. The amount itself goes through unchanged.
FinanceMoneyRow* netRow(double net) {
    const bool owes = net < 0;
    return withKey(new FinanceMoneyRow(owes ? bilingual(u"مديونية على التاجر"_s, u"Merchant Debit Balance"_s)
                                            : bilingual(u"صافي المستحق للتاجر"_s, u"Net Merchant Payout"_s),
                                       net, owes ? FinanceTone::red : FinanceTone::green, true),
                   u"invoice_detail_net"_s);
}

// Builds the row as a plain widget and attaches the layout to it at the end, because the tap
// handler needs a widget that covers the whole row. The status and money texts, with the optional
// "Why?", sit in a Wrap so they can flow onto another line when the width runs out.
QWidget* lineRow(const MerchantInvoiceLine& line) {
    auto* row = new QWidget;
    row->setObjectName(u"invoice_line_row"_s);
    std::vector<LayoutItem> subtitle{
        text(u"invoice_line_status"_s, [line] { return invoiceLineStatusLine(line); }, styleOf(muted(), lineTextSize), 2),
        text(u"invoice_line_money"_s, [line] { return invoiceLineMoneyLine(line); }, styleOf(muted(), lineTextSize), 2)};
    // The "Why?" text exists just for a line that carries an explanation. The line's itemId is
    // part of its object name, which tells the links of several rows apart.
    if (line.explain) {
        auto* why = text(u"invoice-line-why-"_s + line.itemId,
                         [] { return BusinessTerms::apply(trText(u"ليه؟"_s, u"Why?"_s)); },
                         styleOf([] { return themeInForce().scheme.primary; }, lineTextSize, 900));
        // A tap handler cannot await, so launch() runs the sheet's coroutine. The line is captured
        // by copy, which leaves the sheet independent of the detail this row was built from.
        tapToOpen(why, [why, line] { launch(InvoiceLineWhySheet::open(why, line), "Explaining an invoice line"); });
        subtitle.emplace_back(why);
    }
    // The same sign rule as for the invoice's net, applied to this line alone: a shipment can be
    // red while the invoice as a whole is green.
    const bool owes = line.netPayout < 0;
    auto* net = text(u"invoice_line_net"_s, [net = line.netPayout] { return financeMoney(net); },
                     styleOf(tone(owes ? FinanceTone::red : FinanceTone::green), smallTextSize, 700));
    auto* title = new ThemedText(u"invoice_line_title"_s, styleOf(plain(), detailTextSize), 2);
    title->setText(invoiceLineHeading(line));
    Row{Flex{1, Column{title, Wrap{std::move(subtitle)}.spacing(AppSpace::s8)}.spacing(AppSpace::s4)},
        Align{Qt::AlignTop, net}}
        .spacing(AppSpace::s8)
        .attachTo(row);
    // Without a shipment id there is no route to build, so such a row is shown but does not react
    // to a tap; its "Why?" text, if present, still has its own handler.
    if (!line.shipmentId.isEmpty())
        tapToOpen(row, [id = line.shipmentId] { rootContainer().read(routerProvider)->go(shipmentDetailsRoute(id)); });
    return row;
}

}  // namespace

// The title comes from invoiceCardTitle(), as on the list card, so both name the invoice alike.
// Every value lambda copies the row or the single date it formats, because `invoice` is a
// reference that need not outlive this constructor.
InvoiceHeaderCard::InvoiceHeaderCard(const MerchantInvoiceRow& invoice, const MerchantInvoiceDetail& detail,
                                     bool merchantView, QWidget* parent)
    : AppSectionCard(nullptr, parent) {
    setObjectName(u"invoice_header_card"_s);
    std::vector<LayoutItem> who{text(u"invoice_header_title"_s,
                                     [invoice, merchantView] { return invoiceCardTitle(invoice, merchantView); },
                                     styleOf(plain(), headerTitleSize, 700), 2)};
    // These lines are added for staff alone. The number and phone are data, the same in both
    // languages, so they are set once and not bound; an empty phone adds no line and so leaves no
    // gap in the column.
    if (!merchantView) {
        auto* number = new ThemedText(u"invoice_header_number"_s, styleOf(muted(), detailTextSize));
        number->setText(invoice.invoiceNumber);
        who.emplace_back(number);
        if (!detail.merchantPhone.isEmpty()) {
            auto* phone = new ThemedText(u"invoice_header_phone"_s, styleOf(muted(), smallTextSize));
            phone->setText(detail.merchantPhone);
            who.emplace_back(phone);
        }
    }
    setChild(
        Column{Row{Flex{1, Column{std::move(who)}.spacing(AppSpace::s4)},
                   Align{Qt::AlignTop, new InvoiceStateChip(invoice.paymentState)}}
                   .spacing(AppSpace::s8),
               new ThemeDivider,
               kv(u"invoice_kv_period"_s, bilingual(u"الفترة"_s, u"Billing Period"_s),
                  [invoice] { return financeDate(invoice.periodStart) + u" → "_s + financeDate(invoice.periodEnd); }),
               kv(u"invoice_kv_shipments"_s, bilingual(u"الشحنات"_s, u"Shipments"_s),
                  [invoice] { return invoiceShipmentsSummary(invoice); }),
               kv(u"invoice_kv_issued"_s, bilingual(u"تاريخ الإصدار"_s, u"Issued At"_s),
                  [at = invoice.issuedAt] { return financeDateTime(at); }),
               kv(u"invoice_kv_confirmed"_s, bilingual(u"تأكيد التاجر"_s, u"Merchant Confirmation"_s),
                  [at = invoice.merchantConfirmedAt] { return financeDateTime(at); }),
               kv(u"invoice_kv_released"_s, bilingual(u"تاريخ الصرف"_s, u"Payout Released At"_s),
                  [at = invoice.payoutReleasedAt] { return financeDateTime(at); }),
               kv(u"invoice_kv_paid"_s, bilingual(u"تاريخ السداد"_s, u"Paid At"_s),
                  [at = invoice.paidAt] { return financeDateTime(at); })}
            .spacing(AppSpace::s8)
            .build());
}

// Adds the rows in reading order: gross collection, shipping fees, then the optional return fees
// and adjustments, a divider and the net. No step here adds or subtracts them.
InvoiceMoneyCard::InvoiceMoneyCard(const MerchantInvoiceRow& invoice, const MerchantInvoiceDetail& detail,
                                   QWidget* parent)
    : AppSectionCard(nullptr, parent) {
    setObjectName(u"invoice_money_card"_s);
    bindText(this, &AppSectionCard::setTitle, bilingual(u"أرقام الفاتورة"_s, u"Invoice Figures"_s));
    std::vector<LayoutItem> rows{
        withKey(new FinanceMoneyRow(bilingual(u"إجمالي التحصيل"_s, u"Gross Collected COD"_s), invoice.deliveredCod,
                                    std::nullopt, true),
                u"invoice_detail_gross"_s),
        withKey(new FinanceMoneyRow(bilingual(u"رسوم الشحن"_s, u"Shipping Fees"_s), invoice.shippingFees,
                                    FinanceTone::red),
                u"invoice_detail_fees"_s)};
    // Return fees are judged by their count and not by their amount: two returns charged 0 still
    // get a row. Adjustments are judged by the amount, where any value other than 0 counts, so -15
    // is shown as well as 15.
    const bool returns = detail.returnChargeCount >= 1;
    const bool adjusted = detail.adjustments != 0;
    if (returns)
        rows.emplace_back(withKey(new FinanceMoneyRow([count = detail.returnChargeCount] { return invoiceReturnFeesLabel(count); },
                                                      detail.returnCharges, FinanceTone::amber),
                                  u"invoice_detail_return_fees"_s));
    if (adjusted)
        rows.emplace_back(withKey(new FinanceMoneyRow(bilingual(u"تسويات يدوية معتمدة في الفترة"_s,
                                                                u"Approved Period Adjustments"_s),
                                                      detail.adjustments, FinanceTone::sky),
                                  u"invoice_detail_adjustments"_s));
    rows.emplace_back(new ThemeDivider);
    // Takes the net from the row as it stands. Deriving it from the rows above could show a figure
    // that differs from the invoice.
    rows.emplace_back(netRow(invoice.netPayout));
    // The note speaks of return fees and adjustments, so it appears with at least one of those
    // rows; without them it would explain something that is not on the card.
    if (returns || adjusted)
        rows.emplace_back(text(u"invoice_detail_note"_s,
                               bilingual(u"رسوم المرتجعات والتسويات معروضة لوحدها. الصافي اللي فوق هو رقم الفاتورة نفسه، ومش بيتحسب تاني هنا."_s,
                                         u"Return fees and adjustments are shown separately. The net above is the invoice figure itself and is not recalculated here."_s),
                               styleOf(muted(), lineTextSize), 3));
    setChild(Column{std::move(rows)}.spacing(AppSpace::s8).build());
}

// Static, so that a caller can ask before creating the card. The constructor does not ask again:
// with neither a payout nor entries it would build a titled card with no rows.
bool InvoiceLedgerCard::hasContent(const MerchantInvoiceDetail& detail) {
    return detail.payout.has_value() || !detail.ledgerEntries.isEmpty();
}

InvoiceLedgerCard::InvoiceLedgerCard(const MerchantInvoiceDetail& detail, QWidget* parent)
    : AppSectionCard(nullptr, parent) {
    setObjectName(u"invoice_ledger_card"_s);
    bindText(this, &AppSectionCard::setTitle, bilingual(u"القيود المحاسبية"_s, u"Posted Accounting Ledger Entries"_s));
    std::vector<LayoutItem> rows;
    // The payout is optional, and its two rows come or go together. The lambdas copy the contained
    // value, not the optional's reference, so they stay valid after the constructor returns.
    if (const auto& payout = detail.payout) {
        rows.emplace_back(withKey(new FinanceMoneyRow([payout = *payout] { return invoicePayoutLabel(payout); },
                                                      payout->amount, std::nullopt, true),
                                  u"invoice_payout"_s));
        rows.emplace_back(text(u"invoice_payout_line"_s, [payout = *payout] { return invoicePayoutLine(payout); },
                               styleOf(muted(), lineTextSize)));
    }
    for (const InvoiceLedgerEntry& entry : detail.ledgerEntries) {
        // Uses the same test as ledgerEntrySide(), debit > 0, so that red goes with the debit
        // wording and green with the credit wording. Change both together, or the colour will
        // contradict the text.
        auto* side = text(u"ledger_entry_side"_s, [entry] { return ledgerEntrySide(entry); },
                          styleOf(tone(entry.debit > 0 ? FinanceTone::red : FinanceTone::green), smallTextSize, 700));
        auto* what = new ThemedText(u"ledger_entry_text"_s, styleOf(plain(), smallTextSize), 2);
        what->setText(ledgerEntryText(entry));
        rows.emplace_back(Row{Flex{1, what}, Align{Qt::AlignTop, side}}.spacing(AppSpace::s8));
    }
    setChild(Column{std::move(rows)}.spacing(AppSpace::s8).build());
}

InvoiceLinesCard::InvoiceLinesCard(const MerchantInvoiceDetail& detail, int page, std::function<void()> onPrevious,
                                   std::function<void()> onNext, QWidget* parent)
    : AppSectionCard(nullptr, parent) {
    setObjectName(u"invoice_lines_card"_s);
    // The title counts all lines of the invoice, not those of the page: with 26 lines the second
    // page still says 26 above its single row.
    bindText(this, &AppSectionCard::setTitle, [total = detail.itemsTotal] { return invoiceLinesTitle(total); });
    std::vector<LayoutItem> rows;
    for (const MerchantInvoiceLine& line : detail.lines) rows.emplace_back(lineRow(line));
    // Compares the total and not the rows at hand. A total of 25 fits one page and gets no pager;
    // 26 gets one on both pages, so the short last page keeps its way back. The callbacks are
    // moved on, as nothing else here needs them.
    if (detail.itemsTotal > pageSize)
        rows.emplace_back(withKey(new FinancePager(page, pageSize, static_cast<int>(detail.itemsTotal),
                                                   detail.itemsHasMore, std::move(onPrevious), std::move(onNext)),
                                  u"invoice_lines_pager"_s));
    setChild(Column{std::move(rows)}.spacing(AppSpace::s8).build());
}

}  // namespace tarvo
