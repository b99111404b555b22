/*
 * Picks the texts of the partner API documentation by language. Arabic texts are fixed here and
 * found by parameter name, or by method and canonical path, so a change of those values in the
 * catalogue also needs a change here. A description without a match falls back to the catalogue's
 * English text, while a note or a response without a match gives no value.
 */
#include "features/developer_portal/data/models/partner_api_endpoint.h"

namespace tarvo {

QString PartnerEndpointParam::localizedDescription(bool english) const {
    if (english) return description;
    // Matched by the exact name, capitals included, whichever endpoint the parameter belongs to.
    if (name == u"Idempotency-Key")
        return u"اختياري وموصى به بشدة. عند إعادة إرسال نفس المفتاح مع نفس البيانات الصالحة تعاد نفس النتيجة بدون "
               u"تكرار؛ وإذا اختلفت البيانات يعاد خطأ 422. كما أن زوج (source + external_order_id) فريد لكل شركة."_s;
    // Two kinds of record use the name "id", and only the English description tells them apart.
    // This test must come before the plain "id" test, which would otherwise give a webhook
    // delivery the shipment text. Rewording "webhook delivery" in the catalogue would have the
    // same effect.
    if (name == u"id" && description.contains(u"webhook delivery"))
        return u"المعرف الفريد (UUID) لمحاولة إرسال الويبهوك في سجل التكاملات."_s;
    if (name == u"id") return u"المعرف الفريد للشحنة (UUID) المعاد في حقل data.shipment_id وليس رقم التتبع."_s;
    return description;
}

QString PartnerApiEndpoint::localizedDescription(bool english) const {
    if (english) return descriptionAr;
    // The method has to be part of the match, since listing and creating shipments share one path.
    const bool get = method == u"GET";
    const bool post = method == u"POST";
    if (get && canonicalPath == u"/api/v1/partner/shipments")
        return u"إرجاع أحدث 50 ملخص شحنة تابعة للشركة المرتبطة بمفتاح الـ API بدون كشف البيانات الشخصية الحساسة "
               u"للعميل."_s;
    if (post && canonicalPath == u"/api/v1/partner/shipments")
        return u"إنشاء شحنة جديدة لصالح الشركة المرتبطة بمفتاح الـ API مع دعم منع التكرار عبر Idempotency-Key ورقم "
               u"الطلب الخارجي."_s;
    // "{id}" is compared as literal text: canonicalPath must hold the placeholder and not a real
    // identifier.
    if (get && canonicalPath == u"/api/v1/partner/shipments/{id}")
        return u"استعلام عن ملخص حالة التتبع الحالية للشحنة باستخدام معرفها الفريد (UUID)."_s;
    if (post && canonicalPath == u"/api/v1/partner/shipments/{id}/cancel")
        return u"يسمح بالإلغاء فقط قبل خروج الشحنة للتوصيل (الحالات: created، pending_pickup، in_warehouse). يحفظ "
               u"سبب الإلغاء بحد أقصى 200 حرف."_s;
    if (post && canonicalPath == u"/api/v1/partner/quote")
        return u"حساب تكلفة الشحن المعتمدة للشركة. يأخذ الحقل to_city الأولوية على city، وتعاد القيم المالية كنصوص "
               u"عشرية بعملة الشركة المفعلة."_s;
    if (post && canonicalPath == u"/api/v1/partner/webhooks/{id}/retry")
        return u"إعادة جدولة إرسال إشعار ويبهوك متعثر في حالة dead_letter فقط، حيث تضبط المحاولة إلى وضع الانتظار "
               u"للإرسال غير المتزامن."_s;
    // An endpoint without an Arabic text here shows the English description instead of nothing.
    return descriptionAr;
}

// Unlike the descriptions, the notes are kept here in both languages, so `english` chooses between
// two fixed texts. Which endpoints have a note does not depend on the language.
std::optional<QString> PartnerApiEndpoint::localizedImplementationNote(bool english) const {
    if (method == u"POST" && canonicalPath == u"/api/v1/partner/shipments")
        return english
                   ? u"International Support: Phone numbers accept E.164 international format (e.g. +966501234567, "
                     u"+971501234567) as well as local formats. Monetary fields (cod_amount, goods_value, price) are "
                     u"interpreted in the tenant company's configured currency (SAR, AED, KWD, QAR, EGP, USD, EUR, "
                     u"etc.)."_s
                   : u"دعم التشغيل الدولي وتعدد العملات: يقبل حقل الهاتف الصيغة الدولية القياسية E.164 (مثل "
                     u"+966501234567 و +971501234567) إلى جانب الصيغة المحلية، وتحتسب جميع المبالغ المالية "
                     u"(cod_amount, goods_value, price) بعملة الشركة المحددة في الإعدادات الإقليمية (SAR, AED, KWD, "
                     u"QAR, EGP, USD, EUR وغيرها)."_s;
    if (method == u"POST" && canonicalPath == u"/api/v1/partner/quote")
        return english ? u"Multi-Currency Pricing: Returned decimal strings (base_cost, final_cost, cod_fee) are "
                         u"denominated in the authenticated tenant's active currency configured in Regional Settings."_s
                       : u"التسعير متعدد العملات: جميع المبالغ العشرية المعادة (base_cost, final_cost, cod_fee) مقومة "
                         u"بالعملة الرسمية المفعلة لحساب الشركة في الإعدادات الإقليمية."_s;
    return std::nullopt;
}

std::optional<QString> PartnerApiEndpoint::response(const QString& status) const {
    // The status is compared as text and the first match wins, so if a code is listed twice the
    // later example is not reached. The example is returned as a copy, which stays valid apart
    // from the endpoint.
    for (const auto& [code, example] : responsesJson)
        if (code == status) return example;
    return std::nullopt;
}

}  // namespace tarvo
