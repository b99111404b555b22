/*
 * Checks how AwbConfig is read from JSON, written back and copied. Reading runs from an empty
 * object, which yields the defaults, over company details taken from nested objects, to values of
 * the wrong type, which throw TypeError. Writing is compared with a complete expected document and
 * then read in again. The copy test checks that copyWith changes only the fields named in its
 * argument.
 */
#include "core/models/awb_config.h"

#include "core/utils/type_error.h"
#include "support/json_assertions.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

TEST(AwbConfigJson, AnEmptyObjectReadsAsTheDefaults) {
    const AwbConfig config = AwbConfig::fromJson(Json::object());
    EXPECT_EQ(config.id, u"dynamic"_s);
    EXPECT_EQ(config.name, u"قالب مخصص"_s);
    EXPECT_EQ(config.paperSize, u"A4"_s);
    EXPECT_EQ(config.templateName, u"default"_s);
    EXPECT_EQ(config.awbPrefix, u"TRV"_s);
    EXPECT_EQ(config.awbRandomLength, 8);
    EXPECT_EQ(config.defaultCopies, 1);
    EXPECT_EQ(config.layoutStyle, u"classic"_s);
    EXPECT_FALSE(config.isSystemDefault || config.isActive);
    // A missing show key counts as on, so a record that lacks one still prints that part.
    const bool shown[] = {config.showSenderDetails, config.showReturnAddress,   config.showQr,
                          config.showBarcode,       config.showShippingCost,    config.showCodAmount,
                          config.showMerchantCode,  config.showAttemptsBox,     config.showReceiverSignature,
                          config.showReceiverPhone, config.showReceiverAddress, config.showReceiverCity,
                          config.showWeight,        config.showServiceType,     config.showPartialDelivery};
    for (bool on : shown) EXPECT_TRUE(on);
    EXPECT_EQ(config.visualLayout, Json::object());
    // These fields must be absent altogether; an empty text would count as present and fail the
    // check.
    EXPECT_FALSE(config.companyId || config.companyName || config.companyCode || config.companyPhone ||
                 config.companyLogoUrl || config.merchantId || config.footerText || config.labelNotes);
}

TEST(AwbConfigJson, ToJsonWritesEveryFieldButTheIdInItsOrderAndReadsBack) {
    // A few values differ from the defaults, so the document below shows both given values carried
    // over and defaults filled in. Optional fields without a value are written as null and not
    // left out.
    AwbConfig config = AwbConfig::fromJson(Json::parse(R"({"id":"c9","name":"Mine","company_name":"Nile",
        "default_copies":3,"awb_random_length":10,"show_weight":false,"visual_layout":{"canvas_width":378.0}})"));
    EXPECT_THAT(config.toJson(), JsonIs(R"({"name":"Mine","is_system_default":false,"is_active":false,
        "merchant_id":null,"company_id":null,"company_name":"Nile","company_code":null,"company_phone":null,
        "show_sender_details":true,"show_return_address":true,"company_logo_url":null,"paper_size":"A4",
        "footer_text":null,"template_name":"default","awb_prefix":"TRV","awb_random_length":10,"show_qr":true,
        "show_barcode":true,"default_copies":3,"label_notes":null,"layout_style":"classic",
        "show_shipping_cost":true,"show_cod_amount":true,"show_merchant_code":true,"show_attempts_box":true,
        "show_receiver_signature":true,"show_receiver_phone":true,"show_receiver_address":true,
        "show_receiver_city":true,"show_weight":false,"show_service_type":true,"show_partial_delivery":true,
        "visual_layout":{"canvas_width":378.0}})"));
    const AwbConfig back = AwbConfig::fromJson(config.toJson());
    // toJson leaves the id out, so "c9" is lost on the way and the default comes back; that is why
    // the two records are compared by their JSON.
    EXPECT_EQ(back.id, u"dynamic"_s);
    EXPECT_EQ(back.toJson(), config.toJson());
}

TEST(AwbConfigJson, CompanyFieldsFallBackToTheNestedBranding) {
    struct Case {
        const char* json;
        std::optional<QString> name;
        std::optional<QString> phone;
        std::optional<QString> logo;
    };
    // Each field falls back on its own. A company_name of null counts as missing, but "Own" beats
    // the nested "Nile". For the phone, contact_phone goes before support_phone, so "01" is taken
    // and not "02". A company that is not an object is passed over, and shipping_companies
    // supplies the name.
    const Case cases[] = {
        {R"({"company_name":null,"company":{"name":"Nile","support_phone":"02"}})", u"Nile"_s, u"02"_s, {}},
        {R"({"shipping_companies":{"name":"Delta","logo_url":"https://x/l.png"}})",
         u"Delta"_s,
         {},
         u"https://x/l.png"_s},
        {R"({"company":{"contact_phone":"01","support_phone":"02"}})", {}, u"01"_s, {}},
        {R"({"company":"not an object","shipping_companies":{"name":"Delta"}})", u"Delta"_s, {}, {}},
        {R"({"company_name":"Own","company":{"name":"Nile"}})", u"Own"_s, {}, {}},
        {R"({})", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const AwbConfig config = AwbConfig::fromJson(Json::parse(c.json));
        EXPECT_EQ(config.companyName, c.name);
        EXPECT_EQ(config.companyPhone, c.phone);
        EXPECT_EQ(config.companyLogoUrl, c.logo);
    }
}

TEST(AwbConfigJson, AValueOfTheWrongKindFailsTheWholeRecord) {
    // Nothing is converted: the text "8" is no number, 1 is no boolean and 1.5 is no whole number.
    // A single bad field is enough, even one inside the nested company, and no partly filled
    // record is returned.
    for (const char* json : {R"({"awb_random_length":"8"})", R"({"is_active":1})", R"({"id":7})",
                             R"({"default_copies":1.5})", R"({"company":{"name":5}})", R"({"paper_size":false})"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW(AwbConfig::fromJson(Json::parse(json)), TypeError);
    }
}

TEST(AwbConfigJson, ALayoutThatIsNotAnObjectReadsAsAnEmptyOne) {
    // The layout is the tolerant exception among the fields: an array, a text or null here does
    // not throw.
    for (const char* json : {R"({"visual_layout":[1,2]})", R"({"visual_layout":"x"})", R"({"visual_layout":null})"})
        EXPECT_EQ(AwbConfig::fromJson(Json::parse(json)).visualLayout, Json::object()) << json;
}

TEST(AwbConfigCopy, ReplacesOnlyWhatIsGiven) {
    AwbConfig config;
    config.id = u"c1"_s;
    config.defaultCopies = 3;
    config.visualLayout = Json{{"elements", Json::array({1})}};
    // The designated initializer sets one member of the argument; those left unset keep the values
    // of config.
    const AwbConfig paper = config.copyWith({.paperSize = u"A4_4up"_s});
    EXPECT_EQ(paper.paperSize, u"A4_4up"_s);
    EXPECT_EQ(paper.defaultCopies, 3);
    EXPECT_EQ(paper.visualLayout, config.visualLayout);
    EXPECT_EQ(paper.id, u"c1"_s);
    EXPECT_EQ(config.copyWith({}).toJson(), config.toJson());
    // An empty object is a given value, unlike a member left unset, so it has to clear the layout
    // that the copy with no arguments keeps.
    EXPECT_EQ(config.copyWith({.visualLayout = Json::object()}).visualLayout, Json::object());
}

}  // namespace
