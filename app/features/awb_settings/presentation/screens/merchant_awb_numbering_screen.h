#pragma once

#include "core/utils/json.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <optional>
#include <qcoro/qcorotask.h>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QStackedWidget;

namespace tarvo {

class AppButton;
class AppErrorView;

// Each merchant's own AWB prefix and random-part length: a searchable list of the merchants with
// their settings, and a form for the selected one whose sample number follows the edits. A save
// reloads the list and keeps the same merchant selected by its id.
class MerchantAwbNumberingScreen : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int wideFrom = 720;
    static constexpr int listColumnWidth = 300;
    static constexpr int listBandHeight = 240;
    static constexpr int panelMaxWidth = 680;

    explicit MerchantAwbNumberingScreen(QWidget* parent = nullptr);

    QCoro::Task<> load();
    QCoro::Task<> save();

protected:
    void retranslateUi() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildList();
    QWidget* buildDetails();
    void showList();
    void showDetails();
    void syncFields();
    void showSample();

    QList<Json> rows_;
    QList<Json> shownRows_;
    std::optional<Json> selected_;
    bool loading_ = true;
    bool loadFailed_ = false;  // the last load failed: with no rows its error shows, not an empty list
    bool saving_ = false;

    QBoxLayout* main_ = nullptr;
    QWidget* listSide_;
    QWidget* columnDivider_;
    QWidget* bandDivider_;
    QLineEdit* search_;
    QStackedWidget* listStack_;
    QListWidget* list_;
    AppErrorView* loadError_ = nullptr;
    QStackedWidget* detailStack_;
    QLabel* heading_;
    QLineEdit* prefix_;
    QLineEdit* length_;
    QLabel* sample_;
    AppButton* save_;
};

}  // namespace tarvo
