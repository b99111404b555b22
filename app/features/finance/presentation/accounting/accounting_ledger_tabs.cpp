/*
 * Fills the ledger page's list tabs from asynchronous providers and prints from two of them. The
 * three constructors hand an AsyncValueView a provider, the region list_ and a callback that turns
 * the loaded Json into cards, which showAccountingCards puts into that region. The ledger and the
 * closings are built from finished strings, so those tabs keep the last list and build it again on
 * a language change; the receipts hand over callables instead and keep no list. Buttons start
 * coroutines through launch, and both prints go through printWithConfig, which waits for the label
 * configuration first.
 */
#include "features/finance/presentation/accounting/accounting_ledger_tabs.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_kpi_strip.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/awb_settings/presentation/providers/awb_config_providers.h"
#include "features/finance/presentation/accounting/accounting_day_dialogs.h"
#include "features/finance/presentation/accounting/accounting_ledger_texts.h"
#include "features/finance/presentation/accounting/accounting_panel_tile.h"
#include "features/finance/presentation/shared/finance_money.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "features/money/data/documents/finance_printing.h"
#include "features/money/data/models/finance_fields.h"
#include "features/operations/presentation/providers/advanced_operations_controller.h"
#include "features/operations/presentation/providers/advanced_operations_providers.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/width_class_watcher.h"

#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QBoxLayout>

namespace tarvo {

namespace {

// A factor on the alpha the colour already has, not a final alpha: an opaque colour ends at 0.45,
// one at 0.8 ends at 0.36.
constexpr qreal mutedAmountOpacity = 0.45;
constexpr int ledgerDetailLines = 2;
constexpr qreal ledgerDetailSize = 11.5;
constexpr int closingNotesShownLines = 3;

// One amount of a ledger row: a zero muted, any other figure bold.
ThemedText* ledgerAmount(const QString& key, double amount) {
    // The style is a callable that reads AppColors when it runs, so the colours are not fixed at
    // the moment the row is built. Only the amount is captured, by value, because the callable
    // outlives this function.
    auto* text = new ThemedText(key, [amount] {
        TextStyle style = AppType::table();
        // An exact comparison: 0.001 is still bold. A missing or unreadable amount also lands
        // here, since FinanceFields reads it as 0.
        if (amount == 0) {
            QColor muted = QColor::fromRgba(AppColors::textSubOn());
            muted.setAlphaF(float(mutedAmountOpacity * muted.alphaF()));
            style.color = muted.rgba();
            style.fontWeight = 500;
        } else {
            style.color = AppColors::textOn();
            style.fontWeight = 700;
        }
        return style;
    });
    bindText(text, [amount] { return financeMoney(amount); });
    text->setHorizontalAlignment(Qt::AlignTrailing);
    // The same width as the debit and credit captions, which keeps the figures in columns under
    // them.
    text->setFixedWidth(LedgerEntriesTab::amountWidth);
    return text;
}

// A width of 0 leaves the caption at its natural size and alignment, as the entry column needs.
// The text is set once and follows a language change only because showEntries builds the captions
// anew.
ThemedText* captionText(const QString& key, const QString& text, int width = 0) {
    auto* caption = new ThemedText(key, [] { return AppType::label(); });
    caption->setText(text);
    if (width > 0) {
        // Over the amounts, at the end of the page's row whichever language the caption is in.
        caption->setFixedWidth(width);
        // AlignAbsolute stops Qt from mirroring left and right by itself, so the side chosen here
        // from the application's direction is the side used. Without it a right-to-left layout
        // could swap the sides a second time.
        caption->setHorizontalAlignment(Qt::AlignAbsolute |
                                        (QGuiApplication::layoutDirection() == Qt::RightToLeft ? Qt::AlignLeft : Qt::AlignRight));
    }
    return caption;
}

// The label configuration in force, then the print, with `pressed` busy throughout; the print is
// skipped when `view` went meanwhile.
QCoro::Task<> printWithConfig(QWidget* view, ProviderContainer& container, QWidget* pressed,
                              std::function<QCoro::Task<>(QWidget*, std::optional<AwbConfig>)> print) {
    // The page can be destroyed while the configuration is loading, and a plain pointer would not
    // show it. The QPointer turns null then, and the check after the wait ends the step before
    // `print` gets a dead widget.
    const QPointer<QWidget> shown(view);
    // The inner step captures by reference, which holds because this coroutine waits for runChange
    // and so keeps its frame, with `print` and `shown` in it, alive until the step ends. Starting
    // the step without waiting would leave those references dangling.
    co_await runChange(view, {.busy = pressed}, [&]() -> QCoro::Task<void> {
        const std::optional<AwbConfig> config = co_await container.read(awbConfigProvider.future());
        if (!shown) co_return;
        // The configuration is passed on as it came, so `print` has to cope with an empty
        // optional.
        co_await print(shown, config);
    });
}

}  // namespace

LedgerEntriesTab::LedgerEntriesTab(QWidget* parent) : ConsumerView(parent), list_(new RebuiltRegion) {
    setObjectName(u"ledger_entries_tab"_s);
    // The callbacks split the outcomes: a list with entries goes to showEntries, an empty one to
    // the empty view's title and icon. The titles are bilingual pairs and not finished strings, so
    // they need no rebuilding in retranslateUi.
    auto* view = new AsyncValueView(
        ledgerEntriesProvider, list_,
        {.show = [this](const QList<Json>& entries) { showEntries(entries); },
         .isEmpty = [](const QList<Json>& entries) { return entries.isEmpty(); },
         .empty = {.title = bilingual(u"مفيش قيود محاسبية"_s, u"No ledger entries"_s),
                   .icon = financeMutedIcon(u"menu_book"_s)},
         .loading = bilingual(u"جاري تحميل دفتر الأستاذ"_s, u"Loading the general ledger"_s),
         .errorTitle = bilingual(u"مقدرناش نحمل دفتر الأستاذ"_s, u"We could not load the general ledger"_s)},
        nullptr, container());
    Column{accountingTabBody(u"ledger_entries_list"_s, view)}.attachTo(this);
}

void LedgerEntriesTab::retranslateUi() {
    // Nothing is held until the first list has arrived, and a language change before that has
    // nothing to rebuild.
    if (entries_) showEntries(*entries_);
}

// Builds the whole content again from the list: the totals with the print button, the caption row,
// then one card per entry. The strings are finished here in the language in force, which is why
// retranslateUi calls this again with the kept list.
void LedgerEntriesTab::showEntries(const QList<Json>& entries) {
    // When retranslateUi calls, `entries` refers to the list inside entries_ itself. Assigning a
    // QList to itself leaves it unchanged, so the rest of the method can go on reading the
    // parameter.
    entries_ = entries;
    const LedgerTotals totals = ledgerTotals(entries);
    auto* strip = withKey(new AppKpiStrip({{trText(u"مدين"_s, u"Debit"_s), financeMoney(totals.debit),
                                            financeToneIcon(u"south_west"_s, FinanceTone::red), std::nullopt},
                                           {trText(u"دائن"_s, u"Credit"_s), financeMoney(totals.credit),
                                            financeToneIcon(u"north_east"_s, FinanceTone::green), std::nullopt}}),
                          u"ledger_totals"_s);
    auto* pdf = withKey(new AppButton(trText(u"كشف PDF"_s, u"PDF Statement"_s), nullptr, AppButtonVariant::primary),
                        u"ledger_statement_pdf"_s);
    pdf->setIcon(materialIcon(u"picture_as_pdf"_s, [] { return AppPalette::white; }));
    // Set after construction because the handler captures the button itself, which printStatement
    // then shows as busy.
    pdf->setOnPressed([this, pdf] { launch(printStatement(pdf), "Printing the ledger statement"); });
    auto* top = withKey(Row{Flex{1, strip}, Align{Qt::AlignVCenter, pdf}}.spacing(AppSpace::s8).build(), u"ledger_top"_s);
    // Captures the two pointers by value, since the watcher calls it long after showEntries has
    // returned. LeftToRight is mirrored by Qt under a right-to-left layout direction, so the
    // totals come first in reading order. The button is told to expand only when it has a line of
    // its own.
    const auto arrange = [top, pdf](bool beside) {
        static_cast<QBoxLayout*>(top->layout())->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        pdf->setExpand(!beside);
    };
    // The single threshold makes two width classes: at 619 px the class is 0 and the button goes
    // below, at 620 px it is 1 and the button stands beside the totals.
    auto* watcher = new WidthClassWatcher(top, {buttonBesideTotalsFrom}, [arrange](int widthClass) { arrange(widthClass == 1); });
    // Applied once directly, so the starting arrangement does not depend on the watcher reporting
    // a change.
    arrange(watcher->widthClass() == 1);

    // The caption row repeats the cards' shape: a flexible first column, two columns of
    // amountWidth and a gap of s12. Changing the widths or the gap here or in the cards alone
    // would move the captions off their figures.
    std::vector<LayoutItem> rows{
        top, Row{Flex{1, captionText(u"ledger_caption_entry"_s, trText(u"القيد"_s, u"Entry"_s))},
                 captionText(u"ledger_caption_debit"_s, trText(u"مدين"_s, u"Debit"_s), amountWidth),
                 captionText(u"ledger_caption_credit"_s, trText(u"دائن"_s, u"Credit"_s), amountWidth)}
                 .spacing(AppSpace::s12)
                 .padding(AppSpace::s20, 0)};
    int index = 0;
    for (const Json& entry : entries) {
        // Keys count positions in the list, not entry ids: the first card is "ledger_entry_0" and
        // its debit "ledger_entry_0_debit". The same entry can get another key after a reload.
        const QString key = u"ledger_entry_%1"_s.arg(index++);
        auto* title = new ThemedText(key + u"_title"_s, [] {
            TextStyle style = AppType::body();
            style.fontWeight = 700;
            return style;
        });
        title->setText(ledgerEntryTitle(entry));
        auto* detail = new ThemedText(
            key + u"_detail"_s,
            [] {
                TextStyle style = AppType::caption();
                style.fontSize = ledgerDetailSize;
                return style;
            },
            ledgerDetailLines);
        detail->setText(ledgerEntryDetail(entry));
        const FinanceFields fields(entry);
        auto* card = withKey(new AppSectionCard, key);
        card->setChild(Row{Flex{1, Column{title, detail}.spacing(AppSpace::s4)},
                           ledgerAmount(key + u"_debit"_s, fields.amount("debit")),
                           ledgerAmount(key + u"_credit"_s, fields.amount("credit"))}
                           .spacing(AppSpace::s12)
                           .build());
        rows.emplace_back(card);
    }
    showAccountingCards(list_, std::move(rows), AppSpace::s8);
}

QCoro::Task<> LedgerEntriesTab::printStatement(AppButton* pressed) {
    // The list is copied before the first wait, so a reload while the configuration is loading
    // does not change what is printed. If no list was ever shown, the statement gets an empty one.
    const QList<Json> entries = entries_.value_or(QList<Json>{});
    co_await printWithConfig(this, container(), pressed,
                             [entries](QWidget* page, std::optional<AwbConfig> config) -> QCoro::Task<> {
                                 co_await PrinterService::printMerchantStatement(std::move(config), page, entries);
                             });
}

// Wired like the ledger tab: list_ is created in the initializer list, before the view that is
// given it, and closings_ stays unset until showClosings first runs.
DailyClosingsTab::DailyClosingsTab(QWidget* parent) : ConsumerView(parent), list_(new RebuiltRegion) {
    setObjectName(u"daily_closings_tab"_s);
    auto* view = new AsyncValueView(
        dailyClosingsProvider, list_,
        {.show = [this](const QList<Json>& closings) { showClosings(closings); },
         .isEmpty = [](const QList<Json>& closings) { return closings.isEmpty(); },
         .empty = {.title = bilingual(u"مفيش يوميات متقفلة"_s, u"No closed days"_s),
                   .icon = financeMutedIcon(u"calendar_view_day"_s)},
         .loading = bilingual(u"جاري تحميل اليوميات"_s, u"Loading the daily closings"_s),
         .errorTitle = bilingual(u"مقدرناش نحمل اليوميات"_s, u"We could not load the daily closings"_s)},
        nullptr, container());
    Column{accountingTabBody(u"daily_closings_list"_s, view)}.attachTo(this);
}

void DailyClosingsTab::retranslateUi() {
    // The chip labels, dates and sums are plain strings, so the cards are built anew from the kept
    // list; before the first load there is none.
    if (closings_) showClosings(*closings_);
}

// Makes one card per closing: the day with its status, a wrapping row of chips, then the notes if
// there are some. The kept list is assigned first, and as in the ledger that may be an assignment
// to itself, which changes nothing.
void DailyClosingsTab::showClosings(const QList<Json>& closings) {
    closings_ = closings;
    std::vector<LayoutItem> cards;
    int index = 0;
    for (const Json& closing : closings) {
        const QString key = u"daily_closing_%1"_s.arg(index++);
        const FinanceFields fields(closing);
        auto* title = new ThemedText(key + u"_title"_s, [] {
            TextStyle style = AppType::body();
            style.fontWeight = 700;
            return style;
        });
        title->setText(dailyClosingTitle(closing));
        // Filled by dailyClosingStatus, which reports through it whether the day counts as closed.
        // Any other status, an empty one included, gets the amber chip.
        bool closed = false;
        const QString status = dailyClosingStatus(closing, &closed);
        auto* state = accountingStatusChip(key + u"_status"_s, status, closed ? FinanceTone::green : FinanceTone::amber);
        // Capturing by reference is enough because the helper is used only within this pass of the
        // loop. The part ends the key, so the cash chip of the first card is
        // "daily_closing_0_cod".
        const auto chip = [&](const char* part, const QString& label, quint32 tone) {
            return accountingStatusChip(key + u"_"_s + QString::fromLatin1(part), label, tone);
        };
        // The tones mark the kind of figure and not its size: a returned count of 0 is as amber as
        // one of 50.
        std::vector<LayoutItem> lines{
            Row{Flex{1, title}, state}.spacing(AppSpace::s8), Space{AppSpace::s8},
            Wrap{
                chip("delivered",
                     trText(u"مسلمة "_s, u"Delivered "_s) + QString::number(fields.count("delivered_shipments")),
                     FinanceTone::green),
                chip("returned",
                     trText(u"مرتجعة "_s, u"Returned "_s) + QString::number(fields.count("returned_shipments")),
                     FinanceTone::amber),
                chip("cod", trText(u"كاش "_s, u"Cash "_s) + financeMoney(fields.amount("cod_collected")),
                     FinanceTone::blue),
                chip("custody", trText(u"عهدة "_s, u"Custody "_s) + financeMoney(fields.amount("courier_settled")),
                     FinanceTone::sky),
                chip("merchants", trText(u"تجار "_s, u"Merchants "_s) + financeMoney(fields.amount("merchant_payouts")),
                     FinanceTone::blue)}
                .spacing(AppSpace::s8)};
        if (!fields.text("notes").isEmpty()) {
            auto* notes = new ThemedText(key + u"_notes"_s, [] { return AppType::secondary(); }, closingNotesShownLines);
            // For example "Counted\nshort 20" is shown as "Counted short 20"; runs of spaces
            // shrink to one as well.
            notes->setText(fields.text("notes").simplified());  // a wrapping text does not break at a line feed
            lines.emplace_back(Space{AppSpace::s8});
            lines.emplace_back(notes);
        }
        auto* card = withKey(new AppSectionCard, key);
        // The column sets no spacing of its own, so the gaps between the lines come only from the
        // Space items put among them.
        card->setChild(Column{std::move(lines)}.build());
        cards.emplace_back(card);
    }
    showAccountingCards(list_, std::move(cards), AppSpace::s10);
}

// Unlike the other two tabs this one needs no retranslateUi: its button, tooltips and tile texts
// are bound to callables or language pairs. The create button stands outside the region that the
// view fills, so it remains while the list is loading, empty or failed.
CustodyReceiptsTab::CustodyReceiptsTab(QWidget* parent) : ConsumerView(parent), list_(new RebuiltRegion) {
    setObjectName(u"custody_receipts_tab"_s);
    // Starts with an empty label, which the bindText below fills in the language in force.
    auto* create = withKey(new AppButton(QString(), [this] { launch(createReceipt(), "Issuing a custody receipt"); },
                                         AppButtonVariant::secondary),
                           u"custody_receipt_create"_s);
    bindText(create, u"إنشاء إيصال من حركة"_s, u"Create Receipt from Entry"_s);
    create->setIcon(financeToneIcon(u"add_card"_s, FinanceTone::blue));
    auto* view = new AsyncValueView(
        courierCashReceiptsProvider, list_,
        {.show =
             [this](const QList<Json>& receipts) {
                 std::vector<LayoutItem> cards;
                 int index = 0;
                 for (const Json& receipt : receipts) {
                     const QString key = u"custody_receipt_%1"_s.arg(index++);
                     auto* print = bindToolTip(
                         withKey(new AppIconButton(materialIcon(u"print"_s, [] { return AppColors::textSubOn(); }),
                                                   QString(), nullptr),
                                 key + u"_print"_s),
                         u"طباعة"_s, u"Print"_s);
                     // The handler keeps its own copy of the receipt, because the loop's reference
                     // is gone by the time the button is pressed. It is set after construction so
                     // that it can capture the button as well.
                     print->setOnPressed([this, receipt, print] { launch(printReceipt(receipt, print), "Printing a custody receipt"); });
                     const QString number = FinanceFields(receipt).text("receipt_number");
                     // The amount is read once, but financeMoney runs inside the subtitle
                     // callable, so the sum is formatted again in the new language.
                     const double amount = FinanceFields(receipt).amount("amount");
                     cards.emplace_back(accountingPanelTile(
                         key, [number] { return number.isEmpty() ? u"-"_s : number; },
                         [receipt, amount] { return custodyReceiptSubtitle(receipt, financeMoney(amount)); }, print));
                 }
                 showAccountingCards(list_, std::move(cards), AppSpace::s10);
             },
         .isEmpty = [](const QList<Json>& receipts) { return receipts.isEmpty(); },
         .empty = {.title = bilingual(u"مفيش إيصالات عهدة"_s, u"No custody receipts"_s),
                   .icon = financeMutedIcon(u"receipt"_s)},
         .loading = bilingual(u"جاري تحميل الإيصالات"_s, u"Loading receipts"_s),
         .errorTitle = bilingual(u"مقدرناش نحمل الإيصالات"_s, u"We could not load the receipts"_s)},
        nullptr, container());
    Column{Row{create, Stretch{}}.padding(AppSpace::s12), Flex{1, accountingTabBody(u"custody_receipts_list"_s, view)}}.attachTo(this);
}

// Asks for the transaction first and changes nothing if the answer is empty. It does not touch the
// list either: a new card appears when courierCashReceiptsProvider delivers again.
QCoro::Task<> CustodyReceiptsTab::createReceipt() {
    QPointer self(this);
    const std::optional<QString> transactionId = co_await askReceiptTransaction(this);
    // `self` has to be tested before anything else, because read() and runChange below use `this`,
    // and the tab may have been destroyed while the dialog was open.
    if (!self || !transactionId) co_return;
    AdvancedOperationsController& controller = read(advancedOperationsControllerProvider.notifier());
    co_await runChange(this, {.success = bilingual(u"تم إنشاء إيصال العهدة"_s, u"Custody receipt created"_s)},
                       [&] { return controller.createCourierCashReceipt(*transactionId); });
}

// The receipt is taken by value so that the coroutine owns it across its waits, whatever becomes
// of the caller's copy.
QCoro::Task<> CustodyReceiptsTab::printReceipt(Json receipt, QWidget* pressed) {
    co_await printWithConfig(this, container(), pressed,
                             [receipt](QWidget* page, std::optional<AwbConfig> config) -> QCoro::Task<> {
                                 co_await PrinterService::printCourierCashReceipt(page, receipt, std::move(config));
                             });
}

}  // namespace tarvo
