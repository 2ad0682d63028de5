#pragma once

#include <map>

#include "engine/scene/component.h"

namespace vq {

/// Marks the canvas of a scene under which the meta-game's windows are to open.
class CanvasRoot : public Component {
public:
    COMPONENT(CanvasRoot);
};

/// The window manager. It keeps at most one live window for each template, and goes with its scene.
///
/// A window closes by switching itself off and keeps its state, so whoever shows it sets it up again.
class UIView : public Component {
public:
    static constexpr std::string_view InstanceName = "UIView(Object)";
    static constexpr std::string_view CanvasPath = "UI/CanvasMain";
    COMPONENT(UIView);

    /// Made on first use.
    static UIView& Instance();
    static SceneObject& RootCanvas() { return Instance().RootWindow(); }

    /// Brings the template's window to the front, making it first if need be. Throws `InputError` for null.
    static SceneObject& ShowWindow(const SceneObject* windowTemplate);
    /// The same, giving the component that runs the window.
    template <class T>
    static T& Show(const SceneObject* windowTemplate) {
        return ShowWindow(windowTemplate).Require<T>();
    }
    static void HideWindow(const SceneObject* windowTemplate);
    static void HideAll();
    /// Null unless it has been shown in this scene.
    static SceneObject* GetInstance(const SceneObject* windowTemplate);
    /// Presses the close button of the front-most open window that has one, as Escape does on a desktop. False when
    /// none is open.
    static bool CloseFrontWindow();
    /// The windows that are open, back to front. Makes no window manager where there is none.
    static std::vector<SceneObject*> OpenWindows();

private:
    SceneObject& RootWindow();

    std::map<int, Ref<SceneObject>> WindowsDictionary;  ///< By the template's id.
    Ref<SceneObject> rootWindow;
};

}  // namespace vq
