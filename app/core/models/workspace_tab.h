#pragma once

#include <QtCore/QHashFunctions>
#include <QtCore/QPointer>
#include <QtCore/QString>

class QWidget;

namespace tarvo {

// One page kept open as a workspace tab. Tabs are equal by id, title and icon; the page itself is
// not compared.
struct WorkspaceTab {
    static QString genericIcon() { return u"tab"_s; }

    QString id;  // the page's location
    QString title;
    QString icon = genericIcon();
    QPointer<QWidget> content;  // owned by the shell

    friend bool operator==(const WorkspaceTab& a, const WorkspaceTab& b) {
        return a.id == b.id && a.title == b.title && a.icon == b.icon;
    }
};

inline size_t qHash(const WorkspaceTab& tab, size_t seed = 0) { return qHashMulti(seed, tab.id, tab.title, tab.icon); }

}  // namespace tarvo
