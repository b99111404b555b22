#pragma once

#include "core/providers/app_timing_providers.h"
#include "features/admin/courier_fleet_fixture.h"
#include "features/admin/presentation/screens/integrations_settings_screen.h"

#include <QtWidgets/QTabBar>

namespace tarvo {

inline const QString partnerKeysPath = u"/api/v1/integrations/api-keys"_s;
inline const QString partnerEndpointsPath = u"/api/v1/integrations/webhook-endpoints"_s;
inline const QString partnerDeliveriesPath = u"/api/v1/integrations/webhook-deliveries"_s;
inline const QString partnerLogsPath = u"/api/v1/integrations/api-logs"_s;

// The integrations page of a signed-in administrator over the fake backend, on 2 March 2026 at 10:00
// local time, in English.
class IntegrationsScreenTest : public CourierFleetTest {
protected:
    const QDateTime now = QDateTime(QDate(2026, 3, 2), QTime(10, 0));
    IntegrationsSettingsScreen* page = nullptr;

    // Shows the page on a tab; the lists it reads must be scripted first.
    IntegrationsSettingsScreen& open(int tab = IntegrationsSettingsScreen::keysTab, QSize size = {1200, 900}) {
        signInAs(branchUser(UserRole::admin),
                 {clockProvider.overrideWithValue(std::function<QDateTime()>([this] { return now; }))});
        page = &show(new IntegrationsSettingsScreen, size);
        page->tabs()->setCurrentIndex(tab);
        return *page;
    }
    int reads(const QString& path) const { return int(backend.requestsTo("GET", path).size()); }
};

}  // namespace tarvo
