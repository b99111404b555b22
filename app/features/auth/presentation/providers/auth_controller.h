#pragma once

#include "framework/state/controller.h"
#include "framework/state/notifier_provider.h"

#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>
#include <variant>

namespace tarvo {

// Idle (done, at start), loading, or failed with the error of the last action to finish.
using AuthControllerState = AsyncValue<std::monostate>;

// Signs in and out on behalf of the screens and does the local clean-up around a change of account.
// Actions never throw: the failure is in the state and in the action's own outcome. A second action
// may start while one is loading; the state follows whichever finishes last. The controller lives as
// long as its container: actions still running must end before the container does.
class AuthController : public Controller<> {
public:
    // Closes every workspace tab first.
    QCoro::Task<ActionOutcome<>> signIn(QString companyCode, QString identifier, QString password);
    // The company code is trimmed and upper-cased; a code naming no active company fails before
    // anything is registered. Workspace tabs stay. The outcome tells whether the new account is signed
    // in; one that is not must sign in by itself.
    QCoro::Task<ActionOutcome<bool>> signUp(QString companyCode, QString email, QString fullName, QString password,
                                            QString phone, QString role,
                                            std::optional<QString> storeName = std::nullopt);
    // Closes the workspace tabs and forgets the cached profile at once, before the backend is told.
    QCoro::Task<ActionOutcome<>> signOut();
    QCoro::Task<ActionOutcome<>> updatePassword(QString newPassword);
};

extern const NotifierProvider<AuthController> authControllerProvider;

}  // namespace tarvo
