#pragma once

#include "core/utils/json.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QString>
#include <optional>
#include <qcoro/qcorotask.h>

class QCheckBox;

namespace tarvo {

class AppButton;
class AppIconButton;
class AppStatusChip;
class ChunkedTextEdit;
class RebuiltRegion;
class ThemedText;

// One status template of the settings page: its label, default or own badge, on or off, and its text,
// edited in place (the cross discards the edits) or in the full editor. A default template cannot be
// switched off. A switch change saves the text the tile holds with the new state, and goes back when
// the save fails.
class WhatsAppTemplateTile : public ConsumerView {
    Q_OBJECT
public:
    WhatsAppTemplateTile(Json record, std::optional<QString> companyId, QWidget* parent = nullptr);

    // A reloaded record: taken over unless the tile is being edited.
    void setRecord(Json record);
    bool isEditing() const { return editing_; }
    bool isSaving() const { return saving_; }
    bool isActive() const { return active_; }
    QString text() const;

private:
    bool isDefault() const;
    QString status() const;
    QString kindText() const;
    QString stateText() const;
    void resetFromRecord();
    void toggleEditing();
    void openEditor();
    QCoro::Task<> save();
    QCoro::Task<> switchTo(bool active);
    void showState();

    Json record_;
    std::optional<QString> companyId_;
    bool active_ = false;
    bool editing_ = false;
    bool saving_ = false;
    AppStatusChip* label_;
    AppStatusChip* kind_;
    ThemedText* state_;
    QCheckBox* switch_;
    AppIconButton* edit_;
    ChunkedTextEdit* field_;
    QWidget* editor_;
    AppButton* saveButton_;
    ThemedText* shownText_;
    QWidget* shownBox_;
};

}  // namespace tarvo
