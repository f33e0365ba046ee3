#pragma once
// Scenario: a list of rules that make the local game server answer badly, so that tests and local play
// can drive the client through every failure it must survive. It comes from a JSON file or from the
// control endpoint (POST /__control/scenario) and looks like this:
//
//   {"rules": [
//     {"path": "/reward/imp", "kind": "timeout", "count": 3, "delayMs": 16000},
//     {"path": "*", "kind": "code", "code": "4100", "notice": "This product is not available."}
//   ]}
//
// A request takes one use of the first rule whose path matches ("*" matches every path), whose "scene"
// (when the rule has one) equals the `scene` of the request's body, and that has uses left; "count" is
// how many requests the rule answers (absent: every one). Kinds:
//
//   timeout        handles the request, then holds the answer `delayMs` (default 16 s, past the client's
//                  15 s time-out) before sending it
//   http500        status 500, nothing handled
//   minusOne       the body "-1", nothing handled
//   empty          an empty body, nothing handled
//   garbageBase64  a body that is not Base64, nothing handled
//   otherKey       handles the request, then encrypts the reply with another key
//   cutCiphertext  handles the request, then sends half of the encrypted reply (not whole AES blocks)
//   cutJson        handles the request, then encrypts only the first half of the reply's JSON
//   code           answers the envelope with `code` and the notice text `notice` (type `noticeType`)
//                  instead of handling the request; with code "2000" the request is handled and its
//                  reply carries the notice
//   patch          handles the request, then applies `patch`, an RFC 7396 merge patch (a JSON object;
//                  null removes a member), to the reply before it is encrypted:
//                    {"path": "/user/login", "kind": "patch", "patch": {"data": {"accessToken": null}}}
//                    {"path": "/st", "kind": "patch", "scene": "REWARD",
//                     "patch": {"data": {"adConf": {"maxAppKey": "another-key"}}}}

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeph::gameserver {

enum class FaultKind {
    Timeout,
    Http500,
    MinusOne,
    Empty,
    GarbageBase64,
    OtherKey,
    CutCiphertext,
    CutJson,
    Code,
    Patch
};

struct FaultRule {
    std::string path = "*";
    FaultKind kind = FaultKind::Http500;
    // Requests still to answer this way; nullopt for every one.
    std::optional<int> remaining;
    int delayMs = 16000;
    std::string code;
    std::string notice;
    std::string noticeType;
    // Only requests whose body's `scene` is this text; any request when absent.
    std::optional<std::string> scene;
    nlohmann::json patch;
};

std::string_view FaultKindName(FaultKind kind);

class Scenario {
  public:
    // Reads {"rules": [...]}; nullopt with `error` set when anything in it is not understood, so a typo
    // never silently turns into a scenario that does nothing.
    static std::optional<Scenario> FromJson(const nlohmann::json& document, std::string& error);
    static std::optional<Scenario> Parse(std::string_view text, std::string& error);

    // Takes one use of the first rule that matches `path` and the request body's `scene` (empty when
    // the body has none); nullopt when none does.
    std::optional<FaultRule> Take(std::string_view path, std::string_view scene = {});

    [[nodiscard]] const std::vector<FaultRule>& Rules() const { return rules_; }
    // The rules in the form Parse reads, but with "remaining" (the uses left) in place of "count".
    [[nodiscard]] nlohmann::json ToJson() const;

  private:
    std::vector<FaultRule> rules_;
};

}  // namespace zeph::gameserver
