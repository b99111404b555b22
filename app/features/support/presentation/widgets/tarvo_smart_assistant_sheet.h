#pragma once

#include "core/models/user_role.h"
#include "features/support/presentation/widgets/assistant_chat_bubble.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <optional>

class QLineEdit;
class QPropertyAnimation;
class QScrollArea;
class QVBoxLayout;

namespace tarvo {

class AssistantPromptRow;

// The support assistant's chat, the card of a bottom sheet: a header band (with the support settings
// for the platform owner, and a close button), the conversation opened by the welcome reply, a row of
// suggested questions for the role and the question field. Every question goes to the local engine; an
// action closes the sheet and then opens its route. Closing discards the conversation.
class TarvoSmartAssistantSheet : public ConsumerView {
    Q_OBJECT
public:
    explicit TarvoSmartAssistantSheet(std::optional<UserRole> role, QWidget* parent = nullptr);

    // Asks the trimmed question; an empty one changes nothing. The field is emptied, also for a chip.
    void send(const QString& question);
    const QList<AssistantChatItem>& chatItems() const { return items_; }

protected:
    void retranslateUi() override;

private:
    QWidget* buildHeader();
    void append(AssistantChatItem item);
    void openAction(const QString& route);
    void scrollToEnd();

    std::optional<UserRole> role_;
    QList<AssistantChatItem> items_;
    QScrollArea* chat_;
    QVBoxLayout* bubbles_;
    AssistantPromptRow* prompts_;
    QLineEdit* input_;
    bool scrollPending_ = false;
    QPointer<QPropertyAnimation> glide_;
};

// Shows the assistant for the role (stored text; none before sign-in) as a sheet over the window of
// `context`; nothing happens when that view is no longer shown.
void showTarvoSmartAssistant(QWidget* context, std::optional<QString> role);

}  // namespace tarvo
