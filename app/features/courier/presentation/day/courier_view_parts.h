#pragma once

#include "core/theme/tarvo_fonts.h"
#include "framework/view/text_binding.h"
#include "framework/view/view.h"

#include <QtCore/QMargins>
#include <functional>
#include <optional>

namespace tarvo {

class PaintedButton;
class ProgressSpinner;
class ThemedText;
class TintedIconView;

// The small building blocks the courier's workspace is drawn from.

// Text in the interface font with these options, on at most `maxLines` lines; colours come from the
// function each time it paints, so they follow the theme.
ThemedText* courierText(const QString& key, std::function<TarvoFonts::Options()> options, int maxLines = 1);

// A rounded box tinted with `colour` (the fill and the outline at their opacities) holding `content`.
QWidget* courierTintedBox(QWidget* content, quint32 colour, qreal fillOpacity, qreal borderOpacity,
                          qreal radius, QMargins padding);

// A Material icon at that size in the colour the function gives.
TintedIconView* courierIcon(const QString& name, int size, std::function<quint32()> colour);

// A filled button in one colour with white text, at least `minHeight` high; `shrunkToFit` keeps the label
// on one line made smaller where it does not fit, else it wraps.
PaintedButton* courierFilledButton(const QString& key, TextSource label, const QString& icon, quint32 colour,
                                   int minHeight, qreal labelSize, std::function<void()> onPressed,
                                   bool shrunkToFit = false);
// An outlined button, in `colour` or the theme's text colours, at least `minHeight` high.
PaintedButton* courierOutlinedButton(const QString& key, TextSource label, const QString& icon,
                                     std::optional<quint32> colour, int minHeight, qreal labelSize,
                                     std::function<void()> onPressed, bool shrunkToFit = false);

// A small capsule tinted and outlined in its colour, with an optional icon and bold text in that colour.
QWidget* courierPill(const QString& key, TextSource text, quint32 colour, const QString& icon = {});

// A selectable chip without a check mark: a leading icon (or a small spinner while busy) and the label.
// A click, or Return or Space while it has the focus, asks for the opposite of its selection.
class CourierChip : public View {
    Q_OBJECT
public:
    struct Look {
        QString icon;
        quint32 iconColour;
        quint32 labelColour;
        quint32 border;
        quint32 fill;  // 0: none
    };

    CourierChip(const QString& key, TextSource label, std::function<void(bool)> onChange, QWidget* parent = nullptr);

    void setSelected(bool selected, Look look);
    bool isSelected() const { return selected_; }
    void setBusy(bool busy);
    bool isBusy() const { return busy_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool selected_ = false;
    bool busy_ = false;
    Look look_;
    std::function<void(bool)> onChange_;
    TintedIconView* icon_;
    ProgressSpinner* spinner_;
    ThemedText* label_;
};

}  // namespace tarvo
