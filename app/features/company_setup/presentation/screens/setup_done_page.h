#pragma once

#include "framework/view/view.h"

#include <functional>

namespace tarvo {

// The wizard's last page: the company or store is ready, and three ways on, each replacing the page by
// its route.
class SetupDonePage : public View {
    Q_OBJECT
public:
    // `seller` picks the store page; `go` opens a route.
    SetupDonePage(bool seller, std::function<void(const QString&)> go, QWidget* parent = nullptr);
};

}  // namespace tarvo
