#pragma once

#include "protocol/json_plugin.h"

namespace vq {

/// One consequence that a designer attached to a reward, a level or a live event, for the server to carry out.
template <class Kind>
struct ActionEntry {
    Kind EventType{};
    std::string ContentBodyRaw;  ///< The settings record of that kind, as JSON text.
    RECORD(ActionEntry, EventType, ContentBodyRaw);

    std::string GetRawData() const {
        return ContentBodyRaw.empty() ? std::string(JsonPlugin::EMPTY_JSON) : ContentBodyRaw;
    }
    void SaveContent(const auto& data) { ContentBodyRaw = JsonPlugin::ToJson(data); }
    template <class Settings>
    Settings GetContent() const {
        return JsonPlugin::FromJson<Settings>(GetRawData());
    }

    bool operator==(const ActionEntry&) const = default;
};

template <class Entry>
struct ActionList {
    std::vector<Entry> Events;  ///< In the order in which they are carried out.
    RECORD(ActionList, Events);

    void AddEvent(Entry entry) { Events.push_back(std::move(entry)); }
    void RemoveEvent(const Entry& entry) {
        if (const auto found = std::ranges::find(Events, entry); found != Events.end()) Events.erase(found);
    }
    bool IsEmpty() const { return Events.empty(); }
    ActionList& Merge(ActionList other) {
        Events.insert(Events.end(), other.Events.begin(), other.Events.end());
        return *this;
    }
};

}  // namespace vq
