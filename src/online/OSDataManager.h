#pragma once
// OSDataManager: the session store. It holds the saved session record (OSDataSave) and the device
// information of this run, which is never saved. Setters mark the record dirty; the frame ticks of scene
// "Game" save it through SaveIfDirty. The record goes to the preference store set on PrefsJsonStore.

#include "QelUtils/Singleton.h"
#include "device_analytics/DeviceInfo.h"
#include "online/OSDataSave.h"

#include <optional>
#include <string>

namespace zeph {

class OSDataManager : public Singleton<OSDataManager> {
  public:
    static constexpr std::string_view kPrefix = "OS";

    std::optional<OSDataSave> saveData;
    bool isDirty = false;
    std::optional<DeviceInfo> deviceInfo;

    // Puts a default record in place when there is none, then loads the stored one over it.
    void Init();
    // A stored record replaces saveData; nothing stored, or a text that is not a JSON object (logged),
    // leaves it as it is.
    void Load();
    void Save();
    void SaveIfDirty();

    [[nodiscard]] Text GetAccessToken() const;
    void SetAccessToken(Text value);
    [[nodiscard]] int GetUdCoin() const;
    void SetUdCoin(int value);
    [[nodiscard]] Money GetUdAmount() const;
    void SetUdAmount(Money value);
    [[nodiscard]] std::optional<ADStrategyResponseData> GetADStrategyResponseData() const;
    void SetADStrategyResponseData(std::optional<ADStrategyResponseData> value);
    [[nodiscard]] int GetPassLvNotShowADNum() const;
    void SetPassLvNotShowADNum(int value);
    [[nodiscard]] bool GetIsTutorialWithDraw() const;
    void SetIsTutorialWithDraw(bool value);
    void SetIsRate(bool value);
    [[nodiscard]] bool GetIsLogin() const;
    void SetIsLogin(bool value);
    [[nodiscard]] bool GetIsFistLookAd() const;
    void SetIsFistLookAd(bool value);
    void SetFistGameTime(std::int64_t value);
    [[nodiscard]] int GetTenjinConnectCount() const;
    void SetTenjinConnectCount(int value);
    [[nodiscard]] Text GetMaxAppKey() const;
    void SetMaxAppKey(Text value);
    [[nodiscard]] Text GetTopOnAppKey() const;
    void SetTopOnAppKey(Text value);
    [[nodiscard]] bool GetLoginRecordStrategy() const;
    void SetLoginRecordStrategy(bool value);

  private:
    // The record a getter reads or a setter writes; made with defaults when Init has not run yet, so that
    // an early caller is answered instead of crashing.
    OSDataSave& Record();
    [[nodiscard]] const OSDataSave& Record() const;
    template <class F>
    void Change(F&& change) {
        change(Record());
        isDirty = true;
    }
};

}  // namespace zeph
