#pragma once

#include <QtCore/QObject>

class QWidget;

namespace tarvo {

// Every text under a widget can be copied, also the texts of parts built or rebuilt later: a label's
// text is selected with the mouse, a painted text (ThemedText, ClampedText) is copied whole from its
// context menu. Texts on buttons stay as they are, so a press still reaches the button. The area
// belongs to the widget it covers.
class TextSelectionArea : public QObject {
    Q_OBJECT
public:
    explicit TextSelectionArea(QWidget* root);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QObject* object);
    void makeCopyable(QObject* object);
    bool onButton(const QWidget* widget) const;

    QWidget* root_;
};

// The text a painted text widget shows; empty for any other widget.
QString paintedText(const QWidget* widget);

}  // namespace tarvo
