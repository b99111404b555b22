/*
 * Builds the widgets that the accounting tabs have in common: the padded body, the list of cards,
 * the card itself and its status chip. A tab wraps its view in the body once, then passes finished
 * cards to showAccountingCards whenever its data arrives.
 */
#include "features/finance/presentation/accounting/accounting_panel_tile.h"

#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {
constexpr int lineWrapLimit = 2;
}  // namespace

QWidget* accountingTabBody(const QString& key, QWidget* content) {
    auto* body = withKey(new AppPageBody(content), key);
    body->setContentPadding(QMargins(AppSpace::s12, AppSpace::s12, AppSpace::s12, AppSpace::s12));
    return body;
}

void showAccountingCards(RebuiltRegion* list, std::vector<LayoutItem> cards, int spacing) {
    // The stretch goes last and takes the spare height, so a few cards keep their natural height
    // at the top.
    cards.emplace_back(Stretch{});
    list->setContent(Column{std::move(cards)}.spacing(spacing).build());
}

QWidget* accountingPanelTile(const QString& key, TextSource title, TextSource subtitle, QWidget* trailing,
                             QWidget* actions) {
    auto* titleText = bindText(new ThemedText(key + u"_title"_s, [] { return AppType::cardTitle(); }), std::move(title));
    // One text per line: a wrapping text does not break at a line feed.
    std::vector<LayoutItem> subtitleLines;
    // "a\nb" has one line feed and gives two labels, sections 0 and 1; an empty text gives one
    // label. The count is fixed when the card is built, so the subtitle must have the same number
    // of lines in both languages.
    const qsizetype lineCount = subtitle().count(u'\n') + 1;
    for (qsizetype i = 0; i < lineCount; ++i) {
        auto* line = new ThemedText(key + u"_subtitle_%1"_s.arg(i), [] { return AppType::secondary(); }, lineWrapLimit);
        // Each label keeps its own copy of the source and takes its section from a fresh call,
        // which lets it follow a language change.
        subtitleLines.emplace_back(bindText(line, [subtitle, i] { return subtitle().section(u'\n', int(i), int(i)); }));
    }
    auto* subtitleText = withKey(Column{std::move(subtitleLines)}.spacing(AppSpace::s2).build(), key + u"_subtitle"_s);
    std::vector<LayoutItem> lines{titleText, subtitleText};
    if (actions) {
        lines.emplace_back(Space{AppSpace::s8});
        lines.emplace_back(actions);
    }
    std::vector<LayoutItem> row{Flex{1, Column{std::move(lines)}.spacing(AppSpace::s4)}};
    if (trailing) row.emplace_back(Align{Qt::AlignVCenter, trailing});
    auto* card = withKey(new AppSectionCard, key);
    card->setContentPadding(QMargins(AppSpace::s16, AppSpace::s12, AppSpace::s16, AppSpace::s12));
    card->setChild(Row{std::move(row)}.spacing(AppSpace::s12).build());
    return card;
}

AppStatusChip* accountingStatusChip(const QString& key, const QString& label, quint32 tone) {
    auto* chip = withKey(new AppStatusChip(label), key);
    chip->setDense(true);
    chip->setColor(tone);
    return chip;
}

}  // namespace tarvo
