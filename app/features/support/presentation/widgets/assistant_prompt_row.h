#pragma once

#include <QtWidgets/QScrollArea>
#include <functional>

class QHBoxLayout;

namespace tarvo {

struct AssistantQuickPrompt;

// The sideways row of suggested questions, one chip each: it scrolls sideways under a mouse wheel (its
// vertical step, else its horizontal one), a trackpad, touch or a pen, and by dragging with the mouse;
// a drag never presses the chip it started on. Never scrolls before the first chip or past the last.
class AssistantPromptRow : public QScrollArea {
    Q_OBJECT
public:
    explicit AssistantPromptRow(std::function<void(const QString& query)> onPrompt, QWidget* parent = nullptr);

    void setPrompts(const QList<AssistantQuickPrompt>& prompts);

protected:
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString&)> onPrompt_;
    QWidget* strip_;
    QHBoxLayout* chips_;
    int dragFrom_ = -1;  // the press's x while the left button is held, -1 otherwise
    int dragValue_ = 0;
    bool dragging_ = false;
};

}  // namespace tarvo
