// Feeds arbitrary replies through the withdrawal record list and the withdrawal tip, built from their
// templates in a headless scene and stepped through the player loop: the bytes are read as a record-list
// reply (answered to the list's request) and as withdrawal information (the tip's source). A reply
// that reads as a success must be shown line for line; the tip must never ask for a negative amount and
// must be hidden whenever no option is left.
#include "cash/CellRecord.h"
#include "cash/UIWithdrawRecord.h"
#include "cash/WithdrawTips.h"
#include "device_analytics/WireJson.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/scene/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "online/OSDataManager.h"
#include "online/OSGameManager.h"
#include "online/ServerApiLocator.h"
#include "screens/ScreenTemplates.h"
#include "tests/support/SilentServerApi.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace zeph;

// Answers the record request with the reply of the current input; every other request with none.
class OneReplyApi : public testsupport::SilentServerApi {
  public:
    Reply<WithdrawalRecordResponseData> records;
    engine::Task<Reply<WithdrawalRecordResponseData>> WithdrawalRecord(WithdrawalRecordRequestData) override {
        co_return records;
    }
};

struct World {
    OneReplyApi api;
    UIWithdrawRecord* records = nullptr;
    WithdrawTips* tip = nullptr;
};

void Step(int frames) {
    for (int i = 0; i < frames; ++i) engine::PlayerLoop::RunFrame(1.0 / 60.0);
}

World& TheWorld() {
    static World* world = [] {
        auto* w = new World();
        engine::log::SetEnabled(false);
        engine::RenderSystemDef def;
        def.target = engine::RenderTargetKind::Null;
        engine::RenderSystem::Init(def);
        engine::UI::SetScreenSize(1080, 2400);
        ServerApiLocator::Use(&w->api);
        RegisterWithdrawResultTemplates();
        engine::SceneManager::RegisterScene("WithdrawReplies", [w](engine::Scene&) {
            engine::GameObject* canvas = engine::GameObject::Create("Canvas", nullptr);
            engine::EnsureRectTransform(canvas);
            canvas->AddComponent<engine::Canvas>();
            engine::GameObject* window =
                engine::Templates::Instantiate("UIWithdrawRecord", canvas->transform());
            w->records = window->GetComponent<UIWithdrawRecord>();
            engine::GameObject* tip = engine::GameObject::Create("tip", canvas);
            engine::EnsureRectTransform(tip);
            w->tip = tip->AddComponent<WithdrawTips>();
            for (auto* field : {&w->tip->curDifferenceMoney, &w->tip->curWithdraw}) {
                engine::GameObject* text = engine::GameObject::Create("text", tip);
                engine::EnsureRectTransform(text);
                *field = text->AddComponent<engine::Text>();
            }
        });
        OSGameManager::EnsureSessionObject();
        engine::SceneManager::LoadScene("WithdrawReplies");
        Step(2);
        if (!w->records || !w->tip || !OSGameManager::I()) std::abort();
        return w;
    }();
    return *world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World& world = TheWorld();
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    world.api.records = wire::FromJson<WithdrawalRecordResponseData>(input).record;
    world.records->gameObject()->SetActive(false);
    world.records->Init();
    Step(3);
    const auto& reply = world.api.records;
    if (reply && reply->code && *reply->code == "2000") {
        const std::size_t expected = reply->data ? reply->data->record.size() : 0;
        if (world.records->records.size() != expected) std::abort();
        if (world.records->loopScrollRect->Count() != static_cast<int>(expected)) std::abort();
    }
    if (!world.records->gameObject()->ActiveSelf()) std::abort();  // any reply shows the window

    const auto info = wire::FromJson<WithdrawalInfoResponseData>(input).record;
    OSGameManager::I()->WithdrawalInfoResponseData = info;
    world.tip->gameObject()->SetActive(true);
    world.tip->Init();
    const Money target = WithdrawTips::GetTargetAmount(info);
    if (target.IsZero() == world.tip->gameObject()->ActiveSelf()) std::abort();
    const std::string& missing = world.tip->curDifferenceMoney->text;
    if (missing.find("</color>-") != std::string::npos) std::abort();
    return 0;
}
