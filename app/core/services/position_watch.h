#pragma once

namespace tarvo {

// A running stream of device positions; it stops when this goes.
class PositionWatch {
public:
    explicit PositionWatch(int streamId) : streamId_(streamId) {}
    ~PositionWatch();
    PositionWatch(const PositionWatch&) = delete;
    PositionWatch& operator=(const PositionWatch&) = delete;

private:
    int streamId_;
};

}  // namespace tarvo
