/*
 * Holds the seller wording's fixed texts in static arrays built on first call and kept until exit,
 * so the spans and pointers handed out stay valid.
 */
#include "l10n/seller_wording_tables.h"

#include <algorithm>
#include <array>

namespace tarvo {

std::span<const QString> protectedSellerPhrases() {
    static const std::array<QString, 2> phrases{u"ترفو مندوب"_s, u"Tarvo Courier"_s};
    return phrases;
}

std::span<const PhraseReplacement> sellerPhraseReplacements() {
    // Arabic has separate rows for singular and plural, with and without the article, because the
    // replacement follows the form: "مندوب شحن" becomes "شركة شحن", "مناديب شحن" becomes "شركات
    // شحن". The size must match the rows: one too many does not compile, one too few leaves an
    // empty phrase at the end.
    static const std::array<PhraseReplacement, 13> replacements{{
        {u"مندوبين التوصيل"_s, u"شركات الشحن"_s},
        {u"مندوبي التوصيل"_s, u"شركات الشحن"_s},
        {u"مناديب التوصيل"_s, u"شركات الشحن"_s},
        {u"مندوب التوصيل"_s, u"شركة الشحن"_s},
        {u"مندوب توصيل"_s, u"شركة شحن"_s},
        {u"مناديب الشحن"_s, u"شركات الشحن"_s},
        {u"مندوب الشحن"_s, u"شركة الشحن"_s},
        {u"مناديب شحن"_s, u"شركات شحن"_s},
        {u"مندوب شحن"_s, u"شركة شحن"_s},
        {u"Delivery Couriers"_s, u"Carriers"_s},
        {u"Delivery Courier"_s, u"Carrier"_s},
        {u"delivery couriers"_s, u"carriers"_s},
        {u"delivery courier"_s, u"carrier"_s},
    }};
    return replacements;
}

const SellerStatusLabel* sellerStatusLabel(const QString& statusCode) {
    static const std::array<SellerStatusLabel, 5> labels{{
        {u"in_warehouse"_s, u"جاهزة للتسليم"_s, u"Ready to hand over"_s},
        {u"processing"_s, u"على كشف التسليم"_s, u"On a handover sheet"_s},
        {u"out_for_delivery"_s, u"مع شركة الشحن"_s, u"With the carrier"_s},
        {u"return_in_warehouse"_s, u"المرتجع رجعلك"_s, u"Return back with you"_s},
        {u"not_received_from_courier"_s, u"ماوصلتش من شركة الشحن"_s, u"Not back from the carrier"_s},
    }};
    // The match is exact and case-sensitive: "processing" finds its label, "Processing" gives
    // null.
    const auto found = std::find_if(labels.begin(), labels.end(),
                                    [&](const SellerStatusLabel& label) { return label.statusCode == statusCode; });
    return found == labels.end() ? nullptr : &*found;
}

}  // namespace tarvo
