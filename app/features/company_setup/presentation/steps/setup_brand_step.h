#pragma once

#include "framework/view/view.h"

#include <QtCore/QList>
#include <functional>
#include <optional>

class QLineEdit;

namespace tarvo {

class AppButton;
class ColourSwatch;
class LogoSquare;
struct CompanySiteSettings;

// The brand step of both modes: the logo with its upload button, the brand colour swatches and the
// support phone.
class SetupBrandStep : public View {
    Q_OBJECT
public:
    // The fixed swatches, in order.
    static const QStringList& swatchColours();

    explicit SetupBrandStep(std::function<void()> pickLogo, QWidget* parent = nullptr);

    // The colour and phone as the site has them, and its logo.
    void showSite(const std::optional<CompanySiteSettings>& site);
    // Only the logo (after an upload), so what was typed stays.
    void showLogo(const std::optional<CompanySiteSettings>& site);
    void setSaving(bool saving);

    const std::optional<QString>& chosenColour() const { return chosenColour_; }
    QString phoneText() const;

private:
    void rebuildSwatches(const std::optional<QString>& siteColour);
    void choose(const QString& colour);
    void markChosenSwatch();

    std::optional<QString> chosenColour_;
    bool hasLogo_ = false;
    LogoSquare* logo_;
    AppButton* upload_;
    QWidget* swatchRow_;
    QList<ColourSwatch*> swatches_;
    QLineEdit* phone_;
};

}  // namespace tarvo
