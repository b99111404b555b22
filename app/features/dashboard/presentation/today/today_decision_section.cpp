/*
 * Shows the decisions waiting on the user, built afresh whenever today's picture, the exceptions
 * summary or the language changes. rebuild() goes through the states in order, each with its own
 * return: loading, failed, nothing waiting, and last the cards. Today's picture decides whether
 * loading or an error shows, while the exceptions summary only adds a count to the items. What
 * lasts from one rebuild to the next is expanded_, which the toggle flips before it calls
 * rebuild() again.
 */
#include "features/dashboard/presentation/today/today_decision_section.h"

#include "core/localization/app_locale_registry.h"
#include "core/router/router_provider.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/placeholders/app_loading_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/dashboard/data/models/attention_items.h"
#include "features/dashboard/presentation/providers/dashboard_providers.h"
#include "features/dashboard/presentation/today/decision_card.h"
#include "features/dashboard/presentation/today/decision_cards.h"
#include "features/operations/presentation/providers/exceptions_providers.h"
#include "features/operations/presentation/providers/operations_today_provider.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"
#include "framework/view/view.h"

#include <QtGui/QPainter>

namespace tarvo {

namespace {

// Used both as the grid's spacing and in the tile width below; the two must stay equal for a row
// to fill its width.
constexpr int decisionGap = 10;
constexpr int verifiedIconSize = 22;

// From 900 the answer is four columns whatever the number of cards, so a lone card there takes a
// quarter of the row. Below that a lone card gets the full width, and two or more stand in pairs
// down to 280.
int decisionColumns(int width, qsizetype cards) {
    if (width >= 900) return 4;
    if (width >= 280 && cards >= 2) return 2;
    return 1;
}

// The common frame of the error, all-clear and card states; the loading view goes into the region
// without it.
AppSectionCard* decisionFrame(bool isEn) {
    auto* card = withKey(new AppSectionCard, u"today-decisions"_s);
    card->setTitle(isEn ? u"Requires Immediate Attention"_s : u"محتاج انتباهك دلوقتي"_s);
    return card;
}

QWidget* allClearLine(bool isEn) {
    auto* icon = new PaintedArea(
        [](QPainter& p, const QRectF& box) {
            materialIcon(u"verified"_s, [] { return AppPalette::emerald500; }).paint(&p, box.toRect());
        },
        QSize(verifiedIconSize, verifiedIconSize));
    auto* text = new ThemedText(u"today-decisions-all-clear"_s, [] { return AppType::body(); }, 2);
    text->setText(isEn ? u"All clear — no pending operational tasks today"_s : u"كله تمام النهارده، مفيش حاجة مستنياك"_s);
    return Row{Align{Qt::AlignVCenter, icon}, Flex{1, text}}.spacing(AppSpace::s10).build();
}

}  // namespace

TodayDecisionSection::TodayDecisionSection(QWidget* parent) : ConsumerView(parent), body_(new RebuiltRegion) {
    setObjectName(u"today-decision-section"_s);
    Column{body_}.attachTo(this);
    watch(operationsTodayProvider, [this](const AsyncValue<OperationsToday>&) { rebuild(); });
    // The summary has its own watch because it can arrive after today's picture, and its count
    // then has to be worked into the items.
    watch(exceptionsSummaryProvider, [this](const AsyncValue<ExceptionsSummary>&) { rebuild(); });
}

// Rebuilds in whatever state the section is, since the loading, error and all-clear views carry
// translated text too.
void TodayDecisionSection::retranslateUi() { rebuild(); }

void TodayDecisionSection::rebuild() {
    const bool isEn = AppLocaleRegistry::isEn();
    const AsyncValue<OperationsToday>& today = read(operationsTodayProvider);
    // Tested before the frame is made, so this return leaves no unused card behind.
    if (today.isLoading()) {
        return body_->setContent(withKey(
            new AppLoadingView(isEn ? u"Loading operational alerts..."_s : u"جاري تحميل التنبيهات"_s),
            u"today-decisions-loading"_s));
    }
    AppSectionCard* card = decisionFrame(isEn);
    if (today.hasError()) {
        auto* error = withKey(new AppErrorView(friendlyErrorMessage(today.error())), u"today-decisions-error"_s);
        error->setTitle(AppErrorView::defaultTitle());
        error->setCompact(true);
        card->setChild(error);
        return body_->setContent(card);
    }
    const AsyncValue<ExceptionsSummary>& exceptions = read(exceptionsSummaryProvider);
    // A missing or failed summary counts as 0 and so does not hold back the other alerts. Its
    // loading state is not tested: a count still held during a reload stays in use.
    const qint64 exceeded = exceptions.hasValue() && !exceptions.hasError() ? exceptions.value().exceeded : 0;
    // Read once, so that the items and the texts of their cards are worked out for the same
    // moment.
    const QDateTime now = read(dashboardClockProvider)();
    const QList<AttentionItem> items = buildAttentionItems(exceeded, isEn, today.value(), now);
    if (items.isEmpty()) {
        card->setAccent(AppPalette::emerald500);
        card->setChild(allClearLine(isEn));
        return body_->setContent(card);
    }
    card->setSubtitle(isEn ? u"The decisions waiting on you, most urgent first"_s : u"أهم الحاجات اللي مستنياك، العاجل الأول"_s);
    // first() needs the empty case to have returned above. The items come most urgent first, so
    // the first one alone sets the colour of the whole card.
    card->setAccent(items.first().critical ? AppPalette::red500 : AppPalette::amber500);

    const auto open = [this](const QString& route) { read(routerProvider)->push(route); };
    std::vector<LayoutItem> shown;
    // With six items this gives four cards and leaves two for the toggle; with three it gives
    // three and there is no toggle.
    const qsizetype cardCount = std::min<qsizetype>(items.size(), shownCards);
    for (qsizetype at = 0; at < cardCount; ++at) shown.emplace_back(new DecisionCard(decisionCardFor(items[at], isEn, now), isEn, open));
    std::vector<LayoutItem> body{withKey(Wrap{std::move(shown)}
                                             .spacing(decisionGap)
                                             .tileWidth([cardCount](int width) {
                                                 // Runs at layout time, after rebuild() has returned,
                                                 // hence the captured copy of the count. Four cards
                                                 // at 900 give (900 - 30) / 4 = 217 each.
                                                 const int columns = decisionColumns(width, cardCount);
                                                 return (width - decisionGap * (columns - 1)) / columns;
                                             })
                                             .build(),
                                         u"today-decisions-grid"_s)};
    if (items.size() > shownCards) {
        const qsizetype hidden = items.size() - shownCards;
        // The label and icon are chosen from expanded_ as the button is made, so the tap flips the
        // flag and rebuilds the section instead of changing the button. The flag is not reset when
        // the list shrinks to four or fewer, so a later longer list opens as it was left.
        auto* toggle = withKey(new AppButton(expanded_ ? (isEn ? u"Hide additional alerts"_s : u"إخفاء باقي التنبيهات"_s)
                                                       : moreAlertsLabel(hidden, isEn),
                                             [this] {
                                                 expanded_ = !expanded_;
                                                 rebuild();
                                             },
                                             AppButtonVariant::tertiary),
                               u"today-decisions-toggle"_s);
        toggle->setCompact(true);
        toggle->setIcon(materialIcon(expanded_ ? u"expand_less"_s : u"expand_more"_s, [] { return AppPalette::blue600; }));
        body.emplace_back(Align{Qt::AlignLeading, toggle});
        if (expanded_) {
            // Starts at index 4, the fifth item, so no item appears both as a card and as a row.
            for (qsizetype at = shownCards; at < items.size(); ++at)
                body.emplace_back(decisionRow(decisionCardFor(items[at], isEn, now), isEn, open));
        }
    }
    card->setChild(Column{std::move(body)}.spacing(AppSpace::s12).build());
    body_->setContent(card);
}

}  // namespace tarvo
