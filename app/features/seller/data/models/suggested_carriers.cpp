/*
 * Hands out one shared list of carrier names, built on the first call and kept until the program
 * ends, so the returned reference stays valid.
 */
#include "features/seller/data/models/suggested_carriers.h"

namespace tarvo {

const QStringList& suggestedCarrierNames() {
    static const QStringList names{u"بوسطة"_s, u"أرامكس"_s, u"J&T"_s,    u"مايلرز"_s,
                                   u"R2S"_s,   u"تربو"_s,   u"شيب بلو"_s, u"البريد المصري"_s};
    return names;
}

}  // namespace tarvo
