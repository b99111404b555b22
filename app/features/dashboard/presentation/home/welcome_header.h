#pragma once

#include "features/dashboard/presentation/home/dashboard_intent.h"
#include "framework/view/view.h"

#include <QtCore/QDate>
#include <functional>

namespace tarvo {

class RebuiltRegion;

// The dashboard's welcome band: the role's title and today's date in pills, the tenant's mark with the
// role's badge, the greeting and the subtitle, then the main action and the further ones, each opening
// its page in place of the dashboard; a refresh button at the top. Below 720 pixels it is tighter, with a
// smaller mark and greeting.
class WelcomeHeader : public View {
    Q_OBJECT
public:
    static constexpr int narrowBelow = 720;

    WelcomeHeader(DashboardIntent intent, QString name, QDate today, std::function<void(const QString&)> go,
                  std::function<void()> refresh, QWidget* parent = nullptr);

    bool isNarrow() const { return narrow_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();

    DashboardIntent intent_;
    QString name_;
    QDate today_;
    std::function<void(const QString&)> go_;
    std::function<void()> refresh_;
    bool narrow_ = false;
    RebuiltRegion* content_;
};

}  // namespace tarvo
