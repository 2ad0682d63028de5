// The demo riders' clans, and the invitation that each new player finds from one of them.

#include "server/cloud/community/chats.h"
#include "server/cloud/community/clans.h"
#include "server/cloud/economy/catalog.h"
#include "server/cloud/economy/inventory.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

// Seeds the clans of a title document and gives each new account an invitation from one of them.
// AddClanDemo checks the document's items and registers the hook for new accounts, while
// SeedDemoClans builds the clans for the riders it is handed. The two halves meet in the
// demo_clans table: seeding writes a row per clan, and InviteNewcomer reads it, so accounts
// created before seeding get no invitation.
constexpr std::string_view kDemoClansKey = "QuobDemoClans";
constexpr Duration kInvitationLifetime = std::chrono::days(7);

struct DemoClanLine {
    std::string Rider;
    std::string Text;
    RECORD(DemoClanLine, Rider, Text);
};

// Owner, Members and each chat line's Rider are keys of the `riders` map that SeedDemoClans
// receives, not profile ids.
struct DemoClan {
    std::string Name;
    std::string Description;
    ClanVisibility Visibility{};
    ClanAvatarInfo Avatar;
    std::string Owner;
    std::vector<std::string> Members;
    std::vector<std::string> Items;  ///< In the clan's inventory.
    int Experience = 0;
    std::vector<DemoClanLine> Chat;  ///< The oldest first.
    bool InvitesNewcomers = false;   ///< Each new player holds an invitation from it.
    RECORD(DemoClan, Name, Description, Visibility, Avatar, Owner, Members, Items, Experience, Chat, InvitesNewcomers);
};

struct DemoClans {
    std::vector<DemoClan> Clans;
    RECORD(DemoClans, Clans);
};

// The join passes over a demo clan that no longer exists. With no inviting clan left, the newcomer
// gets nothing and the account is created as usual.
void InviteNewcomer(Call& call) {
    const auto clanID = call.db.One<std::string>(
        "SELECT d.clan FROM demo_clans AS d JOIN clans AS c ON c.id = d.clan WHERE d.invites LIMIT 1");
    if (!clanID) return;
    call.db.Execute("INSERT OR IGNORE INTO clan_invitations (clan, profile, expires) VALUES (?, ?, ?)", *clanID,
                    call.profile, call.now + kInvitationLifetime);
}

}  // namespace

void SeedDemoClans(Call& call, const std::map<std::string, std::string, std::less<>>& riders) {
    for (const DemoClan& demo : call.Get<DemoClans>().Clans) {
        // A name missing from the map throws, so a misspelt rider stops the seeding instead of
        // being skipped.
        const auto rider = [&](const std::string& name) -> const std::string& {
            const auto found = riders.find(name);
            if (found == riders.end()) throw InputError("{} names the unknown rider '{}'", kDemoClansKey, name);
            return found->second;
        };
        Call owner = call.For(rider(demo.Owner));
        const std::string clanID = Clans::Create(owner, {.DisplayName = demo.Name,
                                                         .Description = demo.Description,
                                                         .Visibility = demo.Visibility,
                                                         .AvatarInfo = demo.Avatar})
                                       .ClanID;
        for (const std::string& name : demo.Members)
            Clans::Admit(call, clanID, rider(name), ClanMetaData::MemberRoleID);
        if (!demo.Items.empty()) Inventory(call, clanID).Grant(demo.Items);
        // This comes after the members are admitted, because levels reached here pay whoever is a
        // member at that moment. The amount also passes through the level table's multiplier.
        if (demo.Experience > 0) Clans::AddExperience(call, clanID, demo.Experience);
        for (const DemoClanLine& line : demo.Chat) {
            // Each line is posted through a call made for its rider, so that the sender is the
            // rider and not whoever runs the seeding.
            Call speaker = call.For(rider(line.Rider));
            Chats::Post(speaker, {.ChatID = clanID,
                                  .ContentType = MessageContent::MESSAGE,
                                  .Sender = Chats::MemberOf(speaker, speaker.profile),
                                  .CreationDateUTC = call.now,
                                  .ContentRawData = line.Text});
        }
        call.db.Execute("INSERT INTO demo_clans (clan, invites) VALUES (?, ?)", clanID, demo.InvitesNewcomers);
    }
}

void AddClanDemo(Features& features) {
    features.Migrate("demo_clans", {"CREATE TABLE demo_clans (clan TEXT PRIMARY KEY, invites INTEGER NOT NULL)"});
    const DemoClans& demo = features.Load<DemoClans>(kDemoClansKey);
    // Checking the items here makes an unknown one fail at startup rather than midway through
    // seeding.
    for (const DemoClan& clan : demo.Clans)
        for (const std::string& item : clan.Items) features.Get<Catalog>().Check(item, kDemoClansKey);
    features.OnAccountCreated(InviteNewcomer);
}

}  // namespace vq::server
