#pragma once

#include "core/models/awb_config.h"
#include "features/awb_settings/presentation/screens/awb_settings_form.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <optional>
#include <qcoro/qcorotask.h>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tarvo {

class AppButton;
class AppCopiesSelector;
class AwbPrintDesk;
class AwbSwitchTile;
class TintedNotice;

// The page where company staff decide how AWB labels print: paper, style, numbering defaults, texts,
// copies and the fifteen blocks a label shows, with the print desk under them. The form starts once
// from the configuration in force and is never reset by later reloads; Save stores it as a new record,
// Preview shows a sample label with the form as it is.
class AwbSettingsScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit AwbSettingsScreen(QWidget* parent = nullptr);

    // The form's values now, typed or chosen.
    AwbSettingsForm form() const;
    QCoro::Task<> save();
    QCoro::Task<> preview();

protected:
    void retranslateUi() override;

private:
    QWidget* buildHeader();
    QWidget* buildForm();
    QWidget* buildLayoutOptions();
    QWidget* buildVisibilityOptions();
    void initialize(const std::optional<AwbConfig>& loaded);
    // Shows the chosen paper, style, copies and flags, and what depends on them.
    void showChoices();
    void formChanged();

    AwbConfig chosen_;
    std::optional<AwbConfig> loaded_;
    bool initialized_ = false;
    QString defaultCopies_ = u"1"_s;

    AppButton* save_;
    AppButton* preview_;
    QComboBox* paperSize_;
    QComboBox* layoutStyle_;
    QLineEdit* logoUrl_;
    QLineEdit* templateName_;
    QLineEdit* awbPrefix_;
    QLineEdit* randomLength_;
    QLabel* randomLengthError_;
    QPlainTextEdit* footerText_;
    QPlainTextEdit* labelNotes_;
    AppCopiesSelector* copies_;
    TintedNotice* guidance_;
    QList<AwbSwitchTile*> switches_;
    AwbPrintDesk* desk_;
};

}  // namespace tarvo
