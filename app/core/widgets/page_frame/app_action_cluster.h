#pragma once

#include "core/widgets/page_frame/app_menu_action.h"
#include "framework/view/view.h"

#include <QtCore/QList>

class QMenu;

namespace tarvo {

class GlyphButton;

// The action area of a list or detail page: the primary action, further visible actions and an
// overflow button whose menu holds the rest. With nothing to show it takes no room.
class AppActionCluster : public View {
    Q_OBJECT
public:
    static QString defaultMenuTooltip();

    AppActionCluster(QWidget* primary, const QList<QWidget*>& secondary, const QList<AppMenuAction>& menuActions,
                     const QString& menuTooltip = defaultMenuTooltip(), QWidget* parent = nullptr);

    bool isEmpty() const { return !primary_ && secondary_.isEmpty() && menuActions_.isEmpty(); }
    // Null without menu actions.
    GlyphButton* overflowButton() const { return overflow_; }
    QMenu* overflowMenu() const { return menu_; }

private:
    void buildMenu();
    void styleMenu();

    QWidget* primary_;
    QList<QWidget*> secondary_;
    QList<AppMenuAction> menuActions_;
    GlyphButton* overflow_ = nullptr;
    QMenu* menu_ = nullptr;
};

}  // namespace tarvo
