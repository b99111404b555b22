/*
 * Reads the gateway's answers into statuses, codes, phones and groups, and builds the commands and
 * session records sent the other way. The extractors share one search, readString, run on the
 * answer and then on its "data" object, and give an empty optional or a fallback when nothing
 * fits. readLiveGroups and readStoredBotSession are stricter and can throw on a field of the wrong
 * type. The status words that extractStatus normalises to are the ones botStateRecord compares
 * with, so both must keep using the whatsapp_status constants.
 */
#include "features/admin/data/models/whatsapp_gateway_answer.h"

#include "core/localization/app_localization_context.h"
#include "core/utils/iso_date_time.h"
#include "core/utils/json_optional_text.h"
#include "core/utils/localized_digits.h"
#include "core/utils/type_error.h"
#include "core/network/laravel/laravel_json_text.h"

#include <QtCore/QDateTime>
#include <QtCore/QRegularExpression>

namespace tarvo {

namespace {

// Shared so that gatewayDataOf can return a reference in every case; a local empty object would be
// gone by the time the caller read it.
const Json emptyGatewayObject = Json::object();

const Json& gatewayDataOf(const Json& answer) {
    if (!answer.is_object()) return emptyGatewayObject;
    const auto data = answer.find("data");
    return data != answer.end() && data->is_object() ? *data : emptyGatewayObject;
}

// Only the JSON boolean true counts, not 1 or "true". False here does not mean disconnected;
// extractStatus then goes by the status words.
bool gatewayConnectedFlag(const Json& map) {
    if (!map.is_object()) return false;
    const auto found = map.find("connected");
    return found != map.end() && *found == Json(true);
}

// Here first, then in "data".
std::optional<QString> readHereThenInData(const Json& answer, std::initializer_list<const char*> keys) {
    // The whole key list is tried on the outer level before "data" is looked at, so key order
    // matters only within a level. With "state" as "open" outside and "status" as "close" in
    // "data", the result is "open".
    if (auto found = WhatsAppGatewayAnswer::readString(answer, keys)) return found;
    return WhatsAppGatewayAnswer::readString(gatewayDataOf(answer), keys);
}

// `decided` tells a flag of the wrong type from an absent one, as both return nothing. The first
// non-null key settles the matter: "hasQr" as "yes" ends the search, even if "has_qr" is true.
std::optional<bool> firstPresentQrFlag(const Json& map, bool& decided) {
    if (!map.is_object()) return std::nullopt;
    for (const char* key : {"hasQr", "has_qr"}) {
        const auto found = map.find(key);
        if (found == map.end() || found->is_null()) continue;
        decided = true;
        return found->is_boolean() ? std::optional<bool>(found->get<bool>()) : std::nullopt;
    }
    return std::nullopt;
}

const QString defaultGroupSubject = u"جروب بدون اسم"_s;
const QString groupSuffix = u"@g.us"_s;
const QString botNamePrefix = u"واتساب "_s;

}  // namespace

QString defaultBotName(const QString& companyName) { return botNamePrefix + companyName; }

// Only a missing subject is replaced; an empty one is returned as it is.
QString WaGroup::subjectOrDefault() const { return subject.value_or(defaultGroupSubject); }

QString WaGroup::shownSubject() const { return subject.value_or(trText(defaultGroupSubject, u"Unnamed group"_s)); }

std::optional<QString> WhatsAppGatewayAnswer::readString(const Json& map, std::initializer_list<const char*> keys) {
    if (!map.is_object()) return std::nullopt;
    for (const char* key : keys) {
        const auto found = map.find(key);
        // A blank text or another kind of value does not end the search; the next key gets its
        // turn.
        if (found == map.end() || !found->is_string()) continue;
        const QString text = found->get<QString>().trimmed();
        if (!text.isEmpty()) return text;
    }
    return std::nullopt;
}

Json WhatsAppGatewayAnswer::asMap(const Json& value) { return value.is_object() ? value : Json::object(); }

QString WhatsAppGatewayAnswer::extractStatus(const Json& answer, const QString& fallback) {
    // The flag outranks the words: an answer with "connected" true and "status" "close" is
    // connected.
    if (gatewayConnectedFlag(answer) || gatewayConnectedFlag(gatewayDataOf(answer))) return whatsapp_status::connected;
    const std::optional<QString> read = readHereThenInData(answer, {"status", "state"});
    if (!read) return fallback;
    // Lower case serves the comparisons only, so an unknown word is returned from `read` with its
    // own case.
    const QString word = read->toLower();
    if (word == u"open" || word == u"ready" || word == u"connected") return whatsapp_status::connected;
    if (word == u"qr" || word == u"pairing" || word == u"connecting") return whatsapp_status::connecting;
    if (word == u"close" || word == u"closed" || word == u"logged_out" || word == u"logged-out" ||
        word == u"disconnected")
        return whatsapp_status::disconnected;
    return *read;
}

std::optional<QString> WhatsAppGatewayAnswer::extractQr(const Json& answer) {
    return readHereThenInData(answer,
                              {"qr", "qrCode", "qr_code", "qrDataUrl", "qr_data_url", "qrImage", "qr_image", "image", "code"});
}

std::optional<bool> WhatsAppGatewayAnswer::extractHasQr(const Json& answer) {
    bool decided = false;
    const std::optional<bool> here = firstPresentQrFlag(answer, decided);
    // A flag on the outer level that is no boolean still stops here, so "data" cannot overrule it.
    if (decided) return here;
    return firstPresentQrFlag(gatewayDataOf(answer), decided);
}

std::optional<QString> WhatsAppGatewayAnswer::extractPhone(const Json& answer) {
    return readHereThenInData(answer, {"phoneNumber", "phone_number", "phone", "number"});
}

std::optional<QString> WhatsAppGatewayAnswer::extractPairingCode(const Json& answer) {
    return readHereThenInData(answer, {"pairingCode", "pairing_code", "code"});
}

QString normalizePairingPhone(const QString& typed) {
    const QString ascii = normalizeLocalizedDigits(typed);
    QString digits;
    digits.reserve(ascii.size());
    // Signs, spaces and letters drop out here, before the prefix and length tests, which rely on
    // digits alone.
    for (const QChar c : ascii)
        if (c >= u'0' && c <= u'9') digits.append(c);
    // The international prefix must go first, or a number typed with 0020 would have 14 digits and
    // match none of the forms below.
    if (digits.startsWith(u"00")) digits.remove(0, 2);
    const qsizetype length = digits.size();
    // All four forms meet in one result: 201012345678 stays, 01012345678 gets "2" in front,
    // 1012345678 gets "20", and 21012345678 loses its first digit and gets "20".
    if (digits.startsWith(u"20") && length == 12) return digits;
    if (digits.startsWith(u'0') && length == 11) return u"2"_s + digits;
    if (digits.startsWith(u'1') && length == 10) return u"20"_s + digits;
    if (digits.startsWith(u"21") && length == 11) return u"20"_s + digits.mid(1);
    return digits;
}

Json whatsAppGatewayCommand(const QString& action, const std::optional<QString>& companyId, const Json& fields) {
    Json command = Json::object();
    command["action"] = action;
    if (companyId) command["company_id"] = *companyId;
    // Written last, so a field replaces an earlier member of the same name, "action" included.
    // Fields that are no object, such as null, add nothing.
    if (fields.is_object())
        for (const auto& [key, value] : fields.items()) command[key] = value;
    return command;
}

QList<WaGroup> readLiveGroups(const Json& answer) {
    QList<WaGroup> groups;
    if (!answer.is_object()) return groups;
    const auto list = answer.find("groups");
    if (list == answer.end() || list->is_null()) return groups;
    if (!list->is_array()) throw TypeError(u"The gateway's \"groups\" is no list"_s);
    // Any throw in the loop discards the groups read so far, so a caller gets the full list or
    // none.
    for (const Json& entry : *list) {
        if (!entry.is_object()) throw TypeError(u"A gateway group is no object"_s);
        const auto jid = entry.find("jid");
        if (jid == entry.end() || !jid->is_string()) throw TypeError(u"A gateway group's \"jid\" is no text"_s);
        WaGroup group{.jid = jid->get<QString>()};
        if (const auto subject = entry.find("subject"); subject != entry.end() && !subject->is_null())
            group.subject = jsonText(*subject);
        if (const auto count = entry.find("participantsCount"); count != entry.end() && !count->is_null()) {
            if (!count->is_number_integer()) throw TypeError(u"A gateway group's \"participantsCount\" is no integer"_s);
            group.participantsCount = count->get<qint64>();
        }
        groups << group;
    }
    return groups;
}

QString normalizeWhatsAppGroupJid(const QString& jid) {
    static const QRegularExpression whiteSpace(u"\\s+"_s);
    QString joined = jid.trimmed();
    joined.remove(whiteSpace);
    if (!joined.isEmpty() && !joined.contains(u'@')) joined += groupSuffix;
    return joined;
}

Json botSessionRegistration(const QString& companyId, const QString& companyName, const std::optional<QString>& userId,
                            const QDateTime& now, const std::optional<QString>& status) {
    Json body = Json::object();
    body["company_id"] = companyId;
    body["bot_name"] = defaultBotName(companyName);
    body["provider"] = "baileys";
    body["is_enabled"] = true;
    // An unknown user or status is left out of the body rather than sent as null.
    if (userId) body["created_by"] = *userId;
    body["updated_at"] = localIsoDateTime(now);
    if (status) body["status"] = *status;
    return body;
}

Json botStateRecord(const QString& companyId, const QString& botName, const BotStateReport& report, const QDateTime& now) {
    const bool connected = report.status == whatsapp_status::connected;
    // One stamp serves all the time fields, so they agree exactly within a record.
    const QString stamp = localIsoDateTime(now);
    Json body = Json::object();
    body["company_id"] = companyId;
    body["bot_name"] = botName;
    body["provider"] = "baileys";
    body["status"] = report.status;
    body["is_enabled"] = true;
    body["updated_at"] = stamp;
    body["last_error"] = report.error ? Json(*report.error) : Json(nullptr);
    // Three cases: a known number is sent, a disconnected session sends null, and in any other
    // state the key is left out, so the record says nothing about the number.
    if (report.phoneNumber)
        body["phone_number"] = *report.phoneNumber;
    else if (report.status == whatsapp_status::disconnected)
        body["phone_number"] = nullptr;
    // A connected session sends null even if the report still carries a code, so a used code is
    // not stored beside it.
    body["qr_code"] = report.qr && !connected ? Json(*report.qr) : Json(nullptr);
    if (connected) {
        body["connected_at"] = stamp;
        body["last_seen_at"] = stamp;
    }
    return body;
}

std::optional<StoredBotSession> readStoredBotSession(const Json& answer) {
    const Json* stored = &answer;
    // A null "data" falls back to the answer itself, which is an object, so the result is a
    // session with whatever fields it has, possibly none. A "data" that is a list gives nothing.
    if (answer.is_object())
        if (const auto data = answer.find("data"); data != answer.end() && !data->is_null()) stored = &*data;
    if (!stored->is_object()) return std::nullopt;
    return StoredBotSession{.status = optionalJsonText(*stored, "status"),
                            .phoneNumber = optionalJsonText(*stored, "phone_number"),
                            .qrCode = optionalJsonText(*stored, "qr_code")};
}

}  // namespace tarvo
