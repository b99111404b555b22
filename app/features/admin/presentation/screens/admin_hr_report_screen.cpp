/*
 * Shows one month's HR report and lets the user pick another month, reload it or export it.
 * Picking a month or pressing Refresh only changes or invalidates a provider; the async view then
 * receives the new state, stores the value in report_ and has the whole body drawn again, header
 * included. Drawing and exporting both read report_, so it must be set before either runs. Leaving
 * the page while a picker is open is handled by a guarded pointer.
 */
#include "features/admin/presentation/screens/admin_hr_report_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/providers/app_timing_providers.h"
#include "core/providers/regional_settings_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_date_picker.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/admin/data/models/report_values.h"
#include "features/admin/data/services/report_export_service.h"
#include "features/admin/presentation/providers/admin_reports_providers.h"
#include "features/admin/presentation/providers/report_date_providers.h"
#include "features/admin/presentation/providers/report_export_providers.h"
#include "features/admin/presentation/reports/hr_report_sections.h"
#include "features/admin/presentation/reports/report_header_actions.h"
#include "features/admin/presentation/reports/staff_stock_texts.h"
#include "features/admin/presentation/widgets/report_adaptive_layout.h"
#include "features/admin/presentation/widgets/report_skeleton.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>

namespace tarvo {

namespace {

// The earliest date the month picker offers.
const QDate firstHrMonth(2024, 1, 1);

}  // namespace

// The page holds a single region that is redrawn as a whole. Unlike a header that outlives its
// data, the one here appears only with a report.
AdminHrReportScreen::AdminHrReportScreen(QWidget* parent)
    : ConsumerView(parent), body_(withKey(new RebuiltRegion, u"hr-report-body"_s)) {
    setObjectName(u"hr-report-screen"_s);
    auto* page = withKey(new AppPageBody(Column{body_, Stretch{}}.build()), u"hr-report-page"_s);
    page->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    auto* report = withKey(new AsyncValueView(
                               hrReportProvider,
                               [this](const AsyncValue<UserReport>& state) {
                                   // Another month's or user's figures are not shown while the next load.
                                   if (state.isLoading() && state.hasValue() && !isCurrent(state.value()))
                                       return AsyncValue<UserReport>::loading();
                                   // A Refresh of the same month and user keeps its figures on
                                   // screen, and a failure also passes through unchanged.
                                   return state;
                               },
                               page,
                               {.show =
                                    [this](const UserReport& value) {
                                        // The value is stored first because the drawing function
                                        // reads report_ when it runs and dereferences it without a
                                        // check.
                                        report_ = value;
                                        body_->setDrawn([this] { return drawReport(); });
                                    },
                                .loadingPage = hrReportLoadingSkeleton()},
                               nullptr, container()),
                           u"hr-report"_s);
    Column{Flex{1, report}}.attachTo(this);
    // Regional settings can change how amounts read without any new report arriving, so the stored
    // one is drawn again. Before the first report there is nothing to redraw.
    watch(regionalSettingsProvider, [this](const auto&) {
        if (report_) body_->setDrawn([this] { return drawReport(); });
    });
}

// Both the month and the owner have to match. With April's report kept and May chosen this is
// false, so the placeholder is shown until May arrives. With nobody signed in, the owner is
// compared with empty text.
bool AdminHrReportScreen::isCurrent(const UserReport& report) const {
    return report.month == read(hrReportMonthProvider) &&
           report.ownerId == read(currentUserIdProvider).value_or(QString());
}

// Builds new header widgets on each draw, so no pointer to them is kept between draws. The month
// button shows the month of the report on screen, which is the one the exports use too. It needs
// report_ to be set.
QWidget* AdminHrReportScreen::drawHeader() {
    auto* month = withKey(new AppButton(
                              hrMonthLabel(report_->month), [this] { launch(pickMonth(), "Picking the HR month"); },
                              AppButtonVariant::secondary),
                          u"hr-report-month"_s);
    month->setIcon(materialIcon(u"calendar_month"_s, [] { return AppColors::textOn(); }));
    QList<QWidget*> actions{month};
    // The month button is put in first, and the shared refresh, PDF and Excel actions follow it.
    // Their callbacks only start work: Refresh invalidates the provider, and the exports run as
    // launched tasks.
    actions << reportHeaderActions(
        u"hr-report"_s, {.refresh = [this] { container().invalidate(hrReportProvider); },
                         .pdf = [this] { launch(exportReport(true), "Exporting the HR PDF"); },
                         .excel = [this] { launch(exportReport(false), "Exporting the HR workbook"); }});
    return withKey(new ReportPageHeader(trText(u"تقرير الموارد البشرية"_s, u"Human Resources & Payroll Report"_s),
                                        trText(u"القوى العاملة، الحضور، والرواتب"_s,
                                               u"Workforce headcount, attendance metrics, and monthly payroll"_s),
                                        actions),
                   u"hr-report-header"_s);
}

// Called only once a report is stored. Each section receives just its own part of the JSON and
// builds its own widgets, so the order on the page is the order of this column.
QWidget* AdminHrReportScreen::drawReport() {
    const Json& report = report_->data;
    // Two short readers for the parts of the report: member for those held as an object, list for
    // those held as rows. They refer to the local report and are used only before this method
    // returns.
    const auto member = [&](const char* key) { return reportMap(reportField(report, key)); };
    const auto list = [&](const char* key) { return reportList(reportField(report, key)); };
    // The day comes from the app's clock in local time and not from the report's month, so the
    // banner is given the current date even when an older month is shown.
    const QDate today = read(clockProvider)().toLocalTime().date();
    return Column{drawHeader(),
                  Space{AppSpace::s16},
                  hrTodayAttendanceBanner(member("today_attendance"), member("workforce"), today),
                  Space{AppSpace::s16},
                  hrWorkforceGrid(member("workforce")),
                  Space{AppSpace::s16},
                  hrPayrollSummary(member("payroll_summary")),
                  Space{AppSpace::s16},
                  hrAttendanceSummary(member("attendance_summary")),
                  Space{AppSpace::s12},
                  hrDepartmentSection(list("by_department")),
                  Space{AppSpace::s12},
                  hrSalaryModelSection(list("by_salary_model")),
                  Space{AppSpace::s12},
                  hrTopEarnersSection(list("top_earners")),
                  Space{AppSpace::s12},
                  hrPendingLeavesSection(list("pending_leaves")),
                  Space{AppSpace::s12},
                  hrPendingAdvancesSection(list("pending_advances"))}
        .build();
}

// The picker opens on the month held by the provider and ends at today's local date, so a later
// day cannot be chosen.
QCoro::Task<> AdminHrReportScreen::pickMonth() {
    QPointer self(this);
    const QDate month = read(hrReportMonthProvider);
    const QDate today = read(clockProvider)().toLocalTime().date();
    const std::optional<QDate> picked = co_await pickDate(
        this, {trText(u"اختار الشهر"_s, u"Choose the month"_s), month, firstHrMonth, today, u"hr-month-picker"_s});
    // Cancelling leaves the month as it was. The pointer check comes first because the page may be
    // gone once the picker closes.
    if (!self || !picked) co_return;
    // Only the provider is changed here. The kept report then no longer matches in isCurrent,
    // which hides it while the new month loads.
    container().read(hrReportMonthProvider.notifier()).setMonth(*picked);
}

QCoro::Task<> AdminHrReportScreen::exportReport(bool pdf) {
    if (!report_) co_return;
    // The data and month are copied before the first wait, since a reload may replace report_
    // while the file is being written. The file thus holds one month's data under that same month.
    const Json report = report_->data;
    const QDate month = report_->month;
    const std::shared_ptr<ReportExportService> service = read(reportExportServiceProvider);
    // Only a file really written is a success; a cancelled dialog says nothing, a failure its message.
    const ChangeOutcome<FileSaveOutcome> change = co_await runChange(this, {}, [&]() -> QCoro::Task<FileSaveOutcome> {
        // The inner task refers to the locals above by reference. They stay alive because this
        // coroutine waits for it to finish.
        co_return co_await (pdf ? service->exportHrReportPdf(report, month, this)
                                : service->exportHrReportExcel(report, month, this));
    });
    // Success of the change alone is not enough: closing the save dialog also ends without an
    // error, so the outcome is compared with saved as well.
    if (change.succeeded() && change.value() == FileSaveOutcome::saved)
        AppSnackbars::success(this, pdf ? trText(u"ملف PDF للموظفين جاهز"_s, u"HR PDF report generated"_s)
                                        : trText(u"ملف Excel للموظفين جاهز"_s, u"HR Excel report exported"_s));
}

}  // namespace tarvo
