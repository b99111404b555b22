#pragma once

#include "core/models/brand_config.h"
#include "framework/view/view.h"

#include <exception>
#include <functional>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tarvo {

class FilledBox;
class PublicTenantLogo;
class TintedIconView;

// The screen shown while the signed-in session is restored at start, and after that failed, with a
// Retry. Named after the company this installation remembers, when there is one.
class StartupStatusApp : public View {
    Q_OBJECT
public:
    explicit StartupStatusApp(QWidget* parent = nullptr);

    void showStarting();
    void showFailure(std::exception_ptr error, std::function<void()> retry);
    void setBrand(std::optional<BrandConfig> brand);

    // The failure text: a time-out asks to check the connection; anything else is a generic failure.
    static QString startupErrorMessage(const std::exception_ptr& error, bool english);
    // The remembered brand's application name in that language, else the product's own.
    static QString productName(const std::optional<BrandConfig>& brand, bool english);

protected:
    void retranslateUi() override;

private:
    // The 48-pixel badge: the remembered brand's logo, else a truck while starting and a cloud-off
    // after a failure, tinted with its tone (the error colour after a failure, else the primary), on
    // that tone at 10 %.
    void showBadge();
    quint32 badgeTone() const;

    FilledBox* badge_;
    QLabel* heading_;
    QLabel* body_;
    TintedIconView* icon_;              // shown without a remembered brand
    PublicTenantLogo* logo_ = nullptr;  // made for the remembered brand
    QProgressBar* progress_;
    QPushButton* retryButton_;
    std::optional<BrandConfig> brand_;
    std::exception_ptr error_;
    std::function<void()> retry_;
};

}  // namespace tarvo
