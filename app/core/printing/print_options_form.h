#pragma once

#include "core/printing/print_options.h"
#include "framework/view/view.h"

#include <qcoro/qcorotask.h>

class QComboBox;
class QLabel;

namespace tarvo {

class AppCopiesSelector;
class TintedNotice;

// The form of the print options dialog: paper format, copies per waybill, the printing hint and the
// pages that will come out. A stored format missing from the list stays chosen until another is picked.
class PrintOptionsForm : public View {
    Q_OBJECT
public:
    PrintOptionsForm(const std::optional<AwbConfig>& config, int waybills, std::optional<int> initialCopies,
                     QWidget* parent = nullptr);

    const PrintOptions& options() const { return options_; }

protected:
    void retranslateUi() override;

private:
    void refresh();

    PrintOptions options_;
    int waybills_;
    QComboBox* paperList_;
    TintedNotice* hintBox_;
    AppCopiesSelector* copies_;
    QLabel* sheetFilling_;
    TintedNotice* pagesBox_;
};

// Asks for the paper format and copies before labels are printed; nothing when cancelled or dismissed.
QCoro::Task<std::optional<PrintOptions>> showPrintOptionsDialog(QWidget* context, std::optional<AwbConfig> config,
                                                                int waybills,
                                                                std::optional<int> initialCopies = std::nullopt);
QCoro::Task<std::optional<PrintOptions>> showSingleShipmentPrintOptions(QWidget* context,
                                                                        std::optional<AwbConfig> config);

}  // namespace tarvo
