#pragma once

#include "features/feedback/presentation/admin/suggestion_admin_dialogs.h"

#include "core/widgets/page_frame/card_frame.h"

namespace tarvo {

// One suggestion of the administration: its chips (pin, status, priority, type, module, companies,
// votes), title, two lines of description, author, and the buttons to its details, the merge dialog
// (not for a duplicate) and the update dialog. A pinned card has a blue border.
class AdminSuggestionRowCard : public CardFrame {
    Q_OBJECT
public:
    AdminSuggestionRowCard(FeedbackSuggestion suggestion, QList<FeedbackSuggestion> loaded, SuggestionAdminActions actions,
                           std::function<void()> onOpenDetails, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FeedbackSuggestion suggestion_;
    QList<FeedbackSuggestion> loaded_;
    SuggestionAdminActions actions_;
};

}  // namespace tarvo
