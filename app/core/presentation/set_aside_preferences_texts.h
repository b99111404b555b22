#pragma once

#include <QtCore/QString>

namespace tarvo {

// The notice after a damaged preference store was set aside, in the current interface language.
namespace set_aside_preferences_texts {

QString title();
// What was lost, and the name the damaged file keeps beside the new one.
QString message(const QString& setAsideName);
QString understood();

}  // namespace set_aside_preferences_texts

}  // namespace tarvo
