#include "features/operations/presentation/returns/courier_returns_receiving_screen.h"

#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_kpi_strip.h"
#include "features/courier_tracking/presentation/providers/courier_directory_provider.h"
#include "features/operations/presentation/providers/runsheet_providers.h"
#include "features/operations/presentation/runsheets/runsheet_screen_texts.h"
#include "features/operations/presentation/runsheets/runsheet_view_parts.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

constexpr int noReturnsIllustrationSize = 190;
constexpr int noReturnsMinimumHeight = 320;

}  // namespace

CourierReturnsReceivingScreen::CourierReturnsReceivingScreen(QWidget* parent)
    : ConsumerView(parent), content_(new RebuiltRegion) {
    setObjectName(u"courier-returns-screen"_s);
    auto* header = withKey(new AppPageHeader, u"courier-returns-header"_s);
    header->setTitle(u"استلام مرتجع من مندوب"_s);
    header->setBack([this] { goBack(); }, u"courier-returns-back"_s, [] { return u"رجوع"_s; });
    header->setActions({withKey(new AppIconButton(AppGlyph::refresh, u"تحديث"_s, [this] { refreshAll(); }),
                                u"courier-returns-refresh"_s)});
    auto* body = withKey(new AppPageBody(Column{content_, Stretch{}}.build()), u"courier-returns-body"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    auto* list = new AsyncValueView(returnsReceivingRunsheetsProvider, body,
                                    {.show =
                                         [this](const QList<Runsheet>& runsheets) {
                                             runsheets_ = runsheets;
                                             showRunsheets();
                                         },
                                     .loading = [] { return u"جاري تحميل المرتجعات"_s; },
                                     .errorPrefix = [] { return u"شيتات مرتجعات المناديب ماتحملتش: "_s; },
                                     .retry = [this] { refreshAll(); }},
                                    nullptr, container());
    Column{header, Flex{1, list}}.attachTo(this);
    watch(courierDirectoryProvider, [this](const AsyncValue<QList<CourierProfileSummary>>& directory) {
        directory_ = directory;
        showRunsheets();
    });
}

void CourierReturnsReceivingScreen::refreshAll() {
    container().invalidate(returnsReceivingRunsheetsProvider);
    container().invalidate(courierDirectoryProvider);
}

void CourierReturnsReceivingScreen::goBack() {
    const std::shared_ptr<AppRouter> router = read(routerProvider);
    if (!router) return;
    router->popOr(warehouseRoute());
}

void CourierReturnsReceivingScreen::showRunsheets() {
    if (!runsheets_) return;
    qint64 returned = 0;
    qint64 missing = 0;
    for (const Runsheet& runsheet : *runsheets_) {
        returned += runsheet.returnedCount;
        missing += runsheet.unreceivedCount;
    }
    std::vector<LayoutItem> blocks{withKey(new AppKpiStrip({{u"شيتات مستنية"_s, QString::number(runsheets_->size()), {},
                                                             AppPalette::amber500},
                                                            {u"مرتجعات للفحص"_s, QString::number(returned), {},
                                                             AppPalette::red500},
                                                            {u"ناقص على المندوب"_s, QString::number(missing), {},
                                                             AppPalette::sky500}}),
                                           u"courier-returns-figures"_s)};
    if (runsheets_->isEmpty()) {
        auto* empty = withKey(new AppEmptyView(u"مفيش شيتات مرتجعات مستنية"_s, materialIcon(u"assignment_turned_in"_s, {})),
                              u"courier-returns-empty"_s);
        empty->setMessage(u"لما يكون فيه مرتجعات جاهزة للاستلام هتظهر هنا تلقائيا."_s);
        empty->setIllustration(u"assets/illustrations/24_No_Returns.webp"_s, noReturnsIllustrationSize);
        empty->setMinimumHeight(noReturnsMinimumHeight);
        blocks.push_back(empty);
    } else if (!directory_.hasValue() && directory_.isLoading()) {
        blocks.push_back(thinProgressLine(u"courier-returns-directory-loading"_s));
    } else {
        for (const Runsheet& runsheet : *runsheets_) {
            QString name;
            if (directory_.hasValue())
                for (const CourierProfileSummary& courier : directory_.value())
                    if (courier.id == runsheet.courierId) name = courier.fullName;
            blocks.push_back(card(runsheet, name.isEmpty() ? u"اسم المندوب مش ظاهر"_s : name));
        }
    }
    content_->setContent(Column{std::move(blocks)}.spacing(AppSpace::s12).build());
}

QWidget* CourierReturnsReceivingScreen::card(const Runsheet& runsheet, const QString& courierName) {
    QLabel* title = plainLabel(courierName, u"courier-returns-courier"_s);
    QFont bold = title->font();
    bold.setWeight(QFont::Bold);
    title->setFont(bold);
    auto* open = withKey(new AppButton(
                             u"فحص"_s,
                             [this, id = runsheet.id] {
                                 if (const std::shared_ptr<AppRouter> router = read(routerProvider))
                                     router->push(runsheetDetailsRoute(id));
                             },
                             AppButtonVariant::primary),
                         u"courier-returns-open"_s);
    open->setIcon(materialIcon(u"qr_code_scanner"_s, [] { return AppPalette::white; }));
    auto* content = Row{Flex{1, Column{title, plainLabel(u"شيت #"_s + QString::number(runsheet.id), {}),
                                       plainLabel(u"مرتجع "_s + QString::number(runsheet.returnedCount) + u" · ناقص "_s +
                                                      QString::number(runsheet.unreceivedCount),
                                                  u"courier-returns-counts"_s),
                                       plainLabel(u"الحساب اتقفل "_s + returnsQueueMoment(runsheet.accountingClosedAt),
                                                  u"courier-returns-closed"_s)}
                                    .spacing(AppSpace::s4)},
                        Align{Qt::AlignVCenter, open}}
                        .spacing(AppSpace::s12)
                        .build();
    return withKey(new AppSectionCard(content), u"courier-returns-card-"_s + QString::number(runsheet.id));
}

}  // namespace tarvo
