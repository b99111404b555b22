#pragma once

#include "features/support/data/models/assistant_reply.h"

#include <QtWidgets/QWidget>
#include <functional>

namespace tarvo {

// One bubble of the assistant's chat, kept only while the sheet is open.
struct AssistantChatItem {
    bool isUser = false;
    QString text;
    QString title;  // empty for the user's questions
    QList<AssistantActionLink> actions;
};

// A question at the line's end side in the primary colour, or a reply at its start side on a bordered
// card: the title in a small chip, the text (selectable), then one chip per action. At most 440 wide.
class AssistantChatBubble : public QWidget {
    Q_OBJECT
public:
    AssistantChatBubble(const AssistantChatItem& item, std::function<void(const QString& route)> onAction,
                        QWidget* parent = nullptr);

    bool isUser() const { return isUser_; }
    // As wide as its text needs up to 440 (or the line, when narrower), as tall as it then needs.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isUser_;
};

// The bubble placed at its side of a full-width line.
QWidget* assistantChatLine(const AssistantChatItem& item, std::function<void(const QString& route)> onAction);

}  // namespace tarvo
