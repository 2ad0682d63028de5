// A call's types bind the server's handler, the gateway's body and answer, and the tests' calls alike.

#include "game/backend/core/fab_executer.h"
#include "protocol/economy/store.h"
#include "protocol/title_data.h"
#include "server/cloud/features.h"
#include "support/test_cloud.h"

namespace vq::server {
namespace {

using namespace ServerFunctions;

// Makes Execute public, so that the checks below answer for the types of a call and not for access
// to the member.
struct OpenGateway : FabExecuter {
    using FabExecuter::Execute;
};

// An expression that does not compile makes this false instead of stopping the build. That holds
// only while Execute rejects wrong types in its signature; an error inside its body would still
// stop the build. Nothing is called here.
template <class Call, class Body, class Answer>
constexpr bool kGatewaySends = requires(const Call& call, const Body& body, Reply<Answer> reply) {
    OpenGateway::Execute(call, body, reply);
};
// The same question for the calls of the tests, which name no answer type because the declared
// call supplies it.
template <class Call, class Body>
constexpr bool kTestSends = requires(const TestPlayer& player, const Call& call, const Body& body) {
    player.Call(call, body);
};
template <class Call, class Handler>
constexpr bool kServerTakes = requires(Features& features, const Call& call, Handler handler) {
    // The right only completes the arguments; whether the handler fits the call does not depend on
    // which one is given.
    features.Read(call, Right::Player, handler);
};

using ByKey = decltype(GetTitleDataByKeyMethod);
// A positive check belongs beside the negative ones: if the expression could never compile, for
// instance after a parameter is added to Execute, all the negative ones would pass without testing
// anything.
static_assert(kGatewaySends<ByKey, FunctionKeyRequest, FunctionTitleDataByKeyResult>);
static_assert(!kGatewaySends<ByKey, FunctionIDRequest, FunctionTitleDataByKeyResult>, "another body");
// A base lacks the fields that the derived request adds, such as Key, so it must not pass in its
// place.
static_assert(!kGatewaySends<ByKey, FunctionBaseRequest, FunctionTitleDataByKeyResult>, "a base of the body");
static_assert(!kGatewaySends<ByKey, FunctionKeyRequest, FunctionEmptyResult>, "another answer");
static_assert(kTestSends<ByKey, FunctionKeyRequest>);
static_assert(!kTestSends<ByKey, FunctionKeysRequest>);

using ByKeyHandler = FunctionTitleDataByKeyResult (*)(Call&, const FunctionKeyRequest&);
using ByIDHandler = FunctionTitleDataByKeyResult (*)(Call&, const FunctionIDRequest&);
using OtherAnswerHandler = FunctionGetAllTitleDataResult (*)(Call&, const FunctionKeyRequest&);
using NoRequestHandler = FunctionTitleDataByKeyResult (*)(Call&);
using NoAnswerHandler = void (*)(Call&, const FunctionKeyRequest&);
// The handlers are mere pointer types, so these checks need no function to exist.
static_assert(kServerTakes<ByKey, ByKeyHandler>);
static_assert(!kServerTakes<ByKey, ByIDHandler>, "another request");
static_assert(!kServerTakes<ByKey, OtherAnswerHandler>, "another result");
static_assert(!kServerTakes<ByKey, NoRequestHandler>, "a request that the handler ignores");
static_assert(!kServerTakes<ByKey, NoAnswerHandler>, "an answer that the handler leaves out");
// The exception to the two checks above: with the plain base request and the empty result, a
// handler may leave out both the request and the answer.
static_assert(kServerTakes<ServerCall<FunctionBaseRequest, FunctionEmptyResult>, void (*)(Call&)>);

/// Names that the shared list holds though no feature gives them a body, so that nothing may serve them.
const std::map<std::string_view, const char*> kNeverServed = {
    {"FindMatch", "matchmaking runs on tickets of the service"},
    {"CloseRoomVisibility", "rooms are the relay's"},
    {"GetTournamentState", "tournaments are records only"},
    {"FindAndJoinTournament", "tournaments are records only"},
    {"LeaveTournament", "tournaments are records only"},
    {"UpdatePlayerTournamentPoint", "tournaments are records only"},
    {"AddPlayerTournamentPoint", "tournaments are records only"},
    {"FinishTournament", "tournaments are records only"},
    {"GetTournament", "tournaments are records only"},
    {"GetAllTournament", "tournaments are records only"},
    {"UpdateMatchmakingQueue", "queues are the title's"},
    {"RemoveMatchmakingQueue", "queues are the title's"},
    {"StartBattlePassInstance", "runs follow the title's dates and the events"},
    {"StopBattlePassInstance", "runs follow the title's dates and the events"},
    {"StartDurableTask", "durable runs are the scheduler's own"},
    {"DurableContextProcess", "durable runs are the scheduler's own"},
    {"DurabaleTaskEnd", "durable runs are the scheduler's own"},
    {"ExampleTest", "a name of the list's own example"},
};

TEST(DeclaredCalls, AreServedByTheServiceAndNothingElseIs) {
    const TestCloud cloud;
    // This map is keyed by path while kNeverServed is keyed by name, so the lookups below use
    // different parts of an endpoint.
    const auto& served = cloud.service.GetFeatures().Functions();
    std::set<std::string> declared;
    for (const Endpoint& call : ServerFunctions::DeclaredCalls()) {
        SCOPED_TRACE(call.name);
        EXPECT_TRUE(declared.insert(call.Path()).second) << "declared twice";
        // Exactly one of the two must hold the call. A declared call without a handler fails here,
        // and so does a handler for a name that is listed as never served.
        EXPECT_EQ(served.contains(call.Path()), !kNeverServed.contains(call.name));
    }
    // The other direction: a function that some feature registers without a declaration would
    // escape the loop above.
    for (const auto& [path, function] : served) EXPECT_TRUE(declared.contains(path)) << path << " is not declared";
    const auto names = ServerFunctions::AllMethods();
    // Keeps the list of exceptions honest, since a misspelt or outdated name in it would otherwise
    // excuse nothing and go unnoticed.
    for (const auto& [name, reason] : kNeverServed) EXPECT_EQ(std::ranges::count(names, name), 1) << name;
}

// The size, both ends and two neighbours in the middle pin the order. A name inserted near the
// front, for example, moves "GetProfileAvatarID" from 51 to 52 and makes the size 208.
TEST(DeclaredCalls, KeepTheSharedListInItsOrder) {
    const auto names = ServerFunctions::AllMethods();
    ASSERT_EQ(names.size(), 207u);
    EXPECT_EQ(names.front(), "AddExperienceToPlayer");
    EXPECT_EQ(names[51], "GetProfileAvatarID");
    EXPECT_EQ(names[52], "GetPostAuthData");
    EXPECT_EQ(names.back(), "ExampleTest");
    // A set drops duplicates, so equal sizes mean that each name occurs once.
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size());
}

}  // namespace
}  // namespace vq::server
