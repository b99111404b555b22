#pragma once

namespace tarvo {

// What every fake plug-in shares: it reports itself present unless a test says otherwise.
template <typename Plugin>
class FakePlugin : public Plugin {
public:
    bool isAvailable() const override { return available_; }
    void setAvailable(bool available) { available_ = available; }

private:
    bool available_ = true;
};

}  // namespace tarvo
