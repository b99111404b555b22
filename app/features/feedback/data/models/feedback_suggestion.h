#pragma once

#include "core/utils/json.h"
#include "features/feedback/data/models/feedback_attachment.h"
#include "features/feedback/data/models/feedback_enums.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// Every fromJson below is tolerant: a missing, null or ill-typed value takes its default (a missing
// time is `now`, the moment of reading), and it never fails.

// One suggestion of the board.
struct FeedbackSuggestion {
    QString id;
    QString title;
    QString description;
    SuggestionType type = SuggestionType::featureRequest;
    QString sectionSlug = u"general"_s;
    QString sectionNameAr;
    SuggestionStatus status = SuggestionStatus::newStatus;
    FeedbackPriority priority = FeedbackPriority::medium;
    QString authorDisplayName;
    QString authorRole = u"user"_s;
    bool isPinned = false;
    std::optional<QString> officialResponse;
    std::optional<QString> rejectionReason;
    std::optional<QString> mergedIntoId;
    // The primary's "title" when "merged_into" is an object, else "merged_into_title".
    std::optional<QString> mergedIntoTitle;
    std::optional<QString> mergeReason;
    std::optional<QString> roadmapStage;
    int votesCount = 0;
    // How many tenant companies back it.
    int supportingCompaniesCount = 1;
    int commentsCount = 0;
    int followersCount = 0;
    bool hasVoted = false;
    bool isFollowing = false;
    QDateTime createdAt;

    static FeedbackSuggestion fromJson(const Json& json, const QDateTime& now = QDateTime::currentDateTime());

    // The English name of the slug in English, the record's Arabic section name otherwise.
    QString localizedSectionName(bool isEn) const;

    friend bool operator==(const FeedbackSuggestion&, const FeedbackSuggestion&) = default;
};

struct FeedbackComment {
    QString id;
    // The comment it answers.
    std::optional<QString> parentId;
    QString authorName;
    // An answer of the platform team.
    bool isOfficial = false;
    QString body;
    QDateTime createdAt;

    static FeedbackComment fromJson(const Json& json, const QDateTime& now = QDateTime::currentDateTime());

    friend bool operator==(const FeedbackComment&, const FeedbackComment&) = default;
};

// One row of a status history; the status stays the server's string.
struct FeedbackStatusEntry {
    QString newStatus = u"new"_s;
    std::optional<QString> comment;
    QString changedByName;
    QDateTime createdAt;

    static FeedbackStatusEntry fromJson(const Json& json, const QDateTime& now = QDateTime::currentDateTime());

    friend bool operator==(const FeedbackStatusEntry&, const FeedbackStatusEntry&) = default;
};

struct FeedbackSuggestionDetail {
    FeedbackSuggestion suggestion;
    QList<FeedbackComment> comments;
    QList<FeedbackAttachment> attachments;
    QList<FeedbackStatusEntry> statusHistory;

    friend bool operator==(const FeedbackSuggestionDetail&, const FeedbackSuggestionDetail&) = default;
};

// One page of the board.
struct SuggestionsPageResult {
    QList<FeedbackSuggestion> suggestions;
    int page = 1;
    bool hasMore = false;

    friend bool operator==(const SuggestionsPageResult&, const SuggestionsPageResult&) = default;
};

// The counts of the feedback administration.
struct FeedbackAdminKpis {
    int totalSuggestions = 0;
    int openSuggestions = 0;
    int inProgressSuggestions = 0;
    int completedSuggestions = 0;
    int unhandledBugReports = 0;

    static FeedbackAdminKpis fromJson(const Json& json);

    friend bool operator==(const FeedbackAdminKpis&, const FeedbackAdminKpis&) = default;
};

}  // namespace tarvo
