#pragma once

class QString;

namespace tarvo {

// The text with localized digits made ASCII and every character but digits and "+" removed.
QString normalizePhoneNumber(const QString& text);

// True for 7 to 15 digits after normalising, with at most one "+", and only in front.
bool isValidInternationalPhone(const QString& text);

}  // namespace tarvo
