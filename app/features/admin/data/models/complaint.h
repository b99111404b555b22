#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// Where a complaint stands, in the order of its handling.
enum class ComplaintStatus { open, inProgress, resolved, closed };

// "in_progress" and each value's own name; any other text, or none, is open.
ComplaintStatus complaintStatusFromText(const std::optional<QString>& text);
// The backend's word: "open", "in_progress", "resolved", "closed".
QString complaintStatusValue(ComplaintStatus status);

// The labels in the interface language in force. A priority or category code without a label of its
// own is shown as it stands.
QString complaintStatusLabel(ComplaintStatus status);
QString complaintPriorityLabel(const QString& code);
QString complaintCategoryLabel(const QString& code);

// The records of the complaint queue and of one complaint. Strict: a text key holding another JSON kind
// throws TypeError and a date-time text that does not read throws FormatError, so one bad row fails
// its whole page. A JSON null counts as absent. Times keep the zone their text names and are shown
// without conversion; a missing creation time reads as `now`.
struct ComplaintQueueItem {
    QString id;
    QString subject;
    ComplaintStatus status = ComplaintStatus::open;
    QString category = u"general"_s;
    QString priority = u"medium"_s;
    QDateTime createdAt;
    std::optional<QString> trackingNumber;
    std::optional<QString> creatorName;

    static ComplaintQueueItem fromJson(const Json& object, const QDateTime& now);
    // "#" and the id's part before its first "-", upper-cased.
    QString shortNumber() const;
    friend bool operator==(const ComplaintQueueItem&, const ComplaintQueueItem&) = default;
};

// One page of the queue: "rows", "total", "limit" (25 when absent) and "has_more".
struct ComplaintQueuePage {
    static constexpr int defaultLimit = 25;

    QList<ComplaintQueueItem> rows;
    qint64 total = 0;
    qint64 limit = defaultLimit;
    bool hasMore = false;

    static ComplaintQueuePage fromJson(const Json& object, const QDateTime& now);
    friend bool operator==(const ComplaintQueuePage&, const ComplaintQueuePage&) = default;
};

// One entry of a complaint's timeline; without a direction it is an internal note.
struct ComplaintInteraction {
    QString direction = u"internal"_s;
    QString summary;
    std::optional<QString> authorName;
    QDateTime createdAt;

    bool isInternal() const { return direction == u"internal"_s; }
    static ComplaintInteraction fromJson(const Json& object, const QDateTime& now);
    friend bool operator==(const ComplaintInteraction&, const ComplaintInteraction&) = default;
};

// One complaint with its timeline. "found": false, or no "header", reads as not found.
struct ComplaintDetailData {
    bool found = false;
    std::optional<ComplaintQueueItem> header;
    std::optional<QString> description;
    std::optional<QString> resolutionNote;
    QList<ComplaintInteraction> timeline;

    static ComplaintDetailData fromJson(const Json& object, const QDateTime& now);
    friend bool operator==(const ComplaintDetailData&, const ComplaintDetailData&) = default;
};

}  // namespace tarvo
