#pragma once

#include "core/theme/app_space.h"
#include "framework/view/view.h"

namespace tarvo {

class CardFrame;
class ThemedText;

// A main area with a side panel card: beside it when the offered width is at least 2.2 panel widths,
// under it otherwise.
class AppDetailPanel : public View {
    Q_OBJECT
public:
    static constexpr int defaultPanelWidth = 380;
    static constexpr int defaultGap = AppSpace::s16;

    AppDetailPanel(QWidget* main, QWidget* panel, const QString& panelTitle, QWidget* parent = nullptr);

    void setPanelTitle(const QString& title);
    void setPanelWidth(int width);
    void setGap(int gap);

    bool isSideBySide() const { return sideBySide_; }
    CardFrame* panelCard() const { return card_; }

    // Never taller than its content, whose wrapped texts it asks room for at its own width.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Lays the main area and the card out anew when they move between beside and below.
    void applyWidth();

    QWidget* main_;
    CardFrame* card_;
    ThemedText* title_;
    int panelWidth_ = defaultPanelWidth;
    int gap_ = defaultGap;
    bool sideBySide_ = false;
    bool applied_ = false;
};

}  // namespace tarvo
