/*
 * Offers a small card where a visitor types a tracking number and is taken to its tracking page.
 * The Enter key and the button both lead to trackShipment, which asks trackingLocation for a route
 * and hands it to the router. The widget does not look the shipment up itself; a number that is
 * not blank is simply passed on.
 */
#include "features/public_site/presentation/widgets/public_tracking_widget.h"

#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/text/themed_text.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace tarvo {

PublicTrackingWidget::PublicTrackingWidget(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"public-tracking-widget"_s);
    setMaximumWidth(maxCardWidth);
    number_ = withKey(new QLineEdit, u"public-tracking-number"_s);
    // Keeps the number reading from left to right even when the Arabic interface lays out the rest
    // from right to left.
    number_->setLayoutDirection(Qt::LeftToRight);
    bindText(number_, u"رقم التتبع أو البوليصة"_s, u"Tracking or AWB Number"_s);
    connect(number_, &QLineEdit::returnPressed, this, [this] { trackShipment(); });
    // Created without a label, since the binding below supplies it in the interface language.
    auto* track = withKey(new AppButton(
                              QString(), [this] { trackShipment(); }, AppButtonVariant::primary),
                          u"public-tracking-track"_s);
    track->setExpand(true);
    bindText(track, u"تتبع الآن"_s, u"Track Now"_s);
    // The style is passed as a function that reads the theme when called, so the colour is not
    // frozen at construction.
    auto* title =
        bindText(new ThemedText(u"public-tracking-title"_s,
                                [] { return AppType::sectionTitle().withColor(themeInForce().scheme.primary); }),
                 &ThemedText::setText, u"تتبع شحنتك"_s, u"Track Your Shipment"_s);
    auto* line = bindText(new ThemedText(
                              QString(), [] { return AppType::secondary(); }, 3),
                          &ThemedText::setText, u"اكتب رقم البوليصة أو رقم التتبع وشوف شحنتك فين."_s,
                          u"Enter your AWB or tracking number to view real-time shipment status."_s);
    auto* card = new CardFrame;
    Column{title, line, number_, track}.spacing(AppSpace::s12).padding(AppSpace::s20).attachTo(card);
    Column{card}.attachTo(this);
}

// Being static, this rule can be used without a widget. An input of "  A12 " gives the route for
// "A12", while an empty or blank one gives no location. Only the outer spaces are removed; the
// number's form is not checked.
std::optional<QString> PublicTrackingWidget::trackingLocation(const QString& number) {
    const QString trimmed = number.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    return trackingRoute(trimmed);
}

// With a blank field nothing happens: the router is not even read and the visitor stays on the
// page.
void PublicTrackingWidget::trackShipment() {
    if (const std::optional<QString> location = trackingLocation(number_->text())) read(routerProvider)->go(*location);
}

}  // namespace tarvo
