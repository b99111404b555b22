#pragma once

#include "features/company_site/data/models/public_company_site.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QPointer>

class QPropertyAnimation;

namespace tarvo {

class AppPageBody;

// One tenant's public site: a top bar (logo, name, section links on wide windows, the language switch,
// sign-in), the hero, the tracking box and the price calculator, services, delivery areas, the about
// block, the join banner, the contact details and the footer, each only when the site has it. Built
// again on a language switch and when the window passes a width that changes the arrangement.
class CompanySiteView : public ConsumerView {
    Q_OBJECT
public:
    explicit CompanySiteView(PublicCompanySite site, QWidget* parent = nullptr);

    // The anchored blocks, none when not on the page.
    QWidget* trackingBox() const { return tracking_; }
    QWidget* calculator() const { return calculator_; }
    QWidget* contactSection() const { return contact_; }
    // Scrolls in 450 ms, easing out, to 5 % of the way from the block's top at the top of the view toward
    // its bottom at the bottom; nothing when the block is not on the page.
    void scrollTo(QWidget* block);
    // The join-merchant dialog for the served host (an empty text when none) and the display name.
    void openJoin();

protected:
    void retranslateUi() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    QString displayName() const;
    QWidget* buildTopBar(int width);
    QWidget* buildTools(int width);
    void navigate(const QString& location);

    PublicCompanySite site_;
    QWidget* page_ = nullptr;
    AppPageBody* body_ = nullptr;
    QPointer<QWidget> tracking_;
    QPointer<QWidget> calculator_;
    QPointer<QWidget> contact_;
    QPointer<QPropertyAnimation> scrolling_;
    int widthClass_ = -1;
};

}  // namespace tarvo
