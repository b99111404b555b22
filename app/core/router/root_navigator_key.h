#pragma once

#include <QtCore/QPointer>

class QWidget;

namespace tarvo {

// The view that holds every page (the router's page host), for code that needs a parent above every
// page: dialogs of the update check, the printer service, the shipment table. The root application
// attaches it; it reads as nothing before that and after that view is gone.
class RootNavigatorKey {
public:
    QWidget* currentContext() const { return root_.data(); }
    void attach(QWidget* root) { root_ = root; }

private:
    QPointer<QWidget> root_;
};

// The process's one key.
RootNavigatorKey& rootNavigatorKey();

}  // namespace tarvo
