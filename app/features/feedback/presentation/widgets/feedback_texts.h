#pragma once

#include <QtCore/QString>

class QDateTime;

namespace tarvo {

// The feedback texts made from data, in the language in force unless one is given.

// "2 supporting companies"; in Arabic "شركتان مؤيدتان", "3 شركات مؤيدة", "11 شركة مؤيدة". A count below
// 1 is shown as 1.
QString supportingCompaniesText(int count);
// "1 comment", "2 comments"; in Arabic the number and " تعليق" whatever it is.
QString commentCountText(int count);
// "Following (3)" or "Follow Updates (3)".
QString followButtonText(bool following, int followers);
// "Comments & Discussion (4)".
QString commentsTitle(int count);
// "Go to: Title", or "View Primary Suggestion" when the title is not known.
QString primarySuggestionButtonText(const QString& primaryTitle);
// A failure prefix followed by the failure's own text form.
QString failureText(const QString& prefixAr, const QString& prefixEn, const QString& errorText);
// A picked file's chip: "photo.png (2 KB)", the size in whole kilobytes, rounded.
QString attachmentSizeText(const QString& fileName, qint64 bytes);
// A similar suggestion's line: "1 vote • Planned", "3 votes • Planned"; in Arabic "3 صوت • " and the status.
QString similarVotesText(int votes, const QString& statusLabel);
// The preview's submitter line, with the name and company given (the fallbacks already chosen).
QString submitterLine(const QString& name, const QString& company, const QString& date);
// A bug report's line of its module and date: "Module: Shipments • Reported: 2026/12/01".
QString reportedLine(const QString& moduleName, const QString& date);
// "1 vote", "0 votes", "2 votes"; in Arabic the number and " صوت" whatever it is.
QString voteCountText(int count);
// A suggestion offered in a list: "Title (3 votes)"; in Arabic "Title (3 صوت)".
QString suggestionWithVotes(const QString& title, int votes);
// A release date in local time as 2025/03/07, the same in both languages.
QString releaseDateText(const QDateTime& time);
// Dates in a pattern, with "en" or "ar" month and period names by the language in force.
QString feedbackDate(const QDateTime& time, const QString& pattern);

}  // namespace tarvo
