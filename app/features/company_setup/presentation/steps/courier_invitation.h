#pragma once

#include <QtCore/QString>

namespace tarvo {

// The three-line invitation for the company's couriers, in the interface language: join the team,
// get the courier app at `appsAddress`, sign up with the company code.
QString courierInvitation(const QString& companyName, const QString& companyCode, const QString& appsAddress);

}  // namespace tarvo
