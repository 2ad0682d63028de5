#pragma once

#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace vq {

/// A choice of one text from a list that opens over everything else.
class Dropdown : public Control, public ClickHandler {
public:
    Ref<Text> caption;
    /// A button that covers the screen, with a scroll view on a panel as its first child.
    Ref<SceneObject> listTemplate;
    Ref<Toggle> optionTemplate;
    float tallestList = 340;
    SceneEvent<int> onChanged;
    COMPONENT(Dropdown, options_, value_, caption, listTemplate, optionTemplate, tallestList, onChanged);
    OPERATIONS(SetValue);

    const std::vector<std::string>& Options() const { return options_; }
    /// Brings the value into the new list without notifying.
    void SetOptions(std::vector<std::string> options);

    /// The index of the chosen option; 0 while there is none.
    int Value() const { return value_; }
    /// These clamp the index.
    void SetValue(int value);
    void SetValueSilently(int value);

    void OnPointerClick(const UiPointer&) override;

private:
    void OnEnable() override { SetValueSilently(value_); }
    void OnDisable() override;

    void Open();
    void PlaceList(RectTransform& panel, float height);
    void Close();

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<SceneObject> list_;
};

}  // namespace vq
