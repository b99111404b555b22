#pragma once

#include "core/utils/json.h"
#include "features/feedback/data/models/bug_report.h"
#include "features/feedback/data/models/changelog_entry.h"
#include "features/feedback/data/models/feedback_category.h"
#include "features/feedback/data/models/feedback_filter_state.h"
#include "features/feedback/data/models/feedback_suggestion.h"
#include "features/feedback/data/models/technical_context_collector.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <functional>
#include <optional>

namespace tarvo {

// The suggestions of the three roadmap stages, each in the answer's order.
struct FeedbackRoadmap {
    QList<FeedbackSuggestion> planned;
    QList<FeedbackSuggestion> inProgress;
    QList<FeedbackSuggestion> completed;

    friend bool operator==(const FeedbackRoadmap&, const FeedbackRoadmap&) = default;
};

// What the administration changes of a suggestion; every field is sent, a missing text as null.
struct SuggestionAdminChange {
    SuggestionStatus status = SuggestionStatus::newStatus;
    FeedbackPriority priority = FeedbackPriority::medium;
    std::optional<QString> officialResponse;
    std::optional<QString> rejectionReason;
    bool isPinned = false;
    std::optional<QString> roadmapStage;
};

// What the administration changes of a bug report; every field is sent, a missing text as null.
struct BugReportAdminChange {
    BugReportStatus status = BugReportStatus::newStatus;
    FeedbackPriority severity = FeedbackPriority::medium;
    std::optional<QString> officialResponse;
    std::optional<QString> adminNotes;
};

// A new bug report as its form collects it.
struct BugReportDraft {
    QString title;
    QString description;
    QString stepsToReproduce;
    QString expectedResult;
    QString actualResult;
    FeedbackPriority severity = FeedbackPriority::medium;
    QString sectionSlug;
    TechnicalContext technicalContext;
    QList<PendingFeedbackAttachment> attachments;
};

// The one gateway of the feedback feature to the backend and its file storage. Holds no state but the
// clock that times records without a time. Backend failures reach the caller unchanged, except where a
// read says it swallows them. Ids go into paths as one encoded segment each. No request carries an
// idempotency key.
class FeedbackRepository {
public:
    static inline const QString attachmentBucket = u"feedback_attachments"_s;

    explicit FeedbackRepository(std::function<QDateTime()> clock = {});

    // One page of the board for the filter: "page", "per_page", "sort" and "scope" always, "q" (trimmed),
    // "type", "section" and "status" when set. More pages exist only when "has_more" is the boolean true.
    QCoro::Task<SuggestionsPageResult> listSuggestions(FeedbackFilterState filter) const;
    // TypeError when "suggestion" is not an object or "comments", "attachments" or "status_history" is not
    // a list (null reads as empty).
    QCoro::Task<FeedbackSuggestionDetail> getSuggestionDetail(QString suggestionId) const;
    // Nothing is sent for 2 characters or fewer after trimming; every failure gives an empty list.
    QCoro::Task<QList<FeedbackSuggestion>> findSimilarSuggestions(QString title) const;
    QCoro::Task<QList<BugReport>> listBugReports(bool mineOnly) const;
    QCoro::Task<BugReportDetail> getBugReportDetail(QString bugReportId) const;
    QCoro::Task<FeedbackRoadmap> getRoadmap() const;
    QCoro::Task<QList<ChangelogEntry>> getChangelog() const;
    // The built-in list when the backend has none or the read fails in any way.
    QCoro::Task<QList<FeedbackCategory>> getCategories() const;
    QCoro::Task<FeedbackAdminKpis> getAdminKpis() const;
    // A value that parses as an http(s) address comes back unchanged, without a request; anything else
    // is a storage path, signed for an hour.
    QCoro::Task<QString> resolveAttachmentUrl(QString storedPath) const;

    // Each file is checked, then uploaded, one after the other; the record is posted only once every
    // upload succeeded. A file that fails its check stops the creation with its message (FormatError),
    // and files uploaded before it stay in storage. The new id, "" when the answer has none.
    QCoro::Task<QString> createSuggestion(QString title, QString description, SuggestionType type,
                                          QString sectionSlug, QList<PendingFeedbackAttachment> attachments) const;
    QCoro::Task<QString> addComment(QString suggestionId, QString body, bool isOfficial,
                                    std::optional<QString> parentId) const;
    QCoro::Task<Json> toggleVote(QString suggestionId) const;
    QCoro::Task<Json> toggleFollow(QString suggestionId) const;
    QCoro::Task<QString> createBugReport(BugReportDraft draft) const;
    // The author is not sent: the backend knows the signed-in user.
    QCoro::Task<void> addBugReportMessage(QString bugReportId, QString body, QString authorName) const;

    QCoro::Task<void> adminUpdateSuggestion(QString suggestionId, SuggestionAdminChange change) const;
    QCoro::Task<void> adminUpdateBugReport(QString bugReportId, BugReportAdminChange change) const;
    QCoro::Task<Json> adminMergeDuplicate(QString sourceId, QString targetId, QString reason) const;
    // `items` as the publish form builds them, sent unchanged.
    QCoro::Task<QString> adminPublishChangelog(QString version, std::optional<int> buildNumber, QString title,
                                               QString summary, Json items) const;

    // The readers of the answers, for the fuzz harness.
    static SuggestionsPageResult readSuggestionsPage(const Json& answer, int requestedPage, const QDateTime& now);
    static FeedbackSuggestionDetail readSuggestionDetail(const Json& answer, const QDateTime& now);
    static BugReportDetail readBugReportDetail(const Json& answer, const QDateTime& now);
    static FeedbackRoadmap readRoadmap(const Json& answer, const QDateTime& now);

private:
    QDateTime now() const;
    QCoro::Task<QList<Json>> uploadAll(QList<PendingFeedbackAttachment> attachments) const;

    std::function<QDateTime()> clock_;
};

}  // namespace tarvo
