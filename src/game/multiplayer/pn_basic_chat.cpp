/*
 * Runs the restricted chat and the sum that guards its typed line. Both lists are read when the
 * scene starts, and what is sent is an index into them, never the text itself, so the order of
 * lines in the files is part of the protocol between players. Typed text passes through
 * ChatUpdated, which colours refused words and sets cansend, and then through SendChat, which
 * turns the words into indices. ChatRules stands before that line until the device has stored
 * "chatact" as 1.
 */
#include "game/multiplayer/pn_basic_chat.h"

#include "base/error.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/content/content_files.h"
#include "engine/math/random.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/markup.h"
#include "engine/ui/text.h"
#include "game/multiplayer/pn_connect.h"
#include "game/multiplayer/pn_player.h"
#include "game/shell/navigation/navigation_manager.h"
#include "game/shell/settings/zyv_pref_base.h"

namespace vq {
namespace {

// Throws when the file is missing. Blank lines inside the file keep their place, so the entries
// after them keep their indices.
std::vector<std::string> ReadLines(const std::string& file) {
    const std::optional<std::string> text = ContentFiles::ReadText("texts", file);
    if (!text) throw InputError("there is no text {}", file);
    std::vector<std::string> lines;
    for (const std::string_view line : Split(*text, '\n')) {
        std::string cleaned(line);
        std::erase(cleaned, '\r');
        lines.push_back(std::move(cleaned));
    }
    // The line feed that ends the file starts no entry.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The cast is needed because tolower is undefined for negative values, which a plain char can
    // hold for bytes above 127.
    for (char& symbol : lower) symbol = char(std::tolower(static_cast<unsigned char>(symbol)));
    return lower;
}

/// What the countdown's button says, since its phrase is a token.
constexpr std::string_view kCountdownLabel = "3, 2, 1, Go!";

std::vector<std::string_view> Pieces(std::string_view text) {
    return Split(text, ' ');
}

std::optional<size_t> WordIndex(std::string_view piece) {
    // Refused before the search, so a number stays forbidden even if the word list contains it.
    if (ParseNumber<int32_t>(piece)) return std::nullopt;
    const auto& words = PnBasicChat::chatitems_advanced;
    // Only the typed piece is lowered, so a list entry with a capital letter would never match.
    const auto found = std::ranges::find(words, Lower(piece));
    return found == words.end() ? std::nullopt : std::optional(size_t(found - words.begin()));
}

}  // namespace

void PnBasicChat::OnSceneStart() {
    chatitems = ReadLines(chat);
    Log::Info("chat count {}", chatitems.size());
    if (obj) {
        for (size_t i = 0; i < chatitems.size(); ++i) {
            SceneObject& button = Instantiate(*obj, obj->Parent());
            button.name = "Phrase " + std::to_string(i);
            if (Text* label = button.GetInChildren<Text>(Inactive::Include))
                label->SetLiteral(chatitems[i] == PnPlayer::kCountdown ? std::string(kCountdownLabel) : chatitems[i]);
            button.Require<Button>().onClick.Add(this, [this, i] { SendChat(int(i)); });
        }
        // The model button goes once every phrase has its copy; the copies hang on its parent and
        // stay.
        Destroy(obj.Get());
    }
    Object().SetActive(false);
    chatitems_advanced = ReadLines(chat_advanced);
    if (sendbtn) sendbtn->onClick.Add(this, [this] { SendChat(); });
}

void PnBasicChat::SendChat(int index) {
    if (!PnPlayer::localplayer) return;
    // Phrase 0 is never sent: it falls through to open either the typed line or the sum.
    if (index != 0) return PnPlayer::localplayer->SendChat(index);
    NavigationManager::SetActive(ZyvPrefBase::GetInt("chatact") == 1 ? "sendchat" : "chatrules", true);
}

void PnBasicChat::ChatUpdated(std::string text) {
    chatstr = std::move(text);
    std::string shown;
    bool allowed = true;
    const std::vector<std::string_view> pieces = Pieces(chatstr);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const std::string_view piece = pieces[i];
        if (i > 0) shown += ' ';
        if (WordIndex(piece)) {
            // Escaped so that typed tags are shown as text and cannot disturb the red colouring.
            shown += EscapeMarkup(piece);
        } else {
            allowed = false;
            shown += "<color=red>" + EscapeMarkup(piece) + "</color>";
        }
    }
    if (chatText) chatText->SetText(shown);
    cansend = allowed;
    if (sendbtn) sendbtn->SetInteractable(cansend);
}

void PnBasicChat::SendChat() {
    if (PnPlayer::localplayer) {
        // Checks the line afresh, so cansend belongs to the very text that is split below.
        ChatUpdated(chatstr);
        if (cansend) {
            std::vector<int16_t> indices;
            for (const std::string_view piece : Pieces(chatstr)) {
                // Dereferenced without a test: cansend is true only if WordIndex found each of
                // these pieces.
                const size_t index = *WordIndex(piece);
                // The last index that fits an int16 is 32767; a larger one would turn negative in
                // the cast.
                if (index >= kMostWords) return;
                indices.push_back(int16_t(index));
            }
            PnPlayer::localplayer->SendChat(indices);
            // Started on PnConnect, so the routine belongs to that component and not to this
            // panel, which is about to close.
            if (PnConnect::instance) PnConnect::instance->StartRoutine(PnConnect::instance->sendnick(chatstr));
        }
    }
    NavigationManager::SetActive("sendchat", false);
}

void PnBasicChat::OnOff() {
    Object().SetActive(!Object().IsActiveSelf());
}

void ChatRules::OnEnable() {
    if (ZyvPrefBase::GetInt("chatact") == 1) return Close();
    val1 = Random::Shared().Range(1, 9);
    val2 = Random::Shared().Range(10, 90);
    if (question) question->SetText(fmt::format("Whats {0} + {1} equals?", val1, val2));
}

void ChatRules::Check() {
    const std::string answer(field ? Trim(field->GetText()) : std::string_view());
    // One leading plus is dropped: for 7 + 35, both "42" and "+42" are accepted. Text that is no
    // number counts as a wrong answer.
    const auto number = ParseNumber<int>(std::string_view(answer).substr(answer.starts_with('+') ? 1 : 0));
    if (!number || *number != val1 + val2) {
        if (field) field->SetText("Not right");
        return;
    }
    // Stored and saved before closing, so the next OnEnable goes straight on to the next window.
    ZyvPrefBase::SetInt("chatact", 1);
    ZyvPrefBase::Save();
    Close();
}

void ChatRules::Close() {
    NavigationManager::SetActive(nextwindow, true);
    // A panel that carries a NavigationObject is closed through the manager; one without is simply
    // switched off.
    if (NavigationObject* gate = GetComponent<NavigationObject>())
        NavigationManager::SetActive(gate, false);
    else
        Object().SetActive(false);
}

}  // namespace vq
