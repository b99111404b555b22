#pragma once

#include "framework/state/consumer_view.h"

#include <qcoro/qcorotask.h>

namespace tarvo {

class AppIconButton;
class AppPageHeader;
class RebuiltRegion;
struct MerchantPortalHomeData;

// The merchant's home ("/merchant-portal"): the greeting with the two ways to add shipments, then the
// home figures of merchantPortalHomeDataProvider: the get-started card while the merchant has no
// shipment, the money card, and the pipeline and attention cards (side by side, 3 : 2, from 900 pixels).
// Figures that are not found show the unavailable message instead of zeros. It changes nothing: every
// action opens another page. Opening it reads the figures afresh.
class MerchantPortalScreen : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int cardsSideBySideFrom = 900;

    explicit MerchantPortalScreen(QWidget* parent = nullptr);

    // Reads the figures again and keeps the refresh button busy until they have loaded or failed.
    QCoro::Task<> refresh();

private:
    void showHome(const MerchantPortalHomeData& home);
    QString title() const;

    AppPageHeader* header_;
    AppIconButton* refresh_;
    RebuiltRegion* home_;
};

}  // namespace tarvo
