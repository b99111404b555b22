#pragma once

#include "core/config/app_variant.h"
#include "framework/state/consumer_view.h"

#include <qcoro/qcorotask.h>

class QLabel;

namespace tarvo {

class AppButton;

// "/app-access-denied": the signed-in account's role does not belong to this build variant; both
// sign-out buttons end the session and open the sign-in page.
class VariantAccessDeniedScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit VariantAccessDeniedScreen(QWidget* parent = nullptr);

    // Who the variant is for, in the interface language.
    static QString detailsForVariant(AppVariant variant);

protected:
    void retranslateUi() override;

private:
    QCoro::Task<> handleSignOut();

    QLabel* details_;
    AppButton* signOut_;
    AppButton* switchAccount_;
};

}  // namespace tarvo
