/*
 * Shows the accounting report of the chosen range and lets the user change the range, reload,
 * switch tabs and export. Data flows one way: the header's callbacks change or invalidate
 * providers, the async view receives the resulting state, and showReport stores the value and has
 * the summary and tab regions drawn from it. The stored report_ is shared by drawing, currency
 * changes and exports, so each of these does nothing until a first report has arrived.
 */
#include "features/admin/presentation/screens/accounting_reports_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/providers/app_timing_providers.h"
#include "core/providers/regional_settings_provider.h"
#include "core/theme/app_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/dialogs/app_date_range_picker.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/admin/data/services/report_export_service.h"
#include "features/admin/presentation/accounting/accounting_report_header.h"
#include "features/admin/presentation/accounting/accounting_report_sections.h"
#include "features/admin/presentation/providers/accounting_reports_provider.h"
#include "features/admin/presentation/providers/report_export_providers.h"
#include "features/admin/presentation/widgets/report_box.h"
#include "features/admin/presentation/widgets/report_skeleton.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTabBar>

namespace tarvo {

namespace {

// The placeholder's eight cards stand in two rows of four from this width on, and in four rows of
// two below it.
constexpr qreal summaryWideFrom = 1000;
const QDate firstPickableDay(2024, 1, 1);

// Card shape follows the width: 1100 gives four columns at ratio 1.85, 700 gives two at 2.4, and
// 500 gives two at 1.25.
QWidget* accountingLoadingPage() {
    ReportLoadingSkeleton::Options options;
    options.semanticLabel = [] { return trText(u"جاري تحميل التقارير المحاسبية"_s, u"Loading accounting reports"_s); };
    options.metricCount = 8;
    options.metricColumns = [](qreal width) { return width >= summaryWideFrom ? 4 : 2; };
    options.metricAspectRatio = [](qreal width) { return width >= summaryWideFrom ? 1.85 : width >= 600 ? 2.4 : 1.25; };
    options.showTabs = true;
    options.sectionCount = 1;
    return withKey(new AppPageBody(Column{new ReportLoadingSkeleton(options), Stretch{}}.build()),
                   u"accounting-loading"_s);
}

// The position here is the tab index that drawTab hands to accountingTabBody, so a title moved
// alone would stand over another tab's content.
const struct {
    const char16_t* ar;
    const char16_t* en;
} tabTitles[accountingTabCount] = {{u"تجار", u"Merchants"},  {u"مناديب", u"Couriers"},         {u"المبيعات", u"Sales"},
                                   {u"النشاط", u"Activity"}, {u"ملخص يومي", u"Daily Closing"}, {u"ملخص", u"Summary"}};

}  // namespace

AccountingReportsScreen::AccountingReportsScreen(QWidget* parent)
    : ConsumerView(parent),
      header_(new AccountingReportHeader),
      summary_(withKey(new RebuiltRegion, u"accounting-summary"_s)),
      tabs_(withKey(new QTabBar, u"accounting-tabs"_s)),
      tabBody_(withKey(new RebuiltRegion, u"accounting-tab-body"_s)) {
    setObjectName(u"accounting-reports-screen"_s);
    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(true);
    tabs_->setDrawBase(false);
    // Tabs start without text, and retranslateUi at the end of the constructor names them. They
    // are added before the signal is connected because QTabBar already reports a current tab when
    // the first one is inserted.
    for (int i = 0; i < accountingTabCount; ++i) tabs_->addTab(QString());
    connect(tabs_, &QTabBar::currentChanged, this, [this] { drawTab(); });

    // The tab bar stands on the card surface.
    auto* tabStrip = reportBox(u"accounting-tab-strip"_s);
    Column{tabs_}.padding(AppSpace::s4).attachTo(tabStrip);
    page_ = withKey(new AppPageBody(Column{
                        header_, Space{AppSpace::s16}, summary_, Space{AppSpace::s16}, tabStrip, tabBody_,
                        Stretch{}}.build()),
                    u"accounting-page"_s);
    page_->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    auto* report = withKey(new AsyncValueView(
                               accountingPrintReportsProvider,
                               [this](const AsyncValue<AccountingPrintReports>& state) {
                                   // A report kept from another range or user is not shown while the next one loads.
                                   if (state.isLoading() && state.hasValue() && !isCurrent(state.value()))
                                       return AsyncValue<AccountingPrintReports>::loading();
                                   // States that hold no outdated value pass through unchanged,
                                   // including a failure and a Refresh of the same range and user.
                                   return state;
                               },
                               page_,
                               {.show = [this](const AccountingPrintReports& value) { showReport(value); },
                                .loadingPage = accountingLoadingPage()},
                               nullptr, container()),
                           u"accounting-report"_s);
    Column{Flex{1, report}}.attachTo(this);

    // The callbacks do not touch the header's range themselves. They change the provider, and the
    // watch below brings the new range back to the header, so presets and picked ranges take the
    // same path.
    header_->onPreset = [this](int days) {
        container().read(accountingReportRangeProvider.notifier()).setPresetDays(days);
    };
    header_->onPickRange = [this] { launch(pickRange(), "Picking the accounting range"); };
    header_->onRefresh = [this] { container().invalidate(accountingPrintReportsProvider); };
    header_->onExcel = [this] { launch(exportReport(false), "Exporting the accounting workbook"); };
    header_->onPdf = [this] { launch(exportReport(true), "Exporting the accounting PDF"); };
    watch(accountingReportRangeProvider, [this](const AccountingReportRange& range) { header_->setRange(range); });
    // Amounts follow the company's currency.
    watch(regionalSettingsProvider, [this](const auto&) {
        // Passing the stored report back compares it with itself, so the tab and scroll position
        // stay while the amounts are drawn again.
        if (report_) showReport(*report_);
    });
    retranslateUi();
}

// With nobody signed in, the user id reads as empty text and matches only a report whose owner is
// empty too.
bool AccountingReportsScreen::isCurrent(const AccountingPrintReports& report) const {
    return report.range == read(accountingReportRangeProvider) &&
           report.ownerId == read(currentUserIdProvider).value_or(QString());
}

void AccountingReportsScreen::showReport(const AccountingPrintReports& report) {
    // Another range or user starts again on the first tab at the top; a Refresh keeps both.
    const bool another = !report_ || report_->range != report.range || report_->ownerId != report.ownerId;
    // The comparison above has to come before this assignment, which overwrites the previous range
    // and owner.
    report_ = report;
    // The drawing function reads report_ when it runs instead of holding a copy. That works
    // because report_ is never emptied once set.
    summary_->setDrawn([this] { return accountingSummaryGrid(report_->summary()); });
    if (another) {
        // Without the blocker, moving to the first tab would fire currentChanged and draw the body
        // once here and again through drawTab below.
        const QSignalBlocker quiet(tabs_);
        tabs_->setCurrentIndex(0);
        page_->verticalScrollBar()->setValue(0);
    }
    drawTab();
}

// Runs on a tab change and after each showReport. The tab index is fixed when the drawing is set,
// while the report is read when it is drawn.
void AccountingReportsScreen::drawTab() {
    if (!report_) return;
    const int tab = tabs_->currentIndex();
    tabBody_->setDrawn([this, tab] { return accountingTabBody(*report_, tab); });
}

void AccountingReportsScreen::retranslateUi() {
    for (int i = 0; i < accountingTabCount; ++i) {
        const QString title = trText(QString::fromUtf16(tabTitles[i].ar), QString::fromUtf16(tabTitles[i].en));
        tabs_->setTabText(i, title);
        tabs_->setTabToolTip(i, title);
    }
}

QCoro::Task<> AccountingReportsScreen::pickRange() {
    // The page may be destroyed while the picker is open, so the pointer is checked before any
    // member is used again.
    QPointer self(this);
    const AccountingReportRange range = read(accountingReportRangeProvider);
    // The last day offered is the one after the clock's date: at 15:00 on 10 May it is 11 May.
    const QDate last = read(clockProvider)().addSecs(24 * 3600).date();
    const std::optional<AppDateRange> chosen =
        co_await pickDateRange(this, {trText(u"اختار الفترة"_s, u"Choose the period"_s), range.start.date(),
                                      range.end.date(), firstPickableDay, last, u"accounting-range-picker"_s});
    if (!self || !chosen) co_return;
    // Both ends are given as the start of their day, so picking 3 to 5 May passes the first moment
    // of 3 May and the first moment of 5 May.
    container()
        .read(accountingReportRangeProvider.notifier())
        .setRange(chosen->first.startOfDay(), chosen->second.startOfDay());
}

QCoro::Task<> AccountingReportsScreen::exportReport(bool pdf) {
    // Each format has its own flag: a second PDF request is ignored while one runs, but the
    // workbook can still be exported. It is a reference, so the callback below changes the member
    // itself.
    bool& busy = pdf ? pdfBusy_ : excelBusy_;
    if (busy || !report_) co_return;
    const auto setBusy = [this, pdf](bool now) { pdf ? header_->setPdfBusy(now) : header_->setExcelBusy(now); };
    const std::shared_ptr<ReportExportService> service = read(reportExportServiceProvider);
    // Only a file really written is a success; a cancelled dialog says nothing.
    const ChangeOutcome<FileSaveOutcome> change = co_await runChange(
        this,
        {.setBusy =
             [&busy, setBusy](bool now) {
                 // The member flag stops a repeated call, and setBusy shows the same state on the
                 // matching header button.
                 busy = now;
                 setBusy(now);
             }},
        [&]() -> QCoro::Task<FileSaveOutcome> {
            co_return co_await (pdf ? service->exportAccountingReportsPdf(report_->raw, report_->range, this)
                                    : service->exportAccountingReportsExcel(report_->raw, report_->range, this));
        });
    // The outcome is read only after success is known, since a failed change has no file result to
    // compare.
    if (change.succeeded() && change.value() == FileSaveOutcome::saved)
        AppSnackbars::success(this, pdf ? trText(u"ملف PDF جاهز"_s, u"Accounting statements PDF prepared"_s)
                                        : trText(u"ملف Excel جاهز"_s, u"Accounting statements Excel exported"_s));
}

}  // namespace tarvo
