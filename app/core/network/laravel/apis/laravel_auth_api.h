#pragma once

#include "core/network/laravel/query_params.h"
#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

namespace tarvo {

class LaravelTarvoBackend;

// What a new account is registered with. An absent phone or company code is not sent; a given one is
// sent as given, even empty.
struct LaravelRegistration {
    QString email;
    QString name;
    QString password;
    QString role;
    std::optional<QString> phone;
    std::optional<QString> companyCode;
};

// The account domain of the backend. Besides the requests it keeps the local session in step: sign-in
// and registration store the token, and every profile answer reseeds BackendSession.
// An instance may be dropped while its calls are still running.
class LaravelAuthApi {
public:
    explicit LaravelAuthApi(LaravelTarvoBackend& backend) : backend_(backend) {}

    // The whole profile answer, after seeding BackendSession with it.
    QCoro::Task<Json> me();
    // `identifier` is an e-mail (it holds "@") or a phone number. Gives {"token", "user"[, "join_request"]}
    // after storing the token and seeding the session; StateError "login: missing token" when the
    // answer has none, and then nothing is touched.
    QCoro::Task<Json> login(QString companyCode, QString identifier, QString password);
    // The whole answer; a non-empty token in it is stored and its "user" object seeds the session.
    QCoro::Task<Json> registerAccount(LaravelRegistration registration);
    // Clears the token and the session unless another sign-in stored a new token meanwhile, also when
    // the request fails; the failure is passed on afterwards.
    QCoro::Task<void> logout();
    QCoro::Task<void> changePassword(QString currentPassword, QString newPassword);

    // These three never fail: a missing record and an unreachable backend both give nothing.
    QCoro::Task<std::optional<Json>> lookupCompany(QString code);
    QCoro::Task<std::optional<Json>> companyBrand();
    QCoro::Task<std::optional<Json>> employeeMine();

    QCoro::Task<QList<Json>> courierJoinRequestsForCompany();
    QCoro::Task<std::optional<Json>> myCourierJoinRequest();
    QCoro::Task<void> approveCourierJoinRequest(QString requestId, qint64 hubId);
    // A blank reason is not sent.
    QCoro::Task<void> rejectCourierJoinRequest(QString requestId, QString reason);

    // The id of the deletion request the backend recorded ("" when it names none); TypeError when the
    // answer has no "data" object. An empty reason is not sent.
    QCoro::Task<QString> requestAccountDeletionByEmail(QString email, QString reason = {});
    QCoro::Task<QString> requestMyAccountDeletion(QString reason = {});

private:
    QCoro::Task<std::optional<Json>> dataObjectOrNothing(QString path, std::optional<QueryParams> query = std::nullopt);

    LaravelTarvoBackend& backend_;
};

}  // namespace tarvo
