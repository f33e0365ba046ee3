/*
 * Gives event names as compile-time string views, and a fixed-size array that gathers the same
 * views so that code can loop over them. Nothing here runs or holds changing state, so there is no
 * set-up and no order of calls. The views point at string literals, which live as long as the
 * program, so a copy of a view stays valid wherever it is kept.
 */
#pragma once
// TrackEventKeys: the fixed names of the attribution events, each constant named after its text.
// adBegin, levelCompleteRBAd and AdReward_Tenjin are the ones the game reports.

#include <array>
#include <string_view>

namespace zeph {

// The array's size is written out by hand, so a new key needs its constant, its entry in the array
// and a higher count. With 28 entries and a size of 27 the build fails, but a size of 28 with 27
// entries compiles and leaves an empty view at the end.
struct TrackEventKeys {
    static constexpr std::string_view adClick = "adClick";
    static constexpr std::string_view adBegin = "adBegin";
    static constexpr std::string_view adEnd = "adEnd";
    static constexpr std::string_view guideStep = "guideStep";
    static constexpr std::string_view userWithdraw = "userWithdraw";
    static constexpr std::string_view userAccount_true = "userAccount_true";
    static constexpr std::string_view adNum_when_withdraw = "adNum_when_withdraw";
    static constexpr std::string_view false_account_when_withdraw = "false_account_when_withdraw";
    static constexpr std::string_view trueWithdrawLayer = "trueWithdrawLayer";
    static constexpr std::string_view falseWithdrawLayer = "falseWithdrawLayer";
    // This text is also the start of signInNormal and signInAd, so compare whole names: a prefix
    // test for "signIn" matches three keys.
    static constexpr std::string_view signIn = "signIn";
    static constexpr std::string_view signInNormal = "signInNormal";
    static constexpr std::string_view signInAd = "signInAd";
    static constexpr std::string_view flyBoxAd = "flyBoxAd";
    static constexpr std::string_view flyBoxAd_auto = "flyBoxAd_auto";
    static constexpr std::string_view passLvAd = "passLvAd";
    static constexpr std::string_view failPassLvAd = "failPassLvAd";
    static constexpr std::string_view levelCompleteRBAd = "levelCompleteRBAd";
    static constexpr std::string_view levelCompleteNeedShowAd = "levelCompleteNeedShowAd";
    static constexpr std::string_view levelCompleteGain = "levelCompleteGain";
    static constexpr std::string_view failGameRetry = "failGameRetry";
    static constexpr std::string_view gameRetry = "gameRetry";
    static constexpr std::string_view guideWithdrawClickNum = "guideWithdrawClickNum";
    static constexpr std::string_view guideWithdrawClickSuccessNum = "guideWithdrawClickSuccessNum";
    static constexpr std::string_view guideWithdrawClickFailureNum = "guideWithdrawClickFailureNum";
    // Starts with a capital, unlike levelCompleteRBAd; string_view comparison is case-sensitive,
    // so "propCompleteRBAd" does not equal it.
    static constexpr std::string_view PropCompleteRBAd = "PropCompleteRBAd";
    static constexpr std::string_view AdReward_Tenjin = "AdReward_Tenjin";

    // Every key, in declaration order.
    static constexpr std::array<std::string_view, 27> kAll{
        adClick,
        adBegin,
        adEnd,
        guideStep,
        userWithdraw,
        userAccount_true,
        adNum_when_withdraw,
        false_account_when_withdraw,
        trueWithdrawLayer,
        falseWithdrawLayer,
        signIn,
        signInNormal,
        signInAd,
        flyBoxAd,
        flyBoxAd_auto,
        passLvAd,
        failPassLvAd,
        levelCompleteRBAd,
        levelCompleteNeedShowAd,
        levelCompleteGain,
        failGameRetry,
        gameRetry,
        guideWithdrawClickNum,
        guideWithdrawClickSuccessNum,
        guideWithdrawClickFailureNum,
        PropCompleteRBAd,
        AdReward_Tenjin,
    };
};

}  // namespace zeph
