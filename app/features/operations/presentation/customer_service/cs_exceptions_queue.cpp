/*
 * Shows one page of open cases at a time. showPageIndex drops what the page's provider holds, puts
 * a new AsyncValueView over that provider into results_, and pageView turns the loaded rows into
 * cards with a pager below them. The pager buttons call showPageIndex again, so a step to another
 * page replaces the content of results_ and leaves the rest of the widget alone. Both card buttons
 * go through open, which pushes a route on the router. pageIndex_ has to be set before the view is
 * made, because the provider is chosen by it and pageView reads it for the pager.
 */
#include "features/operations/presentation/customer_service/cs_exceptions_queue.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/models/shipment_status_label.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/operations/presentation/customer_service/customer_service_texts.h"
#include "features/operations/presentation/providers/customer_service_providers.h"
#include "features/operations/presentation/runsheets/runsheet_view_parts.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

// The case's card; `open` pushes a page over the queue.
QWidget* csCaseCard(const CsExceptionCase& c, int index, const std::function<void(QString)>& open) {
    // The index is the row's place on the page, not an id, so the same keys come back on the next
    // page for other cases. The third card's severity pill is "cs-case-2-severity".
    const QString key = u"cs-case-"_s + QString::number(index);
    auto* title = new ThemedText(key + u"-title"_s, [] {
        TextStyle style = AppType::cardTitle();
        style.fontWeight = 700;
        return style;
    });
    title->setText(c.title);

    const quint32 muted = AppColors::textSubOn();
    const CsColouredLabel severity = csSeverityPill(c.severitySla);
    // The severity pill here and the age pill at the end are on every card; the ones between
    // appear only when the case has text for them.
    std::vector<LayoutItem> pills{smallPill(severity.text, key + u"-severity"_s, severity.colour)};
    if (!c.trackingNumber.isEmpty()) pills.emplace_back(smallPill(c.trackingNumber, key + u"-tracking"_s, muted));
    if (!c.customerName.isEmpty()) pills.emplace_back(smallPill(c.customerName, key + u"-customer"_s, muted));
    // The status belongs to a shipment, so a case with a status but no tracking number gets no
    // status pill.
    if (!c.trackingNumber.isEmpty() && !c.shipmentStatus.isEmpty()) {
        // The pill starts empty because bindText fills its label. The label is looked up by object
        // name, for instance "cs-case-0-status-text", so the suffix has to match the one smallPill
        // gives; findChild returns null for a name it does not find.
        QWidget* status = smallPill({}, key + u"-status"_s, AppPalette::sky500);
        // The one pill in the language in force.
        bindText(status->findChild<QLabel*>(key + u"-status-text"_s),
                 [value = c.shipmentStatus] { return ShipmentStatusLabel::forAnyValue(value); });
        pills.emplace_back(status);
    }
    pills.emplace_back(smallPill(csAgePill(c.ageHours), key + u"-age"_s, muted));

    const QString shipmentLocation = shipmentDetailsRoute(c.alertId);
    std::vector<LayoutItem> buttons;
    if (!c.trackingNumber.isEmpty()) {
        // The handlers hold copies of `open` and the location: they run on a press, long after
        // this function has returned and the reference to the case may be gone.
        auto* shipment = withKey(new AppButton(
                                     trText(u"عرض الشحنة"_s, u"View Shipment"_s),
                                     [open, shipmentLocation] { open(shipmentLocation); }, AppButtonVariant::secondary),
                                 key + u"-shipment"_s);
        shipment->setIcon(materialIcon(u"open_in_new"_s, [] { return themeInForce().scheme.primary; }));
        shipment->setCompact(true);
        buttons.emplace_back(shipment);
    }
    // The next action leads either to the complaints page or to the same location as the shipment
    // button. It does not depend on the tracking number, so a case without one still has this
    // button.
    const QString nextLocation = csNextActionOpensComplaints(c.nextAction) ? complaintsRoute() : shipmentLocation;
    auto* next = withKey(new AppButton(csNextActionLabel(c.nextAction), [open, nextLocation] { open(nextLocation); },
                                       AppButtonVariant::primary),
                         key + u"-next"_s);
    // The arrow points the way the page reads.
    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    next->setIcon(materialIcon(rightToLeft ? u"arrow_back"_s : u"arrow_forward"_s, [] { return AppPalette::white; }));
    next->setCompact(true);
    buttons.emplace_back(next);

    auto* card = withKey(new CardFrame, key);
    // The title and pills take the width the buttons leave, and the pills wrap onto further lines
    // when there are too many for it.
    Row{Flex{1, Column{title, Wrap{std::move(pills)}.spacing(AppSpace::s6)}.spacing(AppSpace::s8)},
        Align{Qt::AlignVCenter, Row{std::move(buttons)}.spacing(AppSpace::s8)}}
        .spacing(AppSpace::s12)
        .padding(QMargins(AppSpace::s16, AppSpace::s12, AppSpace::s16, AppSpace::s12))
        .attachTo(card);
    return card;
}

}  // namespace

CsExceptionsQueue::CsExceptionsQueue(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"cs-exceptions-queue"_s);
    results_ = new RebuiltRegion;
    Column{results_}.attachTo(this);
    // results_ has to exist by now, since showPageIndex puts the first page's view into it.
    showPageIndex(0);
}

void CsExceptionsQueue::showPageIndex(int pageIndex) {
    pageIndex_ = pageIndex;
    // Each page shown is read afresh, also one shown before.
    container().invalidate(csExceptionsPageProvider(pageIndex_));
    // Two regions are nested: results_ is replaced at each page step, while `list` sits inside the
    // async view and is filled once the page has loaded. The drawing function keeps its own copy
    // of the page, so it does not depend on the reference passed to show.
    auto* list = new RebuiltRegion;
    results_->setContent(new AsyncValueView(
        csExceptionsPageProvider(pageIndex_), list,
        {.show = [this,
                  list](const CsExceptionsPage& page) { list->setDrawn([this, page] { return pageView(page); }); },
         .isEmpty = [](const CsExceptionsPage& page) { return page.rows.isEmpty(); },
         .empty = {.title = bilingual(u"مفيش حالات مفتوحة محتاجة متابعة"_s, u"No open cases need follow-up"_s),
                   .icon = materialIcon(u"support_agent"_s, [] { return AppColors::textSubOn(); })},
         .errorPrefix = bilingual(u"الحالات ماتحملتش: "_s, u"The cases did not load: "_s)},
        nullptr, container()));
}

QWidget* CsExceptionsQueue::pageView(const CsExceptionsPage& page) {
    // The local name hides the member, hence `this->open` inside. csCaseCard is a free function
    // and gets its navigation only through this callback.
    const auto open = [this](const QString& location) { this->open(location); };
    std::vector<LayoutItem> items;
    for (int i = 0; i < page.rows.size(); ++i) items.emplace_back(csCaseCard(page.rows[i], i, open));

    std::vector<LayoutItem> pager;
    // The first page has index 0 and no way back. On index 2 the button holds 1, worked out now
    // rather than when it is pressed.
    if (pageIndex_ >= 1) {
        const int previous = pageIndex_ - 1;
        pager.emplace_back(withKey(new AppButton(
                                       trText(u"السابق"_s, u"Previous"_s),
                                       [this, previous] { showPageIndex(previous); }, AppButtonVariant::tertiary),
                                   u"cs-cases-previous"_s));
    }
    pager.emplace_back(Stretch{});
    auto* total = new ThemedText(u"cs-cases-total"_s, [] { return AppType::caption().withColor(AppColors::textSubOn()); });
    total->setText(csTotalLine(page.total));
    pager.emplace_back(total);
    pager.emplace_back(Stretch{});
    // Whether there is a next page is taken from the loaded page itself; it is not worked out from
    // the total.
    if (page.hasMore) {
        const int next = pageIndex_ + 1;
        pager.emplace_back(withKey(
            new AppButton(
                trText(u"التالي"_s, u"Next"_s), [this, next] { showPageIndex(next); }, AppButtonVariant::tertiary),
            u"cs-cases-next"_s));
    }
    items.emplace_back(Row{std::move(pager)}.spacing(AppSpace::s8));
    // Takes the height left over, so a short page keeps its cards and pager at the top.
    items.emplace_back(Stretch{});
    return withKey(Column{std::move(items)}.spacing(AppSpace::s8).build(), u"cs-cases"_s);
}

void CsExceptionsQueue::open(const QString& location) {
    // Without a router in the provider a press does nothing. The local shared pointer keeps the
    // router alive during the push.
    if (const std::shared_ptr<AppRouter> router = read(routerProvider)) router->push(location);
}

}  // namespace tarvo
