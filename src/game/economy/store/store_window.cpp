/*
 * Fills the store window with tabs and the chosen store's items. LoadType decides whether all
 * stores are fetched up front or only their titles, with the items requested per tab. Either way
 * SpawnTabs activates the first tab, and that leads through SelectStore to SpawnItems.
 */
#include "game/economy/store/store_window.h"

#include "game/backend/ui/window_request.h"
#include "game/economy/economy_prefabs.h"
#include "game/economy/store/quob_store_module.h"
#include "game/economy/store/store_title.h"

namespace vq {

void StoreWindow::OnEnable() {
    TitleScroller->HideAll();
    ContentScroller->HideAll();
    IStore& store = QuobModule::Get<IStore>();
    if (LoadType == StoreLoad::LOAD_PER_TITLE) {
        return store.GetStoreTitles(
            Ask(this, [this](const QuobGetStoreTitlesResult& result) { SpawnTabs(result.StoreTitles); }));
    }
    store.GetStores(Ask(this, [this](const QuobGetStoresResult& result) {
        // Must be set before SpawnTabs, which selects the first tab at once and so searches
        // stores_. The tabs take only the title part of each store.
        stores_ = result.Stores;
        SpawnTabs({stores_.begin(), stores_.end()});
    }));
}

void StoreWindow::SpawnTabs(const std::vector<QuobStoreTitle>& tabs) {
    const auto& views = TitleScroller->Spawn(QuobScriptable::Get<StorePrefabs>().StoreTitle, tabs);
    for (const Ref<SceneObject>& view : views) {
        auto& title = view->Require<StoreTitle>();
        // The action has to be in place before Activate below, or the first tab would open no
        // store.
        title.SetChangeAction({this, &StoreWindow::SelectStore});
        title.SetGroup(TitleGroup);
    }
    if (!tabs.empty() && !views.empty()) views.front()->Require<StoreTitle>().Activate();
}

void StoreWindow::SelectStore(const QuobStoreTitle& tab) {
    if (LoadType == StoreLoad::LOAD_ALL_AT_ONCE) {
        const auto store = std::ranges::find(stores_, tab.ID, &QuobStore::ID);
        if (store != stores_.end()) SpawnItems(store->Items);
        return;
    }
    // The tab last chosen is the one shown, so an earlier tab's late answer is dropped.
    ShowAnew();
    QuobModule::Get<IStore>().GetStoreByID(
        tab.ID, Ask(this, [this](const QuobGetStoreResult& result) { SpawnItems(result.Store.Items); }));
}

void StoreWindow::SpawnItems(std::vector<QuobStoreItem> items) {
    // The old cards go only now, so in per-title loading they stay visible until the new store's
    // answer arrives.
    ContentScroller->HideAll();
    ContentScroller->Spawn(QuobScriptable::Get<StorePrefabs>().StoreItem, std::move(items));
}

}  // namespace vq
