#pragma once

class QString;

namespace tarvo {

// The one way every text is picked, Arabic first, by views and by code without a view alike: the
// English text when the interface language in force is English, else the Arabic one, in the business
// wording in force (courier wording read as carrier wording for a seller). Safe from any thread; a
// pick reads one flag and converts nothing.
//   title->setText(trText(u"الشحنات"_s, u"Shipments"_s));
// (QObject's own tr would hide a member of that name inside views.)
QString trText(const QString& ar, const QString& en);

}  // namespace tarvo
