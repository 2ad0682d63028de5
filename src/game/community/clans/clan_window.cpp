/*
 * Drives the clan window: a general screen whose buttons raise the id of another screen, and a
 * loader that swaps the two. The loader sets the back action of the assigned screens once, on
 * creation. On enabling it listens to the general screen and returns to it, which hides the others
 * and reloads the buttons from the membership held by the profile module. Leaving or disbanding
 * the clan, after a yes/no popup, reloads the buttons as for a player without a clan.
 */
#include "game/community/clans/clan_window.h"

#include "game/accounts/profile/quob_profile_module.h"
#include "game/backend/ui/popup_viewer.h"
#include "game/backend/ui/window_request.h"
#include "game/community/clans/quob_clan_module.h"

namespace vq {
namespace {

IClan& Clan() {
    return QuobModule::Get<IClan>();
}

}  // namespace

void ClanMetaIcon::Init(const std::optional<ClanEntity>& clanEntity) {
    if (DisplayName) DisplayName->SetLiteral(clanEntity ? clanEntity->DisplayName : "");
}

// Without a clan no request goes out and the text stays as it was. A currency missing from the
// answer shows as 0.
void ClanCurrencyPanel::Refresh() {
    const std::string& clanID = QuobModule::Get<QuobProfileModule>().ClanID();
    if (clanID.empty()) return;
    const auto show = [this](const QuobGetCurrenciesResult& result) {
        if (!result.IsSuccess || !Value) return;
        const QuobCurrency* currency = result.Currencies.Find(Code);
        Value->SetLiteral(fmt::format("{}", currency ? currency->Value : 0));
    };
    Clan().GetClanCurrencies(clanID, Ask(this, show, LateAnswer::Ignore, OnFailure::Handle));
}

void ClanGeneral::Load(bool existInClan) {
    for (SceneObject* member : {LeaveIcon.Get(), ClanMeta.Get(), ProfileIcon.Get(), Members.Get(), Disband.Get(),
                                Chat.Get(), Inventory.Get(), Tasks.Get()})
        if (member) member->SetActive(existInClan);
    if (CreateIcon) CreateIcon->SetActive(!existInClan);
    if (Currency) Currency->Object().SetActive(existInClan);
    // Hidden first even for a member, because the role is checked against an answer that comes
    // later; `ShowRequestsIfAllowed` may turn it on again.
    if (RequestsIcon) RequestsIcon->SetActive(false);
    if (!existInClan) return;
    ShowRequestsIfAllowed();
    if (!ClanMeta) return;
    if (auto* icon = ClanMeta->GetComponent<ClanMetaIcon>())
        icon->Init(QuobModule::Get<QuobProfileModule>().ClanEntity());
}

void ClanGeneral::ShowRequestsIfAllowed() {
    const auto shown = [this](const QuobGetClanFullInfoResult& result) {
        if (!result.IsSuccess || !RequestsIcon) return;
        // The permission check belongs to `ClanMetaData`, so a temporary one is filled with just
        // the role list from the answer.
        ClanMetaData roles;
        roles.RoleList = result.Info.RolesList;
        RequestsIcon->SetActive(
            roles.HasPermissionForAction(Clan().CurrentRoleID(), ClanRolePermission::ACCEPT_JOIN_REQUEST));
    };
    Clan().GetClanFullInformation(Clan().CurrentClanID(), Ask(this, shown, LateAnswer::Ignore, OnFailure::Handle));
}

void ClanGeneral::LeaveClanHandler() {
    PopupViewer::ShowYesNoPopup({"Warning",
                                 "Are you sure you want to leave the clan?",
                                 {this, [this] { Clan().LeaveClan(Ask(this, [this] { Load(false); })); }}});
}

void ClanGeneral::DisbandClanHandler() {
    PopupViewer::ShowYesNoPopup({"Warning",
                                 "Are you sure you want to disband the clan?",
                                 {this, [this] { Clan().DisbandClan(Ask(this, [this] { Load(false); })); }}});
}

void ClanScreenLoader::OnCreate() {
    screens_ = {{ClanScreen::CREATE_CLAN, CreateScreen},
                {ClanScreen::SEARCH_CLAN, SearchScreen},
                {ClanScreen::INVATIONS, InvitationsScreen},
                {ClanScreen::REQUESTS, RequestsScreen},
                {ClanScreen::CLAN_META, MetaScreen},
                {ClanScreen::MEMBERS, MembersScreen},
                {ClanScreen::CHAT, ChatScreen},
                {ClanScreen::INVENTORY, InventoryScreen},
                {ClanScreen::TASKS, TasksScreen}};
    for (auto& [id, screen] : screens_)
        if (screen) screen->OnBack = {this, &ClanScreenLoader::ReturnToGeneral};
}

void ClanScreenLoader::OnEnable() {
    if (GeneralScreen) Listen(GeneralScreen->OnLoadScreen, &ClanScreenLoader::LoadScreen);
    ReturnToGeneral();
}

void ClanScreenLoader::ReturnToGeneral() {
    // Hides every assigned screen, not just the last one shown, because the loader keeps no record
    // of which is open.
    for (auto& [id, screen] : screens_)
        if (screen) screen->Hide();
    if (!GeneralScreen) return;
    GeneralScreen->Object().SetActive(true);
    GeneralScreen->Load(QuobModule::Get<QuobProfileModule>().ExistInClan());
}

void ClanScreenLoader::LoadScreen(ClanScreen id) {
    for (auto& [each, screen] : screens_) {
        // An unassigned screen is passed over before the general screen is hidden, so the window
        // is not left blank.
        if (each != id || !screen) continue;
        GeneralScreen->Object().SetActive(false);
        screen->Show();
    }
}

}  // namespace vq
