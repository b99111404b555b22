/*
 * Shows a tinted strip that sums up the courier's sacks and opens their page when pressed. Two
 * providers feed it: the line-haul flag and, from the first time that flag is true, the sack list.
 * Their callbacks store what they learn in the fields and call showState, which sets the
 * visibility and has retranslateUi rebuild the sentence from the same fields, so new wording needs
 * no new data.
 */
#include "features/sacks/presentation/courier_sacks_banner.h"

#include "core/localization/line_haul_mode_notifier.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/text/themed_text.h"
#include "features/sacks/presentation/providers/sacks_providers.h"
#include "features/sacks/presentation/sack_texts.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QGuiApplication>
#include <algorithm>

namespace tarvo {

namespace {

constexpr qreal bannerRadius = 14;
constexpr qreal bannerTint = 0.14;
constexpr int bannerIconSize = 22;
constexpr int bannerTextLines = 3;

TextStyle bannerStyle() {
    TextStyle style = AppType::body();
    style.fontWeight = 800;
    return style;
}

}  // namespace

CourierSacksBanner::CourierSacksBanner(QWidget* parent)
    : ConsumerView(parent), text_(new ThemedText(u"courier-sacks-banner-text"_s, &bannerStyle, bannerTextLines)) {
    setObjectName(u"courier-sacks-banner"_s);
    auto* panel = new FilledBox([] {
        return FilledBox::Look{.fill = color_space::withOpacity(AppPalette::amber500, bannerTint), .radius = bannerRadius};
    });
    // Starts without an icon; pointForward below gives it the first one and changes it when the
    // layout direction changes.
    auto* chevron = new TintedIconView(QIcon(), bannerIconSize, [] { return AppColors::textSubOn(); });
    // Forward: left in right-to-left reading, right otherwise.
    const auto pointForward = [chevron] {
        chevron->setIcon(materialIcon(QGuiApplication::layoutDirection() == Qt::RightToLeft ? u"chevron_left"_s
                                                                                              : u"chevron_right"_s,
                                      [] { return AppColors::textSubOn(); }));
    };
    pointForward();
    // The application object outlives the banner, so the chevron is the context: the connection
    // ends when the chevron is destroyed.
    connect(qGuiApp, &QGuiApplication::layoutDirectionChanged, chevron, pointForward);
    Row{new TintedIconView(materialIcon(u"inventory_2"_s, [] { return AppPalette::amber500; }), bannerIconSize,
                           [] { return AppPalette::amber500; }),
        Flex{1, text_}, chevron}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s12)
        .attachTo(panel);
    Column{panel}.attachTo(this);
    tapToOpen(this, [this] { read(routerProvider)->push(courierSacksRoute()); });

    watch(lineHaulModeProvider, [this](const bool& on) {
        lineHaul_ = on;
        // The courier's sacks are read only once line-haul mode is on.
        if (on && !watchingSacks_) {
            // Never set back to false, so turning the mode off and on again adds no second watch.
            // List updates that arrive while the mode is off still refresh the counts, and
            // showState keeps the banner hidden.
            watchingSacks_ = true;
            watch(mySacksProvider, [this](const AsyncValue<QList<Sack>>& sacks) {
                // The last list loaded counts while a reload runs; a failure or the first load shows nothing.
                const QList<Sack> held = sacks.hasValue() && !sacks.hasError() ? sacks.value() : QList<Sack>();
                total_ = held.size();
                // A sack counts as waiting while it has no pickup time: of 5 sacks with 2 picked
                // up, total_ is 5 and waiting_ is 3.
                waiting_ = std::count_if(held.begin(), held.end(), [](const Sack& sack) { return !sack.pickedUpAt; });
                showState();
            });
        }
        showState();
    });
}

QString CourierSacksBanner::text() const { return text_->text(); }

void CourierSacksBanner::showState() {
    setVisible(lineHaul_ && total_ > 0);
    retranslateUi();
}

void CourierSacksBanner::retranslateUi() {
    // Tests the same condition as showState because this can also run by itself. The two must
    // change together, or a hidden banner would keep a sentence in text() and in its accessible
    // name.
    text_->setText(lineHaul_ && total_ > 0 ? sackBannerText(total_, waiting_) : QString());
    setAccessibleName(text_->text());
}

}  // namespace tarvo
