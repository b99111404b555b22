#pragma once

#include "framework/view/view.h"

#include <functional>
#include <optional>

class QIcon;

namespace tarvo {

class ClampedText;
class PaintedButton;
class PlaceholderArtwork;

// What an area shows when there is nothing to list: artwork (an illustration, else the icon in a
// tile), the title, an optional message and an optional call to action. It shrinks its artwork and
// spacing to the room it is offered and asks its parent for no room of its own (natural size 0), but
// inside a scrolling area, where no room is offered, for the height it shows at its width.
class AppEmptyView : public View {
    Q_OBJECT
public:
    static constexpr int defaultIllustrationSize = 176;

    AppEmptyView(const QString& title, const QIcon& icon, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setMessage(const QString& message);
    // The icon's colour; the secondary text colour of the theme until one is set.
    void setIconColor(quint32 argb);
    // An image asset ("assets/illustrations/…") shown instead of the icon tile, at most `size` square.
    void setIllustration(const QString& path, int size = defaultIllustrationSize);
    // The button shows only when both a label and a callback are given.
    void setAction(const QString& label, std::function<void()> onAction);
    // The button's label alone, for a label bound to the language.
    void setActionLabel(const QString& label);
    // A ready-made control shown where the button stands, in place of it; the view takes it.
    void setActionWidget(QWidget* action);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    bool hasHeightForWidth() const override { return false; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void adaptToRoom();

    PlaceholderArtwork* artwork_;
    ClampedText* title_;
    ClampedText* message_;
    PaintedButton* action_;
    std::function<void()> onAction_;
    std::optional<quint32> iconColor_;
    int illustrationSize_ = defaultIllustrationSize;
};

}  // namespace tarvo
