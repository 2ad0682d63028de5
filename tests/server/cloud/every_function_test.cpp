// These walk the whole table of functions, so a new feature is covered by adding it.

#include "protocol/economy/inventory.h"
#include "protocol/json_plugin.h"
#include "support/test_cloud.h"

namespace vq::server {
namespace {

/// Values that get past the first checks of most functions, guessed from a field's name.
struct Plausible {
    std::string instance;
    std::string otherPlayer;

    std::string TextFor(std::string_view field) const {
        // Matches words anywhere in the field's name and in any case, so the order of the tests
        // below decides when a name contains several of them.
        const auto mentions = [name = ToLower(field)](const char* word) { return name.find(word) != name.npos; };
        // Has to precede the test for "profile", which would put the other player's id here and
        // turn the body into a call on somebody else's profile.
        if (field == "ProfileID") return "";
        if (mentions("profile")) return otherPlayer;
        // Comes before the test for "item": a field such as ItemInstanceId contains both words and
        // needs the id of an owned instance, not that of a catalog item.
        if (mentions("instance") || mentions("inventoryitem")) return instance;
        if (mentions("item")) return "treat_apple";
        if (mentions("store")) return "items";
        if (mentions("code") || mentions("currency")) return "GD";
        return "pony";
    }

    // Walks the description of a type recursively: leaves give a fixed value, containers hold one
    // element, and records are filled field by field.
    Json ValueOf(const Type& type, std::string_view field = {}) const {
        using Kind = Type::Container::Kind;
        // Types are compared by the address of their description, so TypeOf must return the same
        // object each time. These special cases come before the general leaf, which would answer
        // with 1.
        if (&type == &TypeOf<std::string>()) return TextFor(field);
        if (&type == &TypeOf<bool>()) return true;
        if (&type == &TypeOf<Date>()) return "2026-01-01T00:00:00Z";
        if (type.leaf.read) return 1;
        if (type.container.element) {
            // The field's name is passed down, so a list of strings under a name with "item" in it
            // becomes a list with "treat_apple".
            const Json element = ValueOf(type.container.element(), field);
            if (type.container.kind == Kind::Map) return Json::Map{{"1", element}};
            // A container that is neither map nor list is written as its bare element.
            return type.container.kind == Kind::List ? Json::List(1, element) : element;
        }
        // The fields of the base come first, and the record's own fields are added to the same
        // map, replacing any with an equal key.
        Json record = type.record.base ? ValueOf(type.record.base()) : Json::Map();
        for (const Field& member : type.record.fields) record[member.key] = ValueOf(member.type(), member.key);
        return record;
    }
};

Json BodyFor(const Features::Function& function, const TestPlayer& player, const TestPlayer& other) {
    // The player must own at least one item, as at(0) throws on an empty inventory.
    const auto inventory = player.Call(ServerFunctions::GetProfileInventoryMethod);
    const Plausible plausible{inventory->Instances.at(0).ItemInstanceId, other.id};
    return plausible.ValueOf(*function.request);
}

TEST(EveryFunction, NeedsATicketItsRightAndItsOwnProfile) {
    TestCloud cloud;
    const TestPlayer ann = cloud.NewPlayer();
    const TestPlayer bob = cloud.NewPlayer();
    const std::string before = cloud.Dump();
    for (const auto& [path, function] : cloud.service.GetFeatures().Functions()) {
        // These functions need no ticket, so none of the refusals below applies to them.
        if (function.right == Right::Anyone) continue;
        SCOPED_TRACE(path);
        Json body = BodyFor(function, ann, bob);
        EXPECT_EQ(cloud.Stranger().CallWith(function.endpoint, body).Code(), ServiceCode::InvalidAuthToken);
        if (function.right == Right::Operator) {
            EXPECT_EQ(ann.CallWith(function.endpoint, body).Code(), ServiceCode::NotAuthorized);
        }
        // For Right::Player, naming another profile is not expected to be refused. The functions
        // that remain must refuse it.
        if (function.right == Right::Player) continue;
        body["ProfileID"] = bob.id;
        EXPECT_EQ(ann.CallWith(function.endpoint, body).Code(), ServiceCode::NotAuthorized);
    }
    // Every call in the loop was refused, and reading the inventory for the bodies must not have
    // changed anything either.
    EXPECT_EQ(cloud.Dump(), before);
}

TEST(EveryFunction, IsOneOfTheKnownNames) {
    const TestCloud cloud;
    const auto known = ServerFunctions::AllMethods();
    for (const auto& [path, function] : cloud.service.GetFeatures().Functions())
        EXPECT_TRUE(!function.endpoint.isFunction || std::ranges::count(known, function.endpoint.name) == 1) << path;
}

TEST(EveryFunction, SurvivesAnyValueInAnyField) {
    // Valid JSON that is tiny when compressed, but unpacks to more than twice the compressor's
    // limit.
    const std::string bomb = Compressor::Compress('[' + std::string(2 * Compressor::kMaxBytes, ' ') + ']');
    // One of each kind of JSON value, with numbers at the edges of their ranges. The text with a
    // zero byte needs its explicit length of 3, or it would end after the "a".
    const Json hostile[] = {Json(),
                            false,
                            0,
                            -1,
                            99,
                            INT32_MAX,
                            INT32_MIN,
                            INT64_MAX,
                            1e300,
                            "",
                            "'; DROP TABLE profiles; --",
                            "../../{}%s",
                            std::string("a\0b", 3),
                            std::string(20'000, 'x'),
                            bomb,
                            Json::List(),
                            Json::List(1),
                            Json::List(300, "pony"),
                            Json::Map(),
                            Json::Map{{"", -1}}};
    TestCloud cloud;
    const TestPlayer other = cloud.NewPlayer();
    for (const auto& [path, function] : cloud.service.GetFeatures().Functions()) {
        // An operator, so that missing rights do not stop a call before it looks at its fields,
        // and a new one for each function.
        TestPlayer player = cloud.NewOperator();
        const Json plausible = BodyFor(function, player, other);
        const auto expectAnswer = [&, endpoint = function.endpoint](const Json& body) {
            const ServiceCode code = player.CallWith(endpoint, body).Code();
            // Refusals of any other kind are fine. These three codes mean that the service broke
            // on the input instead of judging it.
            EXPECT_TRUE(code != ServiceCode::ExecutionError && code != ServiceCode::UndecodableAnswer &&
                        code != ServiceCode::ServiceUnavailable)
                << endpoint.name << " " << body.Text().substr(0, 300);
            // A call may end the player's own ticket. Without a new player, all later values would
            // stop at the ticket and test nothing.
            if (code == ServiceCode::InvalidAuthToken) player = cloud.NewOperator();
        };
        // One field is spoiled at a time while the others stay plausible, so the value gets as far
        // as it can. A function with three fields gets 3 * 20 + 1 = 61 calls.
        for (const auto& [field, unused] : plausible.AsMap()) {
            for (const Json& value : hostile) {
                Json body = plausible;
                body[field] = value;
                expectAnswer(body);
            }
        }
        // Sent last, so that the effects of this call cannot disturb the ones before it.
        expectAnswer(plausible);
    }
}

}  // namespace
}  // namespace vq::server
