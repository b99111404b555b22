/*
 * Shows one day's report and redraws it as a whole whenever something it depends on changes. The
 * loaded report is kept in a field; changes of the currency, the COD figures or the company list
 * redraw from that copy without reading the report again. Picking a day or a company only writes
 * the choice to a provider, and the report then arrives through the async view, which hands it to
 * the page. The exports are given the same kept copy. Drawing needs a report, so nothing is drawn
 * before the first one has loaded.
 */
#include "features/admin/presentation/screens/admin_reports_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/providers/app_timing_providers.h"
#include "core/providers/regional_settings_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_date_picker.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/data/services/report_export_service.h"
#include "features/admin/presentation/providers/admin_reports_providers.h"
#include "features/admin/presentation/providers/report_date_providers.h"
#include "features/admin/presentation/providers/report_export_providers.h"
#include "features/admin/presentation/reports/daily_report_page_parts.h"
#include "features/admin/presentation/widgets/report_adaptive_layout.h"
#include "features/admin/presentation/widgets/report_skeleton.h"
#include "features/admin/presentation/widgets/report_text_styles.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/platform/presentation/providers/platform_companies_provider.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>

namespace tarvo {

namespace {

// Handed to the page header as the width at which its layout changes.
constexpr int dailyHeaderBreakpoint = 700;
// The earliest day the date picker offers.
const QDate firstReportDay(2024, 1, 1);

QWidget* dailyLoadingPage() {
    return withKey(
        new AppPageBody(Column{new ReportLoadingSkeleton(ReportLoadingSkeleton::dailyReport()), Stretch{}}.build()),
        u"daily-report-loading"_s);
}

// False while the profile is loading or when nobody is signed in, so the company selector stays
// hidden until the role is known. The order of the tests matters: the value may be read only once
// it is there, and the profile inside it only if it is not empty.
bool isPlatformOwner(const AsyncValue<std::optional<UserProfile>>& profile) {
    return profile.hasValue() && profile.value() && profile.value()->role == UserRole::platformOwner;
}

// Stands in for the COD tiles while they load. The number of columns and the shape of a tile
// follow the width: at 900 there are 3 columns with a ratio of 2.6, at 899 there are 2 with a
// ratio of 1.9. The accessible name tells a screen reader what the moving shapes mean.
QWidget* codLoading() {
    auto* grid = new SkeletonMetricGrid(
        6, [](qreal width) { return width >= 900 ? 3 : 2; }, [](qreal width) { return width >= 900 ? 2.6 : 1.9; },
        true);
    auto* pulse = withKey(new SkeletonPulse(grid), u"cod-overview-loading"_s);
    pulse->setAccessibleName(trText(u"جاري تحميل أرقام التحصيل"_s, u"Loading COD ledger figures"_s));
    return pulse;
}

}  // namespace

AdminReportsScreen::AdminReportsScreen(QWidget* parent)
    : ConsumerView(parent), body_(withKey(new RebuiltRegion, u"daily-report-body"_s)) {
    setObjectName(u"admin-reports-screen"_s);
    auto* page = withKey(new AppPageBody(Column{body_, Stretch{}}.build()), u"daily-report-page"_s);
    page->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    // The view chooses between the placeholder, the error and the page. The page's own content is
    // filled only by showReport(), so it stays empty until a report has been read.
    auto* report = withKey(
        new AsyncValueView(
            adminDailyReportProvider,
            [this](const AsyncValue<AdminDailyReport>& state) {
                // A report of another day is not shown while the next one loads.
                if (state.isLoading() && state.hasValue() && state.value().date != read(adminReportDateProvider).date())
                    return AsyncValue<AdminDailyReport>::loading();
                // A Refresh of the same day ends up here: the state is loading but still holds a
                // value whose date matches the chosen one, so the report stays on screen. If the
                // 5th is held and the 6th is chosen, the dates differ and the line above shows the
                // placeholder instead.
                return state;
            },
            page,
            {.show = [this](const AdminDailyReport& value) { showReport(value); },
             .retry = [this] { container().invalidate(adminDailyReportProvider); },
             .loadingPage = dailyLoadingPage()},
            nullptr, container()),
        u"daily-report"_s);
    Column{Flex{1, report}}.attachTo(this);
    // Amounts follow the currency; the selector and the COD overview follow their own providers.
    watch(regionalSettingsProvider, [this](const auto&) {
        // These providers can change before the first report is there, and drawReport() reads the
        // report without a check, so the test has to stay in each watcher.
        if (report_) body_->setDrawn([this] { return drawReport(); });
    });
    watch(adminCodOverviewProvider, [this](const auto&) {
        if (report_) body_->setDrawn([this] { return drawReport(); });
    });
    watch(platformCompaniesProvider, [this](const auto&) {
        if (report_) body_->setDrawn([this] { return drawReport(); });
    });
}

// The report is stored before the region is told to draw, because the drawing function reads the
// field and not the argument.
void AdminReportsScreen::showReport(const AdminDailyReport& report) {
    report_ = report;
    body_->setDrawn([this] { return drawReport(); });
}

// Needs report_ to be set. It makes new widgets on each call and reads the profile, companies and
// COD figures as they are at that moment, so a watcher only has to ask for a redraw.
QWidget* AdminReportsScreen::drawReport() {
    const AdminDailyReport& r = *report_;
    QList<QWidget*> parts;
    // The selector comes first and only for the platform owner; for other roles the list simply
    // starts with the header.
    if (isPlatformOwner(read(userProfileProvider))) parts << drawCompanySelector();
    parts << drawHeader() << dailyReportHealthBar(r) << dailyMetricGrid(dailyMetricFigures(r), 4) << dailyCharts(r)
          << drawCodOverview();
    parts << dailyListSections(r);
    return Column{layoutItems(parts)}.spacing(AppSpace::s16).build();
}

// The day button shows the date of the report held, not the date chosen in the provider, so the
// label matches the figures below it.
QWidget* AdminReportsScreen::drawHeader() {
    auto* day =
        withKey(new AppButton(
                    report_->date.toString(u"yyyy/MM/dd"_s),
                    [this] { launch(pickDay(), "Picking the daily report's day"); }, AppButtonVariant::secondary),
                u"daily-report-date"_s);
    day->setIcon(materialIcon(u"calendar_today"_s, [] { return AppColors::textOn(); }));
    auto* refreshButton =
        withKey(new AppIconButton(AppGlyph::refresh, trText(u"تحديث"_s, u"Refresh"_s), [this] { refresh(); }),
                u"daily-report-refresh"_s);
    auto* pdf = withKey(
        new AppButton(
            u"PDF"_s, [this] { launch(exportReport(true), "Exporting the daily PDF"); }, AppButtonVariant::primary),
        u"daily-report-pdf"_s);
    pdf->setIcon(glyphIcon(AppGlyph::pdfDocument));
    auto* excel = withKey(new AppButton(
                              u"Excel"_s, [this] { launch(exportReport(false), "Exporting the daily workbook"); },
                              AppButtonVariant::secondary),
                          u"daily-report-excel"_s);
    excel->setIcon(materialIcon(u"table_chart"_s, [] { return AppColors::textOn(); }));
    return withKey(
        new ReportPageHeader(trText(u"التقرير اليومي"_s, u"Daily Operations Report"_s),
                             trText(u"حركة اليوم اللي اخترته. العهدة والمتأخرات بتظهر زي ما هي دلوقتي."_s,
                                    u"Activity for the selected date; custody and delays reflect live balances"_s),
                             {day, refreshButton, pdf, excel}, dailyHeaderBreakpoint),
        u"daily-report-header"_s);
}

// Draws one of four states: an error with a retry, a moving bar, a note that there are no
// companies, or the picker. The error is tested first, so a failed reload shows its message even
// if the state still holds an older list.
QWidget* AdminReportsScreen::drawCompanySelector() {
    const AsyncValue<QList<PlatformCompanySummary>> companies = read(platformCompaniesProvider);
    QWidget* content = nullptr;
    if (companies.hasError()) {
        auto* message = new ThemedText(u"daily-company-error"_s,
                                       reportTextStyle(13, 500, [] { return DailyReportColors::red; }), 3);
        message->setText(trText(u"مقدرناش نحمل الشركات: "_s, u"Failed to load companies: "_s) +
                         friendlyErrorMessage(companies.error()));
        auto* retry = withKey(new AppIconButton(AppGlyph::refresh, trText(u"إعادة المحاولة"_s, u"Retry"_s),
                                                [this] { container().invalidate(platformCompaniesProvider); }),
                              u"daily-company-retry"_s);
        auto* icon = withKey(new QLabel, u"daily-company-error-icon"_s);
        icon->setPixmap(materialIcon(u"error_outline"_s, [] { return DailyReportColors::red; }).pixmap(20, 20));
        content = Row{icon, Space{AppSpace::s8}, Flex{1, message}, retry}.build();
    } else if (!companies.hasValue()) {
        auto* bar = withKey(new QProgressBar, u"daily-company-loading"_s);
        // An equal minimum and maximum makes Qt show a busy bar without a percentage, as the
        // length of the wait is unknown.
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        bar->setFixedHeight(3);
        content = bar;
    } else if (companies.value().isEmpty()) {
        auto* none = new ThemedText(u"daily-company-none"_s, [] { return AppType::body(); });
        none->setText(trText(u"مفيش شركات تعرض تقريرها"_s, u"No companies available for reporting"_s));
        content = none;
    } else {
        const QList<PlatformCompanySummary> list = companies.value();
        auto* picker = withKey(new QComboBox, u"daily-company-picker"_s);
        picker->setAccessibleName(trText(u"الشركة"_s, u"Company"_s));
        // The company's id travels with the entry as item data, so the choice does not depend on
        // the text shown or on the order of the list.
        for (const PlatformCompanySummary& company : list)
            picker->addItem(company.name + u" ("_s + company.code + u')', company.companyId);
        picker->setCurrentIndex(selectedReportCompany(list, read(adminReportCompanyProvider)));
        // The activated signal comes only from the user's choice. Setting the current index while
        // drawing does not send it, so a redraw cannot write a company to the provider and set off
        // another one.
        connect(picker, &QComboBox::activated, this, [this, picker](int index) {
            container().read(adminReportCompanyProvider.notifier()).choose(picker->itemData(index).toString());
        });
        auto* label = new ThemedText(u"daily-company-label"_s, [] { return AppType::cardTitle(); });
        label->setText(trText(u"الشركة"_s, u"Company"_s));
        content = Row{label, Space{AppSpace::s12}, Flex{1, picker}}.build();
    }
    return withKey(new AppSectionCard(content), u"daily-company-selector"_s);
}

// Has its own loading and error states, so a failure here leaves the rest of the report readable.
// Unlike in the company selector, a value is tested first: figures already read stay shown while
// they are read again or if that reading fails.
QWidget* AdminReportsScreen::drawCodOverview() {
    const AsyncValue<CodOverview> cod = read(adminCodOverviewProvider);
    QWidget* body;
    if (cod.hasValue()) {
        auto* note = new ThemedText(u"cod-overview-footnote"_s, reportSecondaryStyle(12), 4);
        note->setText(codOverviewFootnote(cod.value()));
        body = Column{dailyMetricGrid(codOverviewFigures(cod.value()), 3), Space{AppSpace::s8}, note}.build();
    } else if (cod.hasError()) {
        body = dailyEmptyText(
            trText(u"مقدرناش نحمل أرقام التحصيل. اضغط تحديث."_s, u"Failed to load the COD figures. Please refresh."_s));
    } else {
        body = codLoading();
    }
    return withKey(dailyReportSection(trText(u"ملخص التحصيل"_s, u"COD Overview"_s), body), u"cod-overview"_s);
}

// The COD figures come from a provider of their own, so invalidating the report alone would leave
// them old. The company list is left as it is and has its own retry.
void AdminReportsScreen::refresh() {
    container().invalidate(adminDailyReportProvider);
    container().invalidate(adminCodOverviewProvider);
}

QCoro::Task<> AdminReportsScreen::pickDay() {
    // The page can be destroyed while the picker is open, so a guarded pointer is tested after the
    // wait before any member is used.
    QPointer self(this);
    const QDate shown = read(adminReportDateProvider).date();
    // The last day offered is the date 24 hours from now: at 10:00 on 14 May it is 15 May. The
    // time comes from the clock provider, not straight from the system.
    const QDate last = read(clockProvider)().addSecs(24 * 3600).date();
    const std::optional<QDate> picked = co_await pickDate(
        this, {trText(u"اختار اليوم"_s, u"Choose the day"_s), shown, firstReportDay, last, u"daily-report-day"_s});
    // Closing the picker without a choice leaves the day as it was.
    if (!self || !picked) co_return;
    // The provider holds a date with a time, so the picked day is stored as its first moment; the
    // comparison in the constructor uses the date part only.
    container().read(adminReportDateProvider.notifier()).setDate(picked->startOfDay());
}

QCoro::Task<> AdminReportsScreen::exportReport(bool pdf) {
    if (!report_) co_return;
    const std::shared_ptr<ReportExportService> service = read(reportExportServiceProvider);
    // Only a file really written is a success; a cancelled dialog says nothing.
    const ChangeOutcome<FileSaveOutcome> change = co_await runChange(this, {}, [&]() -> QCoro::Task<FileSaveOutcome> {
        // The lambda holds pdf and service by reference. Both live in this coroutine's frame,
        // which stays alive while it waits for the result.
        co_return co_await (pdf ? service->exportDailyReportPdf(*report_, this)
                                : service->exportDailyReportExcel(*report_, this));
    });
    // Two tests are needed: the change can succeed without a file, as when the save dialog is
    // cancelled, and then no message is shown.
    if (change.succeeded() && change.value() == FileSaveOutcome::saved)
        AppSnackbars::success(this, pdf ? trText(u"ملف PDF جاهز"_s, u"PDF report generated successfully"_s)
                                        : trText(u"ملف Excel جاهز"_s, u"Excel report exported successfully"_s));
}

}  // namespace tarvo
