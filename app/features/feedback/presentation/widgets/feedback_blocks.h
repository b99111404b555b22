#pragma once

#include "core/widgets/page_frame/card_frame.h"

#include <QtCore/QList>
#include <QtGui/QIcon>

class QBoxLayout;

namespace tarvo {

// The margin of a feedback page: 16 on every side in a compact window, else 24.
int feedbackPagePadding(const QWidget& page);

// One key figure: the value comes formatted by the caller.
struct AppKpiCardData {
    QString label;
    QString value;
    QString caption;
    QIcon icon;
    quint32 accent = 0;
};

// The key figures as cards 225 wide in a wrapping row, 12 apart both ways; in a compact window one card
// a row at the full width.
class FeedbackKpiStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int cardWidth = 225;
    static constexpr int gap = 12;

    explicit FeedbackKpiStrip(const QList<AppKpiCardData>& cards, QWidget* parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int cardWidthAt(int width) const;
    void place();

    QList<QWidget*> cards_;
};

// The search field and further controls in a card: in a compact window the field above the controls
// (a wrapping row), else one row in which the field takes the free width and the controls follow.
class FeedbackFilterBar : public CardFrame {
    Q_OBJECT
public:
    FeedbackFilterBar(QWidget* searchField, const QList<QWidget*>& controls, QWidget* parent = nullptr);

    bool isStacked() const { return stacked_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange();

    QWidget* search_;
    QWidget* controls_ = nullptr;
    QBoxLayout* layout_;
    bool stacked_ = false;
    bool arranged_ = false;
};

}  // namespace tarvo
