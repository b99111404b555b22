#pragma once

#include "framework/view/view.h"

#include <QtCore/QStringList>
#include <optional>
#include <qcoro/qcorotask.h>

class QLabel;
class QLineEdit;

namespace tarvo {

struct ShipmentQuery;

// The content of the dialog that names the table's query before it is saved: the name (at most 40
// characters), what will be saved, and whether the name replaces a saved filter or the limit is reached.
class SaveShipmentFilterForm : public View {
    Q_OBJECT
public:
    static constexpr int maxNameLength = 40;

    SaveShipmentFilterForm(const ShipmentQuery& query, QStringList savedNames, QWidget* parent = nullptr);

    // The typed name is one of the saved ones (trimmed, in any case): saving replaces it.
    static bool replacesExisting(const QStringList& savedNames, const QString& name);
    // Eight or more filters are saved and the name replaces none of them: nothing can be saved.
    static bool atLimit(const QStringList& savedNames, const QString& name);

    QLineEdit* nameField() const { return name_; }
    // Closes the dialog with the trimmed name, or says what is missing.
    void submit();

    // Opens the dialog; the trimmed name the user confirmed, or nothing.
    static QCoro::Task<std::optional<QString>> ask(QWidget* context, const ShipmentQuery& query,
                                                   const QStringList& savedNames);

protected:
    void retranslateUi() override;

private:
    void refresh();

    QStringList savedNames_;
    QLineEdit* name_;
    QLabel* note_;
    QLabel* error_;
    QWidget* save_ = nullptr;
    QString errorText_;
};

}  // namespace tarvo
