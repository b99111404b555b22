#pragma once

#include "core/utils/json.h"

#include "framework/view/view.h"

#include <QtWidgets/QWidget>
#include <functional>

namespace tarvo {

class AppButton;
class AppStatusChip;
class ThemedText;
class TintedIconView;

// An outbox entry's card: the channel icon tinted by the status, the title, the status chip, the body,
// the channel and time, and the buttons that apply ("فتح واتساب" for a WhatsApp entry with a phone, the
// two marks while "queued"). Made once and bound to entries as the list scrolls.
class OutboxTile : public View {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(const Json& entry)> openWhatsApp;
        std::function<void(const QString& id)> markSent;
        std::function<void(const QString& id)> markFailed;
    };

    explicit OutboxTile(Actions actions, QWidget* parent = nullptr);
    void setEntry(const Json& entry);

protected:
    // Its texts are made from the entry, so a language switch makes them again.
    void retranslateUi() override { setEntry(entry_); }

private:
    Actions actions_;
    Json entry_;
    quint32 tint_ = 0;
    TintedIconView* icon_;
    ThemedText* title_;
    AppStatusChip* status_;
    ThemedText* body_;
    ThemedText* caption_;
    AppButton* whatsApp_;
    AppButton* sent_;
    AppButton* failed_;
};

// An alert's card: the warning icon and chip in the severity's colour, the title, the body, the type,
// status and time, and while open or acknowledged the buttons that move it on.
class AlertTile : public View {
    Q_OBJECT
public:
    // The alert's id and the status asked for: "acknowledged", "resolved" or "ignored".
    using Resolve = std::function<void(const QString& id, const QString& status)>;

    explicit AlertTile(Resolve resolve, QWidget* parent = nullptr);
    void setAlert(const Json& alert);

protected:
    void retranslateUi() override { setAlert(alert_); }

private:
    Resolve resolve_;
    Json alert_;
    quint32 tint_ = 0;
    TintedIconView* icon_;
    ThemedText* title_;
    AppStatusChip* severity_;
    ThemedText* body_;
    ThemedText* caption_;
    AppButton* acknowledge_;
    AppButton* resolveButton_;
    AppButton* ignore_;
};

}  // namespace tarvo
