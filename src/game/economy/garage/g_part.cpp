/*
 * Lets the player swap parts of a model. When first enabled, the selector indexes the scene's
 * parts by key and makes a button for each. A group button moves the camera and rebuilds the
 * thumbnails, and a thumbnail's place in the row then tells which alternative to show.
 */
#include "game/economy/garage/g_part.h"

#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/garage/starter_cam.h"
#include "game/shell/navigation/click_bridges.h"

namespace vq {

void GPart::change(int index) {
    if (index == 0) return Object().SetActive(true);
    const SceneObject& alternative = *objs.at(index).obj;
    // Removes the children, an earlier alternative among them, before the new one becomes a child.
    for (SceneObject* child : Object().Children()) Destroy(child);
    Require<Renderer>().SetEnabled(false);
    Instantiate(alternative, Object().Position(), Object().Rotation(), &Object());
}

void GPartSelector::OnEnable() {
    if (std::exchange(built_, true)) return;
    for (GPart* part : FindComponents<GPart>()) parts[part->key] = part;
    const SceneObject& model = btncont->Child(0);
    for (const auto& [group, part] : parts) {
        SceneObject& button = Instantiate(model, btncont);
        button.name = group;
        button.GetInChildren<Text>()->SetText(group);
        button.AddComponent<OnClickEvent>().sendit.Add(this, &GPartSelector::setpart);
        // Each button goes in front of the model, which is why `model` is taken once, before the
        // loop.
        button.SetSiblingIndex(0);
        button.SetActive(true);
    }
}

void GPartSelector::setpart(SceneObject& button) {
    key = button.name;
    StarterCam::SetCam(key);
    setimages();
}

void GPartSelector::setimages() {
    for (SceneObject* child : Object().Children()) {
        // The hidden model is inactive, so it survives to be copied below.
        if (child->IsActiveSelf()) Destroy(child);
    }
    for (const GPart::Alternative& alternative : parts[key]->objs) {
        SceneObject& thumbnail = Instantiate(Object().Child(0), &Object());
        thumbnail.SetActive(true);
        thumbnail.GetAllInChildren<Image>().back()->SetSprite(FindAsset<Sprite>("Thumbs/" + alternative.obj->name));
        thumbnail.AddComponent<OnClickEvent>().sendit.Add(this, &GPartSelector::changepart);
    }
}

void GPartSelector::changepart(SceneObject& thumbnail) {
    // Sibling 0 is the hidden model: the thumbnail at sibling 3 stands for `objs[2]`.
    parts[key]->change(thumbnail.SiblingIndex() - 1);
}

}  // namespace vq
