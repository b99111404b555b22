#pragma once

#include "core/widgets/buttons/painted_button.h"

#include <optional>

namespace tarvo {

enum class AppGlyph;

// A round icon-only button with a tooltip; disabled without a callback. Its tap area is never smaller
// than 44 by 44, whatever the icon size.
class AppIconButton : public PaintedButton {
    Q_OBJECT
public:
    static constexpr int minTapSize = 44;

    // Without a colour the icon takes the theme's secondary text colour.
    AppIconButton(AppGlyph glyph, const QString& tooltip, std::function<void()> onPressed, int iconSize = 20,
                  std::optional<quint32> colour = std::nullopt, QWidget* parent = nullptr);
    // Any one-colour icon (a Material icon), tinted the same way.
    AppIconButton(const QIcon& icon, const QString& tooltip, std::function<void()> onPressed, int iconSize = 20,
                  std::optional<quint32> colour = std::nullopt, QWidget* parent = nullptr);

    // The icon's colour from now on, read again at every theme change; an empty function gives the
    // secondary text colour.
    void setIconColour(std::function<quint32()> colour);

private:
    int iconSize_;
};

}  // namespace tarvo
