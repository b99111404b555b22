/*
 * Builds the warehouse page: a header above three tabs. The tab positions are a contract between
 * the constructor, the initial index, retranslateUi and showEvent: 0 is the intake, 1 the custody
 * queues and 2 the runsheets. Tabs are added without titles, and retranslateUi names them by
 * position. The first time the page is shown with the intake open, the scan field takes the focus.
 */
#include "features/operations/presentation/warehouse/warehouse_dashboard_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/scanner/scan_code_field.h"
#include "features/operations/presentation/warehouse/custody_queues_view.h"
#include "features/operations/presentation/warehouse/warehouse_runsheets_tab.h"
#include "features/operations/presentation/warehouse/warehouse_shortcuts_button.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QEvent>
#include <algorithm>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>

namespace tarvo {

namespace {

constexpr int intakeMaximumWidth = 980;

// The stretch takes the height left over, so the content stays at the top of the page body. The
// runsheets tab is added without this wrapper.
AppPageBody* tabBody(QWidget* content, const QString& key, int maximumWidth) {
    auto* body = withKey(new AppPageBody(Column{content, Stretch{}}.build(), maximumWidth), key);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    return body;
}

}  // namespace

WarehouseDashboardScreen::WarehouseDashboardScreen(WarehouseDashboardArguments arguments,
                                                   MerchantIntakeTab::CameraFactory camera, Clock now, QWidget* parent)
    : ConsumerView(parent) {
    setObjectName(u"warehouse-dashboard"_s);
    auto* header = new AppPageHeader;
    bindText(header, &AppPageHeader::setTitle, u"المخزن"_s, u"Warehouse"_s);
    header->setActions({new WarehouseShortcutsButton});

    intake_ = new MerchantIntakeTab(std::move(camera));
    custody_ = new CustodyQueuesView(arguments.initialBucket, std::move(now));
    tabs_ = withKey(new QTabWidget, u"warehouse-tabs"_s);
    tabs_->setDocumentMode(true);
    tabs_->tabBar()->setUsesScrollButtons(true);
    tabs_->tabBar()->setExpanding(false);
    tabs_->addTab(tabBody(intake_, u"warehouse-intake-body"_s, intakeMaximumWidth), {});
    tabs_->addTab(tabBody(custody_, u"warehouse-custody-body"_s, AppPageBody::defaultMaximumWidth), {});
    tabs_->addTab(warehouseRunsheetsTab(), {});
    // Has to follow the addTab calls, as QTabWidget ignores an index it has no page for. The clamp
    // turns 5 into 2 and -1 into 0.
    tabs_->setCurrentIndex(std::clamp(arguments.initialTab, 0, 2));

    Column{header, Flex{1, tabs_}}.attachTo(this);
    retranslateUi();
}

void WarehouseDashboardScreen::retranslateUi() {
    tabs_->setTabText(0, trText(u"استلام من التاجر"_s, u"Merchant Intake"_s));
    tabs_->setTabText(1, trText(u"الشحنات في المخزن"_s, u"Shipments in the Warehouse"_s));
    tabs_->setTabText(2, trText(u"شيتات المناديب"_s, u"Courier Runsheets"_s));
}

void WarehouseDashboardScreen::showEvent(QShowEvent* event) {
    ConsumerView::showEvent(event);
    // The scanner types into the scan field from the moment the page opens.
    if (focused_) return;
    // Set before the tab is checked: a page that first opens on another tab does not take the
    // focus at a later show either.
    focused_ = true;
    if (tabs_->currentIndex() == 0) intake_->scanField()->setFocus();
}

}  // namespace tarvo
