#pragma once

#include "framework/view/view.h"

#include <QtCore/QStringList>

class QLineEdit;

namespace tarvo {

// The carriers step of seller mode: the preset carriers and the existing ones as chips, and a field
// for another carrier. Existing carriers stay chosen and cannot be changed.
class SetupCarriersStep : public View {
    Q_OBJECT
public:
    explicit SetupCarriersStep(QWidget* parent = nullptr);

    // The trimmed names of the carriers the seller already has.
    void showExisting(const QStringList& existing);
    // A carrier just created joins the existing ones (its chip stays chosen and fixed).
    void addExisting(const QString& name);
    // After every chosen carrier was created: the choice and the other-carrier field empty.
    void clearChoice();

    const QStringList& existing() const { return existing_; }
    const QStringList& chosen() const { return chosen_; }
    QString otherText() const;

private:
    void rebuildChips();
    void toggle(const QString& name);

    QStringList existing_;
    QStringList chosen_;  // in the order they were chosen
    QWidget* chips_;
    QLineEdit* other_;
};

}  // namespace tarvo
