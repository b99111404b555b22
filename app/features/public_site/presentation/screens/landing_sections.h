#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>

class QWidget;

namespace tarvo {

// The blocks of the landing page under its hero. `navigate` replaces the current location; `narrow`
// and the like follow the width the page is built for.
using LandingNavigate = std::function<void(const QString&)>;

QWidget* landingWave(bool narrow);
QWidget* landingPillars();
QWidget* landingPublicTools(const LandingNavigate& navigate);
QWidget* landingPlatformFeatureBand(int width);
QWidget* landingTenantFeatureBand(const QString& brandName, const QString& supportPhone, const QString& supportEmail,
                                  int width);
QWidget* landingFooter(const QString& brandName, const LandingNavigate& navigate);

// The returns row's text on a tenant landing: its support contacts, or the portal when it has none.
QString landingTenantContactLine(const QString& supportPhone, const QString& supportEmail);

}  // namespace tarvo
