#pragma once

#include "engine/scene/component.h"

namespace vq {

/// A part of a model that can be swapped for one of its alternatives.
class GPart : public Component {
public:
    struct Alternative {
        Ref<SceneObject> obj;
        float price = 0;
        RECORD(Alternative, obj, price);
    };

    std::string key;                ///< The group's name, which no other in the scene has.
    std::vector<Alternative> objs;  ///< The first is the model's own part.
    COMPONENT(GPart, key, objs);

    /// Shows that alternative. The first only switches this object on, and leaves a swapped part where it is.
    void change(int index);
};

/// The row of thumbnails of one part group, and the buttons that choose the group. Its first child is the hidden
/// model of a thumbnail.
class GPartSelector : public Component {
public:
    Ref<SceneObject> btncont;  ///< Holds the group buttons; its first child is their hidden model.
    COMPONENT(GPartSelector, btncont);

    std::string key;  ///< The chosen group.
    TextMap<Ref<GPart>> parts;

    void setpart(SceneObject& button);
    void changepart(SceneObject& thumbnail);
    void setimages();

private:
    void OnEnable() override;

    bool built_ = false;
};

}  // namespace vq
