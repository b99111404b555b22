/*
 * Builds the card for one suggestion in the administration list and paints a border around it. The
 * constructor does all the building: it moves its arguments into members, collects chips and
 * buttons according to the suggestion's state, and attaches them in one column. The merge and
 * update buttons start dialog coroutines from those members when pressed, while the details button
 * runs the caller's callback. There is no call to bind another suggestion, so a card keeps the one
 * it was made with, and paintEvent reads the pinned state from it.
 */
#include "features/feedback/presentation/admin/admin_suggestion_row_card.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/feedback/presentation/widgets/feedback_badges.h"
#include "features/feedback/presentation/widgets/feedback_chip.h"
#include "features/feedback/presentation/widgets/feedback_pill.h"
#include "features/feedback/presentation/widgets/feedback_texts.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtGui/QPainter>

namespace tarvo {

namespace {

// QColor::fromRgba reads this as ARGB, so the leading FF makes the border opaque.
constexpr quint32 adminLightBorder = 0xFFE2E8F0;

FeedbackPill* adminTintPill(const QString& key, const QString& label, quint32 colour, qreal fill = 0.12) {
    return new FeedbackPill(key, label, {colour, color_space::withOpacity(colour, fill), color_space::withOpacity(colour, fill)});
}

}  // namespace

AdminSuggestionRowCard::AdminSuggestionRowCard(FeedbackSuggestion s, QList<FeedbackSuggestion> loaded,
                                               SuggestionAdminActions actions, std::function<void()> onOpenDetails,
                                               QWidget* parent)
    : CardFrame(parent), suggestion_(std::move(s)), loaded_(std::move(loaded)), actions_(std::move(actions)) {
    // Reads the member, because the argument s was moved from in the initialiser list.
    const FeedbackSuggestion& item = suggestion_;
    setObjectName(u"admin_suggestion_"_s + item.id);
    // The card enters itself here, replacing whatever the caller had set; the merge and update
    // dialogs receive it with actions_.
    actions_.card = this;
    // Collected in a vector because the pin exists only for a pinned suggestion; the order of
    // these calls is the order in the row.
    std::vector<LayoutItem> chips;
    if (item.isPinned)
        chips.emplace_back(withKey(new TintedIconView(materialIcon(u"pin"_s, [] { return FeedbackChip::accentBlue; }), 16,
                                                      [] { return FeedbackChip::accentBlue; }),
                                   u"admin_suggestion_pin"_s));
    chips.emplace_back(SuggestionStatusBadge(item.status));
    chips.emplace_back(adminTintPill(u"admin_suggestion_priority"_s,
                                     trText(u"الأولوية: "_s, u"Priority: "_s) + feedbackLabel(item.priority),
                                     feedbackColor(item.priority)));
    chips.emplace_back(adminTintPill(u"admin_suggestion_type"_s, feedbackLabel(item.type), feedbackColor(item.type)));
    // The name is taken in the language of this moment. This class does not override
    // retranslateUi, so the plain texts set here keep the language the card was built in.
    chips.emplace_back(adminTintPill(u"admin_suggestion_module"_s, item.localizedSectionName(AppLocaleRegistry::isEn()),
                                     AppColors::textSubOn(), 0.08));
    chips.emplace_back(SupportingCompaniesBadge(item.supportingCompaniesCount));
    chips.emplace_back(adminTintPill(u"admin_suggestion_votes"_s, voteCountText(item.votesCount), FeedbackChip::accentBlue, 0.08));

    auto* title = new ThemedText(u"admin_suggestion_title"_s, [] { return AppType::cardTitle(); }, 3);
    title->setText(item.title);
    auto* description = new ThemedText(u"admin_suggestion_description"_s,
                                       [] { return AppType::secondary().withColor(AppColors::textSubOn()); }, 2);
    description->setText(item.description);
    auto* author = new ThemedText(u"admin_suggestion_author"_s,
                                  [] { return AppType::caption().withColor(AppColors::textSubOn()); }, 2);
    author->setText(trText(u"بواسطة: "_s, u"By: "_s) + item.authorDisplayName + u" ("_s + item.authorRole + u")"_s);

    std::vector<LayoutItem> buttons;
    buttons.emplace_back(withKey(new AppButton(trText(u"التفاصيل والتعليقات"_s, u"Details & Comments"_s), std::move(onOpenDetails),
                                               AppButtonVariant::tertiary),
                                 u"admin_suggestion_details"_s));
    // Agrees with mergeCandidates, which leaves duplicates out as targets: a suggestion marked as
    // a duplicate is offered neither as the source of a merge nor as its target.
    if (item.status != SuggestionStatus::duplicate)
        buttons.emplace_back(withKey(new AppButton(trText(u"دمج كمكرر"_s, u"Merge Duplicate"_s),
                                                   [this] {
                                                       // Runs at the press, when the constructor's
                                                       // arguments are gone, so it reads the members.
                                                       // loaded_ is kept for this dialog alone.
                                                       launch(showSuggestionMergeDialog(this, suggestion_, loaded_, actions_),
                                                              "Merging a suggestion");
                                                   },
                                                   AppButtonVariant::secondary),
                                     u"admin_suggestion_merge"_s));
    buttons.emplace_back(withKey(new AppButton(trText(u"الحالة والرد الرسمي"_s, u"Status & Response"_s),
                                               [this] {
                                                   launch(showSuggestionUpdateDialog(this, suggestion_, actions_),
                                                          "Updating a suggestion");
                                               },
                                               AppButtonVariant::primary),
                                 u"admin_suggestion_update"_s));

    std::vector<LayoutItem> content{Wrap{std::move(chips)}.spacing(AppSpace::s6), title};
    if (!item.description.isEmpty()) content.emplace_back(description);
    else delete description;
    content.emplace_back(author);
    content.emplace_back(Wrap{std::move(buttons)}.spacing(AppSpace::s8));
    Column{std::move(content)}.spacing(AppSpace::s8).padding(AppSpace::s16).attachTo(this);
}

void AdminSuggestionRowCard::paintEvent(QPaintEvent* event) {
    // The base class paints first, so that the border is stroked on top of its frame.
    CardFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool pinned = suggestion_.isPinned;
    const qreal width = pinned ? 1.5 : 1.0;
    // The pinned state wins over the theme. Otherwise a white card surface takes the fixed light
    // border, and a surface of another colour takes the theme's border colour.
    const quint32 colour = pinned ? color_space::withOpacity(FeedbackChip::accentBlue, 0.45)
                                  : (AppColors::cardSurface() == AppPalette::white ? adminLightBorder : AppColors::borderColor());
    painter.setPen(QPen(QColor::fromRgba(colour), width));
    painter.setBrush(Qt::NoBrush);
    // QPainter centres the pen on the path, so the rectangle shrinks by half the pen width on each
    // side to keep the whole stroke inside the frame: a pinned card's 1.5 moves each edge in by
    // 0.75, the usual 1.0 by 0.5.
    const QRectF frame = QRectF(rect().marginsRemoved(frameInset)).adjusted(width / 2, width / 2, -width / 2, -width / 2);
    painter.drawRoundedRect(frame, AppRadius::rLarge, AppRadius::rLarge);
}

}  // namespace tarvo
