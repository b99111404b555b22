#pragma once

#include "framework/view/view.h"

#include <functional>
#include <memory>

class QVariantAnimation;

namespace tarvo {

// The landing page's hero: the copy beside the illustration (stacked under 980 pixels), which floats
// once over 5600 ms when the band is first shown, and rests 3 pixels low when the desktop asks for less
// motion. Under 600 pixels it does not float.
class LandingHeroBand : public View {
    Q_OBJECT
public:
    static constexpr int floatDurationMs = 5600;

    // `brandName` is empty on the platform landing; `navigate` replaces the current location. `floated`
    // is shared by the bands one page builds in turn (a new width or language), so the float plays once
    // for the page: a band built after it played starts at rest.
    LandingHeroBand(QString brandName, bool tenant, std::function<void(const QString&)> navigate,
                    std::shared_ptr<bool> floated, QWidget* parent = nullptr);

    // The illustration's vertical offset at animation value v (0 to 1): from 3 up to 3 down and back.
    static qreal floatOffset(qreal value);
    qreal animationValue() const;
    bool isAnimating() const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildCopy(const std::function<void(const QString&)>& navigate);
    void placeIllustration();

    QString brandName_;
    bool tenant_;
    std::shared_ptr<bool> floated_;
    QVariantAnimation* controller_;
    QWidget* illustration_;
    QWidget* illustrationFrame_;
    QWidget* content_;
};

}  // namespace tarvo
