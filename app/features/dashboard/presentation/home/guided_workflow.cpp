/*
 * Works out the daily steps for a user's role and shows them as a collapsible card of numbered
 * tiles that can be tapped. The free functions choose by role, step count or width, and `rebuild`
 * brings them together: it fetches the items, makes a tile for each when expanded, and puts a
 * fresh section card into a region that is created once. Toggling and a language switch both end
 * in `rebuild`, because texts are resolved while the items are being made. The role and the
 * expanded flag are what carries over from one build to the next.
 */
#include "features/dashboard/presentation/home/guided_workflow.h"

#include "core/localization/app_localization_context.h"
#include "core/router/home_routes.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/text/themed_text.h"
#include "framework/routing/app_router.h"
#include "framework/state/root_container.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"
#include "framework/view/view.h"

#include <QtGui/QPainter>

namespace tarvo {

namespace {

constexpr int workflowGap = 10;
constexpr int stepCardHeight = 104;
constexpr int stepNumberSize = 22;
constexpr int stepIconSize = 22;
constexpr qreal stepTint = 0.08;

QWidget* stepNumber(int number, quint32 accent) {
    return new PaintedArea(
        [number, accent](QPainter& p, const QRectF& box) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(accent));
            p.drawRoundedRect(box, AppRadius::rSmall / 2, AppRadius::rSmall / 2);
            p.setPen(QColor::fromRgba(AppPalette::white));
            QFont font = AppType::label().toFont();
            font.setBold(true);
            p.setFont(font);
            p.drawText(box, Qt::AlignCenter, QString::number(number));
        },
        QSize(stepNumberSize, stepNumberSize));
}

// The callbacks take copies of the icon, accent and route, since the list that holds `item` is
// local to `rebuild` and is gone once that returns. Numbers start at 1 and also form the object
// name, so the first card is `workflow-step-1`.
QWidget* workflowStepCard(int number, const WorkflowItem& item) {
    const quint32 accent = item.accent;
    auto* card = withKey(new PaintedArea([accent](QPainter& p, const QRectF& box) {
        p.setPen(QPen(QColor::fromRgba(color_space::withOpacity(accent, 0.3)), 1));
        p.setBrush(QColor::fromRgba(color_space::withOpacity(accent, stepTint)));
        // The border is 1 wide and centred on its path, so an inset of 0.5 keeps the whole stroke
        // inside the box; without it the outer half would be cut off.
        p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), AppRadius::rMedium, AppRadius::rMedium);
    }),
                         u"workflow-step-%1"_s.arg(number));
    card->setFixedHeight(stepCardHeight);
    const QString icon = item.icon;
    auto* mark = new PaintedArea(
        [icon, accent](QPainter& p, const QRectF& box) { materialIcon(icon, [accent] { return accent; }).paint(&p, box.toRect()); },
        QSize(stepIconSize, stepIconSize));
    auto* title = new ThemedText(u"workflow-step-title"_s, [] { return AppType::cardTitle(); });
    title->setText(item.title);
    auto* subtitle = new ThemedText(u"workflow-step-subtitle"_s, [] { return AppType::secondary(); });
    subtitle->setText(item.subtitle);
    // The stretch in the first row holds number and icon at the leading edge. The one between the
    // rows takes the spare height, which puts the texts at the bottom of the fixed-height card.
    Column{Row{stepNumber(number, accent), mark, Stretch{}}.spacing(AppSpace::s8), Stretch{}, title, subtitle}
        .spacing(AppSpace::s4)
        .padding(AppSpace::s12)
        .attachTo(card);
    card->setAccessibleName(item.title);
    tapToOpen(card, [route = item.route] { rootContainer().read(routerProvider)->go(route); });
    return card;
}

}  // namespace

// Comparing an empty optional with a role gives false, so a missing role passes both tests and
// takes the last list. Labels are resolved during the call, so a returned list fits one language
// and has to be fetched again after a switch. The order of the entries is their order and
// numbering on screen. Several steps can share a route, so a route does not identify a step.
QList<WorkflowItem> workflowItemsFor(std::optional<UserRole> role) {
    if (role == UserRole::merchant) {
        return {
            {trText(u"إدخال الطلبات"_s, u"Create Orders"_s), trText(u"شحنة فردية أو ملف Excel"_s, u"Single order or Excel"_s),
             u"upload_file"_s, bulkUploadRoute(), AppPalette::blue600},
            {trText(u"طباعة البوالص"_s, u"Print Waybills"_s), trText(u"ملصقات البوالص للتغليف"_s, u"AWB labels for packing"_s),
             u"print"_s, merchantPortalRoute(), AppPalette::cyan500},
            {trText(u"طلب استلام"_s, u"Request Pickup"_s), trText(u"حدد ميعاد الاستلام من عندك"_s, u"Schedule hub pickup"_s),
             u"inbox"_s, merchantPortalRoute(), AppPalette::sky500},
            {trText(u"متابعة الشحنات"_s, u"Track Shipments"_s), trText(u"الحالة أول بأول والمرتجعات"_s, u"Live status & returns"_s),
             u"inventory_2"_s, shipmentsRoute(), AppPalette::emerald500},
            // The public complaint portal, for as long as it is a page of its own.
            {trText(u"الدعم والتذاكر"_s, u"Support Tickets"_s), trText(u"متابعة أو تأجيل"_s, u"Escalation & rescheduling"_s),
             u"support_agent"_s, complaintPortalRoute(), AppPalette::amber500},
            {trText(u"التسويات المالية"_s, u"COD Settlements"_s), trText(u"صافي المستحقات والفواتير"_s, u"Net payouts & invoices"_s),
             u"account_balance_wallet"_s, walletRoute(), AppPalette::red500},
        };
    }
    if (role == UserRole::courier) {
        return {
            {trText(u"خط السير"_s, u"Assigned Route"_s), trText(u"توصيلات اليوم"_s, u"Today's stops"_s), u"route"_s,
             courierHomeRoute(), AppPalette::blue600},
            {trText(u"مسح البوليصة"_s, u"Scan Waybill"_s), trText(u"تأكيد استلام العهدة"_s, u"Confirm parcel custody"_s),
             u"qr_code_scanner"_s, courierHomeRoute(), AppPalette::sky500},
            {trText(u"تحديث الحالة"_s, u"Update Status"_s), trText(u"اتسلمت أو ما اتسلمتش"_s, u"Delivered or exception"_s),
             u"checklist"_s, courierHomeRoute(), AppPalette::emerald500},
            {trText(u"إثبات التسليم"_s, u"Proof of Delivery"_s), trText(u"صورة أو توقيع"_s, u"Photo or e-signature"_s), u"draw"_s,
             courierHomeRoute(), AppPalette::cyan500},
            {trText(u"العهدة النقدية"_s, u"Cash Custody"_s), trText(u"التحصيل والتوريد"_s, u"COD balance & handover"_s),
             u"payments"_s, walletRoute(), AppPalette::amber500},
        };
    }
    return {
        {trText(u"طلبات الاستلام"_s, u"Pickup Intake"_s), trText(u"الاستلام من التجار"_s, u"First-mile pickups"_s), u"inbox"_s,
         warehouseRoute(), AppPalette::sky500},
        {trText(u"فحص المخزن"_s, u"Hub Scanning"_s), trText(u"دخول وخروج وتحويل"_s, u"Inbound, outbound & linehaul"_s),
         u"qr_code_scanner"_s, warehouseRoute(), AppPalette::blue600},
        {trText(u"البوالص"_s, u"Waybills"_s), trText(u"طباعة فردية وجماعية"_s, u"Single & batch AWB print"_s), u"print"_s,
         awbSettingsRoute(), AppPalette::cyan500},
        {trText(u"التوزيع"_s, u"Dispatch"_s), trText(u"تعيين مندوب أو فرع"_s, u"Courier or hub assignment"_s),
         u"delivery_dining"_s, dispatchRoute(), AppPalette::emerald500},
        {trText(u"المرتجعات"_s, u"Reverse Logistics"_s), trText(u"استلام وفحص وتسليم"_s, u"Intake, QA & merchant return"_s),
         u"assignment_return"_s, returnsManagementRoute(), AppPalette::red500},
        {trText(u"الحسابات"_s, u"Finance & COD"_s), trText(u"العهد والتسويات المالية"_s, u"Custody & settlements"_s),
         u"point_of_sale"_s, adminAccountingRoute(), AppPalette::amber500},
    };
}

// Looks at the count alone: the courier's list is the one with five entries, and any other count
// gets the six-step sentence. Adding or removing a step in `workflowItemsFor` therefore means
// changing this text too.
QString workflowSubtitle(qsizetype steps) {
    if (steps == 5)
        return trText(u"خمس خطوات من خط السير حتى تسليم العهدة"_s, u"Five steps from route assignment to cash handover"_s);
    return trText(u"ست خطوات من الاستلام حتى التسوية المالية"_s, u"Six steps from intake to financial settlement"_s);
}

// The amounts taken off are the gaps of 10 between tiles in a row: five for six tiles, two for
// three. At 980 a tile gets 930 / 6 = 155, at 620 it gets 600 / 3 = 200, and at 619 the full 619.
// The 50 and 20 have to change together with `workflowGap`.
double workflowStepWidth(int available) {
    if (available >= 980) return (available - 50) / 6.0;
    if (available >= 620) return (available - 20) / 3.0;
    return available;
}

GuidedWorkflowCard::GuidedWorkflowCard(std::optional<UserRole> role, QWidget* parent)
    : View(parent), role_(role), region_(new RebuiltRegion) {
    setObjectName(u"guided-workflow"_s);
    Column{region_}.attachTo(this);
    rebuild();
}

// The early return avoids replacing all the widgets for an unchanged value. The flag is set before
// `rebuild`, which reads it to choose the content, the arrow and the button's text.
void GuidedWorkflowCard::setExpanded(bool expanded) {
    if (expanded == expanded_) return;
    expanded_ = expanded;
    rebuild();
}

void GuidedWorkflowCard::retranslateUi() { rebuild(); }

void GuidedWorkflowCard::rebuild() {
    const QList<WorkflowItem> items = workflowItemsFor(role_);
    // Stays null while collapsed, so no step tiles exist until the card is opened.
    QWidget* steps = nullptr;
    if (expanded_) {
        std::vector<LayoutItem> cards;
        for (qsizetype at = 0; at < items.size(); ++at) cards.emplace_back(workflowStepCard(int(at) + 1, items[at]));
        // Cutting the width down to an int keeps a row within its space: 985 gives 155.83, used as
        // 155, and six tiles with five gaps take 980.
        steps = withKey(Wrap{std::move(cards)}
                            .spacing(workflowGap)
                            .tileWidth([](int available) { return int(workflowStepWidth(available)); })
                            .build(),
                        u"guided-workflow-steps"_s);
    }
    auto* card = new AppSectionCard(steps);
    card->setTitle(trText(u"خطوات شغلك اليومي"_s, u"Daily workflow guide"_s));
    card->setSubtitle(workflowSubtitle(items.size()));
    // With no steps under the header, the content padding would only add blank space.
    if (!expanded_) card->setContentPadding({});
    auto* toggle = withKey(new AppIconButton(materialIcon(expanded_ ? u"expand_less"_s : u"expand_more"_s, [] { return AppColors::textSubOn(); }),
                                             expanded_ ? trText(u"إخفاء الخطوات"_s, u"Hide steps"_s)
                                                       : trText(u"عرض الخطوات"_s, u"Show steps"_s),
                                             [this] { setExpanded(!expanded_); }),
                           u"guided-workflow-toggle"_s);
    card->setTrailing(toggle);
    region_->setContent(card);
}

}  // namespace tarvo
