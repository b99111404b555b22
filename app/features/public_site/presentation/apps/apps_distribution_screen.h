#pragma once

#include "framework/state/consumer_view.h"

namespace tarvo {

// The mobile applications page: a hero, the security note, one card per application of the catalogue
// (a list under 750 wide, two columns from 750, three from 1200) and the installation guide. Signed-in
// users see it inside the application shell once their profile has loaded; everybody else, also while
// the profile loads or after it failed, sees the public layout with its own header bar.
class AppsDistributionScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit AppsDistributionScreen(QWidget* parent = nullptr);

    bool showsShell() const { return shell_; }
    int columns() const { return columns_; }

protected:
    void retranslateUi() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeFrame();
    void rebuildContent();
    QWidget* buildPublicHeader(bool compact);
    QWidget* buildHeroBanner();
    QWidget* buildSecurityNote();
    QWidget* buildAppsGrid(int columns);
    QWidget* buildInstallationGuide();
    void copyToClipboard(const QString& text, const QString& message);
    void openUrl(const QString& text);
    void navigate(const QString& location);

    bool shell_ = false;
    bool signedIn_ = false;
    int columns_ = 0;
    int widthClass_ = -1;
    QWidget* frame_ = nullptr;
    QWidget* headerHost_ = nullptr;
    QWidget* bodyHost_ = nullptr;
};

}  // namespace tarvo
