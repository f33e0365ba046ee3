// The cash screens' data against the local game server over verified HTTPS, on the real player loop:
// the withdrawal information prefetch, the referral list, the three image loaders with their caches, the
// pictures an image download must refuse, and the small download utility.

#include <gtest/gtest.h>

#include <thread>

#include "QelUtils/QelEvents/GlobalEvent.h"
#include "engine/core/Frame.h"
#include "engine/core/PlayerLoop.h"
#include "engine/platform/Application.h"
#include "online/AdFacadeSlots.h"
#include "online/DownloadManager.h"
#include "online/OSDataManager.h"
#include "online/OSGameManager.h"
#include "online/ServerApiLocator.h"
#include "online/SessionWindows.h"
#include "tests/e2e/LocalServerFixture.h"
#include "tests/support/StepFrames.h"

namespace zeph::e2e {
namespace {

// Counts the "RequestWithDrawState" events. The listener is a plain function that can capture
// nothing, so the counter lives at namespace scope and has to be zeroed by hand before each use.
int gWithdrawStates = 0;
void OnWithdrawState() {
    ++gWithdrawStates;
}

class CashImagesTest : public LocalServerTest {
  protected:
    // Set in the constructor because the base SetUp copies the flag into the options it starts the
    // server with; after LocalServerTest::SetUp() it would come too late.
    CashImagesTest() { servePictures_ = true; }
    void SetUp() override {
        // The base goes first because it builds api_, whose bare pointer is handed to
        // ServerApiLocator below.
        LocalServerTest::SetUp();
        engine::Frame::ResetWorld();
        engine::Application::Reset();
        AdFacadeSlots::Reset();
        SessionWindows::Reset();
        GlobalEvent::RemoveAll();
        ServerApiLocator::Use(api_.get());
        OSGameManager::EnsureSessionObject();
        // One frame passes between making the session object and asking for it, so session_ is
        // taken from an object that has been through the loop.
        engine::PlayerLoop::RunFrame(1.0 / 60.0);
        session_ = OSGameManager::I();
        ASSERT_NE(session_, nullptr);
        gWithdrawStates = 0;
        // Added after RemoveAll and after the counter is zeroed, so one event adds exactly one to
        // the count.
        GlobalEvent::AddListener("RequestWithDrawState", &OnWithdrawState);
        DownloadManager::imageTimeoutSeconds = 15;
    }
    void TearDown() override {
        // The limit is static and outlives the test. It is put back here too, since a failed
        // ASSERT leaves a test body early, possibly with the limit still at 1 second.
        DownloadManager::imageTimeoutSeconds = 15;
        engine::Frame::ResetWorld();
        // The locator holds a bare pointer to api_, which the base TearDown destroys, so it has to
        // be cleared before that call.
        ServerApiLocator::Use(nullptr);
        SessionWindows::Reset();
        AdFacadeSlots::Reset();
        GlobalEvent::RemoveAll();
        engine::Application::Reset();
        LocalServerTest::TearDown();
    }
    static bool RunUntil(const std::function<bool()>& done,
                         std::chrono::seconds limit = std::chrono::seconds(30)) {
        return testsupport::StepFramesUntil(done, limit);
    }
    // Runs a loader to its end; what its callback heard.
    struct Heard {
        // Kept apart from `ok`: a refused picture and a callback that never ran both leave `ok`
        // false and `sprite` null, and only this flag tells them apart.
        bool called = false;
        bool ok = false;
        std::shared_ptr<const engine::Sprite> sprite;
    };
    // Takes the loader as a member pointer, so the flag and logo loaders share one way of
    // starting, waiting and reporting.
    Heard Load(engine::Task<> (OSGameManager::*loader)(std::string, std::string,
                                                       OSGameManager::SpriteCallback),
               const std::string& url, const std::string& key) {
        // Shared with the callback instead of captured by reference: if the wait runs out, this
        // function returns while the callback may still be pending, and a local would be gone by
        // then.
        auto heard = std::make_shared<Heard>();
        engine::Task<> task =
            (session_->*loader)(url, key, [heard](bool ok, std::shared_ptr<const engine::Sprite> s) {
                heard->called = true;
                heard->ok = ok;
                heard->sprite = std::move(s);
            });
        // EXPECT, because ASSERT needs a function returning void. After a timeout the caller still
        // gets a result, with whatever the callback has written so far.
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); })) << url;
        return *heard;
    }
    std::string Img(const std::string& name) const { return server_->Url("/static/img/" + name + ".png"); }
    // Counts by path prefix over the requests the server has logged, whatever it answered them
    // with. Callers compare the number before and after a load.
    std::size_t ImageRequests() const {
        std::size_t n = 0;
        for (const auto& r : server_->Requests()) n += r.path.starts_with("/static/img/") ? 1 : 0;
        return n;
    }
    template <class T>
    static T AwaitTask(engine::Task<T>& task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    // A borrowed pointer, fetched anew in each SetUp; it must not be used once the world has been
    // reset.
    OSGameManager* session_ = nullptr;
};

TEST_F(CashImagesTest, TheLoadersFillTheirCachesAndEveryCallDownloads) {
    // A logo for a country without an entry makes one without a flag; the flag then fills that entry.
    Heard logo = Load(&OSGameManager::StartLoadCountryIconPay, Img("logo_1"), "ID");
    ASSERT_TRUE(logo.ok);
    // The sprite is named after its address. The product icon check at the end relies on this to
    // tell which of two downloads is in the cache.
    EXPECT_EQ(logo.sprite->name, Img("logo_1"));
    EXPECT_FLOAT_EQ(logo.sprite->pivot.x, 0.5f);
    // The entry is checked with count first, because operator[] on the lines below would create a
    // missing one and hide its absence.
    ASSERT_EQ(session_->spList.count("ID"), 1u);
    EXPECT_EQ(session_->spList["ID"].sprite, nullptr);
    EXPECT_EQ(session_->spList["ID"].spritePay.size(), 1u);
    Heard flag = Load(&OSGameManager::StartLoadCountryIcon, Img("flag_ID"), "ID");
    ASSERT_TRUE(flag.ok);
    EXPECT_EQ(session_->spList["ID"].sprite, flag.sprite);
    EXPECT_EQ(session_->spList["ID"].spritePay.size(), 1u);

    // The same logo again is downloaded but not listed twice; another logo is appended.
    const std::size_t before = ImageRequests();
    EXPECT_TRUE(Load(&OSGameManager::StartLoadCountryIconPay, Img("logo_1"), "ID").ok);
    EXPECT_EQ(ImageRequests(), before + 1);
    EXPECT_EQ(session_->spList["ID"].spritePay.size(), 1u);
    EXPECT_TRUE(Load(&OSGameManager::StartLoadCountryIconPay, Img("logo_2"), "ID").ok);
    EXPECT_EQ(session_->spList["ID"].spritePay.size(), 2u);

    // Two icons of one title: both download, the one that ends last stays.
    auto slow = session_->StartLoadProductIcon(Img("bad_slow"), "Zeph Solitaire", nullptr);
    // Started second but finished first: the slow picture takes about 3 s, within the 15 s limit,
    // so its sprite replaces this one under the shared title. Both calls also show that a loader
    // runs to its end with a null callback.
    auto fast = session_->StartLoadProductIcon(Img("icon_1"), "Zeph Solitaire", nullptr);
    ASSERT_TRUE(RunUntil([&] { return slow.IsCompleted() && fast.IsCompleted(); }));
    ASSERT_EQ(session_->proList.count("Zeph Solitaire"), 1u);
    EXPECT_EQ(session_->proList["Zeph Solitaire"]->name, Img("bad_slow"));
}

TEST_F(CashImagesTest, BadPicturesAreRefusedAndLeaveTheCaches) {
    DownloadManager::imageTimeoutSeconds = 1;  // the slow picture takes 3 s
    // All cases load for the same key, "BR". That works because no refused picture may leave an
    // entry behind, so each case starts from a cache without one.
    const struct {
        const char* name;
        std::string url;
        // True when the picture is refused only after the server was asked, false when the address
        // itself is turned down and no request may go out.
        bool sent;
    } cases[] = {
        {"NotFound", Img("bad_404"), true},
        {"Redirect", Img("bad_302"), true},
        {"ThreeMegabytes", Img("bad_big"), true},
        {"NotAnImage", Img("bad_text"), true},
        {"TenThousandASide", Img("bad_huge"), true},
        {"TooSlow", Img("bad_slow"), true},
        {"CannedPlaceholder", "$$$", false},
        {"FileAddress", "file:///etc/passwd", false},
        {"NoHost", "https:///static/img/flag_BR.png", false},
        {"Space", server_->Url("/static/img/flag BR.png"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = ImageRequests();
        Heard heard = Load(&OSGameManager::StartLoadCountryIcon, c.url, "BR");
        // A refusal is still reported: the callback runs with false and a null sprite, so a
        // waiting screen hears the end of the load.
        EXPECT_TRUE(heard.called);
        EXPECT_FALSE(heard.ok);
        EXPECT_EQ(heard.sprite, nullptr);
        // Asked with count, since reading through operator[] would itself insert the entry that
        // must not exist.
        EXPECT_EQ(session_->spList.count("BR"), 0u);
        // Compares two truths rather than numbers: a case marked as sent needs at least one new
        // request, the others need none at all.
        EXPECT_EQ(ImageRequests() > before, c.sent);
    }
    // The next call tries again.
    DownloadManager::imageTimeoutSeconds = 15;
    // Same loader and same key as the refused cases, so this success shows that earlier failures
    // are not remembered against the country.
    EXPECT_TRUE(Load(&OSGameManager::StartLoadCountryIcon, Img("flag_BR"), "BR").ok);
}

TEST_F(CashImagesTest, TheDownloadUtilityFailsOnAnErrorStatus) {
    DownloadManager& downloads = DownloadManager::Instance();
    // `done` is what the wait below looks at; the other fields have meaning only once it is true.
    struct Result {
        bool done = false;
        bool ok = false;
        bool texture = false;
        std::string text;
    };
    // Each callback owns a share of its result, so one that arrives after a failed wait still
    // writes to live memory.
    auto texture404 = std::make_shared<Result>();
    downloads.LoadTexture(Img("bad_404"), [texture404](bool ok, std::shared_ptr<engine::Texture> t) {
        *texture404 = {true, ok, t != nullptr, ""};
    });
    auto text404 = std::make_shared<Result>();
    downloads.LoadText(Img("bad_404"), [text404](bool ok, const std::string& t) {
        *text404 = {true, ok, false, t};
    });
    auto good = std::make_shared<Result>();
    downloads.LoadTexture(Img("flag_BR"), [good](bool ok, std::shared_ptr<engine::Texture> t) {
        *good = {true, ok, t != nullptr, ""};
    });
    // The three downloads run side by side and are awaited together, so the good picture has to
    // arrive although two others fail beside it.
    ASSERT_TRUE(RunUntil([&] { return texture404->done && text404->done && good->done; }));
    EXPECT_FALSE(texture404->ok);
    EXPECT_FALSE(texture404->texture);
    EXPECT_FALSE(text404->ok);
    // The body of the error answer is not passed on as text; the callback gets an empty string
    // with the failure.
    EXPECT_EQ(text404->text, "");
    EXPECT_TRUE(good->ok);
    EXPECT_TRUE(good->texture);
    EXPECT_EQ(DownloadManager::ConvertBase64String("aGVsbG8="), "hello");
}

TEST_F(CashImagesTest, ThePrefetchStoresTheInformationAndFetchesTheFirstLogo) {
    LogIn();
    // An answer with no providers is still a success: it is stored and announced once, but there
    // is no logo to fetch. An HTTP 500 stores nothing and raises no event.
    const struct {
        const char* name;
        const char* scenario;  // empty: none
        bool stored;
        int states;
        bool logo;
    } cases[] = {
        {"WithProviders", "", true, 1, true},
        {"WithoutProviders",
         R"({"rules":[{"path":"/withdrawal/info","kind":"patch","patch":{"data":{"paymentProviders":[]}}}]})",
         true, 1, false},
        {"Failing", R"({"rules":[{"path":"/withdrawal/info","kind":"http500"}]})", false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Tests the first character, not the pointer. An empty text becomes a scenario without
        // rules, which replaces the rules left by the case before.
        SetScenario(*c.scenario ? c.scenario : R"({"rules":[]})");
        // Information, logos and counter are cleared for each case; otherwise "Failing" would find
        // what the earlier cases stored.
        session_->WithdrawalInfoResponseData.reset();
        session_->spList.clear();
        gWithdrawStates = 0;
        auto task = session_->PrefetchWithdrawInfo();
        ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        // The logo may land after the prefetch task has ended, so it gets its own wait of up to 10
        // s. Where no logo is expected the condition is true at once.
        ASSERT_TRUE(RunUntil([&] { return !c.logo || !session_->spList.empty(); }, std::chrono::seconds(10)));
        EXPECT_EQ(session_->WithdrawalInfoResponseData.has_value(), c.stored);
        EXPECT_EQ(gWithdrawStates, c.states);
        EXPECT_EQ(!session_->spList.empty(), c.logo);
    }
}

TEST_F(CashImagesTest, APrefetchAnsweredAfterACountryChangeIsDropped) {
    LogIn();
    // The 1500 ms delay lies below the 5 s attempt limit from the base SetUp and leaves ample time
    // to take a newer number first.
    SetScenario(R"({"rules":[{"path":"/withdrawal/info","kind":"timeout","count":1,"delayMs":1500}]})");
    session_->WithdrawalInfoResponseData.reset();
    // Has to start before BeginWithdrawInfoRequest, so that it holds the older number. No frame
    // runs between the two calls.
    auto slow = session_->PrefetchWithdrawInfo();
    // The country changes meanwhile: the screen's own fetch takes the next number.
    const int later = session_->BeginWithdrawInfoRequest();
    ASSERT_TRUE(RunUntil([&] { return slow.IsCompleted(); }));
    // The answer is judged by its number when it arrives: an outdated one is neither stored nor
    // announced.
    EXPECT_FALSE(session_->WithdrawalInfoResponseData.has_value());
    EXPECT_EQ(gWithdrawStates, 0);
    // The end of the older request must not move the latest number, or the newer fetch would be
    // dropped as well.
    EXPECT_TRUE(session_->IsLatestWithdrawInfoRequest(later));
}

TEST_F(CashImagesTest, TheReferralListIsKeptUnlessTheRequestFails) {
    LogIn();
    // The order of the cases matters, because the session's list is not reset between them.
    // "Empty" expects 1 because the single product from "One" is still there; "Failing" then has a
    // list to lose.
    const struct {
        const char* name;
        const char* scenario;
        std::size_t listed;  // 0 with `kept`: the earlier list stays
        bool kept;
        bool none;
    } cases[] = {
        {"Three", R"({"rules":[]})", 3, false, false},
        {"Four",
         R"({"rules":[{"path":"/common/productReferral/get","kind":"patch","patch":{"data":{"products":[{"title":"A","iconUrl":""},{"title":"B","iconUrl":""},{"title":"C","iconUrl":""},{"title":"D","iconUrl":""}]}}}]})",
         4, false, false},
        {"One",
         R"({"rules":[{"path":"/common/productReferral/get","kind":"patch","patch":{"data":{"products":[{"title":"Solo","iconUrl":""}]}}}]})",
         1, false, false},
        {"Empty",
         R"({"rules":[{"path":"/common/productReferral/get","kind":"patch","patch":{"data":{"products":[]}}}]})",
         1, true, false},
        {"Failing", R"({"rules":[{"path":"/common/productReferral/get","kind":"http500"}]})", 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetScenario(c.scenario);
        auto task = session_->GetProductReferral();
        ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        // A failed request removes the whole list, unlike an empty answer, which leaves the former
        // one in place. The size check would have nothing to read here.
        if (c.none) {
            EXPECT_FALSE(session_->productDataList.has_value());
            continue;
        }
        ASSERT_TRUE(session_->productDataList.has_value());
        EXPECT_EQ(session_->productDataList->products.size(), c.listed);
    }
    // The icons of the full list arrived under their titles.
    SetScenario(R"({"rules":[]})");
    // Emptied so that the three icons counted below come from this fetch and not from the "Three"
    // case.
    session_->proList.clear();
    auto task = session_->GetProductReferral();
    // The icons arrive on their own, possibly after the list's task has ended, so the wait covers
    // both.
    ASSERT_TRUE(RunUntil([&] { return task.IsCompleted() && session_->proList.size() == 3; }));
}

}  // namespace
}  // namespace zeph::e2e
