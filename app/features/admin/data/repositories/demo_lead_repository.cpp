/*
 * Lists demo leads, changes them one field at a time and deletes them. The update methods go
 * through patch with a body holding just the field that changes, and times pass through utcText on
 * the way out. Reading is split in two: listLeads returns raw rows, and readLeads turns such rows
 * into models against a time the caller supplies.
 */
#include "features/admin/data/repositories/demo_lead_repository.h"

#include "core/network/laravel/apis/laravel_api_endpoints.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/network/laravel/query_params.h"
#include "core/utils/format_error.h"
#include "core/utils/iso_date_time.h"

namespace tarvo {

namespace {

// Absent and blank values both leave the parameter out: "  new " is sent as "new", and "   " is
// not sent.
void addTrimmed(QueryParams& query, const char* name, const std::optional<QString>& value) {
    if (!value) return;
    const QString trimmed = value->trimmed();
    if (!trimmed.isEmpty()) query.append({QString::fromLatin1(name), trimmed});
}

QString utcText(const QDateTime& moment) { return isoDateTimeText(moment.toUTC()); }

}  // namespace

DemoLeadRepository::DemoLeadRepository(std::function<QDateTime()> clock) : clock_(std::move(clock)) {}

QDateTime DemoLeadRepository::now() const { return clock_ ? clock_() : QDateTime::currentDateTime(); }

QCoro::Task<QList<Json>> DemoLeadRepository::listLeads(DemoLeadQuery query) const {
    QueryParams params;
    addTrimmed(params, "search", query.search);
    addTrimmed(params, "status", query.status);
    addTrimmed(params, "governorate", query.governorate);
    // Midnight is taken in local time and then converted, so the text can show the day before: at
    // UTC+2, 10 May becomes 22:00 on 9 May in UTC.
    if (query.from) params.append({u"from"_s, utcText(query.from->startOfDay())});
    if (query.to) params.append({u"to"_s, utcText(query.to->startOfDay())});
    const Json answer = co_await LaravelScope::backend().get(endpoints::demoLeads.collection(), params);
    // On an answer that is not an object, find returns end(), so a bare list also ends in the
    // FormatError.
    const auto data = answer.find("data");
    if (data == answer.end() || !data->is_array()) throw FormatError(u"Invalid demo leads response"_s);
    QList<Json> rows;
    for (const Json& element : *data)
        if (element.is_object()) rows.append(element);
    co_return rows;
}

QCoro::Task<void> DemoLeadRepository::patch(QString id, Json body) const {
    co_await LaravelScope::backend().patch(endpoints::demoLeads.member(id), std::move(body));
}

// Not a coroutine itself: it hands back the task of patch, which owns its id and body by value.
QCoro::Task<void> DemoLeadRepository::updateStatus(QString id, QString status) const {
    return patch(std::move(id), Json{{"status", status}});
}

// The current notes are ignored and only the new note is sent. This one is a coroutine because a
// blank note has to finish without calling patch.
QCoro::Task<void> DemoLeadRepository::addInternalNote(QString id, QString note, std::optional<QString>) const {
    const QString trimmed = note.trimmed();
    if (trimmed.isEmpty()) co_return;
    co_await patch(std::move(id), Json{{"note", trimmed}});
}

QCoro::Task<void> DemoLeadRepository::setFollowUp(QString id, QDateTime at) const {
    return patch(std::move(id), Json{{"follow_up_at", utcText(at)}});
}

// The clock is read at the call, before the request goes out, so the stored time does not include
// the wait for the backend.
QCoro::Task<void> DemoLeadRepository::markLastContacted(QString id) const {
    return patch(std::move(id), Json{{"last_contacted_at", utcText(now())}});
}

QCoro::Task<void> DemoLeadRepository::deleteLead(QString id) const {
    co_await LaravelScope::backend().deleteResource(endpoints::demoLeads.member(id));
}

// One time serves the whole list, so leads read together are measured against the same moment.
QList<DemoLead> DemoLeadRepository::readLeads(const QList<Json>& rows, const QDateTime& now) {
    QList<DemoLead> leads;
    leads.reserve(rows.size());
    for (const Json& row : rows) leads.append(DemoLead::fromMap(row, now));
    return leads;
}

}  // namespace tarvo
