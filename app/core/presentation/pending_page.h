#pragma once

#include "core/router/screen_request.h"
#include "framework/state/consumer_view.h"

class QLabel;

namespace tarvo {

// Stands in for a screen that is not built yet: names the page (its title in the shell, else the
// screen), says whether it is drawn in the shell or alone, and lists the arguments the route reads.
class PendingPage : public ConsumerView {
    Q_OBJECT
public:
    explicit PendingPage(ScreenRequest request, QWidget* parent = nullptr);

    const ScreenRequest& request() const { return request_; }

protected:
    void retranslateUi() override;

private:
    ScreenRequest request_;
    std::optional<TitlePair> title_;
    QLabel* titleLabel_;
};

}  // namespace tarvo
