#pragma once

#include "features/admin/presentation/users/account_created_texts.h"

#include "core/models/shipping_company.h"

#include <QtCore/QList>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

// Shows a new account's sign-in details over `context` with "Copy details" (the message on the
// clipboard; the button then reads "Copied" for good) and "Send on WhatsApp" (only for a phone with
// digits), and the notice that a merchant's prices or commission were not saved. The password lives
// only in this dialog. Ends when the dialog closes.
QCoro::Task<> showAccountCreated(QWidget* context, AccountCreatedDetails details);

// The end of a creating dialog: names the account's company (none for a platform owner) from `companies`,
// closes `dialog` and shows the details over `screen` while it is still on the screen.
void handOverToAccountCreated(QWidget* dialog, QWidget* screen, AccountCreatedDetails details,
                              const std::optional<QString>& companyId, const QList<ShippingCompany>& companies);

}  // namespace tarvo
