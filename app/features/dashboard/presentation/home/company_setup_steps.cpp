/*
 * Turns what is known about a company into the ordered steps of its set-up checklist, and derives
 * two of the signals and the storage key from loaded data. The functions keep no state: a caller
 * fills a CompanySetupSignals, passes it to buildCompanySetupSteps with the language and mode, and
 * gets finished texts, icons and routes back. Unknown stays apart from "no" throughout, so an
 * unknown signal leaves its step out instead of showing it as open.
 */
#include "features/dashboard/presentation/home/company_setup_steps.h"

#include "core/models/awb_config.h"
#include "core/router/home_routes.h"
#include "core/router/page_routes.h"
#include "core/services/preference_store.h"
#include "features/auth/data/models/user_profile.h"
#include "features/operations/data/models/operations_today.h"

#include <algorithm>

namespace tarvo {

namespace {

// Holds bare pointers, which stay valid because the callers pass string literals; setupStep copies
// only the chosen language into QStrings.
struct StepTexts {
    const char16_t* titleAr;
    const char16_t* titleEn;
    const char16_t* descriptionAr;
    const char16_t* descriptionEn;
};

CompanySetupStep setupStep(const StepTexts& texts, bool isEn, const char16_t* icon, QString route, bool done) {
    return {QString::fromUtf16(isEn ? texts.titleEn : texts.titleAr),
            QString::fromUtf16(isEn ? texts.descriptionEn : texts.descriptionAr), QString::fromUtf16(icon),
            std::move(route), done};
}

}  // namespace

QList<CompanySetupStep> buildCompanySetupSteps(const CompanySetupSignals& known, bool isEn, bool seller) {
    QList<CompanySetupStep> steps;
    // The test is whether the signal has a value, not whether it is true. With zonesExist empty
    // and zoneHasRate false, the courier list starts with an open rates step and has no zones
    // step, so a list shorter than the full count means something is still unknown.
    const auto add = [&](const std::optional<bool>& signal, const StepTexts& texts, const char16_t* icon, QString route) {
        if (signal) steps << setupStep(texts, isEn, icon, std::move(route), *signal);
    };
    if (!seller) {
        add(known.zonesExist,
            {u"إضافة مناطق التوصيل", u"Add delivery zones", u"المدن والمناطق اللي شركتك بتوصلها",
             u"The cities and areas your company covers"},
            u"map", zonesRoute());
        add(known.zoneHasRate,
            {u"تحديد أسعار الشحن", u"Set shipping rates", u"سعر الشحن لكل منطقة", u"A base rate per zone applied to shipments"},
            u"price_change", zonesRoute());
    }
    // The one step both modes share word for word: two steps before it and four after make 7 in
    // courier mode, and three after it make 4 in seller mode. Adding or removing a step means
    // changing completeCourierSetup or completeSellerSetup in the header too.
    add(known.waybillConfigured,
        {u"ضبط إعدادات البوليصة", u"Configure waybill settings", u"الشعار ومقاس الطباعة وبيانات البوليصة",
         u"Logo, paper size and waybill fields"},
        u"print", awbSettingsRoute());
    if (seller) {
        add(known.courierPresent,
            {u"ضيف شركات الشحن", u"Add your carriers", u"الشركات اللي بتسلمها أوردراتك", u"The companies you hand your orders to"},
            u"local_shipping", carriersRoute());
        add(known.shipmentPresent,
            {u"دخل أول أوردر", u"Enter your first order", u"أوردر واحد أو رفع شيت إكسيل", u"One order or an Excel upload"},
            u"add_box", bulkUploadRoute());
        add(known.whatsAppConnected,
            {u"ربط واتساب", u"Connect WhatsApp", u"عشان رسايل عملائك تطلع من رقمك",
             u"So messages to your customers come from your number"},
            u"chat", whatsAppSettingsRoute());
        // Leaving here keeps the courier steps out of the seller list; zonesExist, zoneHasRate and
        // merchantPresent have no effect in seller mode.
        return steps;
    }
    add(known.courierPresent,
        {u"إضافة أول مندوب", u"Add your first courier", u"حساب للمندوب يستلم بيه الشحنات ويوصلها",
         u"A courier account to pick up and deliver"},
        u"delivery_dining", adminUsersRoute());
    add(known.merchantPresent,
        {u"إضافة أول تاجر", u"Add your first merchant", u"حساب التاجر وأسعاره", u"The merchant account and its pricing"},
        u"storefront", adminUsersRoute());
    add(known.shipmentPresent,
        {u"إنشاء أول شحنة", u"Create your first shipment", u"شحنة واحدة أو رفع شيت Excel",
         u"A single shipment or an Excel upload"},
        u"add_box", createShipmentRoute());
    add(known.whatsAppConnected,
        {u"ربط واتساب", u"Connect WhatsApp", u"عشان رسايل الحالة توصل للتجار والعملاء",
         u"To send status updates to merchants and customers"},
        u"chat", whatsAppSettingsRoute());
    return steps;
}

bool isWaybillConfigured(const AwbConfig& config) {
    return !config.isSystemDefault && config.id != u"company-default" && config.id != u"dynamic";
}

// Today's picture can only prove a yes. With nothing created today and every backlog count at 0
// the answer comes from the statistics: a total of 12 gives true, 0 gives false, and no statistics
// give none, since a quiet day does not show that the company never shipped.
std::optional<bool> companyHasShipment(const std::optional<OperationsToday>& today, const std::optional<Json>& stats) {
    if (today) {
        const auto& byStatus = today->backlogByStatus;
        if (today->todayCreated > 0 || std::any_of(byStatus.begin(), byStatus.end(), [](qint64 count) { return count > 0; }))
            return true;
    }
    if (!stats || !stats->is_object()) return std::nullopt;
    auto total = stats->find("total_shipments");
    // Only a missing or null "total_shipments" falls back to "total". A value of another type,
    // such as the text "12", ends in none without trying "total".
    if (total == stats->end() || total->is_null()) total = stats->find("total");
    if (total == stats->end() || !total->is_number()) return std::nullopt;
    return total->get<double>() > 0;
}

// False also covers a picture that has not loaded, so it does not prove that the company has no
// couriers.
bool todayShowsCouriers(const std::optional<OperationsToday>& today) {
    return today && (today->couriersOnline > 0 || today->couriersWithWorkload > 0 || today->couriersActiveWorkload > 0);
}

QString setupChecklistStorageKey(const UserProfile& profile) {
    // An empty company id counts as none; otherwise all users without a company would share one
    // key.
    const QString owner = profile.companyId && !profile.companyId->isEmpty() ? *profile.companyId : profile.id;
    return u"tarvo.setup_checklist.dismissed."_s + preferenceKeySegment(owner);
}

}  // namespace tarvo
