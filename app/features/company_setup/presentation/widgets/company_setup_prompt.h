#pragma once

#include "framework/state/consumer_view.h"

#include <QtCore/QMargins>

namespace tarvo {

class ThemedText;

// The dashboard card that invites a company administrator to run the set-up wizard while the
// company's set-up is not completed. It takes no room at all unless the profile is an admin's, the
// set-up state is loaded, not completed and editable. For a company without shipments it also opens
// the wizard by itself, once per run of the application, after the frame in which it first showed.
class CompanySetupPrompt : public ConsumerView {
    Q_OBJECT
public:
    explicit CompanySetupPrompt(QMargins padding, QWidget* parent = nullptr);

    // Whether the card opened the wizard by itself in this run.
    static bool autoOpened();
    static void forgetAutoOpenForTests();

protected:
    void retranslateUi() override;

private:
    void refresh();

    ThemedText* title_;
    ThemedText* message_;
};

}  // namespace tarvo
