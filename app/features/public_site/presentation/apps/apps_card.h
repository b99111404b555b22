#pragma once

#include "core/models/mobile_app_info.h"

#include <functional>

class QWidget;

namespace tarvo {

// What an application's card does with its addresses: opens one outside the application, or copies one
// with the message to show.
struct AppsCardActions {
    std::function<void(const QString& address)> open;
    std::function<void(const QString& address, const QString& message)> copy;
};

// The grid cells' height (taller only when a narrow cell's texts need it).
inline constexpr int appsGridCellHeight = 590;

// One application's card in the interface language: head row, description, Android and iOS badges, the
// QR of its download address (else of `releasesPage`), the download button, the full version for older
// phones when there is one, and the copy-link and (never active) SHA256 buttons. In a grid cell the QR
// and the buttons sit at the bottom.
QWidget* appsCard(const MobileAppInfo& app, bool inGrid, const QString& releasesPage, const AppsCardActions& actions);

}  // namespace tarvo
