#pragma once

#include "engine/scene/component.h"

namespace vq {

class Button;

/// Buttons of which one is chosen, and disabled to show it. A button stands for the value at its place among its
/// siblings.
class ButtonRow : public Component {
public:
    std::vector<int> qualitys;  ///< The values: quality levels or frame rates.
    COMPONENT(ButtonRow, qualitys);

protected:
    void OnSceneStart() override;

    /// Whether the value at that place is the one in force.
    virtual bool IsChosen(size_t place) const = 0;
    virtual void Choose(size_t place) = 0;

private:
    void Mark(Button& button);

    Ref<Button> current_;
};

/// Picks the quality level; or a render scale, which it only keeps in the plain preferences.
class QualityButtons : public ButtonRow {
public:
    std::vector<float> scales;
    bool renderscale = false;  ///< The buttons stand for `scales`.
    COMPONENT(QualityButtons, scales, renderscale);

protected:
    void Choose(size_t place) override;

private:
    bool IsChosen(size_t place) const override;
    virtual float StoredScale() const;
    virtual void StoreScale(float scale);
};

/// As `QualityButtons`, but keeps the choice in the settings store and puts a render scale into effect: at a click,
/// and at its scene's start, for which it needs no buttons.
class RenderScale : public QualityButtons {
public:
    static constexpr float kDefaultScale = 0.5f;

    COMPONENT(RenderScale);

private:
    void OnSceneStart() override;
    void Choose(size_t place) override;
    float StoredScale() const override;
    void StoreScale(float scale) override;
};

/// Picks the frame rate. It removes the buttons that the display is too slow for, so they must be in ascending order.
class FrameRateBtn : public ButtonRow {
public:
    COMPONENT(FrameRateBtn);

private:
    void OnSceneStart() override;
    bool IsChosen(size_t place) const override;
    void Choose(size_t place) override;
};

}  // namespace vq
