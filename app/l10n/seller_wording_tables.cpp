#include "l10n/seller_wording_tables.h"

#include <algorithm>
#include <array>

namespace tarvo {

std::span<const QString> protectedSellerPhrases() {
    static const std::array<QString, 2> phrases{u"ترفو مندوب"_qs, u"Tarvo Courier"_qs};
    return phrases;
}

std::span<const PhraseReplacement> sellerPhraseReplacements() {
    static const std::array<PhraseReplacement, 13> replacements{{
        {u"مندوبين التوصيل"_qs, u"شركات الشحن"_qs},
        {u"مندوبي التوصيل"_qs, u"شركات الشحن"_qs},
        {u"مناديب التوصيل"_qs, u"شركات الشحن"_qs},
        {u"مندوب التوصيل"_qs, u"شركة الشحن"_qs},
        {u"مندوب توصيل"_qs, u"شركة شحن"_qs},
        {u"مناديب الشحن"_qs, u"شركات الشحن"_qs},
        {u"مندوب الشحن"_qs, u"شركة الشحن"_qs},
        {u"مناديب شحن"_qs, u"شركات شحن"_qs},
        {u"مندوب شحن"_qs, u"شركة شحن"_qs},
        {u"Delivery Couriers"_qs, u"Carriers"_qs},
        {u"Delivery Courier"_qs, u"Carrier"_qs},
        {u"delivery couriers"_qs, u"carriers"_qs},
        {u"delivery courier"_qs, u"carrier"_qs},
    }};
    return replacements;
}

const SellerStatusLabel* sellerStatusLabel(const QString& statusCode) {
    static const std::array<SellerStatusLabel, 5> labels{{
        {u"in_warehouse"_qs, u"جاهزة للتسليم"_qs, u"Ready to hand over"_qs},
        {u"processing"_qs, u"على كشف التسليم"_qs, u"On a handover sheet"_qs},
        {u"out_for_delivery"_qs, u"مع شركة الشحن"_qs, u"With the carrier"_qs},
        {u"return_in_warehouse"_qs, u"المرتجع رجعلك"_qs, u"Return back with you"_qs},
        {u"not_received_from_courier"_qs, u"ماوصلتش من شركة الشحن"_qs, u"Not back from the carrier"_qs},
    }};
    const auto found = std::find_if(labels.begin(), labels.end(),
                                    [&](const SellerStatusLabel& label) { return label.statusCode == statusCode; });
    return found == labels.end() ? nullptr : &*found;
}

}  // namespace tarvo
