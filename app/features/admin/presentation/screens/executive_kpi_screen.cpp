/*
 * Shows the executive figures for a chosen period and exports them to PDF or Excel. The loaded
 * JSON and its period are stored together as kpis_ and shownRange_; drawing and export both read
 * this pair, so the label, the figures and the file agree while another period is loading.
 * Choosing a period changes the range provider, not the stored pair, which is replaced when
 * figures are next shown. The header, metrics and lists are redrawn together inside body_, and the
 * loading and error pages are left to the surrounding view.
 */
#include "features/admin/presentation/screens/executive_kpi_screen.h"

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
#include "core/widgets/dialogs/app_date_range_picker.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/data/models/report_values.h"
#include "features/admin/data/services/report_export_service.h"
#include "features/admin/presentation/providers/admin_reports_providers.h"
#include "features/admin/presentation/providers/report_date_providers.h"
#include "features/admin/presentation/providers/report_export_providers.h"
#include "features/admin/presentation/reports/executive_kpi_widgets.h"
#include "features/admin/presentation/widgets/report_text_styles.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtGui/QResizeEvent>

namespace tarvo {

namespace {

// Compared with the screen's own width: at 900 the two lists stand side by side, at 899 they are
// stacked.
constexpr int kpiWideFrom = 900;
constexpr int kpiTitleWidth = 380;
// The earliest day the period picker offers.
const QDate firstKpiDay(2024, 1, 1);

// The fallback covers a missing field and one that is not a string, such as a phone sent as a
// number. An empty string is still a string and is returned as it is.
QString kpiRowText(const Json& row, const char* key, const QString& fallback) {
    const Json* value = reportField(row, key);
    return value && value->is_string() ? QString::fromStdString(value->get<std::string>()) : fallback;
}

// Expects a percentage and not a fraction: 87.6 gives "88%", while 0.876 would give "1%".
QString rateText(double rate) { return QString::number(rate, 'f', 0) + u'%'; }

}  // namespace

// A courier with phone "555" and no city gets the subtitle "555 | -". The colour is chosen from
// the unrounded rate, so two rows that both read "88%" can fall on different sides of a colour
// limit.
KpiRowTexts courierKpiRow(const Json& courier) {
    const double rate = reportNum(reportField(courier, "success_rate"));
    return {kpiRowText(courier, "full_name", trText(u"مندوب"_s, u"Courier"_s)),
            kpiRowText(courier, "phone", u"-"_s) + u" | "_s + kpiRowText(courier, "city", u"-"_s), rateText(rate),
            ExecutiveKpiRules::rateColor(rate)};
}

// Both counts go into one arg call, which fills %1 and %2 in a single pass. A total of 40 with 3
// returned reads "Total 40 | Returned 3".
KpiRowTexts zoneKpiRow(const Json& zone) {
    const double rate = reportNum(reportField(zone, "success_rate"));
    const QString total = QString::number(reportInt(reportField(zone, "total")));
    const QString returned = QString::number(reportInt(reportField(zone, "returned")));
    return {kpiRowText(zone, "city", trText(u"غير محدد"_s, u"Unspecified"_s)),
            trText(u"إجمالي %1 | مرتجع %2"_s, u"Total %1 | Returned %2"_s).arg(total, returned), rateText(rate),
            ExecutiveKpiRules::rateColor(rate)};
}

// The view receives the provider's state through a filter that can hide old figures, and its show
// step stores the figures before drawing them. body_ is made in the initializer list because the
// page is built around it.
ExecutiveKpiScreen::ExecutiveKpiScreen(QWidget* parent)
    : ConsumerView(parent), body_(withKey(new RebuiltRegion, u"executive-kpi-body"_s)) {
    setObjectName(u"executive-kpi-screen"_s);
    auto* page = withKey(new AppPageBody(Column{body_, Stretch{}}.build()), u"executive-kpi-page"_s);
    page->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    auto* failure = withKey(new AppErrorView(QString()), u"executive-kpi-error"_s);
    auto* figures =
        withKey(new AsyncValueView(
                    executiveKpisProvider,
                    [this](const AsyncValue<Json>& state) {
                        // Figures of another period are not shown while the next ones load.
                        if (state.isLoading() && state.hasValue() && read(executiveKpiRangeProvider) != shownRange_)
                            return AsyncValue<Json>::loading();
                        // A refresh of the same period arrives here as loading with a value; its
                        // range equals shownRange_, so the state passes unchanged with the figures
                        // still in it.
                        return state;
                    },
                    page,
                    {.show =
                         [this](const Json& value) {
                             // The figures and their period are set before setDrawn, since
                             // drawFigures reads both members and not the value passed in.
                             kpis_ = value;
                             shownRange_ = read(executiveKpiRangeProvider);
                             body_->setDrawn([this] { return drawFigures(); });
                         },
                     .loading = [] { return trText(u"جاري تحميل المؤشرات"_s, u"Loading executive KPIs"_s); },
                     .errorPage = {failure, [failure](const QString& message) { failure->setMessage(message); }}},
                    nullptr, container()),
                u"executive-kpis"_s);
    Column{Flex{1, figures}}.attachTo(this);
    // Redraws from the stored figures without loading them again. Before the first load kpis_ is
    // empty and there is nothing to draw.
    watch(regionalSettingsProvider, [this](const auto&) {
        if (kpis_) body_->setDrawn([this] { return drawFigures(); });
    });
}

// Adjusts the title block in place instead of redrawing the page. A screen 800 wide gives 380, one
// 500 wide gives 468, and qMax keeps a very narrow one from asking for a negative width. The block
// does not exist until the header has first been drawn.
void ExecutiveKpiScreen::resizeEvent(QResizeEvent* event) {
    ConsumerView::resizeEvent(event);
    if (titleBlock_) titleBlock_->setFixedWidth(width() >= 700 ? kpiTitleWidth : qMax(0, width() - 32));
}

// Called from drawFigures, so the header is made anew with each redraw and titleBlock_ then points
// to the newest block.
QWidget* ExecutiveKpiScreen::drawHeader() {
    auto* title =
        new ThemedText(u"executive-kpi-title"_s, reportTextStyle(24, 700, [] { return AppColors::textOn(); }), 2);
    title->setText(trText(u"مؤشرات الإدارة العليا"_s, u"Executive KPIs"_s));
    auto* subtitle = new ThemedText(u"executive-kpi-subtitle"_s, reportSecondaryStyle(13), 6);
    subtitle->setText(trText(
        u"شحنات أنشئت خلال الفترة المحددة؛ النسب محسوبة من النتائج النهائية فقط. التنبيهات لحظية وأعلى 20 مندوبا ومنطقة."_s,
        u"Shipments created within the selected period; completion rates reflect terminal outcomes. Alerts are live, "
        u"showing top 20 couriers and zones."_s));
    titleBlock_ = Column{title, Space{AppSpace::s4}, subtitle}.build();
    // The same rule as in resizeEvent, and the two must stay equal: a redraw makes a new block
    // without any resize to set its width.
    titleBlock_->setFixedWidth(width() >= 700 ? kpiTitleWidth : qMax(0, width() - 32));
    // The period of the figures on screen, not the provider's, which may already hold the next
    // choice while its figures load.
    const ExecutiveKpiRange range = shownRange_;
    auto* period = withKey(new AppButton(
                               range.start.toString(u"yyyy/MM/dd"_s) + u" - "_s + range.end.toString(u"yyyy/MM/dd"_s),
                               [this] { launch(pickPeriod(), "Picking the KPI period"); }, AppButtonVariant::secondary),
                           u"executive-kpi-period"_s);
    period->setIcon(materialIcon(u"date_range"_s, [] { return AppColors::textOn(); }));
    // Invalidates the figures and leaves the range alone, so the same period is read again.
    auto* refresh = withKey(new AppIconButton(AppGlyph::refresh, trText(u"تحديث"_s, u"Refresh"_s),
                                              [this] { container().invalidate(executiveKpisProvider); }),
                            u"executive-kpi-refresh"_s);
    auto* pdf = withKey(
        new AppButton(
            u"PDF"_s, [this] { launch(exportFigures(true), "Exporting the KPI PDF"); }, AppButtonVariant::primary),
        u"executive-kpi-pdf"_s);
    pdf->setIcon(glyphIcon(AppGlyph::pdfDocument));
    auto* excel = withKey(new AppButton(
                              u"Excel"_s, [this] { launch(exportFigures(false), "Exporting the KPI workbook"); },
                              AppButtonVariant::secondary),
                          u"executive-kpi-excel"_s);
    excel->setIcon(materialIcon(u"table_chart"_s, [] { return AppColors::textOn(); }));
    return withKey(Wrap{titleBlock_, period, refresh, pdf, excel}.spacing(AppSpace::s8).align(Qt::AlignVCenter).build(),
                   u"executive-kpi-header"_s);
}

// Needs kpis_ to be set, as it is dereferenced without a check. Both callers see to that: the show
// step fills it first, and the regional settings watcher tests it.
QWidget* ExecutiveKpiScreen::drawFigures() {
    const Json& kpis = *kpis_;
    auto* couriers = executiveListSection(trText(u"أداء المناديب"_s, u"Courier Performance"_s),
                                          reportList(reportField(kpis, "couriers")), [](const Json& courier) {
                                              const KpiRowTexts row = courierKpiRow(courier);
                                              return executivePerformanceRow(u"local_shipping"_s, row.title,
                                                                             row.subtitle, row.trailing, row.color);
                                          });
    auto* zones = executiveListSection(
        trText(u"أداء المناطق"_s, u"Zone Performance"_s), reportList(reportField(kpis, "areas")), [](const Json& zone) {
            const KpiRowTexts row = zoneKpiRow(zone);
            return executivePerformanceRow(u"location_city"_s, row.title, row.subtitle, row.trailing, row.color);
        });
    // Side by side, the lists share the width equally and are held at the top, so the shorter one
    // is not centred or stretched against the longer.
    QWidget* sections = width() >= kpiWideFrom ? Row{Flex{1, Align{Qt::AlignTop, couriers}}, Space{AppSpace::s12},
                                                     Flex{1, Align{Qt::AlignTop, zones}}}
                                                     .build()
                                               : Column{couriers, Space{AppSpace::s12}, zones}.build();
    return Column{drawHeader(), Space{AppSpace::s16}, executiveMetricsGrid(kpis), Space{AppSpace::s16}, sections}
        .build();
}

// Opens on the provider's range, so a period chosen a moment ago is offered again even if its
// figures are still loading. The stored figures are not touched here.
QCoro::Task<> ExecutiveKpiScreen::pickPeriod() {
    QPointer self(this);
    const ExecutiveKpiRange range = read(executiveKpiRangeProvider);
    // One day past the clock's present time: at 15:00 on 10 June the last day offered is 11 June.
    // The clock comes from a provider, so a replaced clock moves this limit too.
    const QDate last = read(clockProvider)().addSecs(24 * 3600).date();
    const std::optional<AppDateRange> chosen =
        co_await pickDateRange(this, {trText(u"اختار الفترة"_s, u"Choose the period"_s), range.start.date(),
                                      range.end.date(), firstKpiDay, last, u"executive-kpi-range-picker"_s});
    // The screen may have gone while the picker was open, and a cancelled picker gives no range;
    // in both cases the period stays.
    if (!self || !chosen) co_return;
    // Both ends are stored as the start of their day. Choosing 1 to 10 June gives an end of 10
    // June at 00:00, not at the close of that day.
    container()
        .read(executiveKpiRangeProvider.notifier())
        .setRange(chosen->first.startOfDay(), chosen->second.startOfDay());
}

// Does nothing until figures have been shown once. The file is made from the stored figures and
// their own period, so no new load is started. The shared pointer keeps the service alive while
// the export is awaited.
QCoro::Task<> ExecutiveKpiScreen::exportFigures(bool pdf) {
    if (!kpis_) co_return;
    const std::shared_ptr<ReportExportService> service = read(reportExportServiceProvider);
    // Only a file really written is a success; a cancelled dialog says nothing.
    const ChangeOutcome<FileSaveOutcome> change = co_await runChange(this, {}, [&]() -> QCoro::Task<FileSaveOutcome> {
        // The lambda captures by reference, which works because this coroutine stays suspended at
        // the outer co_await and keeps pdf and service alive in its frame.
        co_return co_await (pdf ? service->exportExecutiveKpisPdf(*kpis_, shownRange_, this)
                                : service->exportExecutiveKpisExcel(*kpis_, shownRange_, this));
    });
    // succeeded() is tested first, so value() is not read from a failed change.
    if (change.succeeded() && change.value() == FileSaveOutcome::saved)
        AppSnackbars::success(this, pdf ? trText(u"تم تجهيز PDF للمؤشرات"_s, u"Executive KPIs PDF generated"_s)
                                        : trText(u"تم تصدير Excel للمؤشرات"_s, u"Executive KPIs Excel exported"_s));
}

}  // namespace tarvo
