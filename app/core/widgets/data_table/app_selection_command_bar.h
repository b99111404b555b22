#pragma once

#include "framework/view/view.h"

#include <QtCore/QList>
#include <functional>

class QBoxLayout;
class QPushButton;

namespace tarvo {

class ThemedText;

// The bar shown while table rows are selected: the count and the bulk actions with a clear button. It
// takes no room while nothing is selected; under 480 offered pixels the actions move under the count.
class AppSelectionCommandBar : public View {
    Q_OBJECT
public:
    static constexpr int oneRowFromWidth = 480;
    static QString defaultSelectedLabel();
    static QString defaultClearLabel();

    AppSelectionCommandBar(int selectedCount, const QList<QWidget*>& actions, std::function<void()> onClear,
                           const QString& selectedLabel = defaultSelectedLabel(),
                           const QString& clearLabel = defaultClearLabel(), QWidget* parent = nullptr);

    bool isOneRow() const { return oneRow_; }
    QString countText() const;
    QPushButton* clearButton() const { return clear_; }

protected:
    void retranslateUi() override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyWidth();

    int count_;
    QString selectedLabel_;
    QString clearLabel_;
    ThemedText* countText_;
    QPushButton* clear_;
    QWidget* countLine_;
    QWidget* actionGroup_;
    QBoxLayout* main_;
    bool oneRow_ = false;
    bool applied_ = false;
};

}  // namespace tarvo
