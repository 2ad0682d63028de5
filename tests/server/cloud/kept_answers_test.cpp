#include <csignal>
#include <thread>

#include "server/cloud/accounts/profile_data.h"
#include "server/cloud/kept_answers.h"
#include "support/server_process.h"
#include "support/shopper.h"

namespace vq::server {
namespace {

using namespace ServerFunctions;

const PurchaseItemRequest kChest{std::string(CatalogKeys::Items), "box_wooden", "GD", 60, "market"};

CloudRequest Purchase(const TestPlayer& player, std::string requestId) {
    return {ServiceCalls::PurchaseItem.Path(), player.ticket, ToJson(kChest).Text(), std::move(requestId)};
}

TEST(KeptAnswers, ARequestSentManyTimesAtOnceIsCarriedOutOnce) {
    TestCloud cloud;
    const Shopper ann = cloud.NewPlayer();
    Give(cloud.service, ann, {}, 1000);
    const int chests = ann.Count("box_wooden");
    // Many arrive while one commit is under way, so that the later ones share the first one's transaction.
    std::vector<std::string> bodies(16);
    {
        std::vector<std::jthread> clients;
        for (std::string& body : bodies)
            clients.emplace_back([&] { body = cloud.service.Handle(Purchase(ann, "the-same")).body; });
    }
    for (const std::string& body : bodies) EXPECT_EQ(body, bodies[0]);
    EXPECT_EQ(ann.Count("box_wooden"), chests + 1);
}

TEST(KeptAnswers, AnAnswerKeptBeforeAKillIsGivenAfterIt) {
    const TemporaryFolder data;
    Shopper ann = [&] {
        CloudService service({.dataFolder = data.Get()});
        const TestPlayer player = NewPlayer(service);
        Give(service, player, {}, 1000);
        return player;
    }();
    std::string first;
    {
        ServerProcess server(data.Get());
        first = HttpConnection(server.Url())(Purchase(ann, "before-the-kill")).body;
        server.Stop(SIGKILL);
    }
    const ServerProcess server(data.Get());
    ann.send = HttpConnection(server.Url());
    const int chests = ann.Count("box_wooden");
    EXPECT_EQ(ann.send(Purchase(ann, "before-the-kill")).body, first);
    EXPECT_EQ(ann.Count("box_wooden"), chests);
}

TEST(KeptAnswers, AnswersKeptByADatabaseOfTheFirstSchemaAreStillGiven) {
    const TemporaryFolder data;
    std::optional<Shopper> ann;
    std::string first;
    {
        CloudService service({.dataFolder = data.Get()});
        ann.emplace(NewPlayer(service));
        Give(service, *ann, {}, 1000);
        first = service.Handle(Purchase(*ann, "kept-long-ago")).body;
        service.Administer([](Call& call) {
            call.db.RunScript(R"(
                CREATE TABLE first_schema (key TEXT PRIMARY KEY, answer TEXT NOT NULL, expires INTEGER NOT NULL)
                    WITHOUT ROWID;
                INSERT INTO first_schema SELECT key, answer, expires FROM kept_answers;
                DROP TABLE kept_answers;
                ALTER TABLE first_schema RENAME TO kept_answers;
                CREATE INDEX kept_answers_by_expiry ON kept_answers (expires);
                UPDATE schemas SET version = 1 WHERE name = 'kept_answers')");
        });
    }
    CloudService service({.dataFolder = data.Get()});
    ann->send = [&](const CloudRequest& request) { return service.Handle(request); };
    const int chests = ann->Count("box_wooden");
    EXPECT_EQ(service.Handle(Purchase(*ann, "kept-long-ago")).body, first);
    EXPECT_EQ(ann->Count("box_wooden"), chests);
}

TEST(KeptAnswers, OnlyTheNewestAreKeptThroughARestart) {
    static constexpr size_t kMost = 8;
    const TemporaryFolder data;
    const CloudService::Settings settings{.dataFolder = data.Get(),
                                          .extend = [](Features& features) { features.Emplace<KeptAnswers>(kMost); }};
    std::optional<Shopper> ann;
    std::vector<std::string> answers;
    {
        CloudService service(settings);
        ann.emplace(NewPlayer(service));
        Give(service, *ann, {}, 10'000);
        for (int purchase = 0; purchase < 40; ++purchase)
            answers.push_back(service.Handle(Purchase(*ann, fmt::format("buy-{}", purchase))).body);
    }
    CloudService service(settings);
    ann->send = [&](const CloudRequest& request) { return service.Handle(request); };
    const int chests = ann->Count("box_wooden");
    EXPECT_EQ(service.Handle(Purchase(*ann, "buy-39")).body, answers[39]);
    EXPECT_EQ(service.Handle(Purchase(*ann, "buy-32")).body, answers[32]);
    EXPECT_EQ(ann->Count("box_wooden"), chests);
    EXPECT_NE(service.Handle(Purchase(*ann, "buy-0")).body, answers[0]) << "long forgotten, so carried out again";
    EXPECT_EQ(ann->Count("box_wooden"), chests + 1);
    service.Administer([&](Call& call) {
        EXPECT_LE(call.db.One<int64_t>("SELECT count(*) FROM kept_answers").value(), int64_t(2 * kMost));
    });
}

/// Counts in the player's data; the first call after `poison` is set leaves a row whose reference the commit refuses.
std::atomic<bool> poison = false;
constexpr ServerCall<FunctionBaseRequest, FunctionEmptyResult> kCountOrSpoil{"CountOrSpoil"};

void CountOrSpoil(Call& call) {
    const int count = std::stoi(ReadProfileData(call, call.profile, "count").value_or("0"));
    WriteProfileData(call, call.profile, "count", std::to_string(count + 1));
    if (poison.exchange(false)) call.db.Execute("INSERT INTO dangling VALUES ('nobody')");
}

TEST(KeptAnswers, AnAnswerWhoseCommitFailedIsNeverGiven) {
    TestCloud cloud([](Features& features) {
        features.Write(kCountOrSpoil, Right::Owner, CountOrSpoil);
        features.Migrate("dangling", {"CREATE TABLE dangling (profile TEXT REFERENCES profiles DEFERRABLE "
                                      "INITIALLY DEFERRED)"});
    });
    const TestPlayer ann = cloud.NewPlayer();
    const auto send = [&](std::string requestId) {
        const CloudResponse response =
            cloud.service.Handle({kCountOrSpoil.Path(), ann.ticket, "{}", std::move(requestId)});
        return FunctionUtils::Decode(kCountOrSpoil, response).error.value_or(QuobError()).FabCode;
    };
    const auto count = [&] { return ann.Call(GetProfilesDataMethod)->Data.ValueOr("count", {}).Value; };

    poison = true;
    EXPECT_EQ(send("first"), ServiceCode::ServiceUnavailable);
    EXPECT_EQ(count(), "");
    // The next answer is kept in the row that the undone one had.
    EXPECT_EQ(send("second"), ServiceCode::None);
    EXPECT_EQ(send("first"), ServiceCode::None);
    EXPECT_EQ(count(), "2") << "the retry is carried out, not answered with another's answer";
    EXPECT_EQ(send("first"), ServiceCode::None);
    EXPECT_EQ(count(), "2");
}

}  // namespace
}  // namespace vq::server
