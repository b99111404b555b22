#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace tarvo {

// The editor's field checks: each accepts a text blank after trimming and tests the trimmed text; the
// message in the interface language when it fails, else an empty text.
QString sitePhoneCheck(const QString& text);
QString siteEmailCheck(const QString& text);
QString siteColourCheck(const QString& text);
QString siteHttpsLinkCheck(const QString& text);

// The largest logo the site takes; exactly this size is allowed.
inline constexpr qint64 siteLogoMaxBytes = 1'048'576;

}  // namespace tarvo
