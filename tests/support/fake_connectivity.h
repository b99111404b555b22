#pragma once

#include "framework/platform/connectivity_plugin.h"
#include "support/fake_plugin.h"

namespace tarvo {

class FakeConnectivity : public FakePlugin<ConnectivityPlugin> {
public:
    QList<ConnectionKind> currentKinds() const override { return kinds_; }
    void setChangeHandler(std::function<void(const QList<ConnectionKind>&)> handler) override {
        handler_ = std::move(handler);
    }

    // Changes the kinds and tells the handler, even when they are the same as before: whether a repeat
    // matters is for the code under test to decide.
    void setKinds(QList<ConnectionKind> kinds);
    bool hasHandler() const { return bool(handler_); }

private:
    QList<ConnectionKind> kinds_{ConnectionKind::wifi};
    std::function<void(const QList<ConnectionKind>&)> handler_;
};

}  // namespace tarvo
