#pragma once

#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "game/backend/ui/lists/preload_scroller.h"
#include "protocol/community/chat.h"

namespace vq {

struct QuobGetStickersResult;

/// The sticker picker's grid.
class StickerScroller : public PreloadScroller<ChatSticker> {
public:
    COMPONENT(StickerScroller);
    float DeltaToPreload() const override { return 0.7f; }
};

/// A sticker of the picker, a toggle of the picker's group: switched on, it is the one chosen.
class StickerDrawer : public Component, public IScrollableItem<ChatSticker> {
public:
    Ref<vq::Image> Icon;
    COMPONENT(StickerDrawer, Icon);

    void Configure(Callback<const ChatSticker&> selectAction, ToggleGroup& group);
    void Display(const ChatSticker& sticker) override;

private:
    void OnCreate() override;
    void OnToggle(bool on);

    Ref<vq::Toggle> toggle_;
    ChatSticker sticker_;
    Callback<const ChatSticker&> selectAction_;
};

/// The sticker picker: the title's pack. A tap chooses a sticker, and Send, there only once one is chosen, sends it.
class SelectStickerPopup : public Component {
public:
    Ref<StickerScroller> Scroller;
    Ref<SceneObject> SendButton;
    Ref<ToggleGroup> Group;
    COMPONENT(SelectStickerPopup, Scroller, SendButton, Group);

    /// Each time with nothing chosen.
    void Show(Callback<const ChatSticker&> selectAction);
    const std::optional<ChatSticker>& SelectedSticker() const { return selectedSticker_; }

    void SelectStickerHandler();
    void ClosePopup() { Object().SetActive(false); }
    OPERATIONS(SelectStickerHandler, ClosePopup);

private:
    void OnPack(const QuobGetStickersResult& result);
    void OnSelectSticker(const ChatSticker& sticker);

    Callback<const ChatSticker&> selectAction_;
    std::optional<ChatSticker> selectedSticker_;
};

}  // namespace vq
