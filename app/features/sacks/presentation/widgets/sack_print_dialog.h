#pragma once

#include "framework/view/view.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class AppButton;
class ThemedText;
struct Sack;

// The print dialog's content: the note, the question of how many labels go on an A4 sheet (2 at first)
// and the sheets the sacks then take.
class SackPrintForm : public View {
    Q_OBJECT
public:
    SackPrintForm(int sackCount, std::optional<QString> note, QWidget* parent = nullptr);

    int perSheet() const { return perSheet_; }
    void choose(int perSheet);
    QList<QWidget*> actions() const;

protected:
    void retranslateUi() override;

private:
    int sackCount_;
    int perSheet_ = 2;
    QList<std::pair<int, AppButton*>> segments_;
    ThemedText* sheets_;
    AppButton* later_;
    AppButton* print_;
};

// Asks how many labels go on a sheet, then, when the user prints, starts printing the sacks' labels
// over `screen` without waiting for it; completes when the dialog closes. `companyName` is read when
// printing starts.
QCoro::Task<> showSackPrintDialog(QWidget* screen, QList<Sack> sacks, QString title, std::optional<QString> note,
                                  std::function<QString()> companyName);

}  // namespace tarvo
