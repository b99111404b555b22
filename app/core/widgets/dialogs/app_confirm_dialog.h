#pragma once

#include <QtCore/QString>
#include <qcoro/qcorotask.h>

class QIcon;
class QWidget;

namespace tarvo {

struct AppConfirmOptions {
    QString cancelLabel = u"إلغاء"_s;
    bool destructive = false;
};

// The yes-or-no question before an action: the icon (red when destructive) and title, the message, a
// cancel text button and a confirm filled button (red when destructive). A press outside, Escape or
// cancel answers false; only confirm answers true.
class AppConfirmDialog {
public:
    static QString defaultCancelLabel() { return AppConfirmOptions().cancelLabel; }

    static QCoro::Task<bool> show(QWidget* context, const QString& title, const QString& message, const QIcon& icon,
                                  const QString& confirmLabel, AppConfirmOptions options = {});

    // The labels as shown: the default Arabic labels ("إلغاء", "تأكيد") turn English in English;
    // any other label is shown as given.
    static QString shownCancelLabel(const QString& label);
    static QString shownConfirmLabel(const QString& label);
};

}  // namespace tarvo
