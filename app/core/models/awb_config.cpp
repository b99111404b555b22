/*
 * Maps label settings to and from JSON records. Reading takes each field from the record's top
 * level and, for the company fields, falls back to a nested company object; absent fields get a
 * default or stay empty. Writing gives one flat record with the company fields at the top level,
 * so reading it back needs no nested object. Small helpers carry the fallback rules, and the copy
 * method changes up to three settings without touching its source.
 */
#include "core/models/awb_config.h"

#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"

namespace tarvo {

namespace {

// The company object a record nests its branding in, or nothing.
const Json* awbBranding(const Json& json) {
    // A "company" object wins even when it lacks the wanted field; the two objects are never
    // merged.
    if (const Json* company = objectField(json, "company")) return company;
    return objectField(json, "shipping_companies");
}

// The top-level text, else the branding's text under its own key.
std::optional<QString> awbBrandedText(const Json& json, const Json* branding, const char* key,
                                      std::initializer_list<const char*> brandingKeys) {
    // The record's own value comes first, so a configuration can differ from its company's
    // branding.
    if (auto own = optionalTextField(presentField(json, key), key)) return own;
    if (!branding) return std::nullopt;
    // The keys are tried in the order given, and the first with a value ends the search.
    for (const char* brandingKey : brandingKeys)
        if (auto value = optionalTextField(presentField(*branding, brandingKey), brandingKey)) return value;
    return std::nullopt;
}

QString awbText(const Json& json, const char* key, const QString& fallback) {
    return optionalTextField(presentField(json, key), key).value_or(fallback);
}

bool awbFlag(const Json& json, const char* key, bool fallback) {
    return optionalBoolField(presentField(json, key), key).value_or(fallback);
}

int awbInteger(const Json& json, const char* key, int fallback) {
    return int(optionalIntegerField(presentField(json, key), key).value_or(fallback));
}

}  // namespace

AwbConfig AwbConfig::fromJson(const Json& json) {
    // Stops a list, a text or null before the look-ups by key. Missing fields are no error; they
    // are filled in below.
    if (!json.is_object()) throw TypeError(u"An AWB configuration must be an object"_s);
    const Json* branding = awbBranding(json);
    AwbConfig config;
    // Stands in when the record has no id of its own.
    config.id = awbText(json, "id", u"dynamic"_s);
    // Passing the field itself as the fallback keeps the struct's own default in one place; the
    // paper size, template, prefix, random length, copies and layout style below do the same.
    config.name = awbText(json, "name", config.name);
    // These two flags need an explicit true, while the show flags default to true, so a record
    // that names no label parts shows them all.
    config.isSystemDefault = awbFlag(json, "is_system_default", false);
    config.isActive = awbFlag(json, "is_active", false);
    config.merchantId = optionalTextField(presentField(json, "merchant_id"), "merchant_id");
    config.companyId = awbBrandedText(json, branding, "company_id", {"id"});
    config.companyName = awbBrandedText(json, branding, "company_name", {"name"});
    config.companyCode = awbBrandedText(json, branding, "company_code", {"code"});
    // A record without "company_phone" takes the company's contact phone, and the support phone
    // only when that is missing too.
    config.companyPhone = awbBrandedText(json, branding, "company_phone", {"contact_phone", "support_phone"});
    config.showSenderDetails = awbFlag(json, "show_sender_details", true);
    config.showReturnAddress = awbFlag(json, "show_return_address", true);
    config.companyLogoUrl = awbBrandedText(json, branding, "company_logo_url", {"logo_url"});
    config.paperSize = awbText(json, "paper_size", config.paperSize);
    config.footerText = optionalTextField(presentField(json, "footer_text"), "footer_text");
    config.templateName = awbText(json, "template_name", config.templateName);
    config.awbPrefix = awbText(json, "awb_prefix", config.awbPrefix);
    config.awbRandomLength = awbInteger(json, "awb_random_length", config.awbRandomLength);
    config.showQr = awbFlag(json, "show_qr", true);
    config.showBarcode = awbFlag(json, "show_barcode", true);
    config.defaultCopies = awbInteger(json, "default_copies", config.defaultCopies);
    config.labelNotes = optionalTextField(presentField(json, "label_notes"), "label_notes");
    config.layoutStyle = awbText(json, "layout_style", config.layoutStyle);
    config.showShippingCost = awbFlag(json, "show_shipping_cost", true);
    config.showCodAmount = awbFlag(json, "show_cod_amount", true);
    config.showMerchantCode = awbFlag(json, "show_merchant_code", true);
    config.showAttemptsBox = awbFlag(json, "show_attempts_box", true);
    config.showReceiverSignature = awbFlag(json, "show_receiver_signature", true);
    config.showReceiverPhone = awbFlag(json, "show_receiver_phone", true);
    config.showReceiverAddress = awbFlag(json, "show_receiver_address", true);
    config.showReceiverCity = awbFlag(json, "show_receiver_city", true);
    config.showWeight = awbFlag(json, "show_weight", true);
    config.showServiceType = awbFlag(json, "show_service_type", true);
    config.showPartialDelivery = awbFlag(json, "show_partial_delivery", true);
    // Anything but an object leaves the layout at its default.
    if (const Json* layout = objectField(json, "visual_layout")) config.visualLayout = *layout;
    return config;
}

// Leaves out the id, so a configuration read back from this output alone gets the id "dynamic".
// Optional values that are not set still have their key written, so the set of keys is the same
// for every configuration.
Json AwbConfig::toJson() const {
    return Json{{"name", name},
                {"is_system_default", isSystemDefault},
                {"is_active", isActive},
                {"merchant_id", jsonOrNull(merchantId)},
                {"company_id", jsonOrNull(companyId)},
                {"company_name", jsonOrNull(companyName)},
                {"company_code", jsonOrNull(companyCode)},
                {"company_phone", jsonOrNull(companyPhone)},
                {"show_sender_details", showSenderDetails},
                {"show_return_address", showReturnAddress},
                {"company_logo_url", jsonOrNull(companyLogoUrl)},
                {"paper_size", paperSize},
                {"footer_text", jsonOrNull(footerText)},
                {"template_name", templateName},
                {"awb_prefix", awbPrefix},
                {"awb_random_length", awbRandomLength},
                {"show_qr", showQr},
                {"show_barcode", showBarcode},
                {"default_copies", defaultCopies},
                {"label_notes", jsonOrNull(labelNotes)},
                {"layout_style", layoutStyle},
                {"show_shipping_cost", showShippingCost},
                {"show_cod_amount", showCodAmount},
                {"show_merchant_code", showMerchantCode},
                {"show_attempts_box", showAttemptsBox},
                {"show_receiver_signature", showReceiverSignature},
                {"show_receiver_phone", showReceiverPhone},
                {"show_receiver_address", showReceiverAddress},
                {"show_receiver_city", showReceiverCity},
                {"show_weight", showWeight},
                {"show_service_type", showServiceType},
                {"show_partial_delivery", showPartialDelivery},
                {"visual_layout", visualLayout}};
}

// Replaces only what the changes hold, tested by presence and not by value, so a given 0 for the
// copies would be applied. The id and the other fields come over as they are.
AwbConfig AwbConfig::copyWith(const Changes& changes) const {
    AwbConfig copy = *this;
    if (changes.paperSize) copy.paperSize = *changes.paperSize;
    if (changes.defaultCopies) copy.defaultCopies = *changes.defaultCopies;
    if (changes.visualLayout) copy.visualLayout = *changes.visualLayout;
    return copy;
}

}  // namespace tarvo
