#pragma once

#include "core/utils/json.h"
#include "features/feedback/data/models/feedback_enums.h"
#include "features/feedback/data/models/technical_context_collector.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// A technical issue a user reported; tolerant as every feedback record (a missing time is `now`).
struct BugReport {
    QString id;
    QString title;
    QString description;
    std::optional<QString> stepsToReproduce;
    std::optional<QString> expectedResult;
    std::optional<QString> actualResult;
    FeedbackPriority severity = FeedbackPriority::medium;
    BugReportStatus status = BugReportStatus::newStatus;
    QString sectionSlug = u"general"_s;
    QString sectionNameAr;
    QString reporterName;
    QString reporterRole = u"user"_s;
    std::optional<QString> companyName;
    // Cleaned as TechnicalContextCollector::sanitize cleans what is sent.
    TechnicalContext technicalContext;
    std::optional<QString> adminNotes;
    std::optional<QString> officialResponse;
    QDateTime createdAt;

    static BugReport fromJson(const Json& json, const QDateTime& now = QDateTime::currentDateTime());

    QString localizedSectionName(bool isEn) const;

    friend bool operator==(const BugReport&, const BugReport&) = default;
};

// One message of a bug report's conversation; no time is kept.
struct BugReportMessage {
    QString authorName;
    // Written by the platform team.
    bool isStaff = false;
    QString body;

    static BugReportMessage fromJson(const Json& json);

    friend bool operator==(const BugReportMessage&, const BugReportMessage&) = default;
};

struct BugReportDetail {
    BugReport bugReport;
    QList<BugReportMessage> messages;

    friend bool operator==(const BugReportDetail&, const BugReportDetail&) = default;
};

}  // namespace tarvo
