#pragma once

#include "core/utils/json.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QList>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

struct CompanySiteSettings;
struct MerchantJoinRequestRow;
struct PublicCompanySite;

// What a shop sends to join a tenant as a merchant, as typed.
struct MerchantJoinRequestForm {
    QString host;
    QString fullName;
    QString phone;
    QString storeName;
    QString city;
    QString email;
    QString notes;
};

// Every backend call of the company site, through the process's REST client at the moment of each call;
// it keeps no state, and backend errors reach the caller.
//
// The company scope: a non-empty `companyId` travels as "company_id" (in the query of a read, after the
// keys of a write's body); without it the backend works on the signed-in user's own company.
class CompanySiteRepository {
public:
    // GET /api/v1/company-site.
    QCoro::Task<CompanySiteSettings> fetchSettings(std::optional<QString> companyId = std::nullopt) const;
    // PUT /api/v1/company-site with the changes as given; the saved settings come back.
    QCoro::Task<CompanySiteSettings> saveSettings(Json changes, std::optional<QString> companyId = std::nullopt) const;
    // The image as the site's new logo (multipart, the scope as the field "company_id", 30 s in all); a
    // status outside 2xx fails with StateError naming it.
    QCoro::Task<CompanySiteSettings> uploadLogo(QByteArray bytes, QString fileName,
                                                std::optional<QString> companyId = std::nullopt) const;

    // GET /api/v1/company-site/join-requests, only those of `status` when one is given; a "data" that is
    // no list reads as none.
    QCoro::Task<QList<MerchantJoinRequestRow>> fetchJoinRequests(std::optional<QString> companyId,
                                                                 std::optional<QString> status) const;
    // POST .../join-requests/{id}/approve or /reject; a blank note sends no "review_note".
    QCoro::Task<void> reviewJoinRequest(QString requestId, bool approve, std::optional<QString> companyId,
                                        QString note) const;

    // GET /api/v1/public/site?host=, without sign-in: the site of the tenant that owns the host, nothing
    // when the reply has no "data" object or its brand is unusable.
    QCoro::Task<std::optional<PublicCompanySite>> fetchPublicSite(QString host) const;

    // POST /api/v1/public/merchant-requests: the shop's join request to the tenant of the host (sent as
    // given, possibly empty); name and phone trimmed, the optional texts trimmed and left out when empty.
    QCoro::Task<void> submitJoinRequest(MerchantJoinRequestForm form) const;

    // The reply's "data" when it is an object.
    static std::optional<Json> data(const Json& reply);
};

}  // namespace tarvo
