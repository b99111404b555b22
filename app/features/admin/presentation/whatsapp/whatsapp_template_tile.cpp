/*
 * Shows one template record, lets its text be edited in place and its on/off state be switched,
 * and sends both kinds of change through the same updateTemplate call. resetFromRecord copies the
 * record into active_ and the text field; from then on those two, not the record, are what the
 * tile shows and sends. Handlers change the flags and then call showState, which writes them into
 * the widgets. save and switchTo are coroutines that validate the text before sending it and check
 * after the wait that the tile still exists.
 */
#include "features/admin/presentation/whatsapp/whatsapp_template_tile.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_feedback_kind.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/data/models/whatsapp_template.h"
#include "features/admin/data/repositories/notification_repository.h"
#include "features/admin/presentation/providers/wa_groups_controller.h"
#include "features/admin/presentation/whatsapp/whatsapp_parts.h"
#include "features/admin/presentation/whatsapp/whatsapp_texts.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtCore/QPointer>
#include <QtWidgets/QCheckBox>

namespace tarvo {

namespace {

constexpr int quickEditorLines = 5;
constexpr std::chrono::seconds tileSavedNoticeTime(4);

}  // namespace

WhatsAppTemplateTile::WhatsAppTemplateTile(Json record, std::optional<QString> companyId, QWidget* parent)
    : ConsumerView(parent),
      record_(std::move(record)),
      companyId_(std::move(companyId)),
      label_(withKey(new AppStatusChip, u"template-status-label"_s)),
      kind_(withKey(new AppStatusChip, u"template-kind"_s)),
      state_(new ThemedText(u"template-state"_s, [this] {
          // The colour is read from active_ each time the style is evaluated, so the function
          // captures the tile rather than a fixed colour.
          TextStyle style = AppType::caption().withColor(active_ ? AppPalette::emerald500 : AppColors::textSubOn());
          style.fontWeight = 700;
          return style;
      })),
      switch_(withKey(new QCheckBox, u"template-switch"_s)),
      field_(multiLineField(u"template-quick-field"_s, quickEditorLines)),
      shownText_(new ThemedText(u"template-text"_s, [] { return AppType::body().withColor(AppColors::textOn()); }, 12)) {
    setObjectName(u"template-tile-"_s + status());
    // The signal is clicked, which setChecked does not emit, so showState can set the box without
    // starting another save.
    connect(switch_, &QCheckBox::clicked, this, [this](bool wanted) {
        // Qt has already flipped the box by now. Putting it back to active_ leaves the change to
        // switchTo, so a text that fails validation leaves the switch where it was.
        switch_->setChecked(active_);
        launch(switchTo(wanted), "Switching a WhatsApp template");
    });
    bindText(switch_, &QWidget::setAccessibleName, [this] { return stateText(); });
    auto* full = withKey(new AppIconButton(materialIcon(u"open_in_new"_s, [] { return themeInForce().scheme.primary; }),
                                           QString(), [this] { openEditor(); }),
                         u"template-open-editor"_s);
    bindToolTip(full, u"محرر القالب الكامل"_s, u"Full template editor"_s);
    edit_ = withKey(new AppIconButton(materialIcon(u"edit"_s, [] { return AppColors::textSubOn(); }), QString(),
                                      [this] { toggleEditing(); }),
                    u"template-edit"_s);
    bindToolTip(edit_, [this] {
        return editing_ ? trText(u"إلغاء التعديل"_s, u"Discard the edits"_s) : trText(u"تعديل"_s, u"Edit"_s);
    });
    saveButton_ = withKey(new AppButton(QString(), [this] { launch(save(), "Saving a WhatsApp template"); },
                                        AppButtonVariant::primary),
                          u"template-save"_s);
    bindText(saveButton_, u"حفظ"_s, u"Save"_s);
    // These three texts depend on the record or on active_, so they are bound as functions and not
    // as fixed pairs of strings; showState writes the same values when the state changes.
    bindText(label_, &AppStatusChip::setLabel, [this] { return whatsAppStatusLabel(status()); });
    bindText(kind_, &AppStatusChip::setLabel, [this] { return kindText(); });
    bindText(state_, &ThemedText::setText, [this] { return stateText(); });
    saveButton_->setCompact(true);
    saveButton_->setIcon(materialIcon(u"save"_s, [] { return AppPalette::white; }));
    // The editor and the read-only box both sit in the column below; showState makes exactly one
    // of them visible, according to editing_.
    editor_ = Column{FormField{.control = field_, .label = bilingual(u"محتوى الرسالة"_s, u"Message content"_s)}.layout(),
                     Align{Qt::AlignTrailing, saveButton_}}
                  .spacing(AppSpace::s8)
                  .build();
    shownBox_ = whatsAppBorderedBox(u"template-text-box"_s, shownText_);
    label_->setDense(true);
    kind_->setDense(true);
    Column{Row{Align{Qt::AlignVCenter, label_}, Align{Qt::AlignVCenter, kind_}, Stretch{}, Align{Qt::AlignVCenter, state_},
               Align{Qt::AlignVCenter, switch_}, Align{Qt::AlignVCenter, full}, Align{Qt::AlignVCenter, edit_}}
               .spacing(AppSpace::s8),
           editor_, shownBox_}
        .spacing(AppSpace::s8)
        .padding(AppSpace::s12)
        .attachTo(this);
    // This has to come last: it ends in showState, which uses edit_, saveButton_, editor_ and
    // shownBox_, and those are assigned in the body above.
    resetFromRecord();
}

QString WhatsAppTemplateTile::kindText() const {
    return isDefault() ? trText(u"القالب الافتراضي"_s, u"Default template"_s) : trText(u"قالب مخصص"_s, u"Custom template"_s);
}

QString WhatsAppTemplateTile::stateText() const {
    return active_ ? trText(u"مفعل"_s, u"Active"_s) : trText(u"متوقف"_s, u"Paused"_s);
}

bool WhatsAppTemplateTile::isDefault() const { return WhatsAppTemplateRecord::isDefault(record_); }

QString WhatsAppTemplateTile::status() const { return WhatsAppTemplateRecord::status(record_); }

QString WhatsAppTemplateTile::text() const { return field_->toPlainText(); }

// Drops whatever the field and active_ held in favour of the record, so it must not run on a
// reload while the user is typing; setRecord guards against that.
void WhatsAppTemplateTile::resetFromRecord() {
    active_ = WhatsAppTemplateRecord::isActive(record_);
    field_->setPlainText(WhatsAppTemplateRecord::body(record_));
    showState();
}

void WhatsAppTemplateTile::setRecord(Json record) {
    record_ = std::move(record);
    // During an edit the new record is stored, but the field and active_ keep their values;
    // showState then refreshes only what is read from the record, such as the badge. Discarding
    // the edit later goes back to this newer record.
    if (!editing_) resetFromRecord();
    else showState();
}

void WhatsAppTemplateTile::toggleEditing() {
    if (editing_) resetFromRecord();  // the cross discards the edits
    editing_ = !editing_;
    showState();
}

void WhatsAppTemplateTile::openEditor() {
    read(routerProvider)->push(whatsAppTemplateEditorLocation(status(), whatsAppStatusLabel(status()), companyId_));
}

// Brings every widget in line with record_, active_, editing_ and saving_. It changes none of
// them, so it can be called again at any time, and each change to a flag has to be followed by it
// to become visible.
void WhatsAppTemplateTile::showState() {
    label_->setLabel(whatsAppStatusLabel(status()));
    kind_->setLabel(kindText());
    kind_->setColor(isDefault() ? AppPalette::blue600 : AppPalette::emerald500);
    state_->setText(stateText());
    switch_->setChecked(active_);
    // A default template keeps its switch visible but disabled, so switchTo can't be reached from
    // it by a click.
    switch_->setEnabled(!isDefault());
    edit_->setIcon(materialIcon(editing_ ? u"close"_s : u"edit"_s, [] { return AppColors::textSubOn(); }));
    edit_->setToolTip(editing_ ? trText(u"إلغاء التعديل"_s, u"Discard the edits"_s) : trText(u"تعديل"_s, u"Edit"_s));
    switch_->setAccessibleName(stateText());
    editor_->setVisible(editing_);
    shownBox_->setVisible(!editing_);
    // The read-only text mirrors the field, not the record, so after a successful save the box
    // shows the new text without waiting for a reloaded record.
    shownText_->setText(field_->toPlainText());
    saveButton_->setLoading(saving_);
}

QCoro::Task<> WhatsAppTemplateTile::save() {
    // A second press while a save is running ends here, so two saves of this tile never overlap.
    if (saving_) co_return;
    // The text is copied before the wait; typing during the save doesn't alter what is sent.
    const QString body = field_->toPlainText();
    // A value here means refusal, and it is the message to show. Nothing has been changed yet, so
    // the editor stays open as it was.
    if (const std::optional<QString> refusal = NotificationRepository::validateWhatsAppTemplateBody(body)) {
        AppSnackbars::error(this, *refusal);
        co_return;
    }
    QPointer self(this);
    saving_ = true;
    showState();
    auto& controller = read(waGroupsControllerProvider.notifier());
    const ActionOutcome<> outcome = co_await controller.updateTemplate(companyId_, active_, body, status());
    // The tile may be destroyed while the request runs, for instance when its status leaves the
    // list. No member may be touched after the wait before this check.
    if (!self) co_return;
    saving_ = false;
    if (outcome) {
        AppSnackbars::show(this, trText(u"تم حفظ القالب"_s, u"Template saved"_s), AppFeedbackKind::success,
                           tileSavedNoticeTime);
        // The editor closes only on success; after a failure it stays open with the typed text, so
        // the user can try again.
        editing_ = false;
    } else {
        AppSnackbars::error(this, friendlyErrorMessage(outcome.error(), trText(u"القالب ما اتحفظش"_s, u"The template wasn't saved"_s)));
    }
    showState();
}

// Shows the new state at once and takes it back if the save fails. The call carries the text as
// well as the state, which is why the text is validated here too.
QCoro::Task<> WhatsAppTemplateTile::switchTo(bool active) {
    const QString body = field_->toPlainText();
    if (const std::optional<QString> refusal = NotificationRepository::validateWhatsAppTemplateBody(body)) {
        AppSnackbars::error(this, *refusal);
        co_return;
    }
    QPointer self(this);
    const bool before = active_;
    active_ = active;
    showState();
    auto& controller = read(waGroupsControllerProvider.notifier());
    const ActionOutcome<> outcome = co_await controller.updateTemplate(companyId_, active, body, status());
    // On success nothing is left to do, because the new state is already on screen.
    if (!self || outcome) co_return;
    active_ = before;
    showState();
    AppSnackbars::error(this, friendlyErrorMessage(outcome.error(),
                                                   trText(u"حالة القالب ما اتغيرتش"_s, u"The template's state didn't change"_s)));
}

}  // namespace tarvo
