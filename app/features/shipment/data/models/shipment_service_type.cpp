/*
 * Maps the stored service type codes to labels in the interface language, through a shared code
 * list and a label lookup that must be extended together.
 */
#include "features/shipment/data/models/shipment_service_type.h"

#include "core/localization/app_localization_context.h"

namespace tarvo {

const QStringList& shipmentServiceTypeCodes() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const QStringList codes{u"standard"_s, u"zazudiz"_s, u"same_day"_s, u"next_day"_s};
    return codes;
}

QString shipmentServiceTypeLabel(const QString& code) {
    if (code == u"standard"_s) return trText(u"عادي"_s, u"Standard"_s);
    if (code == u"zazudiz"_s) return trText(u"سريع"_s, u"Zazudiz"_s);
    if (code == u"same_day"_s) return trText(u"نفس اليوم"_s, u"Same Day"_s);
    if (code == u"next_day"_s) return trText(u"اليوم التالي"_s, u"Next Day"_s);
    return code;
}

}  // namespace tarvo
