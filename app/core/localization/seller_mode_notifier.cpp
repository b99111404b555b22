/*
 * Takes the seller switch's value when built and then follows its change signal.
 */
#include "core/localization/seller_mode_notifier.h"

#include "core/localization/business_terms.h"

namespace tarvo {

const NotifierProvider<SellerModeNotifier> sellerModeProvider;

bool SellerModeNotifier::build() {
    const auto connection = QObject::connect(&BusinessTerms::instance(), &BusinessTerms::sellerModeChanged,
                                             [this](bool seller) { setState(seller); });
    // The lambda captures this notifier, so the connection must not outlive it.
    ref().onDispose([connection] { QObject::disconnect(connection); });
    return BusinessTerms::isSeller();
}

}  // namespace tarvo
