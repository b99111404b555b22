/*
 * Converts the direct message settings between the backend's JSON and the form, and reads the
 * outcome of a test message. fromJson leaves the access token empty and only records whether one
 * is stored, which saveRefusal then takes into account. saveBody and testBody check nothing
 * themselves, so a caller has to ask saveRefusal or testPhoneRefusal first. The two bodies treat
 * blanks differently: a save sends null or a default for them, a test leaves them out.
 */
#include "features/admin/data/models/direct_message_settings.h"

#include "core/localization/app_localization_context.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/utils/json_record_fields.h"

namespace tarvo {

namespace {

// Gives an empty text for a missing key and also when the whole answer is not an object, so the
// readers below need no check of their own.
QString cloudSettingText(const Json& object, const char* key) {
    const Json* value = object.is_object() ? presentField(object, key) : nullptr;
    return value ? jsonText(*value) : QString();
}

QString orDefault(const QString& text, const char* fallback) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? QString::fromLatin1(fallback) : trimmed;
}

// A blank text leaves the key out altogether. A token that was not typed is therefore absent from
// the body, not sent as an empty text or null.
void putWhenNotBlank(Json& body, const char* key, const QString& text) {
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty()) body[key] = trimmed;
}

}  // namespace

DirectMessageSettings DirectMessageSettings::fromJson(const Json& settings) {
    DirectMessageSettings read;
    if (cloudSettingText(settings, "direct_message_provider") == QString::fromLatin1(metaCloudApi))
        read.provider = QString::fromLatin1(metaCloudApi);
    read.phoneNumberId = cloudSettingText(settings, "meta_phone_number_id");
    read.wabaId = cloudSettingText(settings, "meta_waba_id");
    // Only a JSON true counts, so a 1 or "true" leaves the flag off and saveRefusal then asks for
    // a token.
    read.hasMetaToken = settings.is_object() && isJsonTrue(presentField(settings, "has_meta_token"));
    // Blankness is judged on the trimmed text, but the stored text is returned untouched. The form
    // shows " ar " as it was stored, and saveBody trims it through orDefault.
    const auto stored = [&settings](const char* key, const char* fallback) {
        const QString text = cloudSettingText(settings, key);
        return text.trimmed().isEmpty() ? QString::fromLatin1(fallback) : text;
    };
    read.otpTemplate = stored("meta_otp_template_name", defaultOtpTemplate);
    read.ndrTemplate = stored("meta_ndr_template_name", defaultNdrTemplate);
    read.language = stored("meta_template_language", defaultLanguage);
    return read;
}

std::optional<QString> DirectMessageSettings::saveRefusal() const {
    // The Meta fields are not examined for the other provider, so blank ones do not stop its save.
    if (!usesMeta()) return std::nullopt;
    if (phoneNumberId.trimmed().isEmpty()) return trText(u"اكتب Phone Number ID من حسابك على Meta."_s, u"Enter the Phone Number ID from your Meta account."_s);
    // With a token already stored, a blank field passes, and saveBody then leaves the token out.
    if (accessToken.trimmed().isEmpty() && !hasMetaToken)
        return trText(u"اكتب Permanent Access Token عشان تحفظ إعدادات Meta."_s,
                      u"Enter the Permanent Access Token to save the Meta settings."_s);
    return std::nullopt;
}

Json DirectMessageSettings::saveBody(const QString& companyId) const {
    Json body = Json::object();
    body["company_id"] = companyId;
    body["direct_message_provider"] = provider;
    const QString id = phoneNumberId.trimmed();
    // An emptied id is sent as null, not dropped, so the body says explicitly that there is none.
    // For the phone number id this can only pass saveRefusal when Meta is not the provider.
    body["meta_phone_number_id"] = id.isEmpty() ? Json(nullptr) : Json(id);
    const QString waba = wabaId.trimmed();
    body["meta_waba_id"] = waba.isEmpty() ? Json(nullptr) : Json(waba);
    putWhenNotBlank(body, "meta_access_token", accessToken);
    body["meta_otp_template_name"] = orDefault(otpTemplate, defaultOtpTemplate);
    body["meta_ndr_template_name"] = orDefault(ndrTemplate, defaultNdrTemplate);
    body["meta_template_language"] = orDefault(language, defaultLanguage);
    return body;
}

// Uses the values now in the form, saved or not. Unlike saveBody it puts in no defaults: a blank
// template name is simply missing. The provider and the WABA id are not sent.
Json DirectMessageSettings::testBody(const QString& companyId, const QString& phone, const QString& templateKind) const {
    Json body = Json::object();
    body["company_id"] = companyId;
    body["phone"] = phone.trimmed();
    body["template_kind"] = templateKind;
    putWhenNotBlank(body, "meta_phone_number_id", phoneNumberId);
    putWhenNotBlank(body, "meta_access_token", accessToken);
    putWhenNotBlank(body, "meta_otp_template_name", otpTemplate);
    putWhenNotBlank(body, "meta_ndr_template_name", ndrTemplate);
    putWhenNotBlank(body, "meta_template_language", language);
    return body;
}

std::optional<QString> DirectMessageSettings::testPhoneRefusal(const QString& phone) {
    // Counts every character that remains after trimming, so a leading plus and inner spaces count
    // towards the 10.
    if (phone.trimmed().size() >= 10) return std::nullopt;
    return trText(u"أدخل رقم واتساب صحيح لاختبار الإرسال (مثال: 010xxxxxxxx)."_s,
                  u"Enter a valid WhatsApp number to test sending (example: 010xxxxxxxx)."_s);
}

QString DirectMessageSettings::savedMessage() const {
    return usesMeta() ? trText(u"تم حفظ إعدادات Meta، ورسائل كود التأكيد وعدم التسليم هتتبعت منها."_s,
                             u"Meta settings saved; confirmation-code and failed-delivery messages will go out through it."_s)
                      : trText(u"تم حفظ الإعدادات. رسايل كود التأكيد وعدم التسليم هتتبعت من واتساب الشركة (QR)."_s,
                             u"Settings saved. Confirmation-code and failed-delivery messages will go out from the company WhatsApp (QR)."_s);
}

CloudTestResult CloudTestResult::fromJson(const Json& answer) {
    CloudTestResult result;
    // An answer that is not an object reads as a failure without an id, and the fixed failure text
    // below then fills the message.
    result.ok = answer.is_object() && isJsonTrue(presentField(answer, "ok"));
    result.messageId = cloudSettingText(answer, "message_id");
    result.message = cloudSettingText(answer, "message");
    // A blank message would make an empty notice: the outcome's own text stands in for it.
    if (result.message.trimmed().isEmpty())
        result.message = result.ok ? trText(u"رسالة التجربة اتبعتت."_s, u"The test message was sent."_s) : trText(u"الرسالة ما اتبعتتش من Meta."_s, u"Meta didn't send the message."_s);
    return result;
}

QString CloudTestResult::shownText() const {
    // An id that comes with a failed answer is kept in the result but not shown.
    if (ok && !messageId.isEmpty()) return message + u"\nMessage ID: "_s + messageId;
    return message;
}

}  // namespace tarvo
