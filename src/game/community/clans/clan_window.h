#pragma once

#include "engine/ui/text.h"
#include "protocol/community/clans.h"

namespace vq {

class ClanScreenBase;

/// The screens of the clan window. The misspelling is the title's.
enum class ClanScreen { CREATE_CLAN, SEARCH_CLAN, INVATIONS, REQUESTS, CLAN_META, MEMBERS, CHAT, INVENTORY, TASKS };

/// One screen of the clan window. Its back button returns to the general screen.
class ClanScreenBase : public Component {
public:
    COMPONENT(ClanScreenBase);

    Callback<> OnBack;

    virtual void Show() { Object().SetActive(true); }
    virtual void Hide() { Object().SetActive(false); }
    void BackHandler() {
        if (OnBack) OnBack();
    }
    OPERATIONS(BackHandler);
};

/// Shows the current clan's name.
class ClanMetaIcon : public Component {
public:
    Ref<Text> DisplayName;
    COMPONENT(ClanMetaIcon, DisplayName);

    /// An empty name when the entity has not come.
    void Init(const std::optional<ClanEntity>& clanEntity);
};

/// The clan's balance of one currency.
class ClanCurrencyPanel : public Component {
public:
    Ref<Text> Value;
    std::string Code = "GD";
    COMPONENT(ClanCurrencyPanel, Value, Code);

    void Refresh();

private:
    void OnEnable() override { Refresh(); }
};

/// The clan window's first screen: a button for each thing to do, as a member or not.
class ClanGeneral : public Component {
public:
    Ref<SceneObject> LeaveIcon, CreateIcon, RequestsIcon, ClanMeta, Members, Disband, Chat, Inventory, Tasks;
    Ref<SceneObject> ProfileIcon;  ///< Opens the clan's profile, which only a member has.
    Ref<ClanCurrencyPanel> Currency;
    COMPONENT(ClanGeneral, LeaveIcon, CreateIcon, RequestsIcon, ClanMeta, Members, Disband, Chat, Inventory, Tasks,
              ProfileIcon, Currency);

    Event<ClanScreen> OnLoadScreen;

    void Load(bool existInClan);

    void ShowCreateClan() { OnLoadScreen.Raise(ClanScreen::CREATE_CLAN); }
    void ShowSearchClan() { OnLoadScreen.Raise(ClanScreen::SEARCH_CLAN); }
    void ShowInvations() { OnLoadScreen.Raise(ClanScreen::INVATIONS); }
    void ShowRequests() { OnLoadScreen.Raise(ClanScreen::REQUESTS); }
    void ShowClanMeta() { OnLoadScreen.Raise(ClanScreen::CLAN_META); }
    void ShowClanMembers() { OnLoadScreen.Raise(ClanScreen::MEMBERS); }
    void ShowChat() { OnLoadScreen.Raise(ClanScreen::CHAT); }
    void ShowInventory() { OnLoadScreen.Raise(ClanScreen::INVENTORY); }
    void ShowTasks() { OnLoadScreen.Raise(ClanScreen::TASKS); }
    void LeaveClanHandler();
    void DisbandClanHandler();
    OPERATIONS(ShowCreateClan, ShowSearchClan, ShowInvations, ShowRequests, ShowClanMeta, ShowClanMembers, ShowChat,
               ShowInventory, ShowTasks, LeaveClanHandler, DisbandClanHandler);

private:
    /// The join requests are shown only to those whose role may answer them.
    void ShowRequestsIfAllowed();
};

/// The clan window: the general screen and the nine others, one at a time.
class ClanScreenLoader : public Component {
public:
    Ref<ClanGeneral> GeneralScreen;
    Ref<ClanScreenBase> CreateScreen, SearchScreen, InvitationsScreen, RequestsScreen, MetaScreen, MembersScreen,
        ChatScreen, InventoryScreen, TasksScreen;
    COMPONENT(ClanScreenLoader, GeneralScreen, CreateScreen, SearchScreen, InvitationsScreen, RequestsScreen,
              MetaScreen, MembersScreen, ChatScreen, InventoryScreen, TasksScreen);

private:
    void OnCreate() override;
    void OnEnable() override;

    void ReturnToGeneral();
    void LoadScreen(ClanScreen screen);

    std::vector<std::pair<ClanScreen, Ref<ClanScreenBase>>> screens_;
};

}  // namespace vq
