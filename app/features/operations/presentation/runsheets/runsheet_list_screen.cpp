/*
 * Shows the open runsheets as a strip of figures over one card each, and sends the user to the
 * creation page or to a runsheet's page through the router. Two sources feed it: the
 * AsyncValueView delivers the runsheets, which are stored in runsheets_, and a separate watch
 * stores the courier directory in directory_. Both paths end in showRunsheets(), which redraws
 * everything from those two fields, so the sources may arrive in either order. refreshAll() draws
 * nothing itself; it invalidates both providers, and the new values come back by the same two
 * paths.
 */
#include "features/operations/presentation/runsheets/runsheet_list_screen.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_kpi_strip.h"
#include "core/widgets/status/app_status_chip.h"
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

// Has no default label, so a compiler with switch warnings on can point out a status added later.
// closed leaves the switch and shares the slate fallback with a value outside the enum.
quint32 listStatusColour(RunsheetStatus status) {
    switch (status) {
    case RunsheetStatus::created:
        return AppPalette::amber500;
    case RunsheetStatus::active:
        return AppPalette::emerald500;
    case RunsheetStatus::accountingReview:
        return AppPalette::cyan500;
    case RunsheetStatus::returnsReceiving:
        return AppPalette::red500;
    case RunsheetStatus::closed:
        break;
    }
    return AppPalette::slate400;
}

// Changes only the weight on a copy of the label's own font, so its family and size stay as they
// were.
QLabel* listBold(const QString& text, const QString& key) {
    QLabel* label = plainLabel(text, key);
    QFont font = label->font();
    font.setWeight(QFont::Bold);
    label->setFont(font);
    return label;
}

// Written left to right whatever the page's direction.
QLabel* listLeftToRight(const QString& text, const QString& key) {
    QLabel* label = mutedLine(text, key);
    // Keeps a phone, number, date or time in one piece instead of breaking it across lines in a
    // narrow card.
    label->setWordWrap(false);
    label->setLayoutDirection(Qt::LeftToRight);
    return label;
}

}  // namespace

// content_ is created in the initialiser list because the page body built below takes it in; from
// then on its contents change but the region itself stays.
RunsheetListScreen::RunsheetListScreen(QWidget* parent) : ConsumerView(parent), content_(new RebuiltRegion) {
    setObjectName(u"runsheet-list-screen"_s);
    auto* create = withKey(bindText(new AppButton({}, [this] { openCreation(); }, AppButtonVariant::primary),
                                    u"شيت جديد"_s, u"New Runsheet"_s),
                           u"runsheet-list-new"_s);
    create->setIcon(glyphIcon(AppGlyph::plus));
    auto* refresh = bindToolTip(withKey(new AppIconButton(AppGlyph::refresh, {}, [this] { refreshAll(); }),
                                        u"runsheet-list-refresh"_s),
                                u"تحديث"_s, u"Refresh"_s);
    // The stretch takes up the spare height, so a few cards stay at the top instead of spreading
    // over the page.
    auto* body = withKey(new AppPageBody(Column{content_, Stretch{}}.build()), u"runsheet-list-body"_s);
    auto* list = new AsyncValueView(
        activeRunsheetsProvider, body,
        {.show =
             [this](const QList<Runsheet>& runsheets) {
                 // Stored before drawing because showRunsheets() reads the field. The copy also
                 // lets a directory or language change redraw the cards without a new delivery
                 // from the provider.
                 runsheets_ = runsheets;
                 showRunsheets();
             },
         .isEmpty = [](const QList<Runsheet>& runsheets) { return runsheets.isEmpty(); },
         .empty = {.title = bilingual(u"مفيش شيتات مفتوحة"_s, u"No open runsheets"_s),
                   .message = bilingual(u"اعمل شيت جديد وحط عليه الشحنات"_s, u"Create a new runsheet and add shipments to it"_s),
                   .icon = materialIcon(u"assignment"_s, [] { return AppColors::textSubOn(); }),
                   .actionLabel = bilingual(u"إنشاء شيت جديد"_s, u"Create a new runsheet"_s),
                   .action = [this] { openCreation(); }},
         .loading = bilingual(u"جاري تحميل الشيتات"_s, u"Loading runsheets"_s),
         .retry = [this] { refreshAll(); }},
        nullptr, container());
    Column{Row{Stretch{}, create, refresh}.spacing(AppSpace::s8), Flex{1, list}}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s16)
        .attachTo(this);
    // The whole AsyncValue is kept, loading and error states included, and card() decides whether
    // a name can be taken from it. If the directory comes before the runsheets, the redraw finds
    // no list and leaves the content empty.
    watch(courierDirectoryProvider, [this](const AsyncValue<QList<CourierProfileSummary>>& directory) {
        directory_ = directory;
        showRunsheets();
    });
}

// Both are invalidated together, so courier names that failed to load get another try along with
// the list.
void RunsheetListScreen::refreshAll() {
    container().invalidate(activeRunsheetsProvider);
    container().invalidate(courierDirectoryProvider);
}

// The figures and cards read their texts through trText() while they are built, so a new language
// only reaches them by building them again.
void RunsheetListScreen::retranslateUi() { showRunsheets(); }

void RunsheetListScreen::openCreation() {
    // The shared pointer holds the router for the length of the push; when the provider has none,
    // the click does nothing.
    if (const std::shared_ptr<AppRouter> router = read(routerProvider)) router->push(runsheetCreationRoute());
}

void RunsheetListScreen::open(qint64 runsheetId) {
    if (const std::shared_ptr<AppRouter> router = read(routerProvider)) router->push(runsheetDetailsRoute(runsheetId));
}

void RunsheetListScreen::showRunsheets() {
    // Covers both the time before the first delivery and an empty list. The message for an empty
    // list comes from the AsyncValueView, so nothing is drawn here that could compete with it.
    if (!runsheets_ || runsheets_->isEmpty()) return content_->clear();
    int created = 0;
    int active = 0;
    int returns = 0;
    double expected = 0;
    for (const Runsheet& runsheet : *runsheets_) {
        // Each comparison adds 0 or 1. Runsheets in accounting review or closed fall in none of
        // the three counts, yet their amounts still go into the expected total: created with 100,
        // active with 250 and accounting review with 50 give 1, 1, 0 and 400.
        created += runsheet.status == RunsheetStatus::created;
        active += runsheet.status == RunsheetStatus::active;
        returns += runsheet.status == RunsheetStatus::returnsReceiving;
        expected += runsheet.totalAmountExpected;
    }
    std::vector<LayoutItem> blocks{withKey(
        new AppKpiStrip({{trText(u"لسه متبعتش"_s, u"Not sent yet"_s), QString::number(created), {}, AppPalette::amber500},
                         {trText(u"مع المناديب"_s, u"With couriers"_s), QString::number(active), {}, AppPalette::emerald500},
                         {trText(u"مستنيين المرتجعات"_s, u"Waiting for returns"_s), QString::number(returns), {},
                          AppPalette::red500},
                         {trText(u"التحصيل المتوقع"_s, u"Expected collection"_s), AppCurrency::format(expected), {},
                          AppPalette::cyan500}}),
        u"runsheet-list-figures"_s)};
    // Cards are appended in list order without sorting, after the strip that already stands first
    // in blocks.
    for (const Runsheet& runsheet : *runsheets_) blocks.push_back(card(runsheet));
    content_->setContent(Column{std::move(blocks)}.spacing(AppSpace::s12).build());
}

QWidget* RunsheetListScreen::card(const Runsheet& runsheet) {
    std::optional<CourierProfileSummary> courier;
    // A directory that has no value yet or holds an error is skipped, and the card is still drawn
    // without a courier. The scan runs to the end for each card, so 30 runsheets and 200 couriers
    // mean 6000 comparisons per redraw.
    if (directory_.hasValue() && !directory_.hasError())
        for (const CourierProfileSummary& entry : directory_.value())
            if (entry.id == runsheet.courierId) courier = entry;
    // The same fallback text stands for a directory still loading, one that failed and an id it
    // does not list. The first of these corrects itself when the watch redraws the cards.
    QLabel* name = listBold(courier ? courier->fullName : trText(u"اسم المندوب مش ظاهر"_s, u"Courier name not available"_s),
                            u"runsheet-card-courier"_s);
    name->setWordWrap(true);
    std::vector<LayoutItem> first{Flex{1, name}};
    // A missing courier, a missing phone and a phone of blanks all end as an empty string here, so
    // one check decides whether the label is added.
    const QString phone = courier ? courier->phone.value_or(QString()).trimmed() : QString();
    if (!phone.isEmpty()) first.push_back(listLeftToRight(phone, u"runsheet-card-phone"_s));

    // Each piece gets its own left-to-right label, so digits keep their order inside it while the
    // row itself can still follow the page's direction.
    std::vector<LayoutItem> second{listLeftToRight(runsheetNumber(runsheet.id), u"runsheet-card-number"_s),
                                   mutedLine(u"·"_s, {}),
                                   listLeftToRight(runsheetListDate(runsheet.createdAt), u"runsheet-card-date"_s),
                                   listLeftToRight(runsheetListTime(runsheet.createdAt), u"runsheet-card-time"_s)};
    const QString creator = runsheet.createdBy.trimmed();
    // The dot is added together with the name, so a runsheet without a creator does not end in a
    // loose separator.
    if (!creator.isEmpty()) {
        second.push_back(mutedLine(u"·"_s, {}));
        second.push_back(mutedLine(trText(u"جهزه "_s, u"By "_s) + creator, u"runsheet-card-creator"_s));
    }
    second.push_back(Stretch{});

    auto* chip = withKey(new AppStatusChip(runsheetStatusLabel(runsheet.status)), u"runsheet-card-status"_s);
    chip->setColor(listStatusColour(runsheet.status));
    // The text column takes the remaining width and the chip is held at the top, so it stays level
    // with the first line when a long courier name wraps.
    std::vector<LayoutItem> lines{Row{Flex{1, Column{Row{std::move(first)}.spacing(AppSpace::s8),
                                                     Row{std::move(second)}.spacing(AppSpace::s6)}
                                                  .spacing(AppSpace::s4)},
                                      Align{Qt::AlignTop, chip}}
                                      .spacing(AppSpace::s8)};
    // An empty string means there is nothing to say about money; leaving the line out also avoids
    // an extra gap from the column's spacing. The counts line below follows the same rule.
    if (const QString money = runsheetMoneyLine(runsheet); !money.isEmpty())
        lines.push_back(listBold(money, u"runsheet-card-money"_s));
    if (const QString counts = runsheetCountsLine(runsheet); !counts.isEmpty())
        lines.push_back(mutedLine(counts, u"runsheet-card-counts"_s));
    // The id is copied into the handler. The runsheet is a reference into runsheets_, which the
    // next load replaces, so a captured reference could outlive its item.
    auto* openButton = withKey(new AppButton(trText(u"فتح الشيت"_s, u"Open runsheet"_s),
                                             [this, id = runsheet.id] { open(id); }, AppButtonVariant::secondary),
                               u"runsheet-card-open"_s);
    lines.push_back(Row{Stretch{}, openButton});
    auto* card = withKey(new AppSectionCard(Column{std::move(lines)}.spacing(AppSpace::s8).build()),
                         u"runsheet-card-"_s + QString::number(runsheet.id));
    tapToOpen(card, [this, id = runsheet.id] { open(id); });
    return card;
}

}  // namespace tarvo
