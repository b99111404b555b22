#pragma once

#include "features/shipment/presentation/providers/awb_print_logs_provider.h"
#include "framework/state/async_value.h"
#include "framework/state/consumer.h"
#include "framework/view/view.h"

#include <memory>

class QLabel;
class QProgressBar;
class QVBoxLayout;

namespace tarvo {

// The print log rows of one look-up, at most eight, as the provider has them for that key: a thin
// progress bar while they load, a red line when they cannot, a note when there are none.
class AwbPrintLogList : public View {
    Q_OBJECT
public:
    static constexpr int maxRows = 8;

    explicit AwbPrintLogList(QWidget* parent = nullptr);

    // Follows the provider of this key from now on; a key seen before shows what the provider keeps.
    void setKey(const AwbPrintLogsKey& key);
    const AwbPrintLogsKey& key() const { return key_; }

protected:
    void retranslateUi() override;

private:
    void follow(const AsyncValue<QList<Json>>& logs);
    void showRows(const QList<Json>& rows);
    void showErrorText();

    AwbPrintLogsKey key_;
    QProgressBar* loading_;
    QLabel* error_;
    QLabel* empty_;
    QWidget* rowsBox_;
    QList<Json> rows_;
    std::exception_ptr shownError_;
    std::unique_ptr<Consumer> consumer_;  // last, so its callbacks end before the members they use
};

}  // namespace tarvo
