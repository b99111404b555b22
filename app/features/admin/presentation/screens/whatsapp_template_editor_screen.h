#pragma once

#include "core/utils/json.h"
#include "framework/state/async_value.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QString>
#include <optional>
#include <qcoro/qcorotask.h>

class QCheckBox;
class QLabel;
class QStackedWidget;

namespace tarvo {

class AppButton;
class AppErrorView;
class AppIconButton;
class AppStatusChip;
class ChunkedTextEdit;
class RebuiltRegion;
class ThemedText;

// "/admin/whatsapp-template-editor": one status template in full. The message with its length and
// variable counters, the variables to insert at the cursor, a preview with sample values, the on/off
// setting, save and restore-default. The stored template is put into the editor once, so a list that
// reloads later leaves what is typed; the page's own refresh, a save and a restore put the stored
// template back.
class WhatsAppTemplateEditorScreen : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int countersSideBySideFrom = 420;

    WhatsAppTemplateEditorScreen(std::optional<QString> companyId, QString status, QString label,
                                 QWidget* parent = nullptr);

    bool isSaving() const { return saving_; }
    bool isRestoring() const { return restoring_; }
    bool isActive() const { return active_; }
    bool isDefaultTemplate() const { return default_; }
    ChunkedTextEdit* bodyField() const { return body_; }
    // Inserts a variable's placeholder in place of the selection.
    void insertVariable(const QString& key);

private:
    QWidget* editorPage();
    void showTemplates(const AsyncValue<QList<Json>>& templates);
    Json templateForStatus(const QList<Json>& records) const;
    void applyTemplate(const Json& record);
    void bodyChanged();
    void showSettings();
    void showHeaderActions();
    QCoro::Task<bool> refreshTemplate();
    QCoro::Task<> reloadTemplate();
    QCoro::Task<> save();
    QCoro::Task<> restoreDefault();

    std::optional<QString> companyId_;
    QString status_;
    QString label_;
    bool active_ = true;
    bool loaded_ = false;
    bool saving_ = false;
    bool restoring_ = false;
    bool default_ = true;
    bool listReady_ = false;
    QString lastAccepted_;
    QStackedWidget* pages_;
    AppErrorView* error_;
    AppButton* saveButton_;
    AppIconButton* refreshButton_;
    ChunkedTextEdit* body_;
    RebuiltRegion* banner_;
    AppStatusChip* lengthPill_;
    AppStatusChip* variablesPill_;
    RebuiltRegion* unknown_;
    QLabel* preview_;
    QCheckBox* activeSwitch_;
    ThemedText* activeSubtitle_;
    AppButton* restoreButton_;
};

}  // namespace tarvo
