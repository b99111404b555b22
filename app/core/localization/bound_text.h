#pragma once

#include "framework/view/text_binding.h"

namespace tarvo {

// A fixed text pair, Arabic first, read in the interface language and the business wording in force.
TextSource bilingual(QString ar, QString en);

// The bindings of framework/view/text_binding.h for a fixed pair, the way views bind every fixed text:
//   bindText(new QLabel, u"مقاس الورق"_s, u"Paper Format"_s);
//   bindText(header, &AppPageHeader::setTitle, u"الشحنات"_s, u"Shipments"_s);
template <typename W>
W* bindText(W* widget, const QString& ar, const QString& en) {
    return bindText(widget, bilingual(ar, en));
}

template <typename W, typename Owner>
requires std::derived_from<W, Owner> W* bindText(W* widget, void (Owner::*setter)(const QString&), const QString& ar,
                                                 const QString& en) {
    return bindText(widget, setter, bilingual(ar, en));
}

template <typename W>
W* bindToolTip(W* widget, const QString& ar, const QString& en) {
    return bindToolTip(widget, bilingual(ar, en));
}

inline QLabel* bindLabel(QLabel* label, QWidget* field, const QString& ar, const QString& en) {
    return bindLabel(label, field, bilingual(ar, en));
}

}  // namespace tarvo
