#pragma once
// TextKeys: every word-table key the game looks up, with the number of arguments its caller passes
// ({0} .. {args-1}). Screens name their texts through these constants, and the tests check each one
// against the shipped tables in all fourteen languages.

#include <array>
#include <string_view>

namespace zeph::text_keys {

struct TextKey {
    std::string_view key;
    int args;
};

// Score praise over the balls of a shot.
inline constexpr std::string_view balltip_1 = "balltip_1";
inline constexpr std::string_view balltip_2 = "balltip_2";
inline constexpr std::string_view balltip_3 = "balltip_3";
inline constexpr std::string_view balltip_4 = "balltip_4";
// The display's hints of the first three levels and its combo banner.
inline constexpr std::string_view guide_shoot = "guide_shoot";
inline constexpr std::string_view guide_bounce = "guide_bounce";
inline constexpr std::string_view guide_prop = "guide_prop";
inline constexpr std::string_view combo = "combo";
// Add-balls and add-prop windows.
inline constexpr std::string_view receive = "receive";
inline constexpr std::string_view surplus = "surplus";      // {0} chances left
inline constexpr std::string_view acquire_2 = "acquire_2";  // {0} props offered
// Level titles and the level map.
inline constexpr std::string_view level_key = "level_key";  // {0} 1-based level number
inline constexpr std::string_view locked = "locked";
// Daily tasks.
inline constexpr std::string_view task_1 = "task_1";  // {0} done, {1} needed
inline constexpr std::string_view task_3 = "task_3";
inline constexpr std::string_view task_4 = "task_4";
inline constexpr std::string_view task_title_1 = "task_title_1";
inline constexpr std::string_view task_title_2 = "task_title_2";  // {0} levels
inline constexpr std::string_view task_title_3 = "task_title_3";  // {0} minutes
inline constexpr std::string_view task_title_4 = "task_title_4";  // {0} balls
inline constexpr std::string_view task_title_5 = "task_title_5";  // {0} watched, {1} needed
// Seven-day sign-in.
inline constexpr std::string_view day_1 = "day_1";  // {0} day number
inline constexpr std::string_view day_insufficient = "day_insufficient";
inline constexpr std::string_view signin_end_tip = "signin_end_tip";
// Rating popup.
inline constexpr std::string_view thank_rate = "thank_rate";
// Ads and the loading overlay.
inline constexpr std::string_view adErr = "adErr";
inline constexpr std::string_view ad_load_failed = "ad_load_failed";
// The session's pop-ups: restart prompt, prohibit window, loading overlay, re-login pop-up.
inline constexpr std::string_view restart_title = "restart_title";
inline constexpr std::string_view restart_tip = "restart_tip";
inline constexpr std::string_view restart_btn = "restart_btn";
inline constexpr std::string_view prohibit_title = "prohibit_title";
inline constexpr std::string_view prohibit_tip = "prohibit_tip";
inline constexpr std::string_view prohibit_btn = "prohibit_btn";
inline constexpr std::string_view loading_tip = "loading_tip";
inline constexpr std::string_view reset_login_tip = "reset_login_tip";
inline constexpr std::string_view reset_login_btn = "reset_login_btn";
// Withdrawal screens, form, guide, tips and records.
inline constexpr std::string_view Withdrawal_items = "Withdrawal_items";
inline constexpr std::string_view withdraw_count = "withdraw_count";
inline constexpr std::string_view no_coins = "no_coins";
// A typed withdrawal amount that is not a whole number from 1 up.
inline constexpr std::string_view withdraw_amount_whole = "withdraw_amount_whole";
inline constexpr std::string_view verify_your_account = "verify_your_account";
inline constexpr std::string_view Withdrawal_successful = "Withdrawal_successful";
inline constexpr std::string_view Get_another = "Get another";
inline constexpr std::string_view to_withdraw = "to withdraw";
inline constexpr std::string_view tab_Reviewing = "tab_Reviewing";
inline constexpr std::string_view tab_Completed = "tab_Completed";

inline constexpr std::array<TextKey, 46> kAll = {{
    {balltip_1, 0},
    {balltip_2, 0},
    {balltip_3, 0},
    {balltip_4, 0},
    {guide_shoot, 0},
    {guide_bounce, 0},
    {guide_prop, 0},
    {combo, 0},
    {receive, 0},
    {surplus, 1},
    {acquire_2, 1},
    {level_key, 1},
    {locked, 0},
    {task_1, 2},
    {task_3, 0},
    {task_4, 0},
    {task_title_1, 0},
    {task_title_2, 1},
    {task_title_3, 1},
    {task_title_4, 1},
    {task_title_5, 2},
    {day_1, 1},
    {day_insufficient, 0},
    {signin_end_tip, 0},
    {thank_rate, 0},
    {adErr, 0},
    {ad_load_failed, 0},
    {restart_title, 0},
    {restart_tip, 0},
    {restart_btn, 0},
    {prohibit_title, 0},
    {prohibit_tip, 0},
    {prohibit_btn, 0},
    {loading_tip, 0},
    {reset_login_tip, 0},
    {reset_login_btn, 0},
    {Withdrawal_items, 0},
    {withdraw_count, 0},
    {no_coins, 0},
    {withdraw_amount_whole, 0},
    {verify_your_account, 0},
    {Withdrawal_successful, 0},
    {Get_another, 0},
    {to_withdraw, 0},
    {tab_Reviewing, 0},
    {tab_Completed, 0},
}};

}  // namespace zeph::text_keys
