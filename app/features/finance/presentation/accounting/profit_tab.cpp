/*
 * Shows a period's profit figures above the company's latest expenses, with a button that opens
 * the expense dialog. The two date buttons write the period into start_ and end_, and showProfit()
 * then builds a new view bound to the summary of that period. The expense list is built once and
 * does not depend on the period. Loading, error and empty states are left to the async views,
 * whose retry invalidates the provider behind them. Money texts are formatted when drawn, so they
 * have to be produced again when the language changes.
 */
#include "features/finance/presentation/accounting/profit_tab.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/tarvo_fonts.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/finance/presentation/accounting/accounting_panel_tile.h"
#include "features/finance/presentation/accounting/expense_dialog.h"
#include "features/finance/presentation/shared/accounting_date_button.h"
#include "features/finance/presentation/shared/finance_kpi_bar.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "features/money/data/models/finance_fields.h"
#include "features/operations/presentation/providers/advanced_operations_controller.h"
#include "features/operations/presentation/providers/advanced_operations_providers.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

// Least height of the figures' view, whichever of its states is showing.
constexpr int profitStateHeight = 140;
constexpr int expenseStateHeight = 220;

// Reads the language at each call. Callers therefore keep the number and call this from a drawing
// or binding function instead of storing the finished text.
QString profitMoney(double amount) { return AppCurrency::format(amount, {.isEn = AppLocaleRegistry::isEn()}); }

// Returns the error view with a function that fills in its message. The title is bound separately
// and follows the language. The function holds a bare pointer to the view, so it must not be
// called after the view is gone.
AsyncErrorPage profitErrorPage(const QString& key, TextSource title, std::function<void()> retry) {
    auto* view = bindText(withKey(new AppErrorView(QString(), std::move(retry)), key), &AppErrorView::setTitle,
                          std::move(title));
    return {view, [view](const QString& message) { view->setMessage(message); }};
}

// The zero-or-more green, below-zero red of the profit lines.
quint32 signTone(double amount) { return amount >= 0 ? FinanceTone::green : FinanceTone::red; }

// The label brings its own trailing space: "Delivered " and 12 give "Delivered 12". The text is
// joined once, so another language needs a new chip.
QWidget* countChip(const QString& key, const QString& label, qint64 count, quint32 tone) {
    auto* chip = withKey(new AppStatusChip(label + QString::number(count)), key);
    chip->setColor(tone);
    return chip;
}

// Builds one card from a single expense. The title and subtitle are set once when the card is
// built, while the amount is bound to a formatter that can run again.
QWidget* expenseCard(const Json& expense) {
    const FinanceFields fields(expense);
    const QString description = fields.text("description");
    const QString category = fields.text("category");
    const QString day = fields.text("expense_date");
    auto* title = new ThemedText(u"expense_title"_s, [] { return AppType::cardTitle(); });
    title->setText(description.isEmpty() ? u"-"_s : description);
    auto* subtitle = new ThemedText(u"expense_subtitle"_s, [] { return AppType::secondary(); });
    subtitle->setText((category.isEmpty() ? trText(u"عام"_s, u"General"_s) : category) + u" · "_s +
                      (day.isEmpty() ? u"-"_s : day));
    // The amount is copied into the binding, since the binding outlives this call and must not
    // refer back to the expense.
    auto* amount = bindText(new ThemedText(u"expense_amount_text"_s,
                                           [] { return TarvoFonts::ui({.color = FinanceTone::red, .fontWeight = 700}); }),
                            [value = fields.amount("amount")] { return profitMoney(value); });
    auto* card = withKey(new AppSectionCard, u"expense_card"_s);
    card->setContentPadding(QMargins(AppSpace::s12, AppSpace::s12, AppSpace::s12, AppSpace::s12));
    // The flexible column takes the spare width, which keeps the amount at the far end of the row,
    // centred against the two lines of text.
    card->setChild(Row{Flex{1, Column{title, subtitle}.spacing(AppSpace::s2)}, Align{Qt::AlignVCenter, amount}}
                       .spacing(AppSpace::s12)
                       .build());
    return card;
}

// The period's figures and counts, drawn in the language in force.
QWidget* profitFigures(const Json& summary) {
    const FinanceFields fields(summary);
    // Gross and net are shown as the summary gives them. They are not worked out from the revenue,
    // commission and expenses beside them.
    const double gross = fields.amount("gross_profit");
    const double net = fields.amount("net_profit");
    const double revenue = fields.amount("shipping_revenue");
    const double commission = fields.amount("courier_commission");
    const double expenses = fields.amount("operating_expenses");
    // The lambda copies the five numbers, so the bar can ask for its items again after summary and
    // fields are gone. Only the two profit items take a tone from their sign: a net of -250 is
    // red, while 0 is green.
    auto* strip = withKey(new FinanceKpiBar([=] {
                              return QList<AppKpiItem>{
                                  {trText(u"إيراد الشحن"_s, u"Shipping revenue"_s), profitMoney(revenue),
                                   financeToneIcon(u"local_shipping"_s, FinanceTone::slate), std::nullopt},
                                  {trText(u"عمولة المناديب"_s, u"Courier commissions"_s), profitMoney(commission),
                                   financeToneIcon(u"delivery_dining"_s, FinanceTone::slate), std::nullopt},
                                  {trText(u"مصروفات تشغيل"_s, u"Operating expenses"_s), profitMoney(expenses),
                                   financeToneIcon(u"receipt"_s, FinanceTone::slate), std::nullopt},
                                  {trText(u"ربح قبل المصروفات"_s, u"Profit before expenses"_s), profitMoney(gross),
                                   financeToneIcon(u"balance"_s, signTone(gross)), signTone(gross)},
                                  {trText(u"صافي الربح"_s, u"Net profit"_s), profitMoney(net),
                                   financeToneIcon(u"trending_up"_s, signTone(net)), signTone(net)}};
                          }),
                          u"profit_figures"_s);
    // The stretch inside the row keeps the chips together at its start, and the one at the end of
    // the column keeps the content at the top.
    return Column{strip,
                  Row{countChip(u"profit_delivered"_s, trText(u"مسلم "_s, u"Delivered "_s),
                                fields.count("delivered_count"), FinanceTone::green),
                      countChip(u"profit_returned"_s, trText(u"مرتجع "_s, u"Returns "_s),
                                fields.count("returned_count"), FinanceTone::amber),
                      Stretch{}}
                      .spacing(AppSpace::s8),
                  Stretch{}}
        .spacing(AppSpace::s12)
        .build();
}

}  // namespace

// Opens on the current month so far: on 17 May the period runs from 1 May to 17 May. The period
// and profit_ must both be set before showProfit() is called at the end, because it reads the
// first and fills the second.
ProfitTab::ProfitTab(std::function<QDateTime()> now, QWidget* parent) : ConsumerView(parent), now_(std::move(now)) {
    setObjectName(u"profit_tab"_s);
    const QDateTime moment = now_();
    end_ = moment.date();
    start_ = QDate(end_.year(), end_.month(), 1);
    // Asks the clock again at each call, so a tab left open past midnight offers the new day.
    const auto today = [this] { return now_().date(); };
    auto* from =
        withKey(new AccountingDateButton(bilingual(u"من"_s, u"From"_s), start_, nullptr, today), u"profit_from"_s);
    auto* to = withKey(new AccountingDateButton(bilingual(u"لحد"_s, u"To"_s), end_, nullptr, today), u"profit_to"_s);
    // The new day is stored before showProfit() runs, since that call takes the period from start_
    // and end_ and not from the buttons. The end date's handler keeps the same order.
    from->setOnPicked([this, from](QDate day) {
        start_ = day;
        from->setDate(day);
        showProfit();
    });
    to->setOnPicked([this, to](QDate day) {
        end_ = day;
        to->setDate(day);
        showProfit();
    });
    add_ =
        withKey(new AppButton(
                    QString(), [this] { launch(addExpense(), "Adding a company expense"); }, AppButtonVariant::primary),
                u"profit_add_expense"_s);
    bindText(add_, u"إضافة مصروف"_s, u"Add Expense"_s);
    add_->setIcon(materialIcon(u"add"_s, [] { return AppPalette::white; }));
    // Created empty so that it has a fixed place in the layout; showProfit() later changes its
    // content without touching the rest of the tab.
    profit_ = new RebuiltRegion;
    auto* heading = new ThemedText(u"profit_expenses_heading"_s, [] { return AppType::sectionTitle(); });
    bindText(heading, u"آخر المصروفات"_s, u"Latest expenses"_s);
    // Scrolls like the other tabs: on a narrow page the figures stack and take more than the tab's height.
    Column{accountingTabBody(u"profit_body"_s,
                             Column{Wrap{from, to, add_}.spacing(AppSpace::s8), profit_, heading, expenseList(), Stretch{}}
                                 .spacing(AppSpace::s16)
                                 .build())}
        .attachTo(this);
    showProfit();
    // The button rests while the controller is loading, whatever operation caused it. The callback
    // uses add_, so the watch is set up after the button exists.
    watch(advancedOperationsControllerProvider,
          [this](const AdvancedOperationsController::State& state) { add_->setEnabled(!state.isLoading()); });
}

// Names the summary provider without a period, unlike showProfit(), which asks for one exact pair
// of dates.
void ProfitTab::refresh() {
    container().invalidate(profitSummaryProvider);
    container().invalidate(companyExpensesProvider);
}

// The returned flag is not needed here, because showExpenseDialog has already shown the success
// message. The form gets its day from the tab's own clock, so both agree on what today is.
QCoro::Task<> ProfitTab::addExpense() {
    co_await showExpenseDialog(this, container(), [this] { return now_().date(); });
}

// Each call makes a new view and inner region, because a view is tied to the period it was built
// with. Moving the start from 1 May to 10 May thus binds to another summary instead of changing
// the old view.
void ProfitTab::showProfit() {
    auto* figures = new RebuiltRegion;
    auto* view = new AsyncValueView(
        profitSummaryProvider({start_, end_}), figures,
        {.show = [figures](const Json& summary) { figures->setDrawn([summary] { return profitFigures(summary); }); },
         .loading = bilingual(u"جاري تحميل الأرباح"_s, u"Loading profits"_s),
         .errorPage = profitErrorPage(u"profit_error"_s,
                                      bilingual(u"مقدرناش نحمل الأرباح"_s, u"We could not load the profits"_s),
                                      [this] { container().invalidate(profitSummaryProvider); })},
        nullptr, container());
    view->setMinimumHeight(profitStateHeight);
    // The view goes in last, once its callbacks and height are set.
    profit_->setContent(view);
}

// Called once, from the constructor's layout. An empty list gets the view's empty state, so the
// drawing function below deals with lists that have at least one expense.
QWidget* ProfitTab::expenseList() {
    auto* rows = new RebuiltRegion;
    auto* view = new AsyncValueView(
        companyExpensesProvider, rows,
        {.show =
             [rows](const QList<Json>& expenses) {
                 // Keeps its own copy of the list, so the cards can be drawn again after the
                 // callback's reference has ended.
                 rows->setDrawn([expenses] {
                     std::vector<LayoutItem> cards;
                     // mid() stops at the end of the list, so fewer expenses than the limit need
                     // no check. The order is the provider's; nothing is sorted here.
                     for (const Json& expense : expenses.mid(0, shownExpenses))
                         cards.emplace_back(expenseCard(expense));
                     // Takes up the spare height, so a few cards stay at the top instead of being
                     // spread over the area.
                     cards.emplace_back(Stretch{});
                     return Column{std::move(cards)}.spacing(AppSpace::s8).build();
                 });
             },
         .isEmpty = [](const QList<Json>& expenses) { return expenses.isEmpty(); },
         .empty = {.title = bilingual(u"مفيش مصروفات متسجلة"_s, u"No expenses recorded"_s),
                   .icon = financeMutedIcon(u"receipt"_s)},
         .loading = bilingual(u"جاري تحميل المصروفات"_s, u"Loading expenses"_s),
         .errorPage = profitErrorPage(u"expenses_error"_s,
                                      bilingual(u"مقدرناش نحمل المصروفات"_s, u"We could not load the expenses"_s),
                                      [this] { container().invalidate(companyExpensesProvider); })},
        nullptr, container());
    view->setMinimumHeight(expenseStateHeight);
    return withKey(view, u"profit_expenses"_s);
}

}  // namespace tarvo
