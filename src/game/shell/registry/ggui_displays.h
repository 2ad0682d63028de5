#pragma once

#include "game/shell/registry/ggui.h"

namespace vq {

class Slider;
class Text;

/// Keeps the slider on its object at the value of its key's getter.
class GGUI_Bar : public GGUI {
public:
    COMPONENT(GGUI_Bar);

private:
    void OnSceneStart() override;
    void OnFrame() override;

    Ref<Slider> slider_;
};

/// Keeps the label on its object at the value of its key's getter.
class GGUI_Text : public GGUI {
public:
    COMPONENT(GGUI_Text);

private:
    void OnSceneStart() override;
    void OnFrame() override;

    Ref<Text> label_;
};

/// A label that code finds by its key and writes into.
class GGUI_RText : public GGUI {
public:
    COMPONENT(GGUI_RText);

    void Set(float number) override;
    void Set(const std::string& text) override;

private:
    void OnEnable() override { GameGUI::RegisterGGUI(key, this); }
};

}  // namespace vq
