/*
 * Three providers drive this page: one holds the selected month, one the statements of that month,
 * and hrNotifierProvider the progress and error of a calculation or approval. The buttons only
 * start work or select a month; the outcome comes back through the watches and the async view.
 * Those store it in members that the summary, the error line and the empty view are later rebuilt
 * from. listedMonth_ links the two halves: it tells a reload of the month on show from a switch to
 * another one.
 */
#include "features/hr/presentation/screens/admin/admin_payroll_screen.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/providers/app_timing_providers.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_date_picker.h"
#include "core/widgets/dialogs/app_feedback_kind.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/hr/presentation/providers/hr_notifier.h"
#include "features/hr/presentation/providers/hr_providers.h"
#include "features/hr/presentation/screens/admin/payroll_statement_card.h"
#include "features/hr/presentation/texts/hr_texts.h"
#include "features/hr/presentation/widgets/hr_view_parts.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"

#include <QtCore/QPointer>

namespace tarvo {

namespace {

using namespace std::chrono_literals;

const QDate firstPayrollDay(2024, 1, 1);
// A function and not a constant, so the language is picked at each call. The bar's button, the
// empty view's button and the empty message that quotes them share it and so keep the same
// wording.
QString calculateLabel() { return trText(u"احسب المرتبات"_s, u"Calculate Payroll"_s); }

// Takes the container and not the screen, so the coroutine touches no widget after a wait and can
// finish when the page is already gone. The container itself has to outlive it.
QCoro::Task<> startCalculation(ProviderContainer& providers) {
    co_await providers.read(hrNotifierProvider.notifier()).calculateAllPayroll();
}

// The id is taken by value because a coroutine keeps value parameters in its own frame; a
// reference could point to a string that is gone once the caller has moved on.
QCoro::Task<> startApproval(ProviderContainer& providers, QString id) {
    co_await providers.read(hrNotifierProvider.notifier()).approvePayroll(std::move(id));
}

}  // namespace

AdminPayrollScreen::AdminPayrollScreen(QWidget* parent)
    : ConsumerView(parent), rows_([](const MonthlyPayroll& statement) { return statement.id; }) {
    setObjectName(u"admin-payroll"_s);
    auto* header = new AppPageHeader;
    bindText(header, &AppPageHeader::setTitle, u"كشوف المرتبات"_s, u"Payroll Sheets"_s);
    header->setIcon(materialIcon(u"payments"_s, [] { return themeInForce().scheme.primary; }));
    // Starts without text; the binding below supplies the month name.
    month_ = withKey(new AppButton(QString(), [this] { launch(chooseMonth(), "Choosing the payroll month"); },
                                   AppButtonVariant::tertiary),
                     u"payroll-month"_s);
    month_->setIcon(materialIcon(u"calendar_today"_s, [] { return AppPalette::blue600; }));
    // This binding covers the language. A newly selected month is written by the watch at the end
    // of the constructor.
    bindText(month_, [this] { return hrMonthYearText(read(selectedPayrollMonthProvider)); });
    header->setActions({month_});

    calculate_ = bindText(withKey(new AppButton(QString(), [this] { calculate(true); }, AppButtonVariant::primary),
                                  u"payroll-calculate"_s),
                          &calculateLabel);
    calculate_->setIcon(materialIcon(u"calculate"_s, [] { return AppPalette::white; }));
    calculate_->setExpand(true);
    errorLine_ = hrText(u"payroll-error-line"_s, [] { return TarvoFonts::Options{.color = AppPalette::red500, .fontSize = 13, .fontWeight = 600}; }, 4);
    // Hidden until followChanges receives a failure.
    errorLine_->hide();

    summary_ = withKey(new RebuiltRegion, u"payroll-summary"_s);
    list_ = withKey(new LazyList, u"payroll-list"_s);
    list_->setSpacing(AppSpace::s12);
    list_->setModel(&rows_);
    list_->setRows<PayrollStatementCard>(
        [this] {
            // Both callbacks work with the statement's id and not with a row number, so they stay
            // right when the rows are reordered or replaced by a new list.
            return new PayrollStatementCard(
                {.toggle = [this](const QString& id) { toggle(id); },
                 .approve = [this](const QString& id) { launch(startApproval(container(), id), "Approving a payroll"); }});
        },
        [this](PayrollStatementCard& card, int row) {
            const MonthlyPayroll& statement = rows_.at(row);
            // Whether a card is open is kept in expanded_ and not in the card, so a card that is
            // filled again for another row shows that row's state.
            card.setStatement(statement, expanded_.contains(statement.id));
        });
    auto* body = withKey(new AppPageBody(Column{summary_, list_, Stretch{}}.spacing(AppSpace::s16).build()),
                         u"payroll-body"_s);
    body->setContentPadding(QMargins(AppSpace::s16, 0, AppSpace::s16, AppSpace::s16));
    // A month that is not the one listed shows the loading view; a reload of the same month keeps the list.
    auto valueOf = [this](const AsyncValue<QList<MonthlyPayroll>>& state) {
        // With March listed and April just selected, the dates differ while loading, so old March
        // data inside the state is dropped for a plain loading state. After an approval in March
        // the dates match and the state passes through with its list. Before the first list
        // listedMonth_ is a null date, which differs from any valid month.
        if (state.isLoading() && read(selectedPayrollMonthProvider) != listedMonth_)
            return AsyncValue<QList<MonthlyPayroll>>::loading();
        return state;
    };
    auto* area = withKey(
        new AsyncValueView(payrollProvider, valueOf, body,
                           {.show = [this](const QList<MonthlyPayroll>& statements) { showStatements(statements); },
                            .isEmpty = [](const QList<MonthlyPayroll>& statements) { return statements.isEmpty(); },
                            .empty = {.title = bilingual(u"مفيش كشوف مرتبات للشهر ده"_s, u"No Payroll Sheets for This Month"_s),
                                      .message = [] {
                                          return trText(u"اضغط \""_s + calculateLabel() + u"\" وهتتعمل لوحدها"_s,
                                                        u"Press \""_s + calculateLabel() + u"\" and they will be made for you"_s);
                                      },
                                      .icon = materialIcon(u"receipt_long"_s, [] { return AppColors::textSubOn(); })},
                            .loading = bilingual(u"جاري تحميل كشوف المرتبات..."_s, u"Loading payroll sheets..."_s)},
                           nullptr, container()),
        u"payroll-area"_s);
    // The empty view belongs to the area, so it can be fetched only now. Until this line empty_ is
    // null, a case retranslateUi tests for.
    empty_ = area->emptyView();
    Column{header,
           Column{calculate_, errorLine_}.spacing(AppSpace::s8).padding(AppSpace::s16, AppSpace::s8),
           Flex{1, area}}
        .attachTo(this);
    // A state without an error passes a null failure, which hides the line left by an earlier
    // attempt.
    watch(hrNotifierProvider, [this](const AsyncValue<std::monostate>& state) {
        followChanges(state.isLoading(), state.hasError() ? state.error() : nullptr);
    });
    watch(selectedPayrollMonthProvider, [this](const QDate&) { month_->setText(hrMonthYearText(read(selectedPayrollMonthProvider))); });
}

QCoro::Task<void> AdminPayrollScreen::chooseMonth() {
    // The user can leave the page while the picker is open; the QPointer then turns null, which a
    // plain pointer would not.
    const QPointer<AdminPayrollScreen> self(this);
    // Fetched before the wait, while the screen is sure to exist.
    ProviderContainer& providers = container();
    // The day is taken in local time because it limits the picker: at 22:30 UTC on 31 March a user
    // two hours ahead already has 1 April and must be able to choose it.
    const QDate today = read(clockProvider)().toLocalTime().date();
    const std::optional<QDate> picked = co_await pickDate(
        this, {.title = trText(u"اختار الشهر"_s, u"Choose the month"_s),
               .selected = read(selectedPayrollMonthProvider),
               .first = firstPayrollDay,
               .last = today,
               .keyPrefix = u"payroll-month-picker"_s});
    // No picked day means the month stays as it is. The screen check comes with it, before
    // anything else runs after the wait.
    if (!self || !picked) co_return;
    providers.read(selectedPayrollMonthProvider.notifier()).select(*picked);
}

void AdminPayrollScreen::calculate(bool withSnackbar) {
    // changing_ is not set here but by followChanges, from the notifier that approvals go through
    // as well. A press is therefore ignored while the notifier reports any running change, not
    // just a calculation.
    if (changing_) return;
    launch(startCalculation(container()), "Calculating the payroll");
    if (withSnackbar)
        AppSnackbars::show(this, trText(u"جاري حساب المرتبات..."_s, u"Calculating payroll..."_s), AppFeedbackKind::info, 4s);
}

// Stores the progress and the failure before calling retranslateUi, which reads both members; the
// other order would show the texts of the previous state.
void AdminPayrollScreen::followChanges(bool running, const std::exception_ptr& failure) {
    changing_ = running;
    calculate_->setLoading(running);
    failure_ = failure;
    errorLine_->setVisible(failure != nullptr);
    retranslateUi();
}

void AdminPayrollScreen::retranslateUi() {
    // The exception is kept and not its message, so the sentence can be built again in another
    // language. Without a failure the old text stays in the hidden line.
    if (failure_) errorLine_->setText(trText(u"العملية ما كملتش: "_s, u"The operation did not finish: "_s) + friendlyErrorMessage(failure_));
    // While a change runs the action gets an empty label; the end of the change brings
    // followChanges back here and restores it.
    if (empty_) empty_->setAction(changing_ ? QString() : calculateLabel(), [this] { calculate(false); });
}

void AdminPayrollScreen::showStatements(const QList<MonthlyPayroll>& statements) {
    statements_ = statements;
    // Recorded together with the list it describes. If it lagged behind, the next reload of the
    // same month would count as a switch and replace the list with the loading view.
    listedMonth_ = read(selectedPayrollMonthProvider);
    rows_.setItems(statements);
    // An empty list draws no summary at all, not a total of zero.
    summary_->setDrawn([this] { return statements_.isEmpty() ? nullptr : drawSummary(); });
}

void AdminPayrollScreen::toggle(const QString& id) {
    // QSet::remove returns true when the id was there, so one call both tests and closes; an id
    // that was absent is inserted and opens.
    if (!expanded_.remove(id)) expanded_.insert(id);
    // Finds the row by id and reports just that one as changed, so the other cards are left alone.
    // An id that is no longer listed changes the set and no row.
    for (int row = 0; row < rows_.count(); ++row)
        if (rows_.at(row).id == id) emit rows_.rowChanged(row);
}

QWidget* AdminPayrollScreen::drawSummary() const {
    double net = 0;
    // Drafts and approved statements count alike: net salaries of 5000 and 4500.5 give 9500.5.
    for (const MonthlyPayroll& statement : statements_) net += statement.netSalary;
    const auto secondary = [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 13}; };
    const auto figure = [] { return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 20, .fontWeight = 800}; };
    auto* netLabel = hrText(u"payroll-summary-label"_s, trText(u"إجمالي صافي المرتبات"_s, u"Total Net Payroll"_s), secondary, 2);
    auto* netValue = hrText(u"payroll-summary-net"_s, AppCurrencyBuildContext().formatMoney(net), figure);
    // Counts statements; it stands for employees because the month has one statement for each of
    // them.
    auto* count = hrText(u"payroll-summary-count"_s, QString::number(statements_.size()), figure);
    // Trailing is the right side in a left-to-right layout and the left side in Arabic, so the
    // count keeps to the outer edge in both.
    count->setHorizontalAlignment(Qt::AlignTrailing);
    auto* word = hrText(u"payroll-summary-word"_s, trText(u"موظف"_s, u"Employees"_s), secondary);
    word->setHorizontalAlignment(Qt::AlignTrailing);
    auto* card = new AppSectionCard(Row{Flex{1, Column{netLabel, netValue}.spacing(AppSpace::s4)},
                                        Column{count, word}.spacing(AppSpace::s4)}
                                        .spacing(AppSpace::s12)
                                        .build());
    card->setContentPadding(QMargins(AppSpace::s16, AppSpace::s12, AppSpace::s16, AppSpace::s12));
    return card;
}

}  // namespace tarvo
