#include "core/network/single_send_body.h"

#include <cstring>

namespace tarvo {

SingleSendBody::SingleSendBody(QByteArray bytes, QObject* parent) : QIODevice(parent), bytes_(std::move(bytes)) {
    // Unbuffered: Qt reads straight from the bytes, so the position is always what was handed out.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool SingleSendBody::seek(qint64 position) {
    if (position < pos() || position > bytes_.size()) return false;
    return QIODevice::seek(position);
}

qint64 SingleSendBody::readData(char* data, qint64 maxSize) {
    const qint64 count = std::min(maxSize, bytes_.size() - pos());
    if (count <= 0) return 0;
    std::memcpy(data, bytes_.constData() + pos(), size_t(count));
    return count;
}

qint64 SingleSendBody::writeData(const char*, qint64) { return -1; }

}  // namespace tarvo
