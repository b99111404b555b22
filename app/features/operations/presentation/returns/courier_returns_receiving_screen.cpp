/*
 * Joins two separately loaded sources, the runsheets and the courier directory, into one list and
 * rebuilds all of it when either source or the language changes. The runsheets come in through the
 * AsyncValueView and stay in runsheets_, the directory comes in through a watch and stays in
 * directory_, and both callbacks end in showRunsheets. That method does nothing until the first
 * runsheets are there, so the two sources may answer in either order. Pressing a card's button
 * pushes the details page of its runsheet, and refreshing invalidates both providers.
 */
#include "features/operations/presentation/returns/courier_returns_receiving_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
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

// content_ is created in the initializer list because the body is built around it and the
// callbacks set up below end in showRunsheets, which writes to it.
CourierReturnsReceivingScreen::CourierReturnsReceivingScreen(QWidget* parent)
    : ConsumerView(parent), content_(new RebuiltRegion) {
    setObjectName(u"courier-returns-screen"_s);
    auto* header = withKey(new AppPageHeader, u"courier-returns-header"_s);
    bindText(header, &AppPageHeader::setTitle, u"استلام مرتجع من مندوب"_s, u"Receive Returns from Courier"_s);
    header->setBack([this] { goBack(); }, u"courier-returns-back"_s, bilingual(u"رجوع"_s, u"Back"_s));
    header->setActions({bindToolTip(withKey(new AppIconButton(AppGlyph::refresh, QString(), [this] { refreshAll(); }),
                                            u"courier-returns-refresh"_s),
                                    u"تحديث"_s, u"Refresh"_s)});
    auto* body = withKey(new AppPageBody(Column{content_, Stretch{}}.build()), u"courier-returns-body"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    // The view shows the loading and error states of the runsheets only; the directory is left out
    // of it on purpose, since the list can be shown without courier names.
    auto* list = new AsyncValueView(returnsReceivingRunsheetsProvider, body,
                                    {.show =
                                         [this](const QList<Runsheet>& runsheets) {
                                             // The list is kept so that a directory or language
                                             // change can redraw the cards without loading the
                                             // runsheets again.
                                             runsheets_ = runsheets;
                                             showRunsheets();
                                         },
                                     .loading = bilingual(u"جاري تحميل المرتجعات"_s, u"Loading returns"_s),
                                     .errorPrefix = bilingual(u"شيتات مرتجعات المناديب ماتحملتش: "_s,
                                                              u"The courier return sheets did not load: "_s),
                                     .retry = [this] { refreshAll(); }},
                                    nullptr, container());
    Column{header, Flex{1, list}}.attachTo(this);
    // The whole AsyncValue is stored, not just its list, because showRunsheets treats a directory
    // that is still loading differently from one that failed.
    watch(courierDirectoryProvider, [this](const AsyncValue<QList<CourierProfileSummary>>& directory) {
        directory_ = directory;
        showRunsheets();
    });
}

// The figures and cards hold text that trText resolved when they were built, so a language change
// has to build them again. The header's title and tooltip are bound and need nothing here.
void CourierReturnsReceivingScreen::retranslateUi() { showRunsheets(); }

// Serves both the header's refresh button and the error view's retry. Both providers are
// invalidated, so a retry after failed runsheets also gives a failed directory another chance.
void CourierReturnsReceivingScreen::refreshAll() {
    container().invalidate(returnsReceivingRunsheetsProvider);
    container().invalidate(courierDirectoryProvider);
}

void CourierReturnsReceivingScreen::goBack() {
    const std::shared_ptr<AppRouter> router = read(routerProvider);
    if (!router) return;
    // The warehouse page is handed over as the place to go when there is no page to pop back to.
    router->popOr(warehouseRoute());
}

void CourierReturnsReceivingScreen::showRunsheets() {
    // The directory or a language change can get here before the runsheets do. An unset value
    // means not loaded yet, while a loaded but empty list goes on to the empty view.
    if (!runsheets_) return;
    // Both totals run over all sheets: two sheets with 3 and 2 returned and 1 and 0 unreceived
    // give the figures 2 waiting, 5 to inspect and 1 short.
    qint64 returned = 0;
    qint64 missing = 0;
    for (const Runsheet& runsheet : *runsheets_) {
        returned += runsheet.returnedCount;
        missing += runsheet.unreceivedCount;
    }
    std::vector<LayoutItem> blocks{withKey(
        new AppKpiStrip(
            {{trText(u"شيتات مستنية"_s, u"Waiting sheets"_s),
              QString::number(runsheets_->size()),
              {},
              AppPalette::amber500},
             {trText(u"مرتجعات للفحص"_s, u"Returns to inspect"_s), QString::number(returned), {}, AppPalette::red500},
             {trText(u"ناقص على المندوب"_s, u"Short on courier"_s), QString::number(missing), {}, AppPalette::sky500}}),
        u"courier-returns-figures"_s)};
    if (runsheets_->isEmpty()) {
        auto* empty = withKey(new AppEmptyView(trText(u"مفيش شيتات مرتجعات مستنية"_s, u"No return sheets waiting"_s),
                                               materialIcon(u"assignment_turned_in"_s, {})),
                              u"courier-returns-empty"_s);
        empty->setMessage(trText(u"لما يكون فيه مرتجعات جاهزة للاستلام هتظهر هنا تلقائيا."_s,
                                 u"Returns ready to receive will show here automatically."_s));
        empty->setIllustration(u"assets/illustrations/24_No_Returns.webp"_s, noReturnsIllustrationSize);
        empty->setMinimumHeight(noReturnsMinimumHeight);
        blocks.push_back(empty);
    } else if (!directory_.hasValue() && directory_.isLoading()) {
        // With sheets to show but no names yet, the progress line stands in for the cards, so they
        // do not appear with the fallback name first. A directory that already has a value keeps
        // the cards on screen even while it loads again.
        blocks.push_back(thinProgressLine(u"courier-returns-directory-loading"_s));
    } else {
        for (const Runsheet& runsheet : *runsheets_) {
            // The name stays empty when the directory failed, when no courier has the sheet's id
            // or when the stored name is empty; all three end in the fallback text below. The scan
            // does not stop at a match, so the last of several equal ids would win.
            QString name;
            if (directory_.hasValue())
                for (const CourierProfileSummary& courier : directory_.value())
                    if (courier.id == runsheet.courierId) name = courier.fullName;
            blocks.push_back(
                card(runsheet, name.isEmpty() ? trText(u"اسم المندوب مش ظاهر"_s, u"Courier name not shown"_s) : name));
        }
    }
    // Each call hands over a newly built column, so cards must not keep state of their own that
    // should outlast a redraw.
    content_->setContent(Column{std::move(blocks)}.spacing(AppSpace::s12).build());
}

// Builds one card from the sheet and an already resolved name. All text is fixed here, so the card
// never updates itself and is replaced by the next showRunsheets.
QWidget* CourierReturnsReceivingScreen::card(const Runsheet& runsheet, const QString& courierName) {
    QLabel* title = plainLabel(courierName, u"courier-returns-courier"_s);
    QFont bold = title->font();
    bold.setWeight(QFont::Bold);
    title->setFont(bold);
    auto* open = withKey(new AppButton(
                             trText(u"فحص"_s, u"Inspect"_s),
                             [this, id = runsheet.id] {
                                 // The handler holds a copy of the sheet's id, because the
                                 // runsheet reference is only good while the card is being built
                                 // and runsheets_ may be replaced later. The router is read at the
                                 // press, and without one the press does nothing.
                                 if (const std::shared_ptr<AppRouter> router = read(routerProvider))
                                     router->push(runsheetDetailsRoute(id));
                             },
                             AppButtonVariant::primary),
                         u"courier-returns-open"_s);
    open->setIcon(materialIcon(u"qr_code_scanner"_s, [] { return AppPalette::white; }));
    // The texts take the free width and the button stays centred beside them. With 3 returned and
    // 1 unreceived the counts line reads "Returns 3 · short 1" in English.
    auto* content =
        Row{Flex{1, Column{title, plainLabel(trText(u"شيت #"_s, u"Sheet #"_s) + QString::number(runsheet.id), {}),
                           plainLabel(trText(u"مرتجع "_s, u"Returns "_s) + QString::number(runsheet.returnedCount) +
                                          trText(u" · ناقص "_s, u" · short "_s) +
                                          QString::number(runsheet.unreceivedCount),
                                      u"courier-returns-counts"_s),
                           plainLabel(trText(u"الحساب اتقفل "_s, u"Account closed "_s) +
                                          returnsQueueMoment(runsheet.accountingClosedAt),
                                      u"courier-returns-closed"_s)}
                        .spacing(AppSpace::s4)},
            Align{Qt::AlignVCenter, open}}
            .spacing(AppSpace::s12)
            .build();
    return withKey(new AppSectionCard(content), u"courier-returns-card-"_s + QString::number(runsheet.id));
}

}  // namespace tarvo
