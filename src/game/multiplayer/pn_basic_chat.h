#pragma once

#include "engine/scene/component.h"

namespace vq {

class Button;
class Text;

/// The restricted chat: a list of ready-made phrases, and a typed line whose every word must stand in the list of
/// allowed words. Numbers are never allowed.
class PnBasicChat : public Component {
public:
    /// Shared with the name tags, which turn received indices back into text.
    static inline std::vector<std::string> chatitems;
    static inline std::vector<std::string> chatitems_advanced;
    /// Word indices travel as int16.
    static constexpr size_t kMostWords = 32768;

    std::string chat = "multiplayer/phrases.txt";         ///< Below content/texts; one phrase a line.
    std::string chat_advanced = "multiplayer/words.txt";  ///< One lower-case word a line.
    Ref<SceneObject> obj;                                 ///< The phrase button, copied for each phrase.
    Ref<Text> chatText;
    Ref<Button> sendbtn;
    COMPONENT(PnBasicChat, chat, chat_advanced, obj, chatText, sendbtn);

    bool cansend = false;
    std::string chatstr;

    /// Phrase 0 opens the typed line, through the sum the first time.
    void SendChat(int index);
    void SendChat();
    void ChatUpdated(std::string text);
    /// Shows or hides the phrases.
    void OnOff();
    void SendTyped() { SendChat(); }
    OPERATIONS(ChatUpdated, OnOff, SendTyped);

private:
    void OnSceneStart() override;
};

/// Asks a sum once per device before the typed line can be used.
class ChatRules : public Component {
public:
    Ref<Text> question;
    Ref<class InputField> field;
    std::string nextwindow = "sendchat";  ///< The panel that the right answer opens.
    COMPONENT(ChatRules, question, field, nextwindow);

    int val1 = 0, val2 = 0;

    void Check();
    OPERATIONS(Check);

private:
    void OnEnable() override;
    void Close();
};

}  // namespace vq
