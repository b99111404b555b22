#pragma once

#include "core/widgets/buttons/painted_button.h"

namespace tarvo {

// The chips of the feedback pages (the bar's destinations, the board's scopes, a comment's options): a
// rounded chip with an optional icon and its label; a selected one is filled with the accent blue and
// shows both in white and bolder; the others a faint tint of the text colour with a muted icon.
class FeedbackChip : public PaintedButton {
    Q_OBJECT
public:
    static constexpr quint32 accentBlue = 0xFF2563EB;

    FeedbackChip(const QString& key, const QString& label, const QString& iconName, std::function<void()> onPressed,
                 QWidget* parent = nullptr);

    void setSelected(bool selected);
    // A chip of its own colour (a type, a severity): filled with it when selected, its icon in it when not.
    void setAccent(quint32 colour);
    bool isSelected() const { return selected_; }

private:
    void applyLook();

    QString iconName_;
    bool selected_ = false;
    quint32 accent_ = accentBlue;
    bool ownAccent_ = false;
};

}  // namespace tarvo
