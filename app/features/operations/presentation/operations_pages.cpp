/*
 * Ties each address of the operations centre to its screen registration. Pages wrapped in shell
 * carry an Arabic and an English title, those wrapped in bare have none. The header's extern
 * declarations give these constants external linkage; without that include, const would keep them
 * local to this source.
 */
#include "features/operations/presentation/operations_pages.h"

#include "core/router/app_page.h"
#include "features/operations/presentation/operations_screens.h"

namespace tarvo {

// The one page here with an access rule of its own: the merchant role is sent away.
const AppPage warehousePage{
    .path = u"/warehouse"_s,
    .kind = instant,
    .opens = shell(warehouseDashboardScreen, {u"المخزن"_s, u"Warehouse"_s}),
    .icon = u"warehouse"_s,
    .access = {.sentAway = {UserRole::merchant}},
};

// This address also fits the ":id" pattern of runsheetDetailsPage, so the fixed path has to win:
// taken as an id, "create" is no number and would be read as 0.
const AppPage runsheetCreationPage{.path = u"/warehouse/runsheets/create"_s, .opens = bare(runsheetCreationScreen)};

// The name after the colon has to stay "id", the key under which runsheetDetailsArguments looks
// the segment up.
const AppPage runsheetDetailsPage{.path = u"/warehouse/runsheets/:id"_s, .opens = bare(runsheetDetailsScreen)};

const AppPage courierReturnsPage{
    .path = u"/warehouse/courier-returns"_s,
    .opens = bare(courierReturnsReceivingScreen),
    .icon = u"assignment_returned"_s,
    .menu = TitlePair{u"استلام مرتجعات مندوب"_s, u"Courier Return Intake"_s},
};

const AppPage hubListPage{.path = u"/warehouse/hubs"_s, .opens = bare(hubListScreen)};

// The page title and the menu title are separate texts, so renaming the desk means changing both.
const AppPage dispatchPage{
    .path = u"/admin/dispatch"_s,
    .kind = instant,
    .opens = shell(dispatchWorkspaceScreen, {u"مكتب التشغيل والتوزيع"_s, u"Operations & Dispatch Desk"_s}),
    .icon = u"delivery_dining"_s,
    .menu = TitlePair{u"مكتب التوزيع"_s, u"Dispatch Desk"_s},
};

const AppPage operationsFlowPage{
    .path = u"/admin/operations-flow"_s,
    .kind = instant,
    .opens = shell(operationsFlowScreen, {u"سير العمليات والتدفقات المالية"_s, u"Operations & Cash Flow"_s}),
    .icon = u"account_tree"_s,
    .menu = TitlePair{u"سير العمليات"_s, u"Operations Flow"_s},
};

const AppPage dispatchTargetsPage{
    .path = u"/admin/dispatch-targets"_s,
    .kind = instant,
    .opens = shell(dispatchTargetsScreen, {u"الفروع والشركات الخارجية"_s, u"Branches & External Partners"_s}),
    .icon = u"alt_route"_s,
    .menu = TitlePair{u"الفروع والشركات الخارجية"_s, u"Dispatch Destinations"_s},
};

// Unlike the other "/admin" pages here, it sets neither `kind` nor `menu` and keeps their
// defaults.
const AppPage returnsManagementPage{
    .path = u"/admin/returns"_s,
    .opens = shell(returnsManagementScreen, {u"إدارة المرتجعات"_s, u"Returns Management"_s}),
    .icon = u"assignment_return"_s,
};

const AppPage customerServiceCenterPage{
    .path = u"/admin/customer-service-center"_s,
    .kind = instant,
    .opens = shell(customerServiceCenterScreen, {u"مركز خدمة العملاء"_s, u"Customer Service Center"_s}),
    .icon = u"support_agent"_s,
    .menu = TitlePair{u"مركز خدمة العملاء"_s, u"Customer Support Center"_s},
};

const AppPage advancedOperationsPage{
    .path = u"/admin/advanced-operations"_s,
    .kind = instant,
    .opens = shell(advancedOperationsScreen, {u"التشغيل المتقدم"_s, u"Advanced Operations"_s}),
    .icon = u"route"_s,
    .menu = TitlePair{u"التشغيل المتقدم"_s, u"Advanced operations"_s},
};

}  // namespace tarvo
