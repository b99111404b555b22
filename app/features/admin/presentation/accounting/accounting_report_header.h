#pragma once

#include "features/admin/data/models/accounting_reports.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <functional>

namespace tarvo {

class AppButton;
class AppIconButton;

// The accounting page's header ("accounting-header"): the title and the report's basis note, the Today /
// 7 Days / 30 Days choice (the one of the range shown is selected; choosing it again does nothing), the
// range button, Refresh, and the PDF and Excel exports, each busy while its own export runs. It only
// reports what the user asked for.
class AccountingReportHeader : public View {
    Q_OBJECT
public:
    explicit AccountingReportHeader(QWidget* parent = nullptr);

    void setRange(const AccountingReportRange& range);
    void setPdfBusy(bool busy);
    void setExcelBusy(bool busy);

    // The preset shown as selected: 1, 7 or 30.
    int selectedPreset() const { return selected_; }

    std::function<void(int days)> onPreset;
    std::function<void()> onPickRange;
    std::function<void()> onRefresh;
    std::function<void()> onPdf;
    std::function<void()> onExcel;

protected:
    void retranslateUi() override;

private:
    void choose(int days);

    QList<std::pair<int, AppButton*>> presets_;
    AppButton* range_;
    AppIconButton* refresh_;
    AppButton* pdf_;
    AppButton* excel_;
    AccountingReportRange shownRange_;
    int selected_ = 7;
};

}  // namespace tarvo
