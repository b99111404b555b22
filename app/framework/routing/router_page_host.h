#pragma once

#include "framework/routing/route.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <optional>

class QStackedLayout;

namespace tarvo {

class AppRouter;

// Shows the router's current page. The pages below stay in the host, hidden; the router keeps
// owning them (the host hands them back when it goes first). Standard pages fade in briefly,
// instant ones appear at once.
class RouterPageHost : public QWidget {
public:
    explicit RouterPageHost(AppRouter* router, QWidget* parent = nullptr);
    ~RouterPageHost() override;

    QWidget* currentPage() const;
    std::optional<PageKind> lastTransition() const { return lastTransition_; }
    void setFadeDuration(int milliseconds) { fadeMilliseconds_ = milliseconds; }

private:
    void showPages(std::optional<PageKind> transition);
    void fadeIn(QWidget* page);

    QPointer<AppRouter> router_;
    QStackedLayout* stack_;
    std::optional<PageKind> lastTransition_;
    int fadeMilliseconds_ = 150;
};

}  // namespace tarvo
