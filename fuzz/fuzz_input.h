#pragma once

#include <QtCore/QByteArray>
#include <cstddef>
#include <cstdint>

namespace tarvo::fuzz {

// A fuzzer's bytes as a harness takes them apart: a few choices from the front, then everything else.
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    // A choice among `count` taken from the next byte; 0 once the bytes have run out.
    size_t choice(size_t count) {
        if (size_ == 0) return 0;
        --size_;
        return *data_++ % count;
    }

    // Every byte not taken yet.
    QByteArray rest() const { return QByteArray(reinterpret_cast<const char*>(data_), qsizetype(size_)); }

private:
    const uint8_t* data_;
    size_t size_;
};

}  // namespace tarvo::fuzz
