#pragma once

#include "platform/component.h"
#include "platform/drawing.h"
#include "platform/geometry.h"

namespace core {

/// Sizes an orthographic camera so that its view is `UnitsSize` high (Portrait) or wide (Landscape),
/// and keeps the nine anchor points of that view.
class ViewportHandler final : public platform::Component {
    DORVEL_COMPONENT(ViewportHandler)
public:
    enum class Constraint { Landscape = 0, Portrait = 1 };

    platform::Color wireColor = platform::Color::White();
    float UnitsSize = 1;
    Constraint constraint = Constraint::Portrait;
    /// The most recently created handler.
    static ViewportHandler* Instance;
    platform::Ref<platform::Camera> camera;
    float _width = 0;
    float _height = 0;
    platform::Vector3 _bl, _bc, _br, _ml, _mc, _mr, _tl, _tc, _tr;

    float Width() const { return _width; }
    float Height() const { return _height; }
    platform::Vector3 BottomLeft() const { return _bl; }
    platform::Vector3 BottomCenter() const { return _bc; }
    platform::Vector3 BottomRight() const { return _br; }
    platform::Vector3 MiddleLeft() const { return _ml; }
    platform::Vector3 MiddleCenter() const { return _mc; }
    platform::Vector3 MiddleRight() const { return _mr; }
    platform::Vector3 TopLeft() const { return _tl; }
    platform::Vector3 TopCenter() const { return _tc; }
    platform::Vector3 TopRight() const { return _tr; }

    void ComputeResolution();
    /// `UnitsSize` = the visible width measured by the scene's LevelManager, or 18 when unmeasured.
    void GetSize();

    void fields(platform::Fields& f) override;

protected:
    void Awake() override;
    void Start() override { GetSize(); }
    void OnDestroy() override;
};

} // namespace core
