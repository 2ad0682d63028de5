/*
 * Loads the title's demo content and puts it into a database once: riders who are all friends,
 * their chat history, their boards and their clans. At loading, `AddDemo` sets up the tables and
 * checks the content, so that seeding can look riders up by name. `SeedDemo` then creates the
 * profiles first, as friendships, boards, messages and clans all need their IDs. Once riders are
 * stored, a new account gets a friend request from one of them.
 */
#include "server/cloud/community/demo.h"

#include <set>

#include "server/cloud/accounts/display_names.h"
#include "server/cloud/accounts/profiles.h"
#include "server/cloud/community/chats.h"
#include "server/cloud/community/clans.h"
#include "server/cloud/community/friends.h"
#include "server/cloud/community/leaderboards.h"
#include "server/cloud/economy/inventory.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

constexpr std::string_view kDemoKey = "QuobDemo";

struct DemoRider {
    std::string Name;
    bool Moderator = false;
    RECORD(DemoRider, Name, Moderator);
};

/// One line of the global chat's history: a text, a sticker or an item that the rider gives away.
struct DemoMessage {
    std::string Rider;
    std::string Text;
    std::string Sticker;
    std::string Item;
    int MinutesAgo = 0;
    RECORD(DemoMessage, Rider, Text, Sticker, Item, MinutesAgo);
};

struct Demo {
    std::vector<DemoRider> Riders;
    std::vector<DemoMessage> History;  ///< The oldest first.
    RECORD(Demo, Riders, History);
};

// The lookups need the chat configuration and the catalogue to be in `features` already.
void Check(const Features& features, const Demo& demo) {
    std::set<std::string_view> names;
    for (const DemoRider& rider : demo.Riders) names.insert(rider.Name);
    for (const DemoMessage& line : demo.History) {
        if (!names.contains(line.Rider))
            throw InputError("{} has a line by the unknown rider '{}'", kDemoKey, line.Rider);
        if (!line.Sticker.empty() && !features.Get<ChatConfigData>().StickerExist(line.Sticker))
            throw InputError("{} names the unknown sticker '{}'", kDemoKey, line.Sticker);
        if (!line.Item.empty()) features.Get<Catalog>().Check(line.Item, kDemoKey);
    }
}

// `rider` must be a call made for the line's author, as the sender and the clock come from it.
// With `MinutesAgo` 90 and `now` at 12:00, the message is dated 10:30. A sticker takes the place
// of the text, and an item, which `SeedDemo` adds afterwards, takes the place of both.
ChatMessage LineOf(Call& rider, const DemoMessage& line) {
    ChatMessage message{.ChatID = std::string(ChatIDs::Global),
                        .ContentType = MessageContent::MESSAGE,
                        .Sender = Chats::MemberOf(rider, rider.profile),
                        .CreationDateUTC = rider.now - std::chrono::minutes(line.MinutesAgo),
                        .ContentRawData = line.Text};
    if (!line.Sticker.empty()) {
        message.ContentType = MessageContent::STICKER;
        message.ContentRawData = ToJson(ChatSticker{line.Sticker}).Text();
    }
    return message;
}

/// A new player finds a request from one of the riders, each rider in turn.
void AskFromARider(Call& call) {
    const std::vector<std::string> riders = call.db.All<std::string>("SELECT profile FROM demo_riders ORDER BY rowid");
    if (riders.empty()) return;
    // The remainder turns the count of profiles into a place in the list: with 3 riders, 7
    // profiles give 7 % 3 = 1, the second rider, and 8 give the third.
    const int64_t players = *call.db.One<int64_t>("SELECT count(*) FROM profiles");
    Friendships::Ask(call, riders[static_cast<size_t>(players) % riders.size()], call.profile);
}

}  // namespace

void SeedDemo(Call& call) {
    // Row 1 marks a seeded database: when it exists, the insert is ignored, changes 0 rows and
    // ends the call.
    if (call.db.Execute("INSERT OR IGNORE INTO demo_seeded VALUES (1)") == 0) return;
    const Demo& demo = call.Get<Demo>();
    std::map<std::string, std::string, std::less<>> riders;
    for (const DemoRider& rider : demo.Riders) {
        const std::string profile = CreateProfile(call);
        SetDisplayName(call, profile, rider.Name);
        if (rider.Moderator) {
            ProfileChatData standing = Chats::StandingOf(call, profile);
            standing.IsModerator = true;
            Chats::SaveStanding(call, profile, standing);
        }
        riders[rider.Name] = profile;
    }
    // Starting from the next rider befriends each pair once and nobody with themselves: 4 riders
    // make 3 + 2 + 1 = 6 friendships.
    for (auto one = riders.begin(); one != riders.end(); ++one) {
        for (auto other = std::next(one); other != riders.end(); ++other)
            Friendships::Befriend(call, one->second, other->second);
    }
    // Filled in the order of `demo.Riders`, which `AskFromARider` reads back by rowid.
    for (const DemoRider& rider : demo.Riders)
        call.db.Execute("INSERT INTO demo_riders (profile) VALUES (?)", riders.at(rider.Name));
    SeedDemoBoards(call, riders);
    for (const DemoMessage& line : demo.History) {
        Call rider = call.For(riders.at(line.Rider));
        ChatMessage message = LineOf(rider, line);
        std::optional<int64_t> itemRow;
        if (!line.Item.empty()) {
            // The grant comes first, as the message carries the very instance that it made.
            const ItemInstance instance = Inventory(rider, rider.profile).Grant({line.Item}).GrantedInstances.front();
            message.ContentType = MessageContent::ITEM;
            message.ContentRawData = ToJson(instance).Text();
            itemRow = ParseNumber<int64_t>(instance.ItemInstanceId);
        }
        Chats::Post(rider, std::move(message), itemRow);
    }
    SeedDemoClans(call, riders);
}

void AddDemo(Features& features) {
    features.Migrate("demo_seeded",
                     {"CREATE TABLE demo_seeded (seeded INTEGER PRIMARY KEY)",
                      "CREATE TABLE demo_riders (profile TEXT PRIMARY KEY REFERENCES profiles ON DELETE CASCADE)"});
    Check(features, features.Load<Demo>(kDemoKey));
    features.OnAccountCreated(AskFromARider);
}

}  // namespace vq::server
