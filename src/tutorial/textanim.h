#pragma once

#include "platform/component.h"
#include "platform/ui.h"

namespace tutorial {

/// The "Loading" caption whose dots grow with its animation's four key frames.
class textanim final : public platform::Component {
    DORVEL_COMPONENT(textanim)
public:
    platform::Ref<platform::Text> loadingtext;

    void FirstFrame();
    void SecondFrame();
    void ThirdFrame();
    void fourthFrame();

    void fields(platform::Fields& f) override;

protected:
    void Start() override;

private:
    void Show(const char* english, const char* turkish);
};

} // namespace tutorial
