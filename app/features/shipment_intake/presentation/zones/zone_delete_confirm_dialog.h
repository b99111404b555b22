#pragma once

#include "features/shipment/data/models/zone.h"
#include "framework/view/view.h"

#include <qcoro/qcorotask.h>

class QLineEdit;

namespace tarvo {

class AppButton;

// The last guard before a zone is deleted. With no linked merchant pricing rule it only asks; with
// some, or when they could not be counted (-1), it warns that they go too and enables the delete
// button only once the zone's exact name is typed (blanks at the ends aside).
class ZoneDeleteConfirmForm : public View {
    Q_OBJECT
public:
    ZoneDeleteConfirmForm(Zone zone, qint64 linkedRules, QWidget* parent = nullptr);

    static bool needsTypedName(qint64 linkedRules) { return linkedRules != 0; }
    static bool typedNameMatches(qint64 linkedRules, const QString& typed, const QString& name) {
        return !needsTypedName(linkedRules) || typed.trimmed() == name;
    }

    AppButton* cancelButton() const { return cancel_; }
    AppButton* deleteButton() const { return delete_; }

private:
    QLineEdit* typed_ = nullptr;
    AppButton* cancel_;
    AppButton* delete_;
};

// True only when the user confirmed; closing the dialog any other way is no.
QCoro::Task<bool> confirmZoneDeletion(QWidget* context, Zone zone, qint64 linkedRules);

}  // namespace tarvo
