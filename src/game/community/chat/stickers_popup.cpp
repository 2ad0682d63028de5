/*
 * Lets the player pick one sticker from a pack and hands it to whoever opened the picker. `Show`
 * clears the last choice and asks for the pack, `OnPack` builds a cell for each sticker, and a
 * cell that is switched on reports its sticker back to the popup. Send then passes a copy to the
 * caller's action and closes the popup.
 */
#include "game/community/chat/stickers_popup.h"

#include "game/backend/ui/window_request.h"
#include "game/community/chat/chat_prefabs.h"
#include "game/community/chat/quob_chat_module.h"

namespace vq {

void StickerDrawer::OnCreate() {
    toggle_ = &Require<vq::Toggle>();
    toggle_->onChanged.Add(this, &StickerDrawer::OnToggle);
}

void StickerDrawer::Configure(Callback<const ChatSticker&> selectAction, ToggleGroup& group) {
    selectAction_ = std::move(selectAction);
    toggle_->SetGroup(&group);
}

void StickerDrawer::Display(const ChatSticker& sticker) {
    sticker_ = sticker;
    // Silent, so that drawing a cell does not pass for a tap by the player.
    toggle_->SetOnSilently(false);
    Icon->SetSprite(QuobScriptable::Get<StickersIcons>().GetSprite(sticker.ID));
}

void StickerDrawer::OnToggle(bool on) {
    // Switching off is ignored: when the choice moves within the group, only the newly chosen cell
    // reports.
    if (on) selectAction_(sticker_);
}

void SelectStickerPopup::Show(Callback<const ChatSticker&> selectAction) {
    selectAction_ = std::move(selectAction);
    selectedSticker_.reset();
    SendButton->SetActive(false);
    Group->SetAllOff();
    QuobModule::Get<QuobChatModule>().GetStickersPack(Ask(this, &SelectStickerPopup::OnPack));
}

void SelectStickerPopup::OnPack(const QuobGetStickersResult& result) {
    Scroller->PoolCount = int(result.Stickers.size());  // A grid cannot recycle its cells.
    const Ref<SceneObject>& cellTemplate = QuobScriptable::Get<ChatPrefabs>().StickerSlot;
    for (SceneObject* cell : Scroller->Spawn(cellTemplate, result.Stickers))
        cell->Require<StickerDrawer>().Configure({this, &SelectStickerPopup::OnSelectSticker}, *Group);
}

void SelectStickerPopup::OnSelectSticker(const ChatSticker& sticker) {
    selectedSticker_ = sticker;
    SendButton->SetActive(true);
}

void SelectStickerPopup::SelectStickerHandler() {
    // The button is hidden while nothing is chosen, but the handler does not depend on that.
    if (!selectedSticker_) return;
    const ChatSticker chosen = *selectedSticker_;  // a copy, which the action cannot reset
    selectAction_(chosen);
    ClosePopup();
}

}  // namespace vq
