/*
 * Runs the account actions through runAction, which turns each one into an outcome for its caller.
 * The work itself sits in free coroutines that receive the repository and their texts by value.
 * Signing in and signing out first clear the workspace, before any request starts; signing up and
 * changing the password leave it alone. Signing up may also look up the company by its code and
 * adds what it finds to the new account's metadata.
 */
#include "features/auth/presentation/providers/auth_controller.h"

#include "core/network/laravel/backend_session.h"
#include "core/providers/workspace_providers.h"
#include "features/auth/data/models/auth_user.h"
#include "features/auth/data/repositories/auth_repository.h"
#include "features/auth/presentation/providers/auth_providers.h"

#include <memory>
#include <stdexcept>

namespace tarvo {

namespace {

// Parameters are taken by value on purpose: the coroutine's frame then owns them, and they outlast
// the lambda that started it. References would dangle after the first suspension.
QCoro::Task<void> signInThrough(std::shared_ptr<AuthRepository> repository, QString companyCode, QString identifier,
                                QString password) {
    co_await repository->signIn(companyCode, identifier, password);
}

QCoro::Task<bool> signUpThrough(std::shared_ptr<AuthRepository> repository, QString companyCode, QString email,
                                QString fullName, QString password, QString phone, QString role,
                                std::optional<QString> storeName) {
    const QString code = companyCode.trimmed().toUpper();
    std::optional<Json> company;
    if (!code.isEmpty()) {
        // Keeps apart two cases that both leave company empty: a look-up that failed, after which
        // sign-up goes on, and one that answered with no company, which stops it.
        bool lookedUp = false;
        try {
            company = co_await repository->lookupCompanyByCode(code);
            lookedUp = true;
        } catch (...) {
            // A failed look-up does not stop sign-up; the account just names no company id.
        }
        if (lookedUp && !company)
            throw std::runtime_error(u"كود الشركة غلط أو الشركة مش مفعلة"_s.toStdString());
    }
    Json metadata = {{"full_name", fullName}, {"role", role}, {"phone", phone}};
    // The company id is added when the look-up found one, but the typed code goes along in either
    // case: " ab12 " is sent as "AB12" even if the look-up failed.
    if (company && company->contains("id")) metadata["company_id"] = (*company)["id"];
    if (!code.isEmpty()) metadata["company_code"] = code;
    if (storeName) metadata["store_name"] = *storeName;
    co_return (co_await repository->signUp(std::move(metadata), email, password)).signedIn;
}

QCoro::Task<void> signOutThrough(std::shared_ptr<AuthRepository> repository) { co_await repository->signOut(); }

QCoro::Task<void> updatePasswordThrough(std::shared_ptr<AuthRepository> repository, QString newPassword) {
    co_await repository->updatePassword(newPassword);
}

}  // namespace

QCoro::Task<ActionOutcome<>> AuthController::signIn(QString companyCode, QString identifier, QString password) {
    // Runs before the request, so the tabs are gone even when the sign-in then fails.
    ref().read(workspaceProvider.notifier()).clearAll();
    return runAction([this, companyCode, identifier, password] {
        return signInThrough(ref().read(authRepositoryProvider), companyCode, identifier, password);
    });
}

QCoro::Task<ActionOutcome<bool>> AuthController::signUp(QString companyCode, QString email, QString fullName,
                                                          QString password, QString phone, QString role,
                                                          std::optional<QString> storeName) {
    return runAction([this, companyCode, email, fullName, password, phone, role, storeName] {
        return signUpThrough(ref().read(authRepositoryProvider), companyCode, email, fullName, password, phone, role,
                             storeName);
    });
}

QCoro::Task<ActionOutcome<>> AuthController::signOut() {
    ref().read(workspaceProvider.notifier()).clearAll();
    // Cleared before the signed-out event, so the route guard already finds nobody signed in.
    BackendSession::instance().clear();
    // The local clean-up above is already done at this point and is not undone if the backend call
    // fails.
    return runAction([this] { return signOutThrough(ref().read(authRepositoryProvider)); });
}

QCoro::Task<ActionOutcome<>> AuthController::updatePassword(QString newPassword) {
    return runAction([this, newPassword] { return updatePasswordThrough(ref().read(authRepositoryProvider), newPassword); });
}

const NotifierProvider<AuthController> authControllerProvider;

}  // namespace tarvo
