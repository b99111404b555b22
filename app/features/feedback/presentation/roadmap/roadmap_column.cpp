/*
 * Builds one column of the roadmap and the suggestion cards inside it. roadmapColumn draws the
 * header from the stage's texts and colour, then either makes one roadmapItemCard per suggestion
 * or shows a note for an empty stage. The stage colour travels down into each card, where it tints
 * the team's response, while the type pill takes its colour from the suggestion's type. A press on
 * a card runs a callback that roadmapColumn has bound to that suggestion's id. Both functions
 * return widgets without a parent, which the caller has to place.
 */
#include "features/feedback/presentation/roadmap/roadmap_column.h"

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
#include "features/feedback/presentation/widgets/feedback_badges.h"
#include "features/feedback/presentation/widgets/feedback_note.h"
#include "features/feedback/presentation/widgets/feedback_pill.h"
#include "features/feedback/presentation/widgets/feedback_texts.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr quint32 voteBlue = 0xFF2563EB;
constexpr int emptyIconSide = 36;

TextStyle roadmapBold(TextStyle style) {
    style.fontWeight = 700;
    return style;
}

// One colour serves the whole pill: full strength first, then twice at the opacity given in
// `fill`, for example 0.12 for the type and 0.08 for the module.
FeedbackPill* tintPill(const QString& key, const QString& label, quint32 colour, qreal fill) {
    return new FeedbackPill(key, label, {colour, color_space::withOpacity(colour, fill), color_space::withOpacity(colour, fill)});
}

}  // namespace

QWidget* roadmapItemCard(const FeedbackSuggestion& s, quint32 stageColour, std::function<void()> onOpen) {
    auto* card = new FilledBox([] {
        return FilledBox::Look{.fill = color_space::withOpacity(AppColors::textSubOn(), 0.05),
                               .border = AppColors::borderColor(),
                               .radius = AppRadius::rMedium};
    });
    card->setObjectName(u"roadmap_card_"_s + s.id);
    card->setAccessibleName(s.title);
    // Read once and captured by value below, since the icon may ask for its colour after this
    // function has returned and `s` is only borrowed.
    const quint32 typeColour = feedbackColor(s.type);
    auto* type = tintPill(u"roadmap_card_type"_s, feedbackLabel(s.type), typeColour, 0.12);
    type->setIcon(materialIcon(feedbackEnumEntry(s.type).icon, [typeColour] { return typeColour; }));
    auto* module = tintPill(u"roadmap_card_module"_s, s.localizedSectionName(AppLocaleRegistry::isEn()),
                            AppColors::textSubOn(), 0.08);
    auto* title = new ThemedText(u"roadmap_card_title"_s, [] { return roadmapBold(AppType::body()); }, 3);
    title->setText(s.title);
    auto* description = new ThemedText(u"roadmap_card_description"_s,
                                       [] { return AppType::secondary().withColor(AppColors::textSubOn()); }, 3);
    description->setText(s.description);
    std::vector<LayoutItem> content{Wrap{type, module}.spacing(AppSpace::s6), title};
    // The description has no parent until a layout takes it, so nothing else would free it; when
    // it is left out it has to be deleted here.
    if (!s.description.isEmpty()) content.emplace_back(description);
    else delete description;
    // A response made only of blanks counts as none, so the card does not show an empty note.
    if (s.officialResponse && !s.officialResponse->trimmed().isEmpty())
        content.emplace_back(feedbackNote(u"roadmap_card_response"_s, u"verified"_s, *s.officialResponse, stageColour,
                                          0.08, 0.22, 3));
    // The vote pill is added for a count of 0 too, unlike the comment counter, which needs at
    // least 1.
    auto* votes = tintPill(u"roadmap_card_votes"_s, voteCountText(s.votesCount), voteBlue, 0.10);
    votes->setIcon(materialIcon(u"thumb_up"_s, [] { return voteBlue; }));
    std::vector<LayoutItem> counters{votes, SupportingCompaniesBadge(s.supportingCompaniesCount)};
    if (s.commentsCount > 0) {
        auto* comments = new ThemedText(u"roadmap_card_comments"_s,
                                        [] { return AppType::caption().withColor(AppColors::textSubOn()); });
        comments->setText(QString::number(s.commentsCount));
        counters.emplace_back(Row{new TintedIconView(materialIcon(u"comment"_s, [] { return AppColors::textSubOn(); }),
                                                     14, [] { return AppColors::textSubOn(); }),
                                  comments}
                                  .spacing(AppSpace::s4));
    }
    content.emplace_back(Wrap{std::move(counters)}.spacing(AppSpace::s6));
    Column{std::move(content)}.spacing(AppSpace::s8).padding(AppSpace::s12).attachTo(card);
    // The callback is moved into the press handler, so `onOpen` must not be used after this line.
    tapToOpen(card, std::move(onOpen));
    return card;
}

QWidget* roadmapColumn(const RoadmapStageMeta& stage, const QList<FeedbackSuggestion>& suggestions,
                       const std::function<void(const QString&)>& onOpen) {
    // A copy of the colour, so that the functions below, which the boxes call later, do not depend
    // on the `stage` reference.
    const quint32 colour = stage.colour;
    auto* column = new FilledBox([colour] {
        return FilledBox::Look{.fill = AppColors::cardSurface(),
                               .border = color_space::withOpacity(colour, 0.25),
                               .radius = AppRadius::rLarge};
    });
    column->setObjectName(u"roadmap_column_"_s + stage.key);

    auto* header = new FilledBox([colour] {
        return FilledBox::Look{.fill = color_space::withOpacity(colour, 0.08), .radius = AppRadius::rLarge};
    });
    auto* label = new ThemedText(u"roadmap_column_label"_s, [] { return roadmapBold(AppType::body()); }, 2);
    label->setText(stage.label());
    auto* subtitle = new ThemedText(u"roadmap_column_subtitle"_s,
                                    [] { return AppType::caption().withColor(AppColors::textSubOn()); }, 3);
    subtitle->setText(stage.subtitle());
    // The count is the size of the list passed in, so it matches the number of cards below; an
    // empty stage shows 0 above its note.
    auto* count = new FeedbackPill(u"roadmap_column_count"_s, QString::number(suggestions.size()),
                                   {AppPalette::white, colour, colour});
    // The texts take the free width and the count keeps its own at the top right, so a label that
    // wraps to two lines does not push it down.
    Row{Flex{1, Column{label, subtitle}.spacing(AppSpace::s2)}, Align{Qt::AlignTop, count}}
        .spacing(AppSpace::s8)
        .padding(AppSpace::s12)
        .attachTo(header);
    auto* line = new FilledBox([colour] { return FilledBox::Look{.fill = color_space::withOpacity(colour, 0.18)}; });
    line->setFixedHeight(1);

    std::vector<LayoutItem> items;
    if (suggestions.isEmpty()) {
        // The stage icon is drawn in the secondary text colour at half strength, not in the stage
        // colour, so an empty stage stays quiet.
        const quint32 muted = color_space::withOpacity(AppColors::textSubOn(), 0.5);
        auto* text = new ThemedText(u"roadmap_column_empty"_s,
                                    [] { return AppType::secondary().withColor(AppColors::textSubOn()); }, 3);
        text->setHorizontalAlignment(Qt::AlignHCenter);
        text->setText(trText(u"مفيش حاجة في المرحلة دي دلوقتي"_s, u"No items in this stage yet"_s));
        items.emplace_back(Column{Align{Qt::AlignHCenter, new TintedIconView(materialIcon(stage.icon, [muted] { return muted; }),
                                                                             emptyIconSide, [muted] { return muted; })},
                                  text}
                               .spacing(AppSpace::s8)
                               .padding(AppSpace::s20));
    } else {
        for (const FeedbackSuggestion& s : suggestions) {
            // The id is copied for each card because `s` refers into the caller's list, which may
            // be gone when the card is pressed. `onOpen` is copied too and must not be empty, as a
            // press calls it without a check.
            const QString id = s.id;
            items.emplace_back(roadmapItemCard(s, colour, [onOpen, id] { onOpen(id); }));
        }
    }
    // Padding is given to the inner column of cards only, so the header and the line under it are
    // not inset with them.
    Column{header, line, Column{std::move(items)}.spacing(AppSpace::s8).padding(AppSpace::s12)}.attachTo(column);
    return column;
}

}  // namespace tarvo
