// Screenshots of the withdrawal windows over scene "Game", left under the build folder (withdraw-*.png)
// for a person to look at: the screen with commission rows, the guide's mode 2, and the account form in
// its variants (name and document rows; a phone row with its prefix).

#include "WithdrawFixture.h"
#include "cash/UIGuideTutorial.h"
#include "engine/app/Rendering.h"
#include "engine/render/DrawList.h"
#include "tests/support/OutputDir.h"

#include <filesystem>

namespace zeph::testing {
namespace {

class WithdrawScreenshotTest : public WithdrawFixture {
  protected:
    void SetUp() override {
        WithdrawFixture::SetUp();
        engine::RenderSystem::Shutdown();
        engine::RenderSystemDef def;
        def.target = engine::RenderTargetKind::Null;
        ASSERT_TRUE(engine::StartRendering(def));
    }
    void TearDown() override {
        // Taken down in the reverse of SetUp: the player loop and its hooks stop before the
        // renderer goes, and the fixture comes last.
        engine::PlayerLoop::Shutdown();
        engine::PlayerLoop::ClearHooks();
        engine::RenderSystem::Shutdown();
        WithdrawFixture::TearDown();
    }
    // Checks with EXPECT, so a picture that fails to save does not stop the ones after it. The
    // item count catches a frame that drew next to nothing, which could still save as a valid PNG.
    static void Shot(const std::string& name) {
        const std::filesystem::path path = testsupport::OutputDir() / ("withdraw-" + name + ".png");
        EXPECT_TRUE(engine::RenderSystem::SaveScreenshot(path.string())) << path;
        EXPECT_GT(engine::RenderSystem::FrameDrawList().ItemCount(), 10u) << name;
    }
    static WithdrawalInfoResponseData Catalog() {
        PaymentProviders pix = Provider(1, "PIX", 0);
        PaymentProviders bank = Provider(2, "Bank", 3);
        const char* amounts[] = {"5", "10", "15000", "20", "50"};
        for (int i = 0; i < 5; ++i) {
            // The third argument goes 500, 1000 and on to 2500. Only "20" (i = 3) gets 0 in the
            // fourth place, and only "50" (i = 4) gets 3 in the fifth.
            PaymentProviderItem item =
                Option(i + 1, amounts[i], 500 * (i + 1), i == 3 ? 0 : 1, i == 4 ? 3 : 1);
            // True for i = 0, 2 and 4: "5", "15000" and "50" carry a commission while "10" and
            // "20" do not, so one picture can show both kinds.
            if (i % 2 == 0) {
                item.commissionSwitch = 1;
                item.commissionCoin = 50;
                item.commissionAmount = *Money::Parse("1.5").value;
            }
            pix.items.push_back(item);
        }
        return Info("BR", "BRL", "15001.5", 4000, {pix, bank});
    }
};

TEST_F(WithdrawScreenshotTest, ScreenGuideAndFormVariants) {
    api.info.otherwise = {Catalog(), 1};
    UIRBWithdrawCash* screen = OpenScreen(60);
    ASSERT_TRUE(Shown(screen));
    Rows(screen)[2]->toggle->SetIsOn(true);
    Frames(2);
    Shot("screen");

    OSDataManager::Instance().SetIsTutorialWithDraw(false);
    GlobalEvent::Dispatcher("ChangeCountryRefresh");
    Frames(30);
    UIGuideTutorial* guide = Find<UIGuideTutorial>();
    ASSERT_TRUE(Shown(guide));
    Shot("guide-mode2");
    // Hidden by hand and its flag set back, so that the guide does not stand over the forms shot
    // below.
    guide->gameObject()->SetActive(false);
    OSDataManager::Instance().SetIsTutorialWithDraw(true);

    const struct {
        const char* name;
        const char* account;
        const char* currency;
        bool nameAndDocument;
    } variants[] = {{"form-text", "TEXT", "BRL", false},
                    {"form-phone", "PHONE_NUMBER", "BRL", false},
                    {"form-email", "EMAIL", "BRL", false},
                    {"form-number", "NUMBER", "BRL", false},
                    {"form-name-document", "TEXT", "BRL", true}};
    for (const auto& v : variants) {
        SCOPED_TRACE(v.name);
        PaymentProviders provider = Provider(1, "PIX", 1);
        // Creates the optional in place; the reference writes into `provider` itself, which Init
        // gets below.
        InputParams& params = provider.inputParams.emplace();
        params.accountNo = AccountNo{std::string(v.account), std::string("Your PIX key")};
        if (v.nameAndDocument) {
            params.fullName = FullName{std::string("t"), std::string("Full name")};
            Document& document = params.document.emplace();
            for (const char* type : {"CPF", "CNPJ", "Passport"})
                document.documentType.push_back(DocumentType{std::string(type), std::string(type)});
            document.documentId = DocumentId{std::string("NUMBER"), std::string("Document number")};
        }
        // A copy, so the currency set here does not reach the item inside `provider`. front()
        // needs the provider to have at least one item.
        PaymentProviderItem option = provider.items.front();
        option.currencyCode = std::string(v.currency);
        UIRBWithdraw* form = CashWindows::OpenWithdrawForm();
        // ASSERT leaves the whole test, so a form that does not open also skips the variants after
        // it.
        ASSERT_NE(form, nullptr);
        form->Init("BRL 15001.5", "4000", provider, option, "BR", 0);
        Frames(60);
        Shot(v.name);
        form->Close(false);
        // Gives the closed form frames to go away before the next variant opens its own.
        Frames(60);
    }
}

}  // namespace
}  // namespace zeph::testing
