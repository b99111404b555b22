/*
 * Builds the card of one release from a changelog entry, as a tree of widgets made once from the
 * entry's values. changelogEntryCard stacks the pills, the title and the optional summary, then
 * calls itemRow for each line of the release. itemRow takes its mark from changelogItemColour and
 * changelogItemIcon and its link words from linkedSuggestionText. Texts are chosen in the language
 * in force at the time of the call, so a card must be built again to change language. The card is
 * returned without a parent, and the caller has to place it.
 */
#include "features/feedback/presentation/releases/changelog_entry_card.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/text/themed_text.h"
#include "features/feedback/presentation/widgets/feedback_pill.h"
#include "features/feedback/presentation/widgets/feedback_texts.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr quint32 releaseBlue = 0xFF2563EB;

// A size of 0 keeps the size of the style passed in; the item titles use that, while the release
// title asks for 18.
TextStyle releaseBold(TextStyle style, qreal size = 0) {
    style.fontWeight = 700;
    if (size > 0) style.fontSize = size;
    return style;
}

// Missing, empty and blank texts all count as nothing to show, so "  " leaves no empty row in the
// card.
bool releaseTextShown(const std::optional<QString>& text) { return text && !text->trimmed().isEmpty(); }

// The type pill stands at the top left and the texts share the remaining width, so a long
// description does not move the pill down. The description and the link join the column only when
// they have something to show.
QWidget* itemRow(const ChangelogItem& item, const std::function<void(const QString&)>& onOpen) {
    const quint32 colour = changelogItemColour(item.itemType);
    auto* type = new FeedbackPill(u"changelog_item_type"_s, item.localizedItemTypeLabel(AppLocaleRegistry::isEn()),
                                  {colour, color_space::withOpacity(colour, 0.12), color_space::withOpacity(colour, 0.12)});
    // The colour is captured by value, since the icon can ask for it after this function has
    // returned.
    type->setIcon(materialIcon(changelogItemIcon(item.itemType), [colour] { return colour; }));
    auto* title = new ThemedText(u"changelog_item_title"_s, [] { return releaseBold(AppType::body()); }, 4);
    title->setText(item.title);
    std::vector<LayoutItem> text{title};
    if (releaseTextShown(item.description)) {
        auto* description = new ThemedText(u"changelog_item_description"_s,
                                           [] { return AppType::secondary().withColor(AppColors::textSubOn()); }, 8);
        description->setText(*item.description);
        text.emplace_back(description);
    }
    // The id decides whether there is a link: a linked title without an id gives none, as there
    // would be nothing to open.
    if (item.linkedSuggestionId && !item.linkedSuggestionId->isEmpty()) {
        auto* words = new ThemedText(u"changelog_item_link_text"_s,
                                     [] { return AppType::secondary().withColor(releaseBlue); }, 2);
        words->setText(linkedSuggestionText(item));
        QWidget* link = Row{new TintedIconView(materialIcon(u"link"_s, [] { return releaseBlue; }), 16, [] { return releaseBlue; }),
                            Flex{1, words}}
                            .spacing(AppSpace::s4)
                            .build();
        link->setObjectName(u"changelog_item_link"_s);
        // The row is made of an icon and a text, so the words are set on the row itself as the
        // name that assistive tools read out.
        link->setAccessibleName(words->text());
        // The id is copied because the press comes long after this call, when the entry that owned
        // the item may be gone. The callback is copied into the handler as well; it must not be
        // empty, since calling an empty std::function throws.
        const QString id = *item.linkedSuggestionId;
        tapToOpen(link, [onOpen, id] { onOpen(id); });
        text.emplace_back(link);
    }
    return Row{Align{Qt::AlignTop, type}, Flex{1, Column{std::move(text)}.spacing(AppSpace::s4)}}
        .spacing(AppSpace::s12)
        .build();
}

}  // namespace

// The comparison is exact and case-sensitive, so "Bug_Fix" falls through to the last colour. A new
// type needs a branch both here and in changelogItemIcon, or its pill mixes its own mark with the
// general one.
quint32 changelogItemColour(const QString& itemType) {
    if (itemType == u"new_feature") return 0xFF10B981;
    if (itemType == u"improvement") return 0xFF2563EB;
    if (itemType == u"bug_fix") return 0xFFF59E0B;
    return 0xFF0EA5E9;
}

QString changelogItemIcon(const QString& itemType) {
    if (itemType == u"new_feature") return u"auto_awesome"_s;
    if (itemType == u"improvement") return u"trending_up"_s;
    if (itemType == u"bug_fix") return u"build_circle"_s;
    return u"check_circle"_s;
}

QString linkedSuggestionText(const ChangelogItem& item) {
    if (!item.linkedSuggestionTitle || item.linkedSuggestionTitle->isEmpty())
        return trText(u"عرض الاقتراح المرتبط"_s, u"View linked suggestion"_s);
    return trText(u"مرتبط بالاقتراح: "_s, u"Linked suggestion: "_s) + *item.linkedSuggestionTitle;
}

QWidget* changelogEntryCard(const ChangelogEntry& entry, const std::function<void(const QString&)>& onOpen) {
    auto* card = new FilledBox([] {
        return FilledBox::Look{.fill = AppColors::cardSurface(),
                               .border = color_space::withOpacity(releaseBlue, 0.30),
                               .radius = AppRadius::rLarge};
    });
    // The version goes into the object name and the pill as it is: "2.4.0" gives
    // "changelog_entry_2.4.0" and, in English, "Release v2.4.0". A version that carried its own
    // "v" would show it twice.
    card->setObjectName(u"changelog_entry_"_s + entry.version);
    std::vector<LayoutItem> pills;
    pills.emplace_back(new FeedbackPill(u"changelog_version"_s, trText(u"الإصدار v"_s, u"Release v"_s) + entry.version,
                                        {AppPalette::white, releaseBlue, releaseBlue}));
    // The build number is optional and tested for presence, not for value, so a build of 0 still
    // gets its pill.
    if (entry.buildNumber) {
        const quint32 grey = AppColors::textSubOn();
        pills.emplace_back(new FeedbackPill(u"changelog_build"_s, u"Build #"_s + QString::number(*entry.buildNumber),
                                            {grey, color_space::withOpacity(grey, 0.10), color_space::withOpacity(grey, 0.10)}));
    }
    auto* date = new ThemedText(u"changelog_date"_s, [] { return AppType::caption().withColor(AppColors::textSubOn()); });
    date->setText(releaseDateText(entry.releaseDate));
    pills.emplace_back(Row{new TintedIconView(materialIcon(u"calendar_today"_s, [] { return AppColors::textSubOn(); }), 14,
                                              [] { return AppColors::textSubOn(); }),
                           date}
                           .spacing(AppSpace::s4));
    auto* title = new ThemedText(u"changelog_title"_s, [] { return releaseBold(AppType::body(), 18); }, 3);
    title->setText(entry.title);
    std::vector<LayoutItem> content{Wrap{std::move(pills)}.spacing(AppSpace::s8), title};
    if (releaseTextShown(entry.summary)) {
        auto* summary = new ThemedText(u"changelog_summary"_s,
                                       [] { return AppType::secondary().withColor(AppColors::textSubOn()); }, 12);
        summary->setText(*entry.summary);
        content.emplace_back(summary);
    }
    // The dividing line is added together with the rows, so a release without items does not end
    // in a bare line.
    if (!entry.items.isEmpty()) {
        auto* divider = new FilledBox([] { return FilledBox::Look{.fill = AppColors::borderColor()}; });
        divider->setFixedHeight(1);
        content.emplace_back(divider);
        std::vector<LayoutItem> rows;
        for (const ChangelogItem& item : entry.items) rows.emplace_back(itemRow(item, onOpen));
        content.emplace_back(Column{std::move(rows)}.spacing(AppSpace::s12));
    }
    // The layout is attached to the card last, once the list of content is complete.
    Column{std::move(content)}.spacing(AppSpace::s10).padding(AppSpace::s16).attachTo(card);
    return card;
}

}  // namespace tarvo
