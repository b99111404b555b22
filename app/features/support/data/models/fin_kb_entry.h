#pragma once

#include <QtCore/QStringView>

namespace tarvo {

// One built-in guide of the support assistant. `category` and `audience` only describe it; `keywords`
// holds Arabic and English match words separated by single spaces, without diacritics.
struct FinKbEntry {
    QStringView id;  // "SH-02"
    bool isProcedure;
    QStringView category;
    QStringView audience;
    QStringView titleAr;
    QStringView titleEn;
    QStringView bodyAr;
    QStringView bodyEn;
    QStringView keywords;
};

}  // namespace tarvo
