#pragma once

#include "game/economy/appearance/extra_item.h"
#include "game/economy/appearance/variant_panel.h"
#include "kits/animal/mesh_switcher.h"

namespace vq {

class GItem;
class QuobStoreModule;
struct QuobBaseResult;

/// The appearance shop's panel: a press on one of its buttons tries that on, and the action button buys or keeps it.
class UIMeshChange : public VariantPanel {
public:
    /// Tells a camera what to show: first the part, which is null for the whole animal, and then how much room to give
    /// it, in metres.
    struct Framing {
        SceneEvent<SceneObject*> part;
        SceneEvent<float> size;
        RECORD(Framing, part, size);
    };

    static constexpr float kWholeAnimal = 5;
    /// The panel whose button was pressed last.
    static inline Ref<UIMeshChange> activemesh;

    Ref<MeshSwitcher> am;  ///< The player's animal's, unless the scene sets it.
    Framing meshchange;
    bool lookcam = false;  ///< Whether a part that is tried on is framed by itself.
    COMPONENT(UIMeshChange, am, meshchange, lookcam);

    Ref<ExtraItem> current;  ///< The first of the button pressed last.
    QuobStoreModule* Store = nullptr;

    void QualityButtons_sendit(SceneObject& g) override;
    void UnlockOrEquip();
    /// Brings the action button's label up to date with what the player owns.
    void UpdateText();
    void onpurchase(const QuobBaseResult& result);
    void checkinventory(const GItem&) {}
    OPERATIONS(UnlockOrEquip);

private:
    void OnSceneStart() override;
    /// Leaving the shop takes off what was only tried on.
    void OnDisable() override;

    void TryOn(const ExtraItem& variant);
    void FrameCurrent();
    void Buy(const GItem& item);
};

}  // namespace vq
