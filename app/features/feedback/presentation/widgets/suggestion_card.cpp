/*
 * Turns one suggestion into a card, laid out once in the constructor, and paints the card's border
 * itself. The constructor gathers the tags, then stacks the texts, optional notes and footer into
 * a column beside the vote box. Votes leave through the vote box's callback and taps on the card
 * through the open callback. Of the suggestion only the pinned flag is kept, for painting, so
 * changed data needs a new card.
 */
#include "features/feedback/presentation/widgets/suggestion_card.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/text/themed_text.h"
#include "features/feedback/presentation/widgets/feedback_badges.h"
#include "features/feedback/presentation/widgets/feedback_chip.h"
#include "features/feedback/presentation/widgets/feedback_note.h"
#include "features/feedback/presentation/widgets/feedback_pill.h"
#include "features/feedback/presentation/widgets/feedback_texts.h"
#include "features/feedback/presentation/widgets/upvote_button.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QPainter>

namespace tarvo {

namespace {
constexpr quint32 cardPinnedOrange = 0xFFF97316;
constexpr quint32 cardMergeBlueGrey = 0xFF64748B;

// Returns the icon and words as one built widget, so the footer row spaces each pair as a single
// item.
QWidget* footerItem(const QString& key, const QString& icon, const QString& text) {
    auto* words = new ThemedText(key, [] { return AppType::caption().withColor(AppColors::textSubOn()); });
    words->setText(text);
    return Row{new TintedIconView(materialIcon(icon, [] { return AppColors::textSubOn(); }), 14,
                                  [] { return AppColors::textSubOn(); }),
               words}
        .spacing(AppSpace::s4)
        .build();
}
}  // namespace

SuggestionCard::SuggestionCard(const FeedbackSuggestion& s, bool voteUnderWay, std::function<void()> onVote,
                               std::function<void()> onOpen, QWidget* parent)
    : CardFrame(parent), pinned_(s.isPinned) {
    setObjectName(u"suggestion_card_"_s + s.id);
    setAccessibleName(s.title);
    vote_ = new UpvoteButton(s.votesCount, s.hasVoted, voteUnderWay, std::move(onVote));

    // The order of insertion is the order on screen: pinned, status, type, module, supporting
    // companies. Only the pinned tag is conditional, so the wrap holds four or five tags.
    std::vector<LayoutItem> tags;
    if (s.isPinned) {
        auto* pin = new FeedbackPill(u"suggestion_pinned"_s, trText(u"مثبت"_s, u"Pinned"_s), FeedbackPill::tinted(cardPinnedOrange));
        pin->setIcon(materialIcon(u"pin"_s, [] { return cardPinnedOrange; }));
        tags.emplace_back(pin);
    }
    tags.emplace_back(SuggestionStatusBadge(s.status));
    const quint32 typeColour = feedbackColor(s.type);
    auto* type = new FeedbackPill(u"suggestion_type"_s, feedbackLabel(s.type),
                                  {typeColour, color_space::withOpacity(typeColour, 0.10), color_space::withOpacity(typeColour, 0.10)});
    // The icon's colour function is kept with the icon and may run after the constructor returns,
    // so it must capture the colour by value. The pinned icon needs no capture because its colour
    // is a constant.
    type->setIcon(materialIcon(feedbackEnumEntry(s.type).icon, [typeColour] { return typeColour; }));
    tags.emplace_back(type);
    const quint32 muted = AppColors::textSubOn();
    tags.emplace_back(new FeedbackPill(u"suggestion_module"_s, s.localizedSectionName(AppLocaleRegistry::isEn()),
                                       {muted, color_space::withOpacity(muted, 0.08), color_space::withOpacity(muted, 0.08)}));
    tags.emplace_back(SupportingCompaniesBadge(s.supportingCompaniesCount));

    auto* title = new ThemedText(u"suggestion_title"_s, [] { return AppType::cardTitle(); }, 3);
    title->setText(s.title);
    auto* description = new ThemedText(u"suggestion_description"_s,
                                       [] { return AppType::secondary().withColor(AppColors::textSubOn()); }, 2);
    description->setText(s.description);
    // Braces copy these three items in now; the notes and the footer are appended below, so their
    // order in the code is their order down the card.
    std::vector<LayoutItem> content{Wrap{std::move(tags)}.spacing(AppSpace::s6), title, description};
    // Both conditions matter: a reason left on a suggestion with another status shows nothing, and
    // a duplicate without a reason gets no note. The optional is dereferenced only after this
    // test.
    if (s.status == SuggestionStatus::duplicate && s.mergeReason)
        content.emplace_back(feedbackNote(u"suggestion_merge_note"_s, u"call_split"_s,
                                          trText(u"الاقتراح ده اتدمج مع اقتراح تاني عشان الأصوات تبقى في مكان واحد: "_s,
                                                 u"Merged to consolidate votes: "_s) +
                                              *s.mergeReason,
                                          cardMergeBlueGrey, 0.10, 0, 3));
    // Trimming is for the test alone: a response of only spaces gives no note, while a real one is
    // shown with its spacing as written.
    if (s.officialResponse && !s.officialResponse->trimmed().isEmpty())
        content.emplace_back(feedbackNote(u"suggestion_response"_s, u"verified"_s,
                                          trText(u"رد فريق ترفو: "_s, u"Tarvo Team Response: "_s) + *s.officialResponse,
                                          FeedbackChip::accentBlue, 0.08, 0, 2));
    // The stretch takes the spare width, so author and date stay together at the start and the
    // comment count sits at the far end.
    content.emplace_back(Row{footerItem(u"suggestion_author"_s, u"person"_s, s.authorDisplayName),
                             footerItem(u"suggestion_date"_s, u"calendar_today"_s, feedbackDate(s.createdAt, u"yyyy/MM/dd"_s)),
                             Stretch{}, footerItem(u"suggestion_comments"_s, u"comment"_s, commentCountText(s.commentsCount))}
                             .spacing(AppSpace::s14));

    // The vote box keeps its fixed size at the top, however tall the text grows, and the column
    // takes the remaining width.
    Row{Align{Qt::AlignTop, vote_}, Flex{1, Column{std::move(content)}.spacing(AppSpace::s8)}}
        .spacing(AppSpace::s14)
        .padding(QMargins(AppSpace::s16, AppSpace::s14, AppSpace::s16, AppSpace::s16))
        .attachTo(this);
    // onVote was moved into the vote box and onOpen is moved here, so neither parameter may be
    // used again after its move.
    tapToOpen(this, std::move(onOpen));
}

void SuggestionCard::paintEvent(QPaintEvent* event) {
    // The base frame must be painted first; drawn later, it could cover the border added here.
    CardFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal width = pinned_ ? 1.5 : 1.0;
    const quint32 colour = pinned_ ? color_space::withOpacity(FeedbackChip::accentBlue, 0.45) : AppColors::borderColor();
    painter.setPen(QPen(QColor::fromRgba(colour), width));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the rectangle shrinks by half the pen width to keep the
    // whole stroke inside the frame. A pinned card with a 1.5 pen moves each side in by 0.75, a
    // plain one by 0.5.
    const QRectF frame = QRectF(rect().marginsRemoved(frameInset)).adjusted(width / 2, width / 2, -width / 2, -width / 2);
    painter.drawRoundedRect(frame, AppRadius::rLarge, AppRadius::rLarge);
}

}  // namespace tarvo
