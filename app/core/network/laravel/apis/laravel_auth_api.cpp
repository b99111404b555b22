/*
 * Sends the account requests to the backend and keeps the stored token and BackendSession in step
 * with their answers. Sign-in and registration post a body, write the token through the TokenStore
 * and then seed the session from the "user" object; logout undoes both once its request has ended.
 * Methods that need the client or the store after a co_await take a reference first, because this
 * object may be gone by then. The optional lookups share dataObjectOrNothing, which turns a
 * failure into an empty result; elsewhere a failed request reaches the caller.
 */
#include "core/network/laravel/apis/laravel_auth_api.h"

#include "core/network/laravel/apis/laravel_api_endpoints.h"
#include "core/network/laravel/backend_session.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/network/laravel/tokens/token_store.h"
#include "core/utils/state_error.h"
#include "core/utils/type_error.h"

#include <exception>

namespace tarvo {

namespace {

// Gives a copy, so the result outlives an answer that is only a temporary in the caller's
// expression. A "data" that is a list or null counts as missing.
std::optional<Json> dataObjectOf(const Json& answer) {
    const auto data = answer.find("data");
    if (data == answer.end() || !data->is_object()) return std::nullopt;
    return *data;
}

// The text of a member that is present and not null.
std::optional<QString> presentText(const Json& answer, const char* key) {
    const auto found = answer.find(key);
    if (found == answer.end() || found->is_null()) return std::nullopt;
    return jsonText(*found);
}

QString deletionRequestId(const Json& answer) {
    const std::optional<Json> data = dataObjectOf(answer);
    if (!data) throw TypeError(u"deletion request: the answer has no data object"_s);
    return idField(*data, "id");
}

// The reason is tested untrimmed, so one made of spaces is still sent, unlike in
// rejectCourierJoinRequest.
Json deletionBody(Json body, const QString& reason) {
    if (!reason.isEmpty()) body["reason"] = reason;
    return body;
}

}  // namespace

QCoro::Task<Json> LaravelAuthApi::me() {
    Json answer = co_await backend_.get(endpoints::me.collection());
    BackendSession::instance().seedMe(answer);
    co_return answer;
}

QCoro::Task<Json> LaravelAuthApi::login(QString companyCode, QString identifier, QString password) {
    TokenStore& store = backend_.tokenStore();  // taken now: the caller may drop this object meanwhile
    const QString trimmed = identifier.trimmed();
    Json body = Json::object();
    if (trimmed.contains(u'@')) {
        body["email"] = trimmed;
    } else {
        body["phone"] = trimmed;
        body["app"] = "business";
    }
    // The password is sent exactly as typed, since spaces may be part of it; the company code is
    // normalized, so " ab12 " becomes "AB12".
    body["password"] = password;
    body["company_code"] = companyCode.trimmed().toUpper();

    const Json answer = co_await backend_.post(endpoints::authLogin.collection(), std::move(body));
    std::optional<QString> token = presentText(answer, "token");
    // The second name is tried only when "token" is absent or null. A "token" with empty text is
    // not replaced and ends in the StateError below.
    if (!token) token = presentText(answer, "plainTextToken");
    if (!token || token->isEmpty()) throw StateError(u"login: missing token"_s);

    // Written only after the token check, and before the session is seeded, so a failing write
    // leaves the session as it was.
    co_await store.writeToken(*token);
    const auto user = answer.find("user");
    if (user != answer.end() && user->is_object()) BackendSession::instance().seedMe(*user);

    // "user" is always in the result: null when the answer has none, and passed on unchanged even
    // when it is no object and so did not seed the session.
    Json result = {{"token", *token}, {"user", user != answer.end() ? *user : Json()}};
    if (const auto joinRequest = answer.find("join_request"); joinRequest != answer.end())
        result["join_request"] = *joinRequest;
    co_return result;
}

QCoro::Task<Json> LaravelAuthApi::registerAccount(LaravelRegistration registration) {
    TokenStore& store = backend_.tokenStore();
    Json body = {{"name", registration.name}};
    const QString email = registration.email.trimmed();
    // A blank e-mail is left out altogether, whereas the optional phone and company code are
    // tested for presence only.
    if (!email.isEmpty()) body["email"] = email;
    body["password"] = registration.password;
    body["password_confirmation"] = registration.password;
    body["role"] = registration.role;
    if (registration.phone) body["phone"] = *registration.phone;
    if (registration.companyCode) body["company_code"] = *registration.companyCode;

    Json answer = co_await backend_.post(endpoints::authRegister.collection(), std::move(body));
    // Unlike in login, a missing token is no error here: the token stored before stays, and a
    // "user" object still seeds the session.
    if (const std::optional<QString> token = presentText(answer, "token"); token && !token->isEmpty())
        co_await store.writeToken(*token);
    if (const auto user = answer.find("user"); user != answer.end() && user->is_object())
        BackendSession::instance().seedMe(*user);
    co_return answer;
}

QCoro::Task<void> LaravelAuthApi::logout() {
    // Both references are taken before the first co_await, because backend_ is reached through
    // this object and the post comes after a suspension.
    LaravelTarvoBackend& backend = backend_;
    TokenStore& store = backend.tokenStore();
    // Remembered to notice a sign-in made during the request: if "A" was stored here and "B" is
    // found afterwards, nothing is cleared. With no token at either time the two are equal, and
    // the session is still cleared.
    const std::optional<QString> before = co_await store.readToken();
    std::exception_ptr failure;
    try {
        co_await backend.post(endpoints::authLogout.collection(), Json::object());
    } catch (...) {
        // C++ allows no co_await inside a handler, so the exception is kept, the clean-up runs
        // below, and only then is it thrown on.
        failure = std::current_exception();
    }
    // A token stored by a sign-in made meanwhile belongs to that sign-in: it stays, and so does its session.
    if (co_await store.readToken() == before) {
        co_await store.clearToken();
        BackendSession::instance().clear();
    }
    if (failure) std::rethrow_exception(failure);
}

QCoro::Task<void> LaravelAuthApi::changePassword(QString currentPassword, QString newPassword) {
    Json body = {{"current_password", currentPassword},
                 {"password", newPassword},
                 {"password_confirmation", newPassword}};
    co_await backend_.post(endpoints::authPassword.collection(), std::move(body));
}

QCoro::Task<std::optional<Json>> LaravelAuthApi::lookupCompany(QString code) {
    // Normalized the same way as the company code in login, so both accept the same spelling.
    QueryParams query{{u"code"_s, code.trimmed().toUpper()}};
    return dataObjectOrNothing(endpoints::publicCompanyLookup.collection(), std::move(query));
}

QCoro::Task<std::optional<Json>> LaravelAuthApi::companyBrand() {
    return dataObjectOrNothing(endpoints::branding.collection());
}

QCoro::Task<std::optional<Json>> LaravelAuthApi::employeeMine() {
    return dataObjectOrNothing(endpoints::myEmployeeRecord.collection());
}

QCoro::Task<QList<Json>> LaravelAuthApi::courierJoinRequestsForCompany() {
    co_return objectList(co_await backend_.get(endpoints::courierJoinRequests.collection()));
}

QCoro::Task<std::optional<Json>> LaravelAuthApi::myCourierJoinRequest() {
    // Here an empty result means only that the answer has no "data" object; a failed request
    // throws, unlike in employeeMine.
    co_return dataObjectOf(co_await backend_.get(endpoints::myCourierJoinRequest.collection()));
}

QCoro::Task<void> LaravelAuthApi::approveCourierJoinRequest(QString requestId, qint64 hubId) {
    Json body = {{"hub_id", hubId}};
    co_await backend_.post(endpoints::courierJoinRequests.memberAction(requestId, u"approve"_s), std::move(body));
}

QCoro::Task<void> LaravelAuthApi::rejectCourierJoinRequest(QString requestId, QString reason) {
    Json body = Json::object();
    // Trimming serves the test only: "   " leaves the body empty, but " late " is sent with its
    // spaces.
    if (!reason.trimmed().isEmpty()) body["reason"] = reason;
    co_await backend_.post(endpoints::courierJoinRequests.memberAction(requestId, u"reject"_s), std::move(body));
}

QCoro::Task<QString> LaravelAuthApi::requestAccountDeletionByEmail(QString email, QString reason) {
    Json body = deletionBody({{"email", email.trimmed()}}, reason);
    co_return deletionRequestId(
        co_await backend_.post(endpoints::publicDeletionRequests.collection(), std::move(body)));
}

QCoro::Task<QString> LaravelAuthApi::requestMyAccountDeletion(QString reason) {
    Json body = deletionBody(Json::object(), reason);
    co_return deletionRequestId(
        co_await backend_.post(endpoints::authDeletionRequests.collection(), std::move(body)));
}

// The path and query are taken by value so that the coroutine owns them while it is suspended. The
// co_await has to stay inside the try, since that is where a failed request throws.
QCoro::Task<std::optional<Json>> LaravelAuthApi::dataObjectOrNothing(QString path, std::optional<QueryParams> query) {
    try {
        co_return dataObjectOf(co_await backend_.get(std::move(path), std::move(query)));
    } catch (...) {
        // Callers treat an unreachable backend like a missing record.
        co_return std::nullopt;
    }
}

}  // namespace tarvo
