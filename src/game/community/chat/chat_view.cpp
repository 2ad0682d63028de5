/*
 * Ties a chat panel to one chat instance. Init subscribes to the chat and loads it; the history
 * then fills the scroller and each new message is pushed onto it, until Dispose undoes the
 * binding. Sending takes the text from the input or the choice from a popup, and adds the player
 * named by the tag drawer. The drawer alone holds that tag, so hiding it forgets whom it named.
 */
#include "game/community/chat/chat_view.h"

#include "engine/ui/rect_transform.h"
#include "game/accounts/profile/signed_in.h"
#include "game/backend/ui/popup_viewer.h"
#include "game/community/chat/chat_instance.h"
#include "game/community/chat/chat_message_row.h"
#include "game/community/chat/chat_prefabs.h"
#include "game/community/chat/items_popup.h"
#include "game/community/chat/stickers_popup.h"

namespace vq {

void ChatTagDrawer::DrawTag(const ChatMember& member) {
    tagProfileID_ = member.ProfileID;
    DisplayNameLabel->SetLiteral(member.DisplayName);
    RectTransform::Of(*this).SetWidth(DisplayNameLabel->PreferredWidth() + WidthOfset);
}

void ChatView::Init(std::shared_ptr<ChatInstance> chat) {
    if (chat_ || !chat) return;
    chat_ = std::move(chat);
    // The handlers, the interval and the message count are set before Load, which reads the count
    // as it asks for the history.
    chat_->OnNewMessage.Add(this, &ChatView::OnNewMessage);
    chat_->OnGetHistory.Add(this, &ChatView::OnHistory);
    chat_->SetUpdateIntervalMiliseconds(UpateIntervalMiliseconds);
    chat_->SetMaxMessagesCount(MaxMessagesToLoad);
    chat_->Load();
    RemoveTag();
}

void ChatView::Dispose() {
    // Done even with no chat bound, so no rows stay behind.
    if (Scroller) Scroller->HideAll();
    if (!chat_) return;
    // The owner may keep the instance and bind it elsewhere; without this, the view would still
    // receive its messages.
    chat_->OnNewMessage.Remove(this);
    chat_->OnGetHistory.Remove(this);
    chat_->Dispose();
    chat_.reset();
}

void ChatView::SendMessage() {
    if (!chat_ || MessageInput->GetText().empty()) return;
    QuobSendTextMessageRequest request;
    request.MessageBody = MessageInput->GetText();
    // Read before RemoveTag below, which switches the drawer off and so clears the ID.
    request.TaggedProfileID = TagDrawer ? TagDrawer->TagProfileID() : "";
    MessageInput->SetText("");
    RemoveTag();
    chat_->SendMessage(request, {this, [](const QuobSendChatMessageResult& result) {
                                     if (!result.IsSuccess) PopupViewer::ShowFabError(result.Error);
                                 }});
}

void ChatView::OpenStickerUI() {
    if (!chat_) return;
    StickersPopup::Show({this, [this](const ChatSticker& sticker) {
                             // The choice may come after the view has let its chat go. The tag is
                             // read at that moment, not when the popup opened, and it stays in
                             // place after the send.
                             if (!chat_) return;
                             QuobSendStickerMessageRequest request;
                             request.StickerID = sticker.ID;
                             request.TaggedProfileID = TagDrawer ? TagDrawer->TagProfileID() : "";
                             chat_->SendSticker(request);
                         }});
}

void ChatView::OpenItemUI() {
    if (!chat_) return;
    ItemsPopup::Show({this, [this](const QuobInventoryItem& item) {
                          if (!chat_) return;
                          QuobSendItemMessageRequest request;
                          // The item is named by its instance ID, which tells the player's own
                          // copy from others of the same kind.
                          request.InstanceID = item.InstanceID;
                          request.TaggedProfileID = TagDrawer ? TagDrawer->TagProfileID() : "";
                          chat_->SendItem(request, {this, [](const QuobSendChatMessageResult& result) {
                                                        if (!result.IsSuccess) PopupViewer::ShowFabError(result.Error);
                                                    }});
                      }});
}

void ChatView::RemoveTag() {
    if (TagDrawer) TagDrawer->Object().SetActive(false);
}

void ChatView::TagProfile(const ChatMember& member) {
    // Players cannot tag themselves.
    if (!TagDrawer || member.ProfileID == SignedInID()) return;
    TagDrawer->Object().SetActive(true);
    TagDrawer->DrawTag(member);
}

void ChatView::Tag(SceneObject& row) {
    // Hands taps on the author's name to this view. A row without the component is left as it is.
    if (auto* message = row.GetComponent<SimpleChatMessage>()) message->TagAction = {this, &ChatView::TagProfile};
}

void ChatView::OnHistory(const std::vector<ChatMessage>& history) {
    if (!chat_) return;
    const auto& prefabs = QuobScriptable::Get<ChatPrefabs>();
    // The display mode is read when the history arrives, so a later change has no effect on rows
    // already spawned here.
    const Ref<SceneObject>& rowTemplate =
        DisplayMode == ChatDisplayMode::BUBBLE_MODE ? prefabs.BubbleChatMessage : prefabs.SimpleChatMessage;
    for (const Ref<SceneObject>& row : Scroller->Spawn(rowTemplate, history)) Tag(*row);
    Scroller->GetScroll().SetVerticalPosition(0);
}

// The poll waits for the history, so the scroller has been given that before the first message
// arrives here.
void ChatView::OnNewMessage(const ChatMessage& message) {
    Scroller->PushNewMessage(message);
    Scroller->GetScroll().SetVerticalPosition(0);
}

}  // namespace vq
