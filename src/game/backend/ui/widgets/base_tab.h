#pragma once

#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace vq {

/// A tab that stands for a value, beside its `Toggle`. Content knows `BaseTab<std::string>` as `BaseTab`.
template <class T>
class BaseTab : public Component {
public:
    Ref<Text> Title;
    COMPONENT(BaseTab, Title);

    const T& TabObject() const { return tabObject; }
    /// Also makes it the title.
    void SetTabObject(T value) {
        tabObject = std::move(value);
        Title->SetLiteral(fmt::format("{}", tabObject));
    }

    /// Called with the value when the tab goes on.
    void SetSelectAction(Callback<const T&> action) { SelectAction = std::move(action); }

protected:
    void OnCreate() override { Require<Toggle>().onChanged.Add(this, &BaseTab::OnToggleValueChanged); }

private:
    void OnToggleValueChanged(bool on) {
        if (on) SelectAction(tabObject);
    }

    T tabObject{};
    Callback<const T&> SelectAction;
};

}  // namespace vq
