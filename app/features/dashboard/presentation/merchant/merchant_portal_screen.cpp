#include "features/dashboard/presentation/merchant/merchant_portal_screen.h"

#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/dashboard/presentation/merchant/merchant_attention_card.h"
#include "features/dashboard/presentation/merchant/merchant_get_started_card.h"
#include "features/dashboard/presentation/merchant/merchant_money_card.h"
#include "features/dashboard/presentation/merchant/merchant_pipeline_card.h"
#include "features/dashboard/presentation/merchant/merchant_portal_texts.h"
#include "features/dashboard/presentation/merchant/portal_message.h"
#include "features/dashboard/presentation/merchant/portal_navigation.h"
#include "features/dashboard/presentation/providers/merchant_portal_providers.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/width_class_watcher.h"

#include <QtCore/QPointer>
#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>

namespace tarvo {

namespace {

AppButton* headerButton(const QString& key, const QIcon& icon, const QString& ar, const QString& en,
                        AppButtonVariant variant, QString route) {
    auto* button =
        withKey(new AppButton(QString(), [route = std::move(route)] { pushPortalRoute(route); }, variant), key);
    button->setIcon(icon);
    return bindText(button, ar, en);
}

// The pipeline and attention cards: side by side sharing the width 3 : 2 from 900 pixels, else stacked.
QWidget* pipelineAndAttention(const MerchantPortalSummary& summary) {
    auto* region = withKey(new RebuiltRegion, u"portal-cards"_s);
    const auto arrange = [region, summary](bool sideBySide) {
        auto* pipeline = new MerchantPipelineCard(summary);
        auto* attention = new MerchantAttentionCard(summary);
        if (!sideBySide) return region->setContent(Column{pipeline, attention}.spacing(AppSpace::s16).build());
        for (QWidget* card : {static_cast<QWidget*>(pipeline), static_cast<QWidget*>(attention)})
            card->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);  // the shares decide the widths
        region->setContent(
            Row{Flex{3, Align{Qt::AlignTop, pipeline}}, Flex{2, Align{Qt::AlignTop, attention}}}.spacing(AppSpace::s16).build());
    };
    auto* watcher = new WidthClassWatcher(region, {MerchantPortalScreen::cardsSideBySideFrom},
                                          [arrange](int widthClass) { arrange(widthClass == 1); });
    arrange(watcher->widthClass() == 1);
    return region;
}

}  // namespace

MerchantPortalScreen::MerchantPortalScreen(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"merchant-portal-screen"_s);
    header_ = withKey(new AppPageHeader, u"merchant-portal-header"_s);
    bindText(header_, &AppPageHeader::setTitle, [this] { return title(); });
    bindText(header_, &AppPageHeader::setSubtitle, u"إدارة الشحنات والتحصيلات والمرتجعات من مكان واحد."_s,
             u"Shipments, COD payouts and returns in one place."_s);
    header_->setIcon(glyphIcon(AppGlyph::storefront));
    header_->setPrimaryAction(headerButton(u"merchant-portal-new-shipment"_s, glyphIcon(AppGlyph::plus),
                                           u"شحنة جديدة"_s, u"New Shipment"_s, AppButtonVariant::primary,
                                           createShipmentRoute()));
    refresh_ = withKey(new AppIconButton(AppGlyph::refresh, {}, [this] { launch(refresh(), "Refreshing the merchant portal"); }),
                       u"merchant-portal-refresh"_s);
    bindToolTip(refresh_, u"تحديث"_s, u"Refresh"_s);
    header_->setActions({headerButton(u"merchant-portal-bulk-upload"_s, materialIcon(u"upload_file"_s, {}),
                                      u"رفع Excel"_s, u"Bulk Upload"_s, AppButtonVariant::secondary, bulkUploadRoute()),
                         refresh_});
    watch(userProfileProvider, [this](const auto&) { header_->setTitle(title()); });

    home_ = new RebuiltRegion;
    auto* data = Column{Flex{1, home_}}.build();
    auto* error = new PortalMessage({.icon = glyphIcon(AppGlyph::cloudOff),
                                     .title = bilingual(u"مش قادرين نفتح بوابة التاجر"_s, u"Unable to load Merchant Portal"_s),
                                     .actionLabel = bilingual(u"إعادة المحاولة"_s, u"Retry"_s),
                                     .action = [this] { container().invalidate(merchantPortalHomeDataProvider); }});
    withKey(error, u"merchant-portal-error"_s);
    // A visit never starts from figures read for an earlier one.
    container().invalidate(merchantPortalHomeDataProvider);
    auto* view = new AsyncValueView(
        merchantPortalHomeDataProvider, data,
        {.show = [this](const MerchantPortalHomeData& home) { showHome(home); },
         .loading = bilingual(u"جاري تحميل بيانات حسابك"_s, u"Loading your merchant workspace..."_s),
         .errorPage = {error, [error](const QString& message) { error->setMessage(message); }}},
        nullptr, container());
    auto* shortcut = new QShortcut(QKeySequence::Refresh, this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, [this] { launch(refresh(), "Refreshing the merchant portal"); });
    Column{header_, Flex{1, view}}.attachTo(this);
}

QString MerchantPortalScreen::title() const {
    const auto& profile = read(userProfileProvider);
    if (profile.hasError() || !profile.hasValue() || !profile.value()) return merchantPortalTitle(std::nullopt);
    return merchantPortalTitle(profile.value()->fullName);
}

QCoro::Task<> MerchantPortalScreen::refresh() {
    if (refresh_->isLoading()) co_return;
    const QPointer<MerchantPortalScreen> self(this);
    refresh_->setLoading(true);
    ProviderContainer& container = this->container();
    container.invalidate(merchantPortalHomeDataProvider);
    try {
        co_await container.read(merchantPortalHomeDataProvider.future());
    } catch (...) {
        // The page shows the failure itself.
    }
    if (!self) co_return;
    refresh_->setLoading(false);
}

void MerchantPortalScreen::showHome(const MerchantPortalHomeData& home) {
    if (!home.summary.found || !home.payout.found) {
        home_->setContent(withKey(new PortalMessage({.icon = glyphIcon(AppGlyph::lock),
                                                     .title = bilingual(u"البيانات مش متاحة"_s, u"Data Unavailable"_s),
                                                     .message = bilingual(u"مش قادرين نعرض بيانات حسابك دلوقتي."_s,
                                                                          u"Unable to display metrics for the current merchant account."_s)}),
                                  u"merchant-portal-unavailable"_s));
        return;
    }
    std::vector<LayoutItem> items;
    const bool noShipments = home.summary.totalShipments == 0;
    if (noShipments) {
        items.emplace_back(new MerchantGetStartedCard);
        items.emplace_back(Space{AppSpace::s16});
    }
    items.emplace_back(new MerchantMoneyCard(home.payout));
    if (home.summary.totalShipments > 0) {
        items.emplace_back(Space{AppSpace::s16});
        items.emplace_back(pipelineAndAttention(home.summary));
    }
    items.emplace_back(Space{AppSpace::s24});
    items.emplace_back(Stretch{});
    auto* body = withKey(new AppPageBody(Column{std::move(items)}.build()), u"merchant-portal-body"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    home_->setContent(body);
}

}  // namespace tarvo
