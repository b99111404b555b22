#pragma once

#include "framework/view/view.h"

#include <QtCore/QList>

class QIcon;

namespace tarvo {

class AppPageBody;
class AppPageHeader;

// A whole page: the header above the body, which fills the remaining height.
class AppScreen : public View {
    Q_OBJECT
public:
    explicit AppScreen(QWidget* body = nullptr, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setSubtitle(const QString& subtitle);
    void setIcon(const QIcon& icon);
    void setActions(const QList<QWidget*>& actions);
    void setBody(QWidget* body);
    void setContentPadding(const QMargins& padding);

    AppPageHeader* header() const { return header_; }
    AppPageBody* body() const { return body_; }

private:
    AppPageHeader* header_;
    AppPageBody* body_;
};

}  // namespace tarvo
