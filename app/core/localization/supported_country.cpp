/*
 * Holds the country rows in one constant list, built on the first call and kept until the program
 * ends, and searches it from the front by code. Both functions hand out the same storage, so a row
 * found by code is the very one in the list. The currency code of each row also has a row in the
 * currency table, so a country can lead to its currency's symbol and fraction digits.
 */
#include "core/localization/supported_country.h"

#include <algorithm>


namespace tarvo {

const QList<SupportedCountry>& supportedCountries() {
    // Values go in by position, in the order of the struct's fields, so two swapped texts would
    // still compile. Each sample number begins with "+" and the row's own dialling code: "20" and
    // "+201012345678".
    static const QList<SupportedCountry> table{
        {u"EG"_s, u"مصر"_s, u"Egypt"_s, u"20"_s, u"EGP"_s, 30.0444, 31.2357, u"القاهرة"_s, u"Cairo"_s,
         u"+201012345678"_s},
        {u"SA"_s, u"المملكة العربية السعودية"_s, u"Saudi Arabia"_s, u"966"_s, u"SAR"_s, 24.7136, 46.6753,
         u"الرياض"_s, u"Riyadh"_s, u"+966501234567"_s},
        {u"AE"_s, u"الإمارات العربية المتحدة"_s, u"United Arab Emirates"_s, u"971"_s, u"AED"_s, 25.2048,
         55.2708, u"دبي"_s, u"Dubai"_s, u"+971501234567"_s},
        {u"KW"_s, u"الكويت"_s, u"Kuwait"_s, u"965"_s, u"KWD"_s, 29.3759, 47.9774, u"مدينة الكويت"_s,
         u"Kuwait City"_s, u"+96551234567"_s},
        {u"QA"_s, u"قطر"_s, u"Qatar"_s, u"974"_s, u"QAR"_s, 25.2854, 51.531, u"الدوحة"_s, u"Doha"_s,
         u"+97433123456"_s},
        {u"BH"_s, u"البحرين"_s, u"Bahrain"_s, u"973"_s, u"BHD"_s, 26.2285, 50.586, u"المنامة"_s,
         u"Manama"_s, u"+97336123456"_s},
        {u"OM"_s, u"سلطنة عمان"_s, u"Oman"_s, u"968"_s, u"OMR"_s, 23.588, 58.3829, u"مسقط"_s, u"Muscat"_s,
         u"+96891234567"_s},
        {u"JO"_s, u"الأردن"_s, u"Jordan"_s, u"962"_s, u"JOD"_s, 31.9454, 35.9284, u"عمان"_s, u"Amman"_s,
         u"+962791234567"_s},
        {u"TR"_s, u"تركيا"_s, u"Turkey"_s, u"90"_s, u"TRY"_s, 41.0082, 28.9784, u"إسطنبول"_s,
         u"Istanbul"_s, u"+905321234567"_s},
        {u"GB"_s, u"المملكة المتحدة"_s, u"United Kingdom"_s, u"44"_s, u"GBP"_s, 51.5072, -0.1276,
         u"لندن"_s, u"London"_s, u"+447911123456"_s},
        {u"DE"_s, u"الاتحاد الأوروبي"_s, u"European Union"_s, u"49"_s, u"EUR"_s, 50.1109, 8.6821,
         u"برلين"_s, u"Berlin"_s, u"+4915123456789"_s},
        {u"US"_s, u"الولايات المتحدة"_s, u"United States"_s, u"1"_s, u"USD"_s, 40.7128, -74.006,
         u"نيويورك"_s, u"New York"_s, u"+14155552671"_s},
        {u"MA"_s, u"المغرب"_s, u"Morocco"_s, u"212"_s, u"MAD"_s, 33.5731, -7.5898, u"الدار البيضاء"_s,
         u"Casablanca"_s, u"+212612345678"_s},
        {u"IQ"_s, u"العراق"_s, u"Iraq"_s, u"964"_s, u"IQD"_s, 33.3152, 44.3661, u"بغداد"_s, u"Baghdad"_s,
         u"+9647701234567"_s},
    };
    return table;
}

const SupportedCountry* findSupportedCountry(const QString& code) {
    const auto& table = supportedCountries();
    // Case counts: "EG" finds Egypt, "eg" finds nothing.
    const auto found = std::find_if(table.begin(), table.end(), [&](const auto& row) { return row.code == code; });
    // Points into the constant table, so callers may keep it but must not delete it.
    return found == table.end() ? nullptr : &*found;
}

}  // namespace tarvo
