/*
 * Keeps the currencies in one constant list, made on first use, and finds a row by its code with a
 * plain scan from the front. The returned pointer leads into that list, so callers may keep it but
 * not free it.
 */
#include "core/localization/supported_currency.h"

#include <algorithm>


namespace tarvo {

const QList<SupportedCurrency>& supportedCurrencies() {
    // The last number varies: the Kuwaiti, Bahraini, Jordanian and Libyan dinars and the Omani
    // rial have 3, the Iraqi dinar 0. A row that omitted it would silently get 2.
    static const QList<SupportedCurrency> table{
        {u"EGP"_s, u"ج.م"_s, u"EGP"_s, u"جنيه مصري"_s, u"Egyptian Pound"_s, 2},
        {u"SAR"_s, u"ر.س"_s, u"SAR"_s, u"ريال سعودي"_s, u"Saudi Riyal"_s, 2},
        {u"AED"_s, u"د.إ"_s, u"AED"_s, u"درهم إماراتي"_s, u"UAE Dirham"_s, 2},
        {u"KWD"_s, u"د.ك"_s, u"KWD"_s, u"دينار كويتي"_s, u"Kuwaiti Dinar"_s, 3},
        {u"QAR"_s, u"ر.ق"_s, u"QAR"_s, u"ريال قطري"_s, u"Qatari Riyal"_s, 2},
        {u"BHD"_s, u"د.ب"_s, u"BHD"_s, u"دينار بحريني"_s, u"Bahraini Dinar"_s, 3},
        {u"OMR"_s, u"ر.ع"_s, u"OMR"_s, u"ريال عماني"_s, u"Omani Rial"_s, 3},
        {u"JOD"_s, u"د.أ"_s, u"JOD"_s, u"دينار أردني"_s, u"Jordanian Dinar"_s, 3},
        {u"USD"_s, u"USD"_s, u"USD"_s, u"دولار أمريكي"_s, u"US Dollar"_s, 2},
        {u"EUR"_s, u"EUR"_s, u"EUR"_s, u"يورو"_s, u"Euro"_s, 2},
        {u"GBP"_s, u"GBP"_s, u"GBP"_s, u"جنيه إسترليني"_s, u"British Pound"_s, 2},
        {u"TRY"_s, u"₺"_s, u"TRY"_s, u"ليرة تركية"_s, u"Turkish Lira"_s, 2},
        {u"MAD"_s, u"د.م"_s, u"MAD"_s, u"درهم مغربي"_s, u"Moroccan Dirham"_s, 2},
        {u"IQD"_s, u"د.ع"_s, u"IQD"_s, u"دينار عراقي"_s, u"Iraqi Dinar"_s, 0},
        {u"LYD"_s, u"د.ل"_s, u"LYD"_s, u"دينار ليبي"_s, u"Libyan Dinar"_s, 3},
    };
    return table;
}

const SupportedCurrency* findSupportedCurrency(const QString& code) {
    const auto& table = supportedCurrencies();
    const auto found = std::find_if(table.begin(), table.end(), [&](const auto& row) { return row.code == code; });
    // An unknown or lower-case code ends here as null, so callers must test.
    return found == table.end() ? nullptr : &*found;
}

}  // namespace tarvo
