#pragma once

#include "framework/view/view.h"

#include <functional>

namespace tarvo {

class AppButton;
class ThemedText;

// The wizard's first page: the greeting, what the set-up asks, start and later, and the switch to the
// other business mode while the company may still change it.
class SetupWelcomePage : public View {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> start;
        std::function<void()> later;
        std::function<void()> switchMode;
    };

    explicit SetupWelcomePage(Actions actions, QWidget* parent = nullptr);

    // The first word of the user's full name (empty greets "Welcome to Tarvo") and the company's name.
    void showNames(const QString& firstName, const QString& companyName);
    void setSwitchOffered(bool offered);
    void setSaving(bool saving);

    // The first word of a full name split at runs of white space, or empty.
    static QString firstNameOf(const QString& fullName);

protected:
    void retranslateUi() override;

private:
    QString firstName_;
    QString companyName_;
    ThemedText* heading_;
    ThemedText* lead_;
    AppButton* switch_;
};

}  // namespace tarvo
