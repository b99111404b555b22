#include "core/localization/business_terms.h"

#include "core/localization/profile_tenant.h"

namespace tarvo {

BusinessTerms& BusinessTerms::instance() {
    static BusinessTerms terms;
    return terms;
}

bool BusinessTerms::isSeller() { return instance().seller_; }

void BusinessTerms::setSeller(bool seller) {
    auto& terms = instance();
    if (terms.seller_ == seller) return;
    terms.seller_ = seller;
    emit terms.sellerModeChanged(seller);
}

void BusinessTerms::updateFromMe(const Json& me) {
    const Json* tenant = profileTenant(me);
    if (!tenant) return;
    const auto mode = tenant->find("business_mode");
    if (mode == tenant->end() || mode->is_null()) return;
    setSeller(mode->is_string() && mode->get_ref<const std::string&>() == "seller");
}

}  // namespace tarvo
