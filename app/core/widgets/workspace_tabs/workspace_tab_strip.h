#pragma once

#include "framework/view/view.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>

class QAbstractButton;

namespace tarvo {

class AppWorkspaceTabButton;

// One chip of the strip: the page's location (its id) and title.
struct WorkspaceStripTab {
    QString id;
    QString title;
};

// The strip of open pages above the content: one chip per page, in order, each with its title and a
// close button; the active chip is drawn selected. Pressing another chip's title asks to show it,
// pressing a close button asks to close that page. It scrolls sideways when the chips are too many.
class WorkspaceTabStrip : public View {
    Q_OBJECT
public:
    WorkspaceTabStrip(const QList<WorkspaceStripTab>& tabs, const QString& activeId,
                      std::function<void(const QString& id)> onSelect, std::function<void(const QString& id)> onClose,
                      QWidget* parent = nullptr);

    AppWorkspaceTabButton* chip(const QString& id) const;
    QAbstractButton* closeButton(const QString& id) const;
    int count() const { return int(chips_.size()); }

private:
    QList<AppWorkspaceTabButton*> chips_;
};

}  // namespace tarvo
