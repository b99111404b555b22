#pragma once

#include "core/models/awb_config.h"
#include "features/awb_settings/presentation/screens/awb_settings_form.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

class QLabel;
class QLineEdit;

namespace tarvo {

class AwbPrintLogList;

// The three cards under the label settings: a summary of the form as it is being edited with shortcuts
// to other pages, a look-up that prints (or reprints) one shipment's label by its AWB number and logs
// it, and the log of recent label prints, filtered by what the look-up field holds.
class AwbPrintDesk : public ConsumerView {
    Q_OBJECT
public:
    struct Sources {
        std::function<AwbSettingsForm()> form;             // the form now, unsaved edits included
        std::function<std::optional<AwbConfig>()> loaded;  // the configuration the form started from
    };

    explicit AwbPrintDesk(Sources sources, QWidget* parent = nullptr);

    // Shows the form's values in the summary; the owner calls it after every edit.
    void refresh();
    // Prints the label of the number in the look-up field with the loaded configuration (the form's
    // own values only without one), logs it as a reprint and reloads the log. A blank field does nothing.
    QCoro::Task<> printByNumber();

protected:
    void retranslateUi() override;

private:
    QWidget* buildOperationsCard();
    QWidget* buildLookupCard();
    QWidget* buildLogCard();
    void followLookupText();

    Sources sources_;
    QList<QLabel*> pillValues_;
    QLineEdit* lookup_;
    AwbPrintLogList* logs_;
};

}  // namespace tarvo
