#pragma once

#include "shell/frame/sidebar_sections.h"

#include <QtWidgets/QWidget>
#include <functional>

class QAbstractButton;
class QVariantAnimation;

namespace tarvo {

class DrawerItem;

// A titled section of the navigation column: a header with the title, the number of entries and a
// chevron, over the entries, which show only while the group is expanded. It starts expanded exactly
// when it holds the page on screen, and keeps the user's own choice for as long as that stays so; an
// orange dot marks a collapsed group that holds the page. Give it the visible entries only (at least one).
// A tap on the header grows or shrinks the entries (key "drawer-group-entries") from the top and turns the
// chevron, in 140 ms, at once when the desktop asks for less motion.
class DrawerNavGroup : public QWidget {
    Q_OBJECT
public:
    DrawerNavGroup(const QString& title, const QList<DrawerEntry>& entries, const QString& location,
                   std::function<void(const QString& route)> onTap, QWidget* parent = nullptr);

    bool isExpanded() const { return expanded_; }
    bool containsActive() const { return containsActive_; }
    int count() const { return int(items_.size()); }
    QAbstractButton* header() const { return header_; }
    const QList<DrawerItem*>& items() const { return items_; }

private:
    void setExpanded(bool expanded, bool animated);
    // 0 collapsed to 1 expanded, moving evenly in time; the entries' height eases out from it.
    void showProgress(qreal progress);

    QString title_;
    bool containsActive_ = false;
    bool expanded_ = false;
    qreal progress_ = 0;
    QVariantAnimation* motion_;
    QAbstractButton* header_;
    QWidget* marker_;
    QWidget* chevron_;
    QWidget* body_;
    QList<DrawerItem*> items_;
};

}  // namespace tarvo
