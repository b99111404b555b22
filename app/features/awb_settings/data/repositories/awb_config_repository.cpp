/*
 * Turns the backend's label configuration answers into AwbConfig values and sends edited ones back
 * as request bodies. Reading for use lays the company brand over the first record, or builds a
 * default from the brand alone; reading the template list leaves the records as they are. Both
 * ways of saving share one body builder, which strips company and merchant fields from the
 * payload. The id decides whether a save creates or updates, so the built-in ids must match
 * between the code that makes them and the code that saves.
 */
#include "features/awb_settings/data/repositories/awb_config_repository.h"

#include "core/models/awb_config.h"
#include "core/network/laravel/apis/laravel_auth_api.h"
#include "core/network/laravel/apis/laravel_platform_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/state_error.h"
#include "core/utils/type_error.h"

namespace tarvo {

namespace {

// The listed records of an answer, or nothing when it holds no list.
const Json* awbListedRecords(const Json& answer) {
    const Json* data = answer.is_object() ? presentField(answer, "data") : nullptr;
    return data && data->is_array() ? data : nullptr;
}

// A listed record read with the brand written over it: the brand's name, code and support phone always
// win, the record's own logo wins over the brand's.
AwbConfig awbWithCompanyBranding(const Json& record, const std::optional<Json>& brand) {
    // Checked here because getConfig() passes the first record on whatever its kind, unlike
    // getTemplates(), which skips entries that are not objects.
    if (!record.is_object()) throw TypeError(u"A listed AWB configuration must be an object"_s);
    Json copy = record;
    if (brand) {
        // A key the brand lacks gives null, and that null still overwrites the record's name, code
        // or phone. The contains() test is needed because reading a missing key of a const object
        // is not allowed.
        const auto brandValue = [&](const char* key) { return brand->contains(key) ? (*brand)[key] : Json(nullptr); };
        copy["company_name"] = brandValue("name");
        copy["company_code"] = brandValue("code");
        copy["company_phone"] = brandValue("support_phone");
        // Tests the record, not the copy; a null logo counts as none and takes the brand's.
        if (!presentField(record, "company_logo_url")) copy["company_logo_url"] = brandValue("logo_url");
        copy["company"] = *brand;
    }
    return AwbConfig::fromJson(copy);
}

// The built-in configuration of a company whose backend lists none.
AwbConfig awbCompanyDefault(const Json& brand) {
    const auto brandText = [&](const char* key) { return optionalTextField(presentField(brand, key), key); };
    AwbConfig config;
    // saveConfig() recognises this id and creates a record instead of updating one, so the two
    // texts must stay equal.
    config.id = u"company-default"_s;
    config.name = u"القالب الافتراضي للشركة"_s;
    config.isActive = true;
    config.companyId = brandText("id");
    config.companyName = brandText("name");
    config.companyCode = brandText("code");
    config.companyPhone = brandText("support_phone");
    config.companyLogoUrl = brandText("logo_url");
    return config;
}

// The stored record without its id and without the company and merchant fields.
Json awbDbPayload(const AwbConfig& config) {
    // getConfig() writes the brand over the company fields, so without the erasing a save could
    // carry brand values into the stored record. Erasing a key that is absent does nothing.
    Json payload = config.toJson();
    for (const char* key : {"merchant_id", "company_id", "company_name", "company_code", "company_phone"})
        payload.erase(key);
    return payload;
}

// The name is passed apart from the configuration so that saveAsNewTemplate() can give the record
// a new one while the payload is still built from the original.
Json awbConfigBody(const AwbConfig& config, const QString& name) {
    return Json{{"name", name},
                {"template_name", config.templateName},
                {"awb_prefix", config.awbPrefix},
                {"awb_random_length", config.awbRandomLength},
                {"payload", awbDbPayload(config)}};
}

LaravelPlatformApi awbPlatformApi() { return LaravelPlatformApi(LaravelScope::backend()); }

}  // namespace

QString AwbConfigRepository::systemTemplateMessage() {
    return u"مينفعش تعدل القوالب الأساسية بتاعة النظام. احفظها كقالب جديد."_s;
}

// The brand is requested even when records are listed, since it is laid over the first one; a
// failure of either request fails the call. An empty list and an answer without a list are treated
// alike.
QCoro::Task<std::optional<AwbConfig>> AwbConfigRepository::getConfig() const {
    const Json answer = co_await awbPlatformApi().awbConfigs();
    const std::optional<Json> brand = co_await LaravelAuthApi(LaravelScope::backend()).companyBrand();
    const Json* records = awbListedRecords(answer);
    if (records && !records->empty()) co_return awbWithCompanyBranding(records->front(), brand);
    if (brand) co_return awbCompanyDefault(*brand);
    co_return std::nullopt;
}

QCoro::Task<QList<AwbConfig>> AwbConfigRepository::getTemplates() const {
    const Json answer = co_await awbPlatformApi().awbConfigs();
    QList<AwbConfig> templates;
    if (const Json* records = awbListedRecords(answer))
        for (const Json& record : *records)
            if (record.is_object()) templates.append(AwbConfig::fromJson(record));
    co_return templates;
}

// The configuration is taken by value so that the coroutine owns it while it is suspended. The
// refusal is thrown inside the coroutine, so it reaches the caller on awaiting the task.
QCoro::Task<void> AwbConfigRepository::saveConfig(AwbConfig config) const {
    if (config.isSystemDefault) throw StateError(systemTemplateMessage());
    const Json body = awbConfigBody(config, config.name);
    if (config.id == u"dynamic"_s || config.id == u"company-default"_s)
        co_await awbPlatformApi().storeAwbConfig(body);
    else
        co_await awbPlatformApi().updateAwbConfig(config.id, body);
}

// Has no system template check: this is the way the refusal message points to for keeping changes
// to one. The configuration's id is not consulted, so a record is created every time.
QCoro::Task<void> AwbConfigRepository::saveAsNewTemplate(AwbConfig config, QString name) const {
    co_await awbPlatformApi().storeAwbConfig(awbConfigBody(config, name.trimmed()));
}

QCoro::Task<void> AwbConfigRepository::setTemplateAsActive(QString templateId) const {
    // The body holds this one key, so no other field of the template is sent.
    Json activation = Json::object();
    activation["is_active"] = true;
    co_await awbPlatformApi().updateAwbConfig(templateId, std::move(activation));
}

QCoro::Task<QList<Json>> AwbConfigRepository::getMerchantNumberingSettings() const {
    co_return co_await awbPlatformApi().merchantNumbering();
}

QCoro::Task<void> AwbConfigRepository::saveMerchantNumberingSetting(QString merchantId, QString prefix,
                                                                    int randomLength) const {
    co_await awbPlatformApi().storeMerchantNumbering(merchantId, prefix, randomLength);
}

}  // namespace tarvo
