#pragma once

#include "engine/ui/image.h"
#include "game/backend/ui/lists/base_scroller.h"
#include "protocol/community/chat.h"

namespace vq {

struct QuobGetStickersResult;

/// One sticker of the picker; a tap chooses it.
class StickerSlot : public Component {
public:
    Ref<vq::Image> Icon;
    COMPONENT(StickerSlot, Icon);

    Callback<const ChatSticker&> OnChoose;

    void Display(const ChatSticker& sticker);
    void Choose() { OnChoose(sticker_); }
    OPERATIONS(Choose);

private:
    ChatSticker sticker_;
};

/// The sticker picker: the title's pack, a slot each. Choosing one closes it.
class StickersPopup : public Component {
public:
    Ref<SceneObject> Grid;
    COMPONENT(StickersPopup, Grid);

    static void Show(Callback<const ChatSticker&> onChoose);

    void Close() { Object().SetActive(false); }
    OPERATIONS(Close);

private:
    void OnEnable() override;
    void OnPack(const QuobGetStickersResult& result);

    Callback<const ChatSticker&> onChoose_;
    std::vector<Ref<SceneObject>> slots_;
};

}  // namespace vq
