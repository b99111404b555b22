#include "features/sacks/presentation/courier_sacks_banner.h"

namespace tarvo {

CourierSacksBanner::CourierSacksBanner(QWidget* parent) : QWidget(parent) {
    setObjectName(u"courier-sacks-banner"_s);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFixedHeight(0);
}

}  // namespace tarvo
