/*
 * Holds the tables through which gameplay and widgets reach each other by key: shared entries with
 * a getter and commands, typed getters, and the widgets themselves. Registering a command creates
 * the entry if needed and changes it in place; Call and Get look it up and do nothing, or give no
 * value, when it is absent.
 */
#include "game/shell/registry/game_gui.h"

#include "game/shell/registry/ggui.h"

namespace vq {

void GUIVal::Invoke(GUIArguments arguments) const {
    // On a copy, since a command may replace itself.
    for (const valwithparam& handler : std::vector(objparam)) handler(arguments);
}

GUIVal& GameGUI::Entry(const std::string& key) {
    // Indexing adds a null pointer for a new key, which is filled at once so that readers do not
    // meet a null entry.
    std::shared_ptr<GUIVal>& entry = values[key];
    if (!entry) entry = std::make_shared<GUIVal>();
    return *entry;
}

void GameGUI::RegisterP(const std::string& key, GUIVal::valwithparam command) {
    Entry(key).objparam = {std::move(command)};
}

void GameGUI::RegisterPAdd(const std::string& key, GUIVal::valwithparam command) {
    Entry(key).objparam.push_back(std::move(command));
}

void GameGUI::Call(const std::string& key, std::initializer_list<GUIValue> arguments) {
    // The local shared pointer keeps the entry alive even if a handler clears `values`.
    if (const auto entry = GetVal2(key)) entry->Invoke(arguments);
}

GUIValue GameGUI::Get(const std::string& key) {
    const auto entry = GetVal2(key);
    return entry ? entry->GetValue() : GUIValue();
}

std::shared_ptr<GUIVal> GameGUI::GetVal2(const std::string& key) {
    // A search, not indexing, so that asking for a key does not create it: widgets take a null
    // entry to mean that nothing was registered.
    const auto found = values.find(key);
    return found == values.end() ? nullptr : found->second;
}

const std::any* GameGUI::GetVal(const std::string& key) {
    const auto found = valt.find(key);
    return found == valt.end() ? nullptr : &found->second;
}

void GameGUI::RegisterGGUI(const std::string& key, GGUI* widget) {
    gguis[key] = widget;
}

GGUI* GameGUI::GetGGUI(const std::string& key) {
    const auto found = gguis.find(key);
    return found == gguis.end() ? nullptr : found->second.Get();
}

}  // namespace vq
