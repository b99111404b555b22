#pragma once

#include "core/widgets/page_frame/card_frame.h"

#include <QtGui/QIcon>
#include <functional>
#include <optional>

namespace tarvo {

class AppEmptyView;
class AppErrorView;

// The feedback pages' empty view, the shared one in a card: the icon in muted grey-blue, the title, the
// message (else the subtitle; nothing when the one chosen is empty) and the action: the ready-made one,
// else a button of the label and callback when both are given.
struct AppEmptyStateParts {
    QIcon icon;
    QString title;
    std::optional<QString> message;
    std::optional<QString> subtitle;
    QWidget* action = nullptr;
    QString actionLabel;
    std::function<void()> onAction;
};
class AppEmptyState : public CardFrame {
    Q_OBJECT
public:
    explicit AppEmptyState(AppEmptyStateParts parts, QWidget* parent = nullptr);

    AppEmptyView* view() const { return view_; }

private:
    AppEmptyView* view_;
};

// The feedback pages' error view, the shared one in a card with a light red border: its small red tile,
// the title, the message and Retry.
class AppErrorState : public CardFrame {
    Q_OBJECT
public:
    AppErrorState(const QString& title, const QString& message, std::function<void()> onRetry,
                  QWidget* parent = nullptr);

    AppErrorView* view() const { return view_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppErrorView* view_;
};

}  // namespace tarvo
