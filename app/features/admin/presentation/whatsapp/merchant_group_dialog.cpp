/*
 * Shows a dialog that links a merchant to a WhatsApp group and picks the statuses sent there, and
 * returns a draft of that choice. MerchantGroupDialogContent passes each user action to choice_,
 * then refresh() redraws the widgets from it, so the widgets hold no decisions of their own.
 * Reloading the groups is the one step that waits; it updates choice_ and the two connection flags
 * before the redraw. The save button lives outside the content but gets its handler from
 * refresh(), and a press closes the dialog once submit() yields a draft.
 */
#include "features/admin/presentation/whatsapp/merchant_group_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/data/models/whatsapp_template.h"
#include "features/admin/presentation/whatsapp/whatsapp_parts.h"
#include "features/admin/presentation/whatsapp/whatsapp_texts.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtCore/QPointer>
#include <QtWidgets/QComboBox>

namespace tarvo {

namespace {

constexpr int dialogContentWidth = 620;

// A warning line in the theme's error colour. Both of these exist from the start, and refresh()
// shows or hides them.
ThemedText* redLine(const QString& key, TextSource text) {
    return whatsAppText(key, [] { return AppType::caption().withColor(themeInForce().scheme.error); }, std::move(text), 2);
}

// The box is sized for 20 characters and an icon, not for its longest item, so a long group name
// cannot stretch the dialog.
QComboBox* choiceBox(const QString& key, const QString& icon) {
    auto* box = withKey(new QComboBox, key);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(20);
    Q_UNUSED(icon);
    return box;
}

// The dialog's content: its choices are held by MerchantGroupChoice, and the parts that follow them are
// drawn again after each change.
class MerchantGroupDialogContent : public QWidget {
public:
    // choice_ is built from parts_, and the hint's text reads choice_, so this relies on the order
    // in which the members are declared. The reload button and spinner are made in the body and
    // must exist before the first refresh().
    MerchantGroupDialogContent(MerchantGroupDialogParts parts, AppButton* save)
        : parts_(std::move(parts)),
          choice_(parts_.merchants, parts_.groups(), parts_.links),
          save_(save),
          merchant_(choiceBox(u"merchant-group-merchant-choice"_s, u"store"_s)),
          groupArea_(new RebuiltRegion),
          groupMissing_(redLine(u"merchant-group-missing"_s,
                                bilingual(u"اختر جروب الإشعارات أولا"_s, u"Choose the notification group first"_s))),
          hint_(whatsAppText(
              u"merchant-group-hint"_s, [] { return AppType::caption(); },
              [this] {
                  const std::optional<qint64> members = choice_.chosenGroupMembers();
                  return members ? merchantGroupMembershipHint(*members) : QString();
              },
              3)),
          chips_(new RebuiltRegion),
          noStatus_(redLine(u"merchant-group-no-status"_s,
                            bilingual(u"اختر حالة واحدة على الأقل"_s, u"Choose at least one status"_s))) {
        // The content may be between 360 and 620 pixels wide: min(620, 360) gives 360 for the
        // lower bound.
        setMaximumWidth(dialogContentWidth);
        setMinimumWidth(std::min(dialogContentWidth, 360));
        for (const Json& merchant : parts_.merchants)
            merchant_->addItem(materialIcon(u"store"_s, [] { return AppColors::textSubOn(); }),
                               merchantOptionText(merchant), merchantOptionId(merchant));
        // activated is emitted for a user's choice and not for setCurrentIndex(), so the index set
        // in refresh() does not come back here and loop.
        connect(merchant_, &QComboBox::activated, this, [this](int index) {
            choice_.selectMerchant(merchant_->itemData(index).toString());
            refresh();
        });
        refreshButton_ = withKey(new AppIconButton(materialIcon(u"refresh"_s, [] { return themeInForce().scheme.primary; }),
                                                   QString(), [this] { startReload(); }),
                                 u"merchant-group-reload"_s);
        bindToolTip(refreshButton_, u"تحديث قائمة الجروبات"_s, u"Refresh the group list"_s);
        reloading_ = whatsAppSpinner(16);
        Column{FormField{.control = merchant_, .label = bilingual(u"التاجر"_s, u"Merchant"_s)}.layout(),
               Row{Flex{1, whatsAppTitle(u"merchant-group-group-title"_s,
                                         bilingual(u"جروب إشعارات التاجر"_s, u"Merchant notification group"_s))},
                   Align{Qt::AlignVCenter, reloading_}, Align{Qt::AlignVCenter, refreshButton_}}
                   .spacing(AppSpace::s8),
               whatsAppText(u"merchant-group-group-line"_s, [] { return AppType::secondary(); },
                            bilingual(u"اختار الجروب اللي هتتبعت عليه تحديثات شحنات التاجر."_s,
                                      u"Choose the group that will receive the merchant's shipment updates."_s)),
               groupArea_, groupMissing_, hint_,
               whatsAppTitle(u"merchant-group-statuses-title"_s,
                             bilingual(u"الحالات التي ترسل للجروب"_s, u"Statuses sent to the group"_s)), chips_, noStatus_}
            .spacing(AppSpace::s12)
            .attachTo(this);
        // refresh() picks the group area from these flags, so they have to be read first.
        readFlags();
        refresh();
    }

    // Redraws even when no draft comes back, because submit() can change what groupMissing() and
    // noStatus() report, and the red lines have to follow.
    std::optional<MerchantGroupDraft> submit() {
        std::optional<MerchantGroupDraft> draft = choice_.submit();
        refresh();
        return draft;
    }

private:
    // The two flags cannot both be true. With no groups, a connected account sets
    // groupsUnavailable_ and an unconnected one sets notConnected_, so the user is told to link
    // the account first.
    void readFlags() {
        const bool connected = parts_.connected();
        notConnected_ = !connected;
        groupsUnavailable_ = connected && choice_.groups().isEmpty();
    }

    // Ignores a press while a reload is under way, so two reloads cannot overlap.
    void startReload() {
        if (refreshing_) return;
        launch(reload(), "Reloading the WhatsApp groups for a link");
    }

    // Fetches the group list again while the dialog stays open. On failure the old list and flags
    // are kept, the spinner is taken away and the exception goes on to launch(). The dialog may be
    // closed during the wait, hence the check of self on both paths.
    QCoro::Task<> reload() {
        QPointer self(this);
        refreshing_ = true;
        refresh();
        try {
            co_await parts_.reload();
        } catch (...) {
            if (self) {
                refreshing_ = false;
                refresh();
            }
            throw;
        }
        if (!self) co_return;
        refreshing_ = false;
        // The new groups go in before readFlags(), which looks at whether choice_ has any.
        choice_.setGroups(parts_.groups());
        readFlags();
        refresh();
    }

    // Makes a new box on each redraw, with the group's jid as item data, so that selection goes by
    // jid and not by a name that may be missing or repeated.
    QWidget* groupChoice() {
        auto* box = choiceBox(u"merchant-group-group-choice"_s, u"groups"_s);
        const auto icon = materialIcon(u"groups"_s, [] { return AppColors::textSubOn(); });
        // Records whether the chosen jid is in the list. An unset groupJid() equals no group's
        // jid, so the flag then stays false.
        bool chosenListed = false;
        for (const WaGroup& group : choice_.groups()) {
            const QString subject = group.shownSubject().trimmed();
            box->addItem(icon, subject.isEmpty() ? trText(u"جروب من غير اسم"_s, u"Unnamed group"_s) : subject, group.jid);
            chosenListed = chosenListed || group.jid == choice_.groupJid();
        }
        // A group kept from the merchant's link that the account no longer lists stays offered.
        if (choice_.groupJid() && !choice_.groupJid()->isEmpty() && !chosenListed) {
            const QString name = choice_.groupName().trimmed();
            box->addItem(icon, name.isEmpty() ? *choice_.groupJid() : name, *choice_.groupJid());
        }
        // The index is looked up after the items are in. Without a choice it is -1, which leaves
        // the box blank instead of suggesting the first group.
        box->setCurrentIndex(choice_.groupJid() ? box->findData(*choice_.groupJid()) : -1);
        // The jid is read from the box before refresh(), which puts a new box in place of this
        // one; box must not be used after that call.
        connect(box, &QComboBox::activated, this, [this, box](int index) {
            choice_.selectGroup(index < 0 ? std::nullopt : std::optional<QString>(box->itemData(index).toString()));
            refresh();
        });
        return FormField{.control = box, .label = bilingual(u"اختار الجروب"_s, u"Choose the group"_s)}.layout().build();
    }

    // Brings the widgets in line with choice_ and the flags, and has to follow every change to
    // them. It does not change choice_, so repeated calls are harmless.
    void refresh() {
        merchant_->setCurrentIndex(choice_.merchantId() ? merchant_->findData(*choice_.merchantId()) : -1);
        // During a reload the button has no handler, in addition to the check in startReload().
        refreshButton_->setOnPressed(refreshing_ ? nullptr : std::function<void()>([this] { startReload(); }));
        reloading_->setVisible(refreshing_);
        if (notConnected_)
            groupArea_->setContent(whatsAppErrorBanner(
                u"merchant-group-not-connected"_s,
                bilingual(u"واتساب مش متصل دلوقتي. اربطه من الإعدادات الأول عشان تظهر الجروبات."_s,
                          u"WhatsApp isn't connected right now. Link it in the settings first so the groups show."_s)));
        else if (groupsUnavailable_)
            groupArea_->setContent(whatsAppErrorBanner(
                u"merchant-group-unavailable"_s,
                bilingual(u"مقدرناش نحمل جروبات واتساب دلوقتي."_s, u"We couldn't load the WhatsApp groups right now."_s)));
        else
            groupArea_->setContent(groupChoice());
        // The warnings follow choice_, not the moment of pressing save, so they can go away as
        // soon as a later change settles them.
        groupMissing_->setVisible(choice_.groupMissing());
        const std::optional<qint64> members = choice_.chosenGroupMembers();
        hint_->setText(members ? merchantGroupMembershipHint(*members) : QString());  // as its binding reads it
        hint_->setVisible(members.has_value());
        QList<QWidget*> chips;
        for (const QString& code : whatsAppStatusCodes()) {
            // The chip captures its present state and a tap asks for the opposite: a chosen status
            // calls setStatus(code, false). The chips are rebuilt after each tap, so the captured
            // value does not go stale.
            const bool chosen = choice_.statuses().contains(code);
            chips << whatsAppChoiceChip(u"merchant-group-status-"_s + code, [code] { return whatsAppStatusLabel(code); },
                                        chosen,
                                        [this, code, chosen] {
                                            choice_.setStatus(code, !chosen);
                                            refresh();
                                        });
        }
        chips_->setContent(Wrap{layoutItems(chips)}.spacing(AppSpace::s6, AppSpace::s6).build());
        noStatus_->setVisible(choice_.noStatus());
        // Saving needs a merchant. A missing group or status does not take the handler away; the
        // press reaches submit(), and the red lines explain what is lacking.
        save_->setOnPressed(choice_.merchantId() ? saveAction_ : nullptr);
    }

public:
    // What the save button does while a merchant is chosen.
    void setSaveAction(std::function<void()> save) {
        // The constructor's refresh() ran while saveAction_ was still empty, so another is needed
        // to give the button its handler if a merchant is already chosen.
        saveAction_ = std::move(save);
        refresh();
    }

private:
    std::function<void()> saveAction_;
    // Must stay declared above choice_, which is constructed from its merchants, groups and links.
    MerchantGroupDialogParts parts_;
    MerchantGroupChoice choice_;
    AppButton* save_;
    QComboBox* merchant_;
    AppIconButton* refreshButton_ = nullptr;
    QWidget* reloading_ = nullptr;
    RebuiltRegion* groupArea_;
    ThemedText* groupMissing_;
    ThemedText* hint_;
    RebuiltRegion* chips_;
    ThemedText* noStatus_;
    bool notConnected_ = false;
    bool groupsUnavailable_ = false;
    bool refreshing_ = false;
};

}  // namespace

// The draft is handed back to the caller, and nothing is stored here.
QCoro::Task<std::optional<MerchantGroupDraft>> showMerchantGroupDialog(QWidget* context, MerchantGroupDialogParts parts) {
    auto* cancel = withKey(new AppButton(QString(), {}, AppButtonVariant::tertiary), u"merchant-group-cancel"_s);
    bindText(cancel, u"إلغاء"_s, u"Cancel"_s);
    // Set after construction because the handler needs the pointer to the button itself, through
    // which the dialog holding it is found.
    cancel->setOnPressed([cancel] { AppDialog::dismissHolding(cancel); });
    auto* save = withKey(new AppButton(QString(), {}, AppButtonVariant::primary), u"merchant-group-save"_s);
    bindText(save, u"حفظ إعدادات الإشعارات"_s, u"Save notification settings"_s);
    save->setIcon(materialIcon(u"notifications"_s, [] { return AppPalette::white; }));
    // The button and the content need each other: the content takes the button to switch its
    // handler, and the handler calls the content. So the button comes first, then the content,
    // then the action.
    auto* content = new MerchantGroupDialogContent(std::move(parts), save);
    content->setSaveAction([content] {
        // Without a draft the dialog stays open, with the choices kept for correction.
        if (std::optional<MerchantGroupDraft> draft = content->submit()) AppDialog::closeWith(content, *draft);
    });
    content->setObjectName(u"merchant-group-dialog"_s);

    AppDialogParts dialog;
    dialog.title = trText(u"إعدادات إشعارات التاجر"_s, u"Merchant Notification Settings"_s);
    dialog.content = content;
    dialog.actions = {cancel, save};
    dialog.size = AppDialogSize::lg;
    dialog.headerIcon = materialIcon(u"notifications"_s, [] { return AppPalette::whatsAppGreen; });
    co_return co_await AppDialog::run<MerchantGroupDraft>(context, std::move(dialog));
}

}  // namespace tarvo
