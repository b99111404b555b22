#pragma once

#include "features/public_site/data/models/legal_document.h"
#include "framework/state/consumer_view.h"

class QLabel;

namespace tarvo {

class AppButton;
class ThemedText;

// One legal document of the product, its sections in the interface language; leads to the other
// document, the account-deletion request and back (or home).
class LegalScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit LegalScreen(LegalDocument document, QWidget* parent = nullptr);

    // Back one page when there is one, else to "/".
    void goBackOrHome();

protected:
    void retranslateUi() override;

private:
    void refreshLogo();
    void refreshBackButton();

    LegalDocument document_;
    ThemedText* barTitle_;
    ThemedText* title_;
    QWidget* logoHost_;
    QWidget* sections_;
    AppButton* back_;
};

}  // namespace tarvo
