/*
 * Holds the two fixed tables behind the zone prices: the tiers with their governorates and default
 * price, and the English name of each governorate. The tables are joined by the Arabic spelling,
 * so a name must be written identically in both. Each is built on the first call and shared from
 * then on.
 */
#include "features/company_setup/data/models/zone_tier.h"

#include <QtCore/QHash>

namespace tarvo {

const QList<ZoneTier>& zoneTiers() {
    // The order is kept by the prices and rows derived from it, and within a tier the first
    // governorate with a priced active zone decides the starting price. The key links a TierPrice
    // to its tier, so it must stay unique. With one tier preselected, a company without priced
    // zones starts with greater_cairo at 55 and nothing else.
    static const QList<ZoneTier> tiers{
        {u"greater_cairo"_s, u"القاهرة الكبرى"_s, u"Greater Cairo"_s, {u"القاهرة"_s, u"الجيزة"_s, u"القليوبية"_s}, 55, true},
        {u"alexandria"_s, u"الإسكندرية"_s, u"Alexandria"_s, {u"الإسكندرية"_s}, 65, false},
        {u"delta"_s,
         u"الدلتا"_s,
         u"Delta"_s,
         {u"البحيرة"_s, u"الدقهلية"_s, u"الغربية"_s, u"المنوفية"_s, u"الشرقية"_s, u"كفر الشيخ"_s, u"دمياط"_s},
         70,
         false},
        {u"canal"_s, u"مدن القناة"_s, u"Canal cities"_s, {u"بورسعيد"_s, u"الإسماعيلية"_s, u"السويس"_s}, 70, false},
        {u"north_upper"_s, u"شمال الصعيد"_s, u"North Upper Egypt"_s, {u"الفيوم"_s, u"بني سويف"_s, u"المنيا"_s}, 80, false},
        {u"south_upper"_s,
         u"جنوب الصعيد"_s,
         u"South Upper Egypt"_s,
         {u"أسيوط"_s, u"سوهاج"_s, u"قنا"_s, u"الأقصر"_s, u"أسوان"_s},
         90,
         false},
        {u"remote"_s,
         u"المحافظات البعيدة"_s,
         u"Remote governorates"_s,
         {u"البحر الأحمر"_s, u"مطروح"_s, u"الوادي الجديد"_s, u"شمال سيناء"_s, u"جنوب سيناء"_s},
         120,
         false},
    };
    return tiers;
}

QString governorateEnglishName(const QString& arabicName) {
    // Keys are looked up exactly as spelled, without folding letter variants.
    static const QHash<QString, QString> names{
        {u"القاهرة"_s, u"Cairo"_s},          {u"الجيزة"_s, u"Giza"_s},
        {u"القليوبية"_s, u"Qalyubia"_s},     {u"الإسكندرية"_s, u"Alexandria"_s},
        {u"البحيرة"_s, u"Beheira"_s},        {u"مطروح"_s, u"Matrouh"_s},
        {u"دمياط"_s, u"Damietta"_s},         {u"الدقهلية"_s, u"Dakahlia"_s},
        {u"كفر الشيخ"_s, u"Kafr El Sheikh"_s}, {u"الغربية"_s, u"Gharbia"_s},
        {u"المنوفية"_s, u"Menofia"_s},       {u"الشرقية"_s, u"Sharkia"_s},
        {u"بورسعيد"_s, u"Port Said"_s},      {u"الإسماعيلية"_s, u"Ismailia"_s},
        {u"السويس"_s, u"Suez"_s},            {u"شمال سيناء"_s, u"North Sinai"_s},
        {u"جنوب سيناء"_s, u"South Sinai"_s}, {u"بني سويف"_s, u"Beni Suef"_s},
        {u"الفيوم"_s, u"Fayoum"_s},          {u"المنيا"_s, u"Minya"_s},
        {u"أسيوط"_s, u"Asyut"_s},            {u"سوهاج"_s, u"Sohag"_s},
        {u"قنا"_s, u"Qena"_s},               {u"الأقصر"_s, u"Luxor"_s},
        {u"أسوان"_s, u"Aswan"_s},            {u"البحر الأحمر"_s, u"Red Sea"_s},
        {u"الوادي الجديد"_s, u"New Valley"_s},
    };
    // An unknown name gives a null string, which zoneForGovernorate takes as having no English
    // name to compare.
    return names.value(arabicName);
}

}  // namespace tarvo
