/*
 * Lays out the explanation of one invoice line's amount: title, the line's heading, a row for each
 * figure, the net below a divider, and the notes. The figures and notes come from the
 * invoiceLineWhy functions, which are called again whenever a bound text is evaluated. The number
 * of rows and notes is fixed once, during construction, and each text then finds its entry by
 * index. open() wraps the sheet in a dialog and awaits it.
 */
#include "features/finance/presentation/invoices/invoice_line_why_sheet.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/tarvo_fonts.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/text/themed_text.h"
#include "features/finance/presentation/invoices/invoice_line_why_texts.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr qreal whyTitleSize = 20;
constexpr qreal whyNoteSize = 12;
constexpr int whyValueLines = 2;
constexpr int whyNoteLines = 4;

// One label and value line; `pick` reads the row again in the language in force.
QWidget* whyRow(const QString& key, std::function<InvoiceWhyRow()> pick, bool emphasised) {
    // Label and value each call `pick` for themselves, so no copy of the row is kept that could go
    // stale. An emphasised row uses weight 800 on both sides, a normal one 500 for the label and
    // 700 for the value.
    auto* label = bindText(new ThemedText(key + u"_label"_s,
                                          [emphasised] {
                                              return TarvoFonts::ui(
                                                  {.color = AppColors::textOn(), .fontWeight = emphasised ? 800 : 500});
                                          },
                                          whyValueLines),
                           [pick] { return pick().label; });
    auto* value = bindText(new ThemedText(key + u"_value"_s,
                                          [pick, emphasised] {
                                              // A row may bring its own colour; without one the
                                              // value takes the normal text colour, looked up at
                                              // that moment and so in step with the theme.
                                              return TarvoFonts::ui({.color = pick().colour.value_or(AppColors::textOn()),
                                                                     .fontWeight = emphasised ? 800 : 700});
                                          },
                                          whyValueLines),
                           [pick] { return pick().value; });
    // Trailing is the side where a line of text ends, so the value sits at the outer edge opposite
    // its label.
    value->setHorizontalAlignment(Qt::AlignTrailing);
    return Row{Flex{1, label}, Flex{1, value}}.spacing(AppSpace::s12).build();
}

}  // namespace

InvoiceLineWhySheet::InvoiceLineWhySheet(MerchantInvoiceLine line, QWidget* parent) : View(parent) {
    setObjectName(u"invoice_line_why_sheet"_s);
    auto* title = bindText(new ThemedText(u"invoice_why_title"_s,
                                          [] {
                                              return TarvoFonts::ui({.color = AppColors::textOn(),
                                                                     .fontSize = whyTitleSize,
                                                                     .fontWeight = 800});
                                          }),
                           bilingual(u"ليه الرقم ده؟"_s, u"Why this amount?"_s));
    auto* heading = new ThemedText(u"invoice_why_heading"_s, [] { return TarvoFonts::ui({.color = AppColors::textSubOn()}); });
    heading->setText(invoiceLineHeading(line));
    std::vector<LayoutItem> items{title, heading};
    // This first reading supplies the count and the keys. The lambdas read the list again by
    // index, so invoiceLineWhyRows() must give the same rows in the same order in every language.
    // Should an index be missing, value() returns an empty row where operator[] would be out of
    // range.
    const QList<InvoiceWhyRow> rows = invoiceLineWhyRows(line);
    for (qsizetype index = 0; index < rows.size(); ++index)
        items.emplace_back(whyRow(rows[index].key, [line, index] { return invoiceLineWhyRows(line).value(index); }, false));
    items.emplace_back(new ThemeDivider);
    // The net is kept apart from the list: it has a fixed key, comes after the divider and is the
    // one emphasised row.
    items.emplace_back(whyRow(u"why_net"_s, [line] { return invoiceLineWhyNet(line); }, true));
    // Just the number of notes is needed here; their texts are fetched again by index, under the
    // same condition as the rows. With no notes the sheet ends at the net.
    const qsizetype notes = invoiceLineWhyNotes(line).size();
    for (qsizetype index = 0; index < notes; ++index)
        items.emplace_back(bindText(new ThemedText(u"invoice_why_note"_s,
                                                   [] {
                                                       return TarvoFonts::ui(
                                                           {.color = AppColors::textSubOn(), .fontSize = whyNoteSize});
                                                   },
                                                   whyNoteLines),
                                    [line, index] { return invoiceLineWhyNotes(line).value(index); }));
    Column{std::move(items)}.spacing(AppSpace::s10).attachTo(this);
}

// The line is taken by value and moved into the sheet, so the caller's copy may go away while the
// dialog is open. The task finishes when AppDialog::run() does.
QCoro::Task<> InvoiceLineWhySheet::open(QWidget* context, MerchantInvoiceLine line) {
    AppDialogParts parts;
    parts.content = new InvoiceLineWhySheet(std::move(line));
    co_await AppDialog::run(context, std::move(parts));
}

}  // namespace tarvo
