#pragma once

#include "framework/view/text_binding.h"

#include <QtCore/QPointer>
#include <QtCore/QString>

class QLineEdit;
class QWidget;

namespace tarvo {

class ProviderContainer;

// What the two create dialogs share.

// The snackbar of a product chosen on two lines: "المنتج ده متضاف قبل كده." / "This product is already added."
QString fulfillmentRepeatedProductText();
// A one-line field named by its key.
QLineEdit* dialogLineField(const QString& key, Qt::InputMethodHints hints = Qt::ImhNone);
// A red snackbar on the screen behind the dialog, while that screen is shown.
void tellOnScreen(const QPointer<QWidget>& screen, const QString& message);
// The signed-in merchant's profile id, or "" without a profile.
QString signedInMerchantId(ProviderContainer& container);

}  // namespace tarvo
