#include "features/seller/presentation/widgets/seller_home_section.h"

#include "core/widgets/page_frame/collapse.h"

namespace tarvo {

SellerHomeSection::SellerHomeSection(QWidget* parent) : View(parent) {
    setObjectName(u"seller-home-section"_s);
    collapseWhenEmpty(this, true);
}

}  // namespace tarvo
