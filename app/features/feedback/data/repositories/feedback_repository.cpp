/*
 * Turns the feedback feature's calls into backend requests and the answers into records. A read
 * awaits its answer and, where records need a fallback time, passes one moment from the clock to
 * the reader, so all records of that answer share it. A write builds a JSON body and sends it;
 * creating a suggestion or a bug report first uploads the attachments and then lists their
 * descriptors in the body. The requests are coroutines that take their arguments by value, which
 * keeps those arguments alive across each suspension.
 */
#include "features/feedback/data/repositories/feedback_repository.h"

#include "core/network/laravel/apis/laravel_api_endpoints.h"
#include "core/network/laravel/apis/laravel_storage_api.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/utils/format_error.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"

namespace tarvo {

namespace {

// Looked up again for each request, so the repository keeps no reference to a backend between
// calls.
LaravelTarvoBackend& backend() { return LaravelScope::backend(); }

// Works for any record type with a fromJson taking a row and a time. Rows keep their order, and
// all of them get the same `now`.
template <typename Record>
QList<Record> readRecords(const QList<Json>& rows, const QDateTime& now) {
    QList<Record> records;
    records.reserve(rows.size());
    for (const Json& row : rows) records.append(Record::fromJson(row, now));
    return records;
}

// The objects of a list member; null or missing is empty, any other kind fails the read.
QList<Json> listMember(const Json& answer, const char* key) {
    const Json* value = presentField(answer, key);
    if (!value) return {};
    if (!value->is_array()) throw TypeError(u"\"%1\" is not a list"_s.arg(QString::fromLatin1(key)));
    QList<Json> rows;
    // Elements that are not objects are skipped without failing the read: [1, {"id": "a"}, null]
    // gives one row.
    for (const Json& row : *value)
        if (row.is_object()) rows.append(row);
    return rows;
}

// An object member; null or missing is an empty object, any other kind fails the read.
Json objectMember(const Json& answer, const char* key) {
    const Json* value = presentField(answer, key);
    if (!value) return Json::object();
    if (!value->is_object()) throw TypeError(u"\"%1\" is not an object"_s.arg(QString::fromLatin1(key)));
    return *value;
}

// Starts from an array so that an empty list would become [] and not null.
Json jsonList(const QList<Json>& items) {
    Json list = Json::array();
    for (const Json& item : items) list.push_back(item);
    return list;
}

// By the time this runs the post has gone through, so a missing id becomes an empty string;
// throwing would report a failure for a request that succeeded.
QString createdId(const Json& answer) { return anyTextField(presentField(objectOrWhole(answer), "id")).value_or(QString()); }

// Blank text leaves the key out of the body altogether, instead of sending "" or null: "  " adds
// nothing, " a " adds "a".
void putTrimmedWhenGiven(Json& body, const char* key, const QString& text) {
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty()) body[key] = trimmed;
}

}  // namespace

FeedbackRepository::FeedbackRepository(std::function<QDateTime()> clock) : clock_(std::move(clock)) {}

// The check matters because the constructor's default is an empty function, and calling one throws
// std::bad_function_call.
QDateTime FeedbackRepository::now() const { return clock_ ? clock_() : QDateTime::currentDateTime(); }

// More lenient than the detail readers: "items" that is missing or not a list gives an empty page
// instead of a TypeError, and elements that are not objects are skipped.
SuggestionsPageResult FeedbackRepository::readSuggestionsPage(const Json& answer, int requestedPage,
                                                              const QDateTime& now) {
    const Json reply = objectOrWhole(answer);
    SuggestionsPageResult page;
    if (const Json* items = presentField(reply, "items"); items && items->is_array())
        for (const Json& item : *items)
            if (item.is_object()) page.suggestions.append(FeedbackSuggestion::fromJson(item, now));
    // The requested number stands unless the answer holds one that parses as an int: with 2
    // requested, a page of "3" gives 3 and "abc" leaves 2.
    page.page = requestedPage;
    if (const std::optional<QString> number = anyTextField(presentField(reply, "page"))) {
        bool ok = false;
        const int read = number->toInt(&ok);
        if (ok) page.page = read;
    }
    page.hasMore = isJsonTrue(presentField(reply, "has_more"));
    return page;
}

QCoro::Task<SuggestionsPageResult> FeedbackRepository::listSuggestions(FeedbackFilterState filter) const {
    QueryParams query{{u"page"_s, QString::number(filter.page)},
                      {u"per_page"_s, QString::number(filter.pageSize)},
                      {u"sort"_s, wireValue(filter.sort)},
                      {u"scope"_s, wireValue(filter.scope)}};
    // Blank search text sends no "q" at all, and " dark mode " is sent as "dark mode".
    if (const QString search = filter.searchQuery.trimmed(); !search.isEmpty()) query.append({u"q"_s, search});
    if (filter.type) query.append({u"type"_s, wireValue(*filter.type)});
    // An empty slug counts as no section filter, the same as an unset one.
    if (filter.sectionSlug && !filter.sectionSlug->isEmpty()) query.append({u"section"_s, *filter.sectionSlug});
    if (filter.status) query.append({u"status"_s, wireValue(*filter.status)});
    const Json answer = co_await backend().get(endpoints::feedbackSuggestions.collection(), query);
    // The filter's page goes along as the fallback for an answer that names no readable page.
    co_return readSuggestionsPage(answer, filter.page, now());
}

// Strict about the kind of each member, tolerant inside the records. A missing "suggestion"
// therefore yields a record of defaults, while a "comments" member that is a string throws
// TypeError.
FeedbackSuggestionDetail FeedbackRepository::readSuggestionDetail(const Json& answer, const QDateTime& now) {
    const Json reply = objectOrWhole(answer);
    FeedbackSuggestionDetail detail;
    detail.suggestion = FeedbackSuggestion::fromJson(objectMember(reply, "suggestion"), now);
    detail.comments = readRecords<FeedbackComment>(listMember(reply, "comments"), now);
    // Attachments are read in their own loop because their fromJson takes no fallback time, which
    // readRecords would pass.
    for (const Json& row : listMember(reply, "attachments")) detail.attachments.append(FeedbackAttachment::fromJson(row));
    detail.statusHistory = readRecords<FeedbackStatusEntry>(listMember(reply, "status_history"), now);
    return detail;
}

QCoro::Task<FeedbackSuggestionDetail> FeedbackRepository::getSuggestionDetail(QString suggestionId) const {
    const Json answer = co_await backend().get(endpoints::feedbackSuggestions.trailingMember(suggestionId));
    co_return readSuggestionDetail(answer, now());
}

QCoro::Task<QList<FeedbackSuggestion>> FeedbackRepository::findSimilarSuggestions(QString title) const {
    const QString text = title.trimmed();
    // The length counts UTF-16 units after trimming: " ab " has 2 and stops here without a
    // request, "abc" is sent.
    if (text.size() <= 2) co_return {};
    // The block covers reading the answer as well as the request, so an answer that cannot be read
    // also ends in an empty list.
    try {
        const Json answer = co_await backend().get(endpoints::feedbackSuggestions.collectionAction(u"similar"_s),
                                                   QueryParams{{u"q"_s, text}});
        co_return readRecords<FeedbackSuggestion>(objectList(answer), now());
    } catch (...) {
        co_return {};  // a hint only: the form works on without it
    }
}

QCoro::Task<QList<BugReport>> FeedbackRepository::listBugReports(bool mineOnly) const {
    // Left unset when all reports are wanted, so "mine_only" is either "true" or absent, never
    // "false".
    std::optional<QueryParams> query;
    if (mineOnly) query = QueryParams{{u"mine_only"_s, u"true"_s}};
    const Json answer = co_await backend().get(endpoints::feedbackBugReports.collection(), query);
    co_return readRecords<BugReport>(objectList(answer), now());
}

// Follows the same rules as the suggestion detail: a null or missing member reads as empty, and a
// wrong kind throws TypeError. The messages take no fallback time, so `now` serves the report
// alone.
BugReportDetail FeedbackRepository::readBugReportDetail(const Json& answer, const QDateTime& now) {
    const Json reply = objectOrWhole(answer);
    BugReportDetail detail;
    detail.bugReport = BugReport::fromJson(objectMember(reply, "bug_report"), now);
    for (const Json& row : listMember(reply, "messages")) detail.messages.append(BugReportMessage::fromJson(row));
    return detail;
}

QCoro::Task<BugReportDetail> FeedbackRepository::getBugReportDetail(QString bugReportId) const {
    const Json answer = co_await backend().get(endpoints::feedbackBugReports.trailingMember(bugReportId));
    co_return readBugReportDetail(answer, now());
}

FeedbackRoadmap FeedbackRepository::readRoadmap(const Json& answer, const QDateTime& now) {
    const Json reply = objectOrWhole(answer);
    // One unreadable stage does not spoil the others: a stage that is missing or not a list
    // becomes an empty list, and elements that are not objects are skipped.
    const auto parseStage = [&](const char* stage) {
        QList<FeedbackSuggestion> suggestions;
        if (const Json* list = presentField(reply, stage); list && list->is_array())
            for (const Json& item : *list)
                if (item.is_object()) suggestions.append(FeedbackSuggestion::fromJson(item, now));
        return suggestions;
    };
    // The order must match the member order of FeedbackRoadmap. All three lists have the same
    // type, so a swap would compile and show suggestions under the wrong stage.
    return {parseStage("planned"), parseStage("in_progress"), parseStage("completed")};
}

QCoro::Task<FeedbackRoadmap> FeedbackRepository::getRoadmap() const {
    const Json answer = co_await backend().get(endpoints::feedbackRoadmap.collection());
    co_return readRoadmap(answer, now());
}

// Failures reach the caller here, unlike in getCategories, which replaces them with a built-in
// list.
QCoro::Task<QList<ChangelogEntry>> FeedbackRepository::getChangelog() const {
    const Json answer = co_await backend().get(endpoints::feedbackChangelog.collection());
    co_return readRecords<ChangelogEntry>(objectList(answer), now());
}

QCoro::Task<QList<FeedbackCategory>> FeedbackRepository::getCategories() const {
    try {
        const Json answer = co_await backend().get(endpoints::feedbackCategories.collection());
        QList<FeedbackCategory> categories;
        for (const Json& row : objectList(answer)) categories.append(FeedbackCategory::fromJson(row));
        // An empty answer does not return here; it falls through to the built-in list just as a
        // failure does.
        if (!categories.isEmpty()) co_return categories;
    } catch (...) {
        // The built-in modules stand in for any failure, unreported.
    }
    co_return FeedbackCategory::builtIn();
}

QCoro::Task<FeedbackAdminKpis> FeedbackRepository::getAdminKpis() const {
    const Json answer = co_await backend().get(endpoints::adminFeedbackKpis.collection());
    co_return FeedbackAdminKpis::fromJson(objectOrWhole(answer));
}

QCoro::Task<QString> FeedbackRepository::resolveAttachmentUrl(QString storedPath) const {
    // The temporary storage object lives until the whole awaited expression ends, so it outlasts
    // the suspension.
    co_return co_await LaravelStorageApi(backend()).displayUrl(std::move(storedPath));
}

// Uploads in list order and returns one descriptor per file in that same order. An empty list
// sends nothing and returns an empty list. A failed check or upload leaves the loop by exception,
// so the caller never sees a partial result.
QCoro::Task<QList<Json>> FeedbackRepository::uploadAll(QList<PendingFeedbackAttachment> attachments) const {
    QList<Json> descriptors;
    // The reference stays valid across the await because the list is a by-value parameter kept in
    // the coroutine's frame and is not changed in the loop.
    for (const PendingFeedbackAttachment& file : attachments) {
        // Each file is checked just before its own upload, not all of them up front: if the third
        // of three is refused, the first two are already stored.
        if (const auto problem =
                FeedbackAttachment::validateAttachment(file.fileName, file.contentType, file.bytes.size()))
            throw FormatError(*problem);
        const QString path = co_await LaravelStorageApi(backend()).upload(attachmentBucket, file.bytes, file.fileName);
        Json descriptor = Json::object();
        descriptor["file_name"] = file.fileName;
        // The path comes from the storage's answer, not from the file name; it is what ties the
        // record to the uploaded bytes.
        descriptor["file_path"] = path;
        descriptor["mime_type"] = file.contentType;
        descriptor["file_size"] = file.bytes.size();
        descriptors.append(std::move(descriptor));
    }
    co_return descriptors;
}

QCoro::Task<QString> FeedbackRepository::createSuggestion(QString title, QString description, SuggestionType type,
                                                          QString sectionSlug,
                                                          QList<PendingFeedbackAttachment> attachments) const {
    // Must finish before the post, since the body needs the stored paths. An exception here means
    // that no suggestion is created.
    const QList<Json> uploaded = co_await uploadAll(std::move(attachments));
    Json body = Json::object();
    body["title"] = title.trimmed();
    body["description"] = description.trimmed();
    body["type"] = wireValue(type);
    body["section_slug"] = sectionSlug;
    // Without files the key is left out, not sent as an empty list.
    if (!uploaded.isEmpty()) body["attachments"] = jsonList(uploaded);
    const Json answer = co_await backend().post(endpoints::feedbackSuggestions.collection(), std::move(body));
    co_return createdId(answer);
}

QCoro::Task<QString> FeedbackRepository::addComment(QString suggestionId, QString body, bool isOfficial,
                                                    std::optional<QString> parentId) const {
    const QString path = endpoints::feedbackSuggestions.memberAction(suggestionId, u"comments"_s);
    Json request = Json::object();
    request["body"] = body.trimmed();
    // Sent for a reply only; a top-level comment has no "parent_id" key, not a null one.
    if (parentId) request["parent_id"] = *parentId;
    request["is_official"] = isOfficial;
    const Json answer = co_await backend().post(path, std::move(request));
    co_return createdId(answer);
}

// The request carries no wanted state, just an empty object, so a repeated call is the same
// request again. The answer goes back to the caller unread.
QCoro::Task<Json> FeedbackRepository::toggleVote(QString suggestionId) const {
    const QString path = endpoints::feedbackSuggestions.memberAction(suggestionId, u"vote"_s);
    co_return co_await backend().post(path, Json::object());
}

QCoro::Task<Json> FeedbackRepository::toggleFollow(QString suggestionId) const {
    const QString path = endpoints::feedbackSuggestions.memberAction(suggestionId, u"follow"_s);
    co_return co_await backend().post(path, Json::object());
}

QCoro::Task<QString> FeedbackRepository::createBugReport(BugReportDraft draft) const {
    // Cleans the context whatever the caller did before, so entries added to the draft by hand
    // pass the same filter as collected ones.
    const TechnicalContext context = TechnicalContextCollector::sanitize(draft.technicalContext);
    // Moves only the attachments out of the draft; its other fields are still read below.
    const QList<Json> uploaded = co_await uploadAll(std::move(draft.attachments));
    Json body = Json::object();
    body["title"] = draft.title.trimmed();
    body["description"] = draft.description.trimmed();
    // These three are optional and vanish when blank, whereas title and description are sent even
    // when empty.
    putTrimmedWhenGiven(body, "steps_to_reproduce", draft.stepsToReproduce);
    putTrimmedWhenGiven(body, "expected_result", draft.expectedResult);
    putTrimmedWhenGiven(body, "actual_result", draft.actualResult);
    body["severity"] = wireValue(draft.severity);
    body["section_slug"] = draft.sectionSlug;
    // Sent in every report, as {} when the filter has left no entry.
    body["technical_context"] = TechnicalContextCollector::toJson(context);
    if (!uploaded.isEmpty()) body["attachments"] = jsonList(uploaded);
    const Json answer = co_await backend().post(endpoints::feedbackBugReports.collection(), std::move(body));
    co_return createdId(answer);
}

QCoro::Task<void> FeedbackRepository::addBugReportMessage(QString bugReportId, QString body, QString) const {
    const QString path = endpoints::feedbackBugReports.memberAction(bugReportId, u"messages"_s);
    Json request = Json::object();
    request["body"] = body.trimmed();
    // The answer is dropped; a caller that wants the new message has to read the report again.
    co_await backend().post(path, std::move(request));
}

// Sends the full set of fields, not a difference, so the caller must fill the change with the
// current values first. Setting just isPinned on a fresh SuggestionAdminChange would also send the
// new status, medium priority and null for the three texts.
QCoro::Task<void> FeedbackRepository::adminUpdateSuggestion(QString suggestionId, SuggestionAdminChange change) const {
    const QString path = endpoints::adminFeedbackSuggestions.member(suggestionId);
    Json body = Json::object();
    body["status"] = wireValue(change.status);
    body["priority"] = wireValue(change.priority);
    // Texts go out as given, without trimming; an empty string stays "" and differs from null,
    // which stands for an unset one.
    body["official_response"] = jsonOrNull(change.officialResponse);
    body["rejection_reason"] = jsonOrNull(change.rejectionReason);
    body["is_pinned"] = change.isPinned;
    body["roadmap_stage"] = jsonOrNull(change.roadmapStage);
    co_await backend().patch(path, std::move(body));
}

// As with suggestions, untouched fields must be filled in beforehand: a change that sets the
// status but leaves adminNotes unset sends null for "admin_notes".
QCoro::Task<void> FeedbackRepository::adminUpdateBugReport(QString bugReportId, BugReportAdminChange change) const {
    const QString path = endpoints::adminFeedbackBugReports.member(bugReportId);
    Json body = Json::object();
    body["status"] = wireValue(change.status);
    body["severity"] = wireValue(change.severity);
    body["official_response"] = jsonOrNull(change.officialResponse);
    body["admin_notes"] = jsonOrNull(change.adminNotes);
    co_await backend().patch(path, std::move(body));
}

// The source goes into the path and the target into the body. Both are plain strings, so swapping
// them compiles and asks for the merge in the opposite direction.
QCoro::Task<Json> FeedbackRepository::adminMergeDuplicate(QString sourceId, QString targetId, QString reason) const {
    const QString path = endpoints::adminFeedbackSuggestions.memberAction(sourceId, u"merge"_s);
    Json body = Json::object();
    body["target_id"] = targetId;
    body["reason"] = reason.trimmed();
    co_return co_await backend().post(path, std::move(body));
}

QCoro::Task<QString> FeedbackRepository::adminPublishChangelog(QString version, std::optional<int> buildNumber,
                                                               QString title, QString summary, Json items) const {
    Json body = Json::object();
    body["version"] = version.trimmed();
    // Tests presence, not value: a build number of 0 is sent, an unset one leaves the key out.
    if (buildNumber) body["build_number"] = *buildNumber;
    body["title"] = title.trimmed();
    // A blank summary is left out, while version and title are sent even if trimming empties them.
    putTrimmedWhenGiven(body, "summary", summary);
    body["items"] = std::move(items);
    const Json answer = co_await backend().post(endpoints::adminFeedbackChangelog.collection(), std::move(body));
    co_return createdId(answer);
}

}  // namespace tarvo
