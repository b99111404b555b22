#pragma once

#include "core/models/user_role.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One suggested question of the assistant: the chip's text and the question it sends.
struct AssistantQuickPrompt {
    QString label;
    QString query;
};

// The suggested questions for a role (none: a visitor), in English or Arabic.
QList<AssistantQuickPrompt> assistantQuickPrompts(bool isEn, std::optional<UserRole> role);

}  // namespace tarvo
