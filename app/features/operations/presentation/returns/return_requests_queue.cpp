/*
 * Shows the return requests waiting for action as a column of cards, each with a button to its
 * shipment's details. Building the queue invalidates the provider and then hands it to an
 * AsyncValueView, which turns its state into the cards, the empty message or the error text. A
 * press on a card's button carries the route, made when the card was built, back through the open
 * callback to the router.
 */
#include "features/operations/presentation/returns/return_requests_queue.h"

#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/operations/presentation/customer_service/customer_service_texts.h"
#include "features/operations/presentation/providers/customer_service_providers.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

// The keys follow the card's position and not the request: the first card is "return-request-0"
// whichever request it holds, and its parts add their own suffix to that.
QWidget* returnRequestCard(const ReturnRequestRow& row, int index, const std::function<void(QString)>& open) {
    const QString key = u"return-request-"_s + QString::number(index);
    auto* title = new ThemedText(key + u"-title"_s, [] { return AppType::label(); });
    title->setText(returnRequestTitle(row));
    // The subtitle is bound to a function, not set once like the title. The function captures the
    // row by value because it can run after the list this reference points into is gone.
    auto* subtitle = bindText(new ThemedText(key + u"-subtitle"_s, [] { return AppType::secondary(); }),
                              [row] { return returnRequestSubtitle(row); });
    const QString location = shipmentDetailsRoute(row.shipmentId);
    // The button starts without text and gets it from bindText below. Its handler holds copies of
    // the callback and the route, so it does not depend on the row or on the caller's variables.
    auto* details = withKey(new AppButton({}, [open, location] { open(location); }, AppButtonVariant::tertiary),
                            key + u"-details"_s);
    bindText(details, u"تفاصيل"_s, u"Details"_s);
    details->setCompact(true);
    auto* card = withKey(new CardFrame, key);
    Row{Flex{1, Column{title, subtitle}.spacing(AppSpace::s2)}, Align{Qt::AlignVCenter, details}}
        .spacing(AppSpace::s12)
        .padding(QMargins(AppSpace::s12, AppSpace::s8, AppSpace::s12, AppSpace::s8))
        .attachTo(card);
    return card;
}

}  // namespace

ReturnRequestsQueue::ReturnRequestsQueue(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"return-requests-queue"_s);
    // Shown anew, the queue is read afresh.
    container().invalidate(csReturnRequestsProvider(std::nullopt));
    auto* list = new RebuiltRegion;
    // The local name hides the member function of the same name, hence the explicit this inside.
    // The callback is good only as long as the queue lives, which holds for the cards since they
    // sit inside it.
    const auto open = [this](const QString& location) { this->open(location); };
    Column{new AsyncValueView(
               csReturnRequestsProvider(std::nullopt), list,
               {.show =
                    [list, open](const ReturnRequestsPage& page) {
                        // The rows are copied into the drawing function because the page is only
                        // lent to this callback. They are walked by index, since each card's key
                        // is made from it.
                        list->setDrawn([open, rows = page.rows] {
                            std::vector<LayoutItem> cards;
                            for (int i = 0; i < rows.size(); ++i)
                                cards.emplace_back(returnRequestCard(rows[i], i, open));
                            return withKey(Column{std::move(cards)}.spacing(AppSpace::s8).build(),
                                           u"return-requests"_s);
                        });
                    },
                .isEmpty = [](const ReturnRequestsPage& page) { return page.rows.isEmpty(); },
                .empty = {.title = bilingual(u"مفيش مرتجعات مستنية تتصرف فيها"_s, u"No returns waiting for action"_s),
                          .icon = materialIcon(u"inventory_2"_s, [] { return AppColors::textSubOn(); })},
                .errorPrefix = bilingual(u"المرتجعات ماتحملتش: "_s, u"The returns did not load: "_s)},
               nullptr, container())}
        .attachTo(this);
}

// Without a router the press does nothing. The shared pointer keeps the router alive until the
// push has returned.
void ReturnRequestsQueue::open(const QString& location) {
    if (const std::shared_ptr<AppRouter> router = read(routerProvider)) router->push(location);
}

}  // namespace tarvo
