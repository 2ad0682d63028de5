/*
 * Searches and edits the event list inside an EventsData, matching entries on ID one by one. An
 * unknown id is appended by the metadata lookup but ignored by removal and update.
 */
#include "protocol/community/events.h"

namespace vq {

TextMap<EventMetaData> EventsData::GetMetaDataAsDictionary() const {
    // The map holds copies, so edits to it miss the list. For a repeated ID the last entry wins,
    // while the searches below stop at the first.
    TextMap<EventMetaData> byID;
    for (const EventMetaData& meta : EventMetaList) byID[meta.ID] = meta;
    return byID;
}

EventMetaData& EventsData::GetMetaData(const std::string& eventID) {
    const auto found = std::ranges::find(EventMetaList, eventID, &EventMetaData::ID);
    if (found != EventMetaList.end()) return *found;
    // Growing the vector can move its elements, so references from earlier calls may dangle after
    // this.
    return EventMetaList.emplace_back(EventMetaData{.ID = eventID});
}

std::vector<std::string> EventsData::GetCategories() const {
    std::vector<std::string> names{std::string(ALL_CATEGORY)};
    names.insert(names.end(), Categories.List.begin(), Categories.List.end());
    return names;
}

std::vector<std::string> EventsData::GetCategoriesToSelect() const {
    std::vector<std::string> names{std::string(UNDEFINED_CATEGORY)};
    names.insert(names.end(), Categories.List.begin(), Categories.List.end());
    return names;
}

void EventsData::RemoveEvent(const std::string& eventID) {
    const auto found = std::ranges::find(EventMetaList, eventID, &EventMetaData::ID);
    if (found != EventMetaList.end()) EventMetaList.erase(found);
}

void EventsData::ApplyMetaData(const EventMetaData& metaData) {
    if (metaData.ID.empty()) return;
    const auto found = std::ranges::find(EventMetaList, metaData.ID, &EventMetaData::ID);
    if (found != EventMetaList.end()) *found = metaData;
}

}  // namespace vq
