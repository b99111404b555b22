/*
 * Builds the inbound page around a stack of two pages, the request list and an empty view. The
 * loaded requests go into the list model and then decide which page is in front, while the watched
 * products decide on their own what the empty view says and where its button leads. Both the
 * button and outside callers reach the dialog through openInboundRequest, which looks at the
 * products once more.
 */
#include "features/fulfillment/presentation/screens/merchant/merchant_inbound_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/fulfillment/presentation/providers/fulfillment_providers.h"
#include "features/fulfillment/presentation/screens/merchant/create_inbound_dialog.h"
#include "features/fulfillment/presentation/screens/merchant/merchant_inbound_card.h"
#include "features/fulfillment/presentation/widgets/fulfillment_view_parts.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"

#include <QtWidgets/QStackedWidget>

namespace tarvo {

// The list, the empty view and the stack are made without a parent and get one when they are
// placed in a layout or in the stack, so a part left out of the layout below would belong to
// nobody.
MerchantInboundScreen::MerchantInboundScreen(QWidget* parent)
    : ConsumerView(parent),
      list_(withKey(new LazyList, u"merchant-inbound-list"_s)),
      empty_(withKey(new AppEmptyView(QString(), materialIcon(u"inbox"_s, [] { return AppColors::textSubOn(); })),
                     u"merchant-inbound-empty"_s)),
      shown_(withKey(new QStackedWidget, u"merchant-inbound-shown"_s)) {
    setObjectName(u"merchant-inbound-screen"_s);
    auto* add = fulfillmentIconButton(u"merchant-inbound-add"_s, u"add_box"_s, 
                                      bilingual(u"إرسال بضاعة جديدة للمخزن"_s, u"Send new goods to the warehouse"_s));
    auto* header = fulfillmentHeader(u"merchant-inbound-header"_s, 
                                     bilingual(u"طلبات توريد البضاعة (Inbound)"_s, u"Inbound stock requests"_s),
                                     &fulfillmentReadOnlyNotice, u"inbox"_s, add);

    list_->setSpacing(AppSpace::s12);
    list_->setModel(&requests_);
    // A new card is blank; its content comes from the second function, which runs with the row to
    // show and reads the request from the model at that time.
    list_->setRows<MerchantInboundCard>([] { return new MerchantInboundCard; },
                                        [this](MerchantInboundCard& card, int row) { card.setRequest(requests_.at(row)); });
    auto* body = withKey(new AppPageBody(Column{list_, Stretch{}}.build()), u"merchant-inbound-body"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    // Added first, the list body is page 0 and the empty view page 1, the numbers showRequests
    // switches between.
    shown_->addWidget(body);
    shown_->addWidget(empty_);

    auto* requests = withKey(new AsyncValueView(fulfillmentInboundRequestsProvider, shown_,
                                                {.show =
                                                     [this](const QList<FulfillmentInboundRequest>& requests) {
                                                         // The model is updated first, since showRequests
                                                         // reads its count and not the list passed in.
                                                         requests_.updateItems(requests);
                                                         showRequests();
                                                     },
                                                 .loading = bilingual(u"جاري تحميل طلبات التوريد..."_s, u"Loading inbound requests..."_s)},
                                                nullptr, container()),
                             u"merchant-inbound-area"_s);
    Column{header, Flex{1, requests}}.attachTo(this);
    watch(fulfillmentProductsProvider, [this](const AsyncValue<QList<FulfillmentProduct>>& products) {
        // A failed load drops the products known before it, even if the state still carries them,
        // so the offer falls back to adding products.
        products_ = products.hasValue() && !products.hasError() ? products.value() : QList<FulfillmentProduct>();
        showEmptyOffer();
    });
    // Sets the first texts without waiting for the watcher. With products_ still empty, this is
    // the offer to go to the products.
    showEmptyOffer();
}

// Only the empty view is handled here, because its texts come from trText as fixed strings; the
// header and the loading text are given both languages through bilingual.
void MerchantInboundScreen::retranslateUi() { showEmptyOffer(); }

// With 0 requests page 1 is shown, with 1 or more page 0. The choice does not depend on the
// products.
void MerchantInboundScreen::showRequests() {
    shown_->setCurrentIndex(requests_.count() > 0 ? 0 : 1);
}

// Sets title, message and button together on both paths, so a switch from one offer to the other
// leaves no text or action of the former. It may run while the list is in front and does not
// change the page.
void MerchantInboundScreen::showEmptyOffer() {
    if (products_.isEmpty()) {
        empty_->setTitle(trText(u"أضف منتجاتك قبل أول توريد"_s, u"Add your products before the first inbound"_s));
        empty_->setMessage(trText(u"عرف المنتجات أولا، ثم أنشئ طلبا بالكميات المتوقع وصولها للمخزن."_s,
                                  u"Define the products first, then create a request with the quantities expected at the warehouse."_s));
        // The route is read when the button is pressed, so nothing of the router is held by the
        // screen.
        empty_->setAction(trText(u"الذهاب إلى المنتجات"_s, u"Go to products"_s),
                          [this] { read(routerProvider)->go(merchantFulfillmentProductsRoute()); });
        return;
    }
    empty_->setTitle(trText(u"لسه مفيش طلبات توريد"_s, u"No inbound requests yet"_s));
    empty_->setMessage(trText(u"أنشئ طلب توريد ليعرف فريق المخزن الأصناف والكميات القادمة."_s,
                              u"Create an inbound request so the warehouse team knows the coming items and quantities."_s));
    // Goes through openInboundRequest instead of opening the dialog here, so products_ is read at
    // the press and its check applies.
    empty_->setAction(trText(u"إنشاء طلب توريد"_s, u"Create an inbound request"_s), [this] { openInboundRequest(); });
}

void MerchantInboundScreen::openInboundRequest() {
    // The method is public and can be called before the products have loaded; products_ is then
    // empty and the snackbar is shown in place of a dialog with nothing to choose.
    if (products_.isEmpty()) {
        AppSnackbars::info(this, trText(u"أضف منتجا أولا قبل إنشاء طلب توريد."_s,
                                        u"Add a product first before creating an inbound request."_s));
        return;
    }
    launch(showCreateInboundDialog(this, container(), products_), "Opening the inbound request dialog");
}

}  // namespace tarvo
