/*
 * Reads tenant company records as typed values and stores company logos. Reads pass the platform
 * API's JSON through ShippingCompany::fromJson. An upload runs in a fixed order: the object name
 * is derived from the company code, the bytes are stored, and then an address is signed for the
 * path the upload gave back.
 */
#include "features/platform/data/repositories/shipping_company_repository.h"

#include "core/localization/app_localization_context.h"
#include "core/network/laravel/apis/laravel_platform_api.h"
#include "core/network/laravel/apis/laravel_storage_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/utils/state_error.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

namespace tarvo {

QCoro::Task<std::optional<ShippingCompany>> ShippingCompanyRepository::getCompanyById(QString companyId) const {
    const std::optional<Json> reply = co_await LaravelPlatformApi(LaravelScope::backend()).company(companyId);
    // An empty object counts as no company, the same as a missing answer.
    if (!reply || !reply->is_object() || reply->empty()) co_return std::nullopt;
    const auto nested = reply->find("company");
    // Both branches are parts of reply, so the reference copies nothing and stays valid because
    // reply lives until the coroutine returns.
    const Json& company = nested != reply->end() && nested->is_object() ? *nested : *reply;
    const auto id = company.find("id");
    // Checked before fromJson, so an answer without a text id gives nothing instead of reaching
    // the parser.
    if (id == company.end() || !id->is_string()) co_return std::nullopt;
    co_return ShippingCompany::fromJson(company);
}

QCoro::Task<QList<ShippingCompany>> ShippingCompanyRepository::listCompanies() const {
    const QList<Json> rows = co_await LaravelPlatformApi(LaravelScope::backend()).companies();
    QList<ShippingCompany> companies;
    companies.reserve(rows.size());
    for (const Json& row : rows) companies.append(ShippingCompany::fromJson(row));
    co_return companies;
}

QCoro::Task<QString> ShippingCompanyRepository::uploadCompanyLogo(QByteArray bytes, QString companyCode,
                                                                  QString companyId, QString fileName) const {
    Q_UNUSED(companyId);
    const std::optional<QString> objectName = logoObjectName(companyCode, fileName);
    if (!objectName) {
        throw StateError(trText(u"كود الشركة ما ينفعش يتحفظ بيه الشعار"_s,
                     u"The company code cannot name a stored logo"_s));
    }
    LaravelStorageApi storage(LaravelScope::backend());
    const QString bucket = QString::fromLatin1(logoBucket);
    // The signing below uses the path returned here, not objectName, so it follows whatever path
    // the storage reports.
    const QString path = co_await storage.upload(bucket, std::move(bytes), *objectName);
    co_return co_await storage.signedUrl(bucket, path, logoAddressSeconds);
}

QString ShippingCompanyRepository::logoExtension(const QString& fileName) {
    // Lower-casing first makes the match ignore case: "Logo.Final.PNG" gives "png". "logo" has a
    // single part and "logo.gif" an extension outside the list, so both give "png". The file's
    // content is not looked at.
    const QStringList parts = fileName.toLower().split(u'.');
    if (parts.size() < 2) return u"png"_s;
    static const QStringList allowed{u"png"_s, u"jpg"_s, u"jpeg"_s, u"webp"_s};
    return allowed.contains(parts.last()) ? parts.last() : u"png"_s;
}

std::optional<QString> ShippingCompanyRepository::logoObjectName(const QString& companyCode, const QString& fileName) {
    // The code is the object's whole name, so it must not reach a folder or another company's logo.
    static const QRegularExpression nameable(u"^[A-Z0-9_-]+$"_s);
    const QString code = companyCode.toUpper();
    // The match sees the upper-cased code, so lower-case input passes: "co-1234" with "brand.JPEG"
    // gives "CO-1234-logo.jpeg". An empty code fails because the pattern needs at least one
    // character.
    if (!nameable.match(code).hasMatch()) return std::nullopt;
    return code + u"-logo."_s + logoExtension(fileName);
}

}  // namespace tarvo
