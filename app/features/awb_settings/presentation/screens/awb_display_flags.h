#pragma once

#include "core/models/awb_config.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace tarvo {

// One of the fifteen blocks a label may show, with the switch that turns it on and off.
struct AwbDisplayFlag {
    bool AwbConfig::*field;
    QString key;  // the switch's element key
    QString titleAr;
    QString titleEn;
    QString subtitleAr;
    QString subtitleEn;
};

// The fifteen, in the order the settings screen lists them.
const QList<AwbDisplayFlag>& awbDisplayFlags();

}  // namespace tarvo
