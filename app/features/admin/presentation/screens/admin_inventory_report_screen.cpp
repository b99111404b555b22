/*
 * Shows the inventory report of the signed-in user, with a reload and two exports. Each value from
 * the provider is stored in report_ and the single body region is drawn from it, header first and
 * then the summary, the order figures and four lists. Refresh only invalidates the provider, and
 * the new value comes back by the same path. Drawing and exporting depend on report_ and are
 * skipped or refused until it is set.
 */
#include "features/admin/presentation/screens/admin_inventory_report_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/providers/regional_settings_provider.h"
#include "core/theme/app_space.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/admin/data/models/report_values.h"
#include "features/admin/data/services/report_export_service.h"
#include "features/admin/presentation/providers/admin_reports_providers.h"
#include "features/admin/presentation/providers/report_export_providers.h"
#include "features/admin/presentation/reports/inventory_report_sections.h"
#include "features/admin/presentation/reports/report_header_actions.h"
#include "features/admin/presentation/widgets/report_adaptive_layout.h"
#include "features/admin/presentation/widgets/report_kpi_blocks.h"
#include "features/admin/presentation/widgets/report_skeleton.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

// Wires the provider to the page: the state filter decides what may be seen, show stores and draws
// a value, and the placeholder stands in while there is nothing to show.
AdminInventoryReportScreen::AdminInventoryReportScreen(QWidget* parent)
    : ConsumerView(parent), body_(withKey(new RebuiltRegion, u"inventory-report-body"_s)) {
    setObjectName(u"inventory-report-screen"_s);
    auto* page = withKey(new AppPageBody(Column{body_, Stretch{}}.build()), u"inventory-report-page"_s);
    page->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    auto* report = withKey(
        new AsyncValueView(
            inventoryReportProvider,
            [this](const AsyncValue<UserReport>& state) {
                // Figures read for another user are not shown while theirs load.
                if (state.isLoading() && state.hasValue() &&
                    state.value().ownerId != read(currentUserIdProvider).value_or(QString()))
                    return AsyncValue<UserReport>::loading();
                // Only the owner is compared, as this page has no month or range to choose. A
                // Refresh by the same user therefore keeps the old figures visible until the new
                // ones arrive.
                return state;
            },
            page,
            {.show =
                 [this](const UserReport& value) {
                     // Stored before the drawing is set, because drawReport reads the member and
                     // not the value passed in.
                     report_ = value;
                     body_->setDrawn([this] { return drawReport(); });
                 },
             .loadingPage = inventoryReportLoadingSkeleton()},
            nullptr, container()),
        u"inventory-report"_s);
    Column{Flex{1, report}}.attachTo(this);
    // Amounts and figures are drawn again for another currency.
    watch(regionalSettingsProvider, [this](const auto&) {
        // A settings change may come before the first report, when report_ is still empty and must
        // not be dereferenced.
        if (report_) body_->setDrawn([this] { return drawReport(); });
    });
}

// The header is part of the redrawn body, so its buttons are made anew with each draw and are not
// kept in members. Refresh leaves report_ in place, so an export started meanwhile uses the
// figures still held.
QWidget* AdminInventoryReportScreen::drawHeader() {
    const QList<QWidget*> actions = reportHeaderActions(
        u"inventory-report"_s, {.refresh = [this] { container().invalidate(inventoryReportProvider); },
                                .pdf = [this] { launch(exportReport(true), "Exporting the inventory PDF"); },
                                .excel = [this] { launch(exportReport(false), "Exporting the inventory workbook"); }});
    // The limits named in this text are not applied on this page: drawReport hands each list on as
    // it came. If the number of rows delivered changes, both language versions of the text have to
    // change with it.
    return withKey(new ReportPageHeader(
                       trText(u"تقرير المخزون والتخزين"_s, u"Inventory & Fulfillment Report"_s),
                       trText(u"أرصدة المنتجات وحركة التجهيز. بيظهر لحد 150 تاجر، 50 منتج، 30 منتج قرب يخلص و20 توريد. الإجماليات كاملة."_s,
                              u"Stock balances and fulfillment throughput; details show top 150 merchants, 50 SKUs, 30 "
                              u"low-stock items, and 20 inbound shipments."_s),
                       actions),
                   u"inventory-report-header"_s);
}

// Requires a stored report, which both callers ensure. The JSON is split by key here, and each
// section sees only its own part, so a renamed backend key is changed in this method and not in
// the section.
QWidget* AdminInventoryReportScreen::drawReport() {
    const Json& report = report_->data;
    const Json summary = reportMap(reportField(report, "summary"));
    const Json orders = reportMap(reportField(report, "order_stats"));
    return Column{drawHeader(),
                  Space{AppSpace::s16},
                  inventorySummaryGrid(summary),
                  Space{AppSpace::s16},
                  inventoryOrderBanner(orders),
                  Space{AppSpace::s16},
                  inventoryMerchantSection(reportList(reportField(report, "by_merchant"))),
                  Space{AppSpace::s12},
                  inventoryLowStockSection(reportList(reportField(report, "low_stock"))),
                  Space{AppSpace::s12},
                  inventoryProductsSection(reportList(reportField(report, "top_products"))),
                  Space{AppSpace::s12},
                  inventoryInboundSection(reportList(reportField(report, "recent_inbound")))}
        .build();
}

QCoro::Task<> AdminInventoryReportScreen::exportReport(bool pdf) {
    // Without a report there is nothing to write, so the request ends silently.
    if (!report_) co_return;
    // The export works on its own copy, so a Refresh that replaces report_ while the file is
    // written cannot mix old and new figures in it.
    const Json report = report_->data;
    // Holding the shared pointer in the coroutine keeps the service alive until the export has
    // ended.
    const std::shared_ptr<ReportExportService> service = read(reportExportServiceProvider);
    // Only a file really written is a success; a cancelled dialog says nothing, a failure its message.
    const ChangeOutcome<FileSaveOutcome> change = co_await runChange(this, {}, [&]() -> QCoro::Task<FileSaveOutcome> {
        // One task serves both formats, so success, cancelling and failure are handled in the same
        // way for the PDF and the workbook.
        co_return co_await (pdf ? service->exportInventoryReportPdf(report, this)
                                : service->exportInventoryReportExcel(report, this));
    });
    // The result is looked at only after the change has succeeded, and the message then names the
    // format that was written.
    if (change.succeeded() && change.value() == FileSaveOutcome::saved)
        AppSnackbars::success(this, pdf ? trText(u"ملف PDF للمخزون جاهز"_s, u"Inventory PDF report generated"_s)
                                        : trText(u"ملف Excel للمخزون جاهز"_s, u"Inventory Excel report exported"_s));
}

}  // namespace tarvo
