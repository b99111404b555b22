/*
 * Shows one suggestion with its history and comments, and lets the user vote, follow, comment,
 * reply and open attachments. A stack holds two pages: one for spinner or error, one for the
 * detail; showDetail picks between them from each state of the provider and keeps the last good
 * answer in detail_. The user's changes are not applied locally: a coroutine sends them to the
 * repository and then marks the detail and the board page as out of date, so the new figures
 * arrive through the watch. The comment box stands outside the rebuilt regions, so redraws leave
 * its text alone.
 */
#include "features/feedback/presentation/screens/suggestion_detail_screen.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/services/outside_link.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/utils/error_text_form.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/placeholders/progress_spinner.h"
#include "core/widgets/text/themed_text.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/feedback/data/repositories/feedback_repository.h"
#include "features/feedback/presentation/providers/feedback_providers.h"
#include "features/feedback/presentation/widgets/feedback_badges.h"
#include "features/feedback/presentation/widgets/feedback_chip.h"
#include "features/feedback/presentation/widgets/feedback_nav_bar.h"
#include "features/feedback/presentation/widgets/feedback_note.h"
#include "features/feedback/presentation/widgets/feedback_pill.h"
#include "features/feedback/presentation/widgets/feedback_states.h"
#include "features/feedback/presentation/widgets/feedback_texts.h"
#include "features/feedback/presentation/widgets/upvote_button.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QStackedWidget>

namespace tarvo {

namespace {
// The arrow points along the reading direction, back toward the start.
QString backArrow() { return AppLocaleRegistry::isEn() ? u"arrow_back"_s : u"arrow_forward"_s; }

constexpr int replyIndent = 28;
constexpr int composerLines = 3;
constexpr quint32 mergeBlueGrey = 0xFF64748B;
constexpr quint32 accent = FeedbackChip::accentBlue;

// The style is passed as a function and not as a finished value, so that fonts and colours are
// looked up whenever it is called.
ThemedText* detailText(const QString& key, const QString& text, std::function<TextStyle()> style, int lines = 4) {
    auto* label = new ThemedText(key, std::move(style), lines);
    label->setText(text);
    return label;
}

std::function<TextStyle()> muted() {
    return [] { return AppType::secondary().withColor(AppColors::textSubOn()); };
}

// Unlike the styles above, the colour is read once, when the chip is built. The same grey serves
// for the text and, at 8 % opacity, for the fill.
QWidget* compactChip(const QString& key, const QString& label) {
    const quint32 colour = AppColors::textSubOn();
    return new FeedbackPill(key, label, {colour, color_space::withOpacity(colour, 0.08), AppColors::borderColor()});
}

}  // namespace

SuggestionDetailScreen::SuggestionDetailScreen(QString suggestionId, QWidget* parent)
    : ConsumerView(parent), id_(std::move(suggestionId)) {
    setObjectName(u"suggestion_detail_screen"_s);
    top_ = new RebuiltRegion;
    header_ = new RebuiltRegion;
    history_ = new RebuiltRegion;
    comments_ = withKey(new RebuiltRegion, u"suggestion_comments"_s);
    replyTarget_ = new RebuiltRegion;
    comment_ = withKey(new QPlainTextEdit, u"suggestion_comment_box"_s);
    // Tab would otherwise be typed into the comment; this way it leads on to the buttons and
    // keyboard users can leave the box.
    comment_->setTabChangesFocus(true);
    // Three text lines in the box's own font plus room for its frame and margins: a line spacing
    // of 16 gives 48 plus that room. Longer text scrolls inside the box.
    comment_->setFixedHeight(comment_->fontMetrics().lineSpacing() * composerLines + AppSpace::s20);
    bindText(comment_, &QPlainTextEdit::setPlaceholderText, u"اكتب تعليقك هنا..."_s,
             u"Write your comment or additional context..."_s);
    bindText(comment_, &QPlainTextEdit::setAccessibleName, u"التعليق"_s, u"Comment"_s);
    composerActions_ = new RebuiltRegion;
    commentsCard_ = withKey(new AppSectionCard, u"suggestion_comments_card"_s);
    // The box is a lasting widget between regions that are rebuilt. List, reply target and buttons
    // can each be redrawn while a comment is being written, without losing text or cursor.
    commentsCard_->setChild(Column{comments_, new ThemeDivider, replyTarget_, comment_, composerActions_}
                                .spacing(AppSpace::s12)
                                .build());

    auto* content = Column{top_, header_, history_, commentsCard_, Stretch{}}.spacing(AppSpace::s16).build();
    auto* body = withKey(new AppPageBody(content), u"suggestion_detail_body"_s);
    body->setContentPadding(QMargins(AppSpace::s20, AppSpace::s20, AppSpace::s20, AppSpace::s20));
    state_ = new RebuiltRegion(QMargins(AppSpace::s20, AppSpace::s20, AppSpace::s20, AppSpace::s20));
    auto* statePage = Column{state_, Stretch{}}.build();
    pages_ = new QStackedWidget;
    // The order matters: showDetail selects the pages by index, 0 for the state page and 1 for the
    // detail.
    pages_->addWidget(statePage);
    pages_->addWidget(body);
    Column{new FeedbackNavBar(feedbackBoardRoute()), Flex{1, pages_}}.attachTo(this);

    watch(userProfileProvider, [this](const AsyncValue<std::optional<UserProfile>>& profile) {
        // Reads as "not the owner" while the profile is loading, has failed or is absent, so the
        // official option appears only once the role is known. The buttons under the comment box
        // get their first drawing from this callback.
        isOwner_ = profile.hasValue() && profile.value() && profile.value()->role == UserRole::platformOwner;
        drawComposerActions();
    });
    watch(suggestionDetailProvider(id_), [this](const AsyncValue<FeedbackSuggestionDetail>& detail) { showDetail(detail); });
    releaseFeedbackReadWith(this, container(), suggestionDetailProvider(id_));
    drawReplyTarget();
}

// Sorts the provider's states into error, first load, reload and answer, in that order. Whether
// detail_ is filled tells the two kinds of loading apart: empty means nothing has been shown yet
// or the last read failed, filled means a reload behind a visible detail.
void SuggestionDetailScreen::showDetail(const AsyncValue<FeedbackSuggestionDetail>& detail) {
    if (detail.hasError() && !detail.isLoading()) {
        // Dropped so that a retry counts as a first load and brings the spinner; with the old
        // detail kept, the retry would be taken for a reload and the error would stay up until the
        // answer.
        detail_.reset();
        pages_->setCurrentIndex(0);
        // Copied for the drawing function, since the state passed in by reference is only good for
        // the length of this call.
        const std::exception_ptr error = detail.error();
        state_->setDrawn([this, error] {
            return new AppErrorState(trText(u"مش قادرين نحمل تفاصيل الاقتراح"_s, u"Failed to load suggestion details"_s),
                                     errorTextForm(error),
                                     [this] { container().invalidate(suggestionDetailProvider(id_)); });
        });
        return;
    }
    // A new screen shows the spinner, not a detail kept from an earlier visit, until its own read ends.
    if (!detail.hasValue() || (detail.isLoading() && !detail_)) {
        pages_->setCurrentIndex(0);
        state_->setContent(Center{withKey(new ProgressSpinner(32, 3, accent), u"suggestion_detail_loading"_s)}
                               .padding(AppSpace::s40)
                               .build());
        return;
    }
    // A reload in place keeps what is shown until its answer replaces it.
    if (detail.isLoading() && detail_) return;
    // Stored before anything is drawn, because the drawing functions in drawDetail read detail_
    // without testing it.
    detail_ = detail.value();
    pages_->setCurrentIndex(1);
    drawDetail();
}

// Fills the four regions from detail_, which must hold a value. The comment box, the reply target
// and the buttons are left out, so a reload after a vote does not touch a comment in progress.
void SuggestionDetailScreen::drawDetail() {
    top_->setDrawn([this] { return topRow(detail_->suggestion); });
    header_->setDrawn([this] { return headerCard(*detail_); });
    // Without a history the region gets no widget at all, which avoids a card with a title and
    // nothing beneath it.
    history_->setDrawn([this] { return detail_->statusHistory.isEmpty() ? nullptr : historyCard(*detail_); });
    comments_->setDrawn([this] { return commentsList(*detail_); });
    retranslateUi();
}

// The title belongs to the lasting card and not to a region, so it has to be set again whenever
// the number of comments changes. Before the first answer it counts 0.
void SuggestionDetailScreen::retranslateUi() {
    commentsCard_->setTitle(commentsTitle(detail_ ? int(detail_->comments.size()) : 0));
}

// Text and icon of the follow button show the state as last read. A click does not flip them; they
// change when the reload started by toggleFollow has come in.
QWidget* SuggestionDetailScreen::topRow(const FeedbackSuggestion& s) {
    auto* back = withKey(new AppButton(trText(u"رجوع لكل الاقتراحات"_s, u"Back to All Suggestions"_s),
                                       [this] { read(routerProvider)->go(feedbackBoardRoute()); }, AppButtonVariant::tertiary),
                         u"suggestion_back"_s);
    back->setIcon(materialIcon(backArrow(), [] { return AppColors::textOn(); }));
    auto* follow = withKey(new AppButton(followButtonText(s.isFollowing, s.followersCount),
                                         [this] { launch(toggleFollow(), "Following a suggestion"); },
                                         AppButtonVariant::secondary),
                           u"suggestion_follow"_s);
    // Copied because the icon's colour function outlives this call and must not hold on to the
    // suggestion passed in by reference.
    const bool following = s.isFollowing;
    follow->setIcon(materialIcon(following ? u"notifications_active"_s : u"notifications_none"_s,
                                 [following] { return following ? accent : AppColors::textOn(); }));
    return Row{back, Stretch{}, follow}.build();
}

// Builds the card from top to bottom: votes, tags, title and author, then the description. Merge
// note, official response and attachments are added only when the suggestion has them, so the list
// of parts varies in length.
QWidget* SuggestionDetailScreen::headerCard(const FeedbackSuggestionDetail& detail) {
    const FeedbackSuggestion& s = detail.suggestion;
    auto* card = withKey(new AppSectionCard, u"suggestion_header"_s);
    auto* vote = new UpvoteButton(s.votesCount, s.hasVoted, false, [this] { launch(toggleVote(), "Voting for a suggestion"); });
    auto* tags = Wrap{SuggestionStatusBadge(s.status), SupportingCompaniesBadge(s.supportingCompaniesCount),
                      compactChip(u"suggestion_type"_s, feedbackLabel(s.type)),
                      compactChip(u"suggestion_module"_s, s.localizedSectionName(AppLocaleRegistry::isEn()))}
                     .spacing(AppSpace::s6)
                     .build();
    auto* title = detailText(u"suggestion_title"_s, s.title, [] { return AppType::pageTitle(); }, 4);
    auto* author = detailText(u"suggestion_author"_s,
                              trText(u"بواسطة "_s, u"By "_s) + s.authorDisplayName + u" • "_s +
                                  feedbackDate(s.createdAt, u"yyyy/MM/dd - hh:mm AP"_s),
                              [] { return AppType::caption().withColor(AppColors::textSubOn()); }, 2);
    auto* description = withKey(new QLabel(s.description), u"suggestion_description"_s);
    // A label guesses the format by default and would render text that looks like HTML. The
    // description is written by users, so it is fixed as plain text and tags appear as typed.
    description->setTextFormat(Qt::PlainText);
    description->setWordWrap(true);
    // Lets users mark and copy parts of the description by mouse or keyboard, which a label does
    // not offer by default.
    description->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    std::vector<LayoutItem> parts{Row{Align{Qt::AlignTop, vote}, Flex{1, Column{tags, title, author}.spacing(AppSpace::s8)}}
                                      .spacing(AppSpace::s14),
                                  new ThemeDivider, description};
    // Both are needed: the status alone gives no target for the button, and a target on a
    // suggestion with another status is ignored. The reason is optional, and its line is left out
    // when there is none.
    if (s.status == SuggestionStatus::duplicate && s.mergedIntoId) {
        std::vector<LayoutItem> lines;
        if (s.mergeReason)
            lines.emplace_back(detailText(u"suggestion_merge_reason"_s, trText(u"السبب: "_s, u"Reason: "_s) + *s.mergeReason,
                                          muted()));
        // Taken as a copy, since the button may be pressed after a reload has replaced the detail
        // this suggestion belongs to.
        const QString primaryId = *s.mergedIntoId;
        auto* go = withKey(new AppButton(primarySuggestionButtonText(s.mergedIntoTitle.value_or(QString())),
                                         [this, primaryId] { read(routerProvider)->go(suggestionDetailRoute(primaryId)); },
                                         AppButtonVariant::tertiary),
                           u"suggestion_primary"_s);
        go->setIcon(materialIcon(u"open_in_new"_s, [] { return AppColors::textOn(); }));
        lines.emplace_back(Row{Stretch{}, go});
        parts.emplace_back(feedbackNote(u"suggestion_merge_note"_s, u"call_split"_s,
                                        trText(u"الاقتراح ده اتدمج مع اقتراح أساسي عشان الأصوات تبقى في مكان واحد"_s,
                                               u"Merged into primary suggestion to consolidate votes"_s),
                                        mergeBlueGrey, 0.10, 0, 4, Column{std::move(lines)}.spacing(AppSpace::s6).build()));
    }
    // A response made of blanks only counts as none. The trimming serves the test alone; what is
    // shown below is the text as stored.
    if (s.officialResponse && !s.officialResponse->trimmed().isEmpty()) {
        auto* heading = detailText(u"suggestion_response_heading"_s,
                                   trText(u"رد إدارة ترفو"_s, u"Official Tarvo Product Response"_s),
                                   [] { return AppType::label().withColor(accent); }, 2);
        parts.emplace_back(feedbackNote(u"suggestion_response"_s, u"verified"_s, QString(), accent, 0.08, 1.0, 1,
                                        Column{heading, detailText(u"suggestion_response_body"_s, *s.officialResponse,
                                                                   [] { return AppType::body(); }, 40)}
                                            .spacing(AppSpace::s6)
                                            .build()));
    }
    if (!detail.attachments.isEmpty()) {
        std::vector<LayoutItem> chips;
        for (const FeedbackAttachment& attachment : detail.attachments) {
            // Only this exact type gets the PDF icon; every other attachment is shown as an image.
            const bool pdf = attachment.mimeType == u"application/pdf"_s;
            // The handler holds its own copy of the attachment, because the loop variable refers
            // into a list that a reload replaces.
            chips.emplace_back(new FeedbackChip(u"suggestion_attachment"_s, attachment.fileName,
                                                pdf ? u"picture_as_pdf"_s : u"image"_s,
                                                [this, attachment] { launch(openAttachment(attachment), "Opening an attachment"); }));
        }
        parts.emplace_back(detailText(u"suggestion_attachments_heading"_s, trText(u"المرفقات:"_s, u"Attachments:"_s),
                                      [] { return AppType::label(); }, 1));
        parts.emplace_back(Wrap{std::move(chips)}.spacing(AppSpace::s8));
    }
    card->setChild(Column{std::move(parts)}.spacing(AppSpace::s12).build());
    return card;
}

// One row per entry, in the order the detail delivers them; nothing is sorted here.
QWidget* SuggestionDetailScreen::historyCard(const FeedbackSuggestionDetail& detail) const {
    auto* card = withKey(new AppSectionCard, u"suggestion_history"_s);
    card->setTitle(trText(u"الحالة اتغيرت إمتى"_s, u"Status History"_s));
    std::vector<LayoutItem> rows;
    for (const FeedbackStatusEntry& entry : detail.statusHistory) {
        // The entry holds its status as text, which is turned into the enum first so the label is
        // the same translated one used for the status elsewhere.
        const QString label = feedbackLabel(parseFeedbackEnum<SuggestionStatus>(entry.newStatus)) +
                              trText(u" • بواسطة "_s, u" • by "_s) + entry.changedByName;
        std::vector<LayoutItem> texts{detailText(u"suggestion_history_title"_s, label, [] { return AppType::body(); }, 2)};
        // The comment is optional, and an empty one is treated like a missing one so that no blank
        // line appears under the title.
        if (entry.comment && !entry.comment->isEmpty())
            texts.emplace_back(detailText(u"suggestion_history_comment"_s, *entry.comment, muted(), 4));
        rows.emplace_back(Row{Align{Qt::AlignTop, new TintedIconView(materialIcon(u"history"_s, [] { return accent; }), 18,
                                                                     [] { return accent; })},
                              Flex{1, Column{std::move(texts)}.spacing(AppSpace::s2)},
                              Align{Qt::AlignTop, detailText(u"suggestion_history_date"_s,
                                                             feedbackDate(entry.createdAt, u"yyyy/MM/dd"_s), muted(), 1)}}
                              .spacing(AppSpace::s10));
    }
    card->setChild(Column{std::move(rows)}.spacing(AppSpace::s10).build());
    return card;
}

// Builds one box per comment in the order received. A reply is indented where it stands and is not
// moved beneath its parent.
QWidget* SuggestionDetailScreen::commentsList(const FeedbackSuggestionDetail& detail) {
    if (detail.comments.isEmpty())
        return detailText(u"suggestion_no_comments"_s,
                          trText(u"لسه مفيش تعليقات. قول رأيك أو إزاي هتستخدم الاقتراح ده."_s,
                                 u"No comments yet. Share your operational use case or feedback on this request."_s),
                          muted(), 4);
    std::vector<LayoutItem> boxes;
    for (const FeedbackComment& comment : detail.comments) {
        // Copied out for the look and style functions, which are called after the loop has moved
        // on.
        const bool official = comment.isOfficial;
        auto* box = new FilledBox([official] {
            return FilledBox::Look{.fill = official ? color_space::withOpacity(accent, 0.06)
                                                    : color_space::withOpacity(AppColors::textOn(), 0.03),
                                   .border = official ? color_space::withOpacity(accent, 0.30) : AppColors::borderColor(),
                                   .radius = AppRadius::rMedium};
        });
        // The id makes the name unique, so a single comment's box can be found among the others;
        // the reply button below is named in the same way.
        box->setObjectName(u"suggestion_comment_"_s + comment.id);
        std::vector<LayoutItem> nameRow;
        if (official)
            nameRow.emplace_back(new TintedIconView(materialIcon(u"verified"_s, [] { return accent; }), 16, [] { return accent; }));
        nameRow.emplace_back(detailText(u"suggestion_comment_author"_s, comment.authorName, [official] {
            TextStyle style = AppType::body();
            style.fontWeight = 700;
            return official ? style.withColor(accent) : style;
        }, 1));
        if (official)
            nameRow.emplace_back(new FeedbackPill(u"suggestion_comment_team"_s, trText(u"فريق ترفو"_s, u"Tarvo Team"_s),
                                                  {AppPalette::white, accent, accent}));
        nameRow.emplace_back(Stretch{});
        nameRow.emplace_back(detailText(u"suggestion_comment_time"_s, feedbackDate(comment.createdAt, u"yyyy/MM/dd hh:mm AP"_s),
                                        [] { return AppType::caption().withColor(AppColors::textSubOn()); }, 1));
        const QString id = comment.id;
        const QString author = comment.authorName;
        auto* reply = withKey(new AppButton(trText(u"رد"_s, u"Reply"_s),
                                            [this, id, author] {
                                                // Id and name are set together: the id is what gets
                                                // sent, the name is only for display. Pressing reply
                                                // on another comment replaces both, so there is one
                                                // target at a time.
                                                replyId_ = id;
                                                replyAuthor_ = author;
                                                drawReplyTarget();
                                            },
                                            AppButtonVariant::tertiary),
                              u"suggestion_reply_"_s + id);
        reply->setCompact(true);
        reply->setIcon(materialIcon(u"keyboard_return"_s, [] { return AppColors::textOn(); }));
        Column{Row{std::move(nameRow)}.spacing(AppSpace::s6),
               detailText(u"suggestion_comment_body"_s, comment.body, [] { return AppType::body(); }, 60),
               Row{Stretch{}, reply}}
            .spacing(AppSpace::s6)
            .padding(AppSpace::s12)
            .attachTo(box);
        // Every reply is indented the same, also one whose parent is not in the list.
        const int start = comment.parentId ? replyIndent : 0;
        // A direct reply and a reply to a reply both start at 28, and a top-level comment at 0, so
        // the indent tells that it is a reply but not how deep.
        boxes.emplace_back(Row{Space{start}, Flex{1, box}});
    }
    return Column{std::move(boxes)}.spacing(AppSpace::s10).build();
}

// Shows whom the next comment answers. It reads replyId_ and replyAuthor_ when drawn, so it has to
// be called after each change to them: on reply, on cancel and after a successful post.
void SuggestionDetailScreen::drawReplyTarget() {
    replyTarget_->setDrawn([this]() -> QWidget* {
        // No target, no row: the next comment then goes out as a top-level one.
        if (!replyId_) return nullptr;
        auto* close = withKey(new AppButton(QString(),
                                            [this] {
                                                replyId_.reset();
                                                replyAuthor_.clear();
                                                drawReplyTarget();
                                            },
                                            AppButtonVariant::tertiary),
                              u"suggestion_reply_clear"_s);
        close->setIcon(materialIcon(u"close"_s, [] { return AppColors::textOn(); }));
        close->setAccessibleName(trText(u"إلغاء الرد"_s, u"Cancel reply"_s));
        close->setCompact(true);
        return Row{new TintedIconView(materialIcon(u"keyboard_return"_s, [] { return accent; }), 16, [] { return accent; }),
                   Flex{1, detailText(u"suggestion_reply_target"_s, trText(u"الرد على: "_s, u"Replying to: "_s) + replyAuthor_,
                                      [] { return AppType::secondary(); }, 1)},
                   close}
            .spacing(AppSpace::s8)
            .build();
    });
}

// Redrawn when the owner's role becomes known and when posting starts or ends. What must survive a
// redraw is therefore kept in members and not in the buttons.
void SuggestionDetailScreen::drawComposerActions() {
    composerActions_->setDrawn([this] {
        std::vector<LayoutItem> items;
        if (isOwner_) {
            auto* official = new FeedbackChip(u"suggestion_post_official"_s,
                                              trText(u"انشر باسم فريق ترفو"_s, u"Post as Official Tarvo Team"_s),
                                              u"verified"_s, nullptr);
            // Restored from the member, or each redraw would show the chip as off while the flag
            // was still on.
            official->setSelected(postAsOfficial_);
            // Set after construction because the handler needs the pointer to the chip itself. It
            // updates flag and chip together and needs no redraw of the row.
            official->setOnPressed([this, official] {
                postAsOfficial_ = !postAsOfficial_;
                official->setSelected(postAsOfficial_);
            });
            items.emplace_back(official);
        }
        items.emplace_back(Stretch{});
        // While a comment is on its way the button changes its text and has an empty handler, so
        // pressing it starts nothing. submitComment checks the same flag again for itself.
        auto* send = withKey(new AppButton(posting_ ? trText(u"جاري الإرسال..."_s, u"Posting..."_s)
                                                    : trText(u"إرسال التعليق"_s, u"Post Comment"_s),
                                           posting_ ? std::function<void()>()
                                                    : std::function<void()>([this] { launch(submitComment(), "Posting a comment"); }),
                                           AppButtonVariant::primary),
                             u"suggestion_post"_s);
        send->setIcon(materialIcon(u"send"_s, [] { return AppPalette::white; }));
        items.emplace_back(send);
        return Row{std::move(items)}.spacing(AppSpace::s8).build();
    });
}

// The board shows the same suggestion among its cards, so its page is marked along with the
// detail; otherwise going back could show the figures from before the change.
void SuggestionDetailScreen::refreshAfterChange() {
    container().invalidate(suggestionDetailProvider(id_));
    container().invalidate(suggestionsPageProvider);
}

// Sends the vote and lets the reload bring the new count. On failure nothing has been altered on
// screen, so there is nothing to undo and a message is enough.
QCoro::Task<> SuggestionDetailScreen::toggleVote() {
    QPointer self(this);
    const auto repository = read(feedbackRepositoryProvider);
    try {
        co_await repository->toggleVote(id_);
        // The screen may have been closed during the wait, and refreshAfterChange uses its
        // members, so the guarded pointer is asked first.
        if (self) refreshAfterChange();
    } catch (...) {
        if (self)
            AppSnackbars::error(this, failureText(u"التصويت ما اتحدثش: "_s, u"Failed to update vote: "_s,
                                                  errorTextForm(std::current_exception())));
    }
}

// Follows the same course as toggleVote: repository and guarded pointer are taken before the wait,
// and the button changes only with the reloaded detail.
QCoro::Task<> SuggestionDetailScreen::toggleFollow() {
    QPointer self(this);
    const auto repository = read(feedbackRepositoryProvider);
    try {
        co_await repository->toggleFollow(id_);
        if (self) refreshAfterChange();
    } catch (...) {
        if (self)
            AppSnackbars::error(this, failureText(u"المتابعة ما اتحدثتش: "_s, u"Failed to update follow status: "_s,
                                                  errorTextForm(std::current_exception())));
    }
}

// Sends the trimmed text with the reply target and the official flag. posting_ is raised before
// the first wait and lowered on both outcomes, so one comment at a time is under way.
QCoro::Task<> SuggestionDetailScreen::submitComment() {
    if (posting_) co_return;
    const QString text = comment_->toPlainText().trimmed();
    // Too short a text ends without a message and without raising the flag. " a " trims to one
    // character and stops here, "ok" has two and is sent.
    if (text.size() < 2) co_return;
    posting_ = true;
    drawComposerActions();
    QPointer self(this);
    const auto repository = read(feedbackRepositoryProvider);
    // Only the platform owner posts for the team, whatever the flag says.
    const bool official = isOwner_ && postAsOfficial_;
    try {
        // The reply id goes along as an optional; when it is empty, the comment answers nobody.
        co_await repository->addComment(id_, text, official, replyId_);
        if (self) {
            // Box and reply target are emptied only after success. A failed post leaves both in
            // place, so the user can send again without retyping. The official choice is kept for
            // the next comment either way.
            comment_->clear();
            replyId_.reset();
            replyAuthor_.clear();
            drawReplyTarget();
            refreshAfterChange();
        }
    } catch (...) {
        if (self)
            AppSnackbars::error(this, failureText(u"التعليق ما اتبعتش: "_s, u"Failed to post comment: "_s,
                                                  errorTextForm(std::current_exception())));
    }
    // Reached after success and failure alike. Without lowering the flag here, the button would
    // stay without a handler and the check at the top would refuse every later comment.
    if (!self) co_return;
    posting_ = false;
    drawComposerActions();
}

// Asks the repository for the attachment's address at each click and passes it on to be opened
// outside the app. The attachment comes by value, as it must last beyond the wait.
QCoro::Task<> SuggestionDetailScreen::openAttachment(FeedbackAttachment attachment) {
    QPointer self(this);
    const auto repository = read(feedbackRepositoryProvider);
    try {
        const QString address = co_await repository->resolveAttachmentUrl(attachment.filePath);
        const QUrl url(address, QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        // Only a web address goes to another program; anything else stops without a message.
        if (!url.isValid() || (scheme != u"http"_s && scheme != u"https"_s) || url.host().isEmpty()) co_return;
        // Needs nothing from the screen, so the attachment still opens when the user has left in
        // the meantime; only the error message depends on the screen being there.
        openOutsideLink(url);
    } catch (...) {
        if (self)
            AppSnackbars::error(this, failureText(u"المرفق ما فتحش: "_s, u"Failed to open attachment: "_s,
                                                  errorTextForm(std::current_exception())));
    }
}

}  // namespace tarvo
