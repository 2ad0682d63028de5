#include "game/community/chat/stickers_popup.h"

#include "game/backend/core/config/common_prefabs.h"
#include "game/backend/ui/ui_view.h"
#include "game/backend/ui/window_request.h"
#include "game/community/chat/chat_prefabs.h"
#include "game/community/chat/quob_chat_module.h"

namespace vq {

void StickerSlot::Display(const ChatSticker& sticker) {
    sticker_ = sticker;
    Icon->SetSprite(QuobScriptable::Get<StickersIcons>().GetSprite(sticker.ID));
}

void StickersPopup::Show(Callback<const ChatSticker&> onChoose) {
    auto& popup = UIView::Show<StickersPopup>(QuobScriptable::Get<PopupPrefabs>().StickersPopup);
    popup.onChoose_ = std::move(onChoose);
}

void StickersPopup::OnEnable() {
    QuobModule::Get<QuobChatModule>().GetStickersPack(Ask(this, &StickersPopup::OnPack));
}

void StickersPopup::OnPack(const QuobGetStickersResult& result) {
    const Ref<SceneObject>& slotTemplate = QuobScriptable::Get<ChatPrefabs>().StickerSlot;
    while (slots_.size() < result.Stickers.size()) slots_.push_back(&Instantiate(*slotTemplate, Grid));
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i]->SetActive(i < result.Stickers.size());
        if (i >= result.Stickers.size()) continue;
        auto& slot = slots_[i]->Require<StickerSlot>();
        slot.Display(result.Stickers[i]);
        slot.OnChoose = {this, [this](const ChatSticker& sticker) {
                             const Callback<const ChatSticker&> chosen = onChoose_;
                             Close();
                             chosen(sticker);
                         }};
    }
}

}  // namespace vq
