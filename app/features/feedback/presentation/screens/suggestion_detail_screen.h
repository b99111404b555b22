#pragma once

#include "features/feedback/data/models/feedback_suggestion.h"
#include "framework/state/consumer_view.h"

#include <optional>
#include <qcoro/qcorotask.h>

class QPlainTextEdit;
class QStackedWidget;

namespace tarvo {

class AppButton;
class AppSectionCard;
class FeedbackChip;
class RebuiltRegion;

// One suggestion in full at "/feedback/suggestions/:id": its header with the vote box, the merge note,
// the team's response, attachments, status history and the flat comment thread, replies indented. The
// user votes, follows, comments and replies; only the platform owner may post as the official team. An
// unsent comment, its reply target and the official flag live as long as the screen.
class SuggestionDetailScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit SuggestionDetailScreen(QString suggestionId, QWidget* parent = nullptr);

    QPlainTextEdit* commentBox() const { return comment_; }
    const std::optional<QString>& replyTargetId() const { return replyId_; }
    bool isPosting() const { return posting_; }

protected:
    void retranslateUi() override;

private:
    void showDetail(const AsyncValue<FeedbackSuggestionDetail>& detail);
    void drawDetail();
    void drawReplyTarget();
    void drawComposerActions();
    QWidget* topRow(const FeedbackSuggestion& s);
    QWidget* headerCard(const FeedbackSuggestionDetail& detail);
    QWidget* historyCard(const FeedbackSuggestionDetail& detail) const;
    QWidget* commentsList(const FeedbackSuggestionDetail& detail);
    QCoro::Task<> toggleVote();
    QCoro::Task<> toggleFollow();
    QCoro::Task<> submitComment();
    QCoro::Task<> openAttachment(FeedbackAttachment attachment);
    void refreshAfterChange();

    QString id_;
    std::optional<FeedbackSuggestionDetail> detail_;
    bool isOwner_ = false;
    bool posting_ = false;
    bool postAsOfficial_ = false;
    std::optional<QString> replyId_;
    QString replyAuthor_;

    QStackedWidget* pages_;
    RebuiltRegion* state_;
    RebuiltRegion* top_;
    RebuiltRegion* header_;
    RebuiltRegion* history_;
    AppSectionCard* commentsCard_;
    RebuiltRegion* comments_;
    RebuiltRegion* replyTarget_;
    QPlainTextEdit* comment_;
    RebuiltRegion* composerActions_;
};

}  // namespace tarvo
