#pragma once

#include "framework/view/view.h"

class QBoxLayout;

namespace tarvo {

class CardFrame;
class ThemedText;

// A main area with a side panel card: beside it when the offered width is at least 2.2 panel widths,
// under it otherwise.
class AppDetailPanel : public View {
    Q_OBJECT
public:
    static constexpr int defaultPanelWidth = 380;
    static constexpr int defaultGap = 16;

    AppDetailPanel(QWidget* main, QWidget* panel, const QString& panelTitle, QWidget* parent = nullptr);

    void setPanelTitle(const QString& title);
    void setPanelWidth(int width);
    void setGap(int gap);

    bool isSideBySide() const { return sideBySide_; }
    CardFrame* panelCard() const { return card_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyWidth();

    QWidget* main_;
    CardFrame* card_;
    ThemedText* title_;
    QBoxLayout* layout_;
    int panelWidth_ = defaultPanelWidth;
    bool sideBySide_ = false;
    bool applied_ = false;
};

}  // namespace tarvo
