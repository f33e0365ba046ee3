#include "tools/game_server/lib/GameServer.h"

#include "tools/game_server/lib/CatalogPictures.h"

#include <arpa/inet.h>

#include <csignal>
#include <fstream>
#include <iterator>

#include <utility>

#include "engine/core/Log.h"
#include "engine/crypto/Base64.h"

namespace zeph::gameserver {
namespace log = zeph::engine::log;

namespace {

constexpr const char* kReplyType = "text/plain; charset=utf-8";
constexpr std::size_t kWorkers = 64;
constexpr const char* kControlType = "application/json";
constexpr const char* kControlPath = "/__control/scenario";
constexpr const char* kOrderControlPath = "/__control/order";
constexpr const char* kCoinsControlPath = "/__control/coins";
// A key text of the right length that is not the shared one, for replies that must not decrypt.
constexpr std::string_view kOtherKeyText = "Zx8cVb7nMq6wEr5tYu4iOp3A";
// Characters outside every Base64 alphabet.
constexpr std::string_view kGarbage = "%%% this is not Base64 text %%%";

// Invalid UTF-8 from a client must not stop a reply from being written.
std::string Dump(const Json& reply) {
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool HandlesRequest(FaultKind kind) {
    switch (kind) {
        case FaultKind::Timeout:
        case FaultKind::OtherKey:
        case FaultKind::CutCiphertext:
        case FaultKind::CutJson:
        case FaultKind::Code:  // only for code "2000"; checked where it matters
        case FaultKind::Patch:
            return true;
        default:
            return false;
    }
}

// Half of `text`, ended before a multi-byte character so the cut leaves valid UTF-8 behind.
std::string FirstHalf(const std::string& text) {
    std::size_t end = text.size() / 2;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace

bool IsLoopbackAddress(std::string_view address) {
    std::string text(address);
    in_addr v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.c_str(), &v6) != 1) return false;
    if (IN6_IS_ADDR_LOOPBACK(&v6)) return true;
    return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
}

GameServer::GameServer(GameServerOptions options)
    : options_(std::move(options)),
      cipher_(options_.keyText, options_.salt),
      backend_(options_.tokenLifetime),
      scenario_(options_.scenario) {
    auto secure = std::make_unique<httplib::SSLServer>(options_.certFile.c_str(), options_.keyFile.c_str());
    if (!secure->is_valid()) {
        error_ = "the TLS server did not accept the certificate " + options_.certFile.string() + " and key " +
                 options_.keyFile.string();
    }
    deadline_ = std::make_unique<ConnectionDeadline>(options_.requestDeadline);
    if (secure->is_valid()) deadline_->Attach(secure->ssl_context());
    server_ = std::move(secure);
    // An idle kept-alive connection would otherwise hold Stop() for the library's default 5 s.
    server_->set_keep_alive_timeout(1);
    server_->set_payload_max_length(options_.maxBodyBytes);
    // A worker per connection up to this many: a few slow clients, cut at the deadline, leave the
    // rest to the others.
    server_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    server_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
        deadline_->Pause(req.ssl);
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server_->set_logger(
        [this](const httplib::Request& req, const httplib::Response&) { deadline_->Rearm(req.ssl); });

    for (const GameBackend::Route& route : GameBackend::Routes()) {
        const std::string path(route.path);
        auto serve = [this, route](const httplib::Request& req, httplib::Response& res) {
            Serve(route, req, res);
        };
        auto refuse = [](const httplib::Request&, httplib::Response& res) {
            res.status = 405;
            res.set_content("Method Not Allowed", kReplyType);
        };
        if (route.post) {
            server_->Post(path, serve);
            server_->Get(path, refuse);
        } else {
            server_->Get(path, serve);
            server_->Post(path, refuse);
        }
    }
    server_->Get(R"(/static/img/([A-Za-z0-9_]+)\.png)",
                 [this](const httplib::Request& req, httplib::Response& res) {
                     ServeImage(req.matches[1].str(), req, res);
                 });
    server_->Get(kControlPath,
                 [this](const httplib::Request& req, httplib::Response& res) { ServeControl(req, res); });
    server_->Post(kControlPath,
                  [this](const httplib::Request& req, httplib::Response& res) { ServeControl(req, res); });
    server_->Post(kOrderControlPath, [this](const httplib::Request& req, httplib::Response& res) {
        ServeStateControl(req, res);
    });
    server_->Post(kCoinsControlPath, [this](const httplib::Request& req, httplib::Response& res) {
        ServeStateControl(req, res);
    });
}

GameServer::~GameServer() {
    Stop();
}

bool GameServer::Start() {
    if (!error_.empty()) return false;
    if (thread_.joinable()) return true;
    // An answer held back and written after the client hung up raises SIGPIPE, which would end whatever
    // process hosts the server (a test program included); the HTTP library does not guard against it.
    std::signal(SIGPIPE, SIG_IGN);
    {
        std::lock_guard lock(holdMutex_);
        stopping_ = false;
    }
    if (options_.port == 0) {
        port_ = server_->bind_to_any_port(options_.host);
    } else {
        port_ = server_->bind_to_port(options_.host, options_.port) ? options_.port : -1;
    }
    if (port_ <= 0) {
        error_ = "could not listen on " + options_.host + ":" + std::to_string(options_.port);
        port_ = 0;
        return false;
    }
    if (options_.servePictures) backend_.SetImageBase(Url("/static/img/"));
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() is ignored until the accept loop runs, so Start returns only once it does.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_->is_running()) {
        if (std::chrono::steady_clock::now() > deadline) {
            error_ = "the server thread did not start";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void GameServer::Stop() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(holdMutex_);
        stopping_ = true;
    }
    holdWake_.notify_all();
    server_->stop();
    thread_.join();
}

std::string GameServer::Url(std::string_view path) const {
    const bool v6 = options_.host.find(':') != std::string::npos;
    return "https://" + (v6 ? "[" + options_.host + "]" : options_.host) + ":" + std::to_string(port_) +
           std::string(path);
}

std::vector<LoggedRequest> GameServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void GameServer::ClearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

void GameServer::SetScenario(Scenario scenario) {
    std::lock_guard lock(mutex_);
    scenario_ = std::move(scenario);
}

Scenario GameServer::CurrentScenario() const {
    std::lock_guard lock(mutex_);
    return scenario_;
}

std::optional<FaultRule> GameServer::TakeFault(std::string_view path, std::string_view scene) {
    std::lock_guard lock(mutex_);
    return scenario_.Take(path, scene);
}

void GameServer::Record(LoggedRequest entry) {
    // One line per request; neither the token nor any decrypted content is written.
    log::Info("game server: {} {} -> {}{}", entry.method, entry.path,
              entry.code.empty() ? "(no envelope)" : entry.code,
              entry.fault.empty() ? "" : " [" + entry.fault + "]");
    std::lock_guard lock(mutex_);
    requests_.push_back(std::move(entry));
}

void GameServer::Hold(std::chrono::milliseconds delay) {
    std::unique_lock lock(holdMutex_);
    holdWake_.wait_for(lock, delay, [this] { return stopping_; });
}

void GameServer::Serve(const GameBackend::Route& route, const httplib::Request& req, httplib::Response& res) {
    LoggedRequest entry;
    entry.method = req.method;
    entry.path = req.path;
    entry.svn = req.get_param_value("svn");
    entry.bundle = req.get_param_value("bundle");
    if (req.has_header("access_token")) entry.accessToken = req.get_header_value("access_token");
    entry.contentType = req.get_header_value("Content-Type");
    entry.rawBody = req.body;

    const DecodedInfo info = cipher_.OpenInfo(req.get_param_value("info"));
    entry.infoCheck = info.check;
    entry.info = info.record;

    bool bodyOk = true;
    if (route.post && !req.body.empty()) {
        const auto plain = cipher_.Open(req.body);
        auto parsed = plain ? nlohmann::json::parse(*plain, nullptr, false) : nlohmann::json();
        if (parsed.is_object()) {
            entry.body = std::move(parsed);
        } else {
            bodyOk = false;
        }
    } else if (route.post) {
        entry.body = nlohmann::json::object();
    }

    const std::string scene =
        entry.body.is_object() && entry.body.contains("scene") && entry.body["scene"].is_string()
            ? entry.body["scene"].get<std::string>()
            : std::string();
    const std::optional<FaultRule> fault = TakeFault(req.path, scene);
    if (fault) entry.fault = std::string(FaultKindName(fault->kind));
    const bool handle = !fault || (HandlesRequest(fault->kind) &&
                                   (fault->kind != FaultKind::Code || fault->code == codes::kSuccess));

    if (!handle) {
        switch (fault->kind) {
            case FaultKind::Http500:
                res.status = 500;
                res.set_content("Internal Server Error", kReplyType);
                break;
            case FaultKind::MinusOne:
                res.set_content("-1", kReplyType);
                break;
            case FaultKind::Empty:
                res.set_content("", kReplyType);
                break;
            case FaultKind::GarbageBase64:
                res.set_content(std::string(kGarbage), kReplyType);
                break;
            default: {  // a code other than success, with its notice
                const Json reply = GameBackend::Envelope(fault->code, fault->notice, fault->noticeType);
                entry.code = fault->code;
                res.set_content(cipher_.Seal(Dump(reply)), kReplyType);
                break;
            }
        }
        Record(std::move(entry));
        return;
    }

    Json reply;
    if (info.check == InfoCheck::Undecodable || info.check == InfoCheck::BadSignature) {
        reply = GameBackend::Envelope(codes::kBadSignature, "The request could not be verified.");
    } else if (!bodyOk) {
        reply = GameBackend::Envelope(codes::kBadRequest, "The request could not be read.");
    } else {
        BackendRequest request;
        request.path = req.path;
        request.device = info.record;
        request.token = entry.accessToken.value_or("");
        if (entry.body.is_object()) request.body = entry.body;
        reply = backend_.Handle(request);
    }
    if (fault && fault->kind == FaultKind::Code) {
        reply["notice"]["msg"] = fault->notice;
        reply["notice"]["type"] = fault->noticeType;
    }
    if (fault && fault->kind == FaultKind::Patch) reply.merge_patch(Json::parse(fault->patch.dump()));
    entry.code = reply.value("code", "");

    const std::string text = Dump(reply);
    std::string body;
    // Code "2000" and time-outs send the reply as it is; the other kinds here damage it.
    switch (fault ? fault->kind : FaultKind::Code) {
        case FaultKind::OtherKey:
            body = WireCipher::SealWith(text, kOtherKeyText);
            break;
        case FaultKind::CutCiphertext: {
            std::string sealed = cipher_.SealRaw(text);
            // Half the blocks and one byte more: never whole AES blocks, so it can never decrypt.
            std::size_t keep = sealed.size() / 2;
            if (keep % 16 == 0) keep += 1;
            body = engine::crypto::Base64Encode(std::string_view(sealed).substr(0, keep));
            break;
        }
        case FaultKind::CutJson:
            body = cipher_.Seal(FirstHalf(text));
            break;
        default:
            body = cipher_.Seal(text);
            break;
    }
    const bool late = fault && fault->kind == FaultKind::Timeout;
    const int delayMs = late ? fault->delayMs : 0;
    Record(std::move(entry));
    // Handled first, answered late: exactly what a client that gives up and retries runs into.
    if (late) Hold(std::chrono::milliseconds(delayMs));
    res.set_content(body, kReplyType);
}

void GameServer::ServeImage(const std::string& name, const httplib::Request& req, httplib::Response& res) {
    LoggedRequest entry;
    entry.method = req.method;
    entry.path = req.path;
    const std::optional<FaultRule> fault = TakeFault(req.path, "");
    if (fault) entry.fault = std::string(FaultKindName(fault->kind));
    Record(std::move(entry));
    if (fault && fault->kind == FaultKind::Http500) {
        res.status = 500;
        res.set_content("Internal Server Error", "text/plain");
        return;
    }
    if (fault && fault->kind == FaultKind::Timeout) Hold(std::chrono::milliseconds(fault->delayMs));
    // The bad pictures: each is something an image download must refuse.
    static constexpr unsigned char kPngHead[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                                 0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    const std::string pngHead(reinterpret_cast<const char*>(kPngHead), sizeof kPngHead);
    if (name == "bad_404") {
        res.status = 404;
        res.set_content("Not Found", "text/plain");
        return;
    }
    if (name == "bad_302") {
        res.set_redirect(Url("/static/img/flag_BR.png"), 302);
        return;
    }
    if (name == "bad_text") {
        res.set_content("not an image", "image/png");
        return;
    }
    if (name == "bad_huge") {  // a header that declares 10000 x 10000
        std::string png = pngHead + std::string("\x00\x00\x27\x10\x00\x00\x27\x10\x08\x06\x00\x00\x00", 13);
        png += std::string(64, '\0');
        res.set_content(png, "image/png");
        return;
    }
    if (name == "bad_big") {  // 3 MiB
        std::string png = pngHead + std::string("\x00\x00\x00\x10\x00\x00\x00\x10\x08\x06\x00\x00\x00", 13);
        png.resize(3 * 1024 * 1024, '\0');
        res.set_content(png, "image/png");
        return;
    }
    if (name == "bad_slow") Hold(std::chrono::seconds(3));
    // Good pictures: flags and logos drawn for the catalog; product icons from one of the art sheets.
    if (auto picture = CatalogPicture(name)) {
        res.set_content(*picture, "image/png");
        return;
    }
    std::ifstream file(options_.artDir / "balls.png", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.empty()) {
        res.status = 404;
        res.set_content("Not Found", "text/plain");
        return;
    }
    res.set_content(bytes, "image/png");
}

void GameServer::ServeControl(const httplib::Request& req, httplib::Response& res) {
    if (!IsLoopbackAddress(req.remote_addr)) {
        log::Warn("game server: control request from a non-loopback address refused");
        res.status = 403;
        res.set_content(R"({"error":"the control endpoint answers on the loopback interface only"})",
                        kControlType);
        return;
    }
    if (req.method == "POST") {
        std::string error;
        auto scenario = Scenario::Parse(req.body, error);
        if (!scenario) {
            log::Warn("game server: scenario refused: {}", error);
            res.status = 400;
            res.set_content(nlohmann::json{{"error", error}}.dump(-1, ' ', false,
                                                                  nlohmann::json::error_handler_t::replace),
                            kControlType);
            return;
        }
        SetScenario(std::move(*scenario));
    }
    res.set_content(CurrentScenario().ToJson().dump(), kControlType);
}

void GameServer::ServeStateControl(const httplib::Request& req, httplib::Response& res) {
    const auto answer = [&res](int status, std::string_view error) {
        res.status = status;
        Json body = Json::object();
        if (!error.empty()) body["error"] = error;
        res.set_content(body.dump(), kControlType);
    };
    if (!IsLoopbackAddress(req.remote_addr)) {
        log::Warn("game server: control request from a non-loopback address refused");
        answer(403, "the control endpoint answers on the loopback interface only");
        return;
    }
    const nlohmann::json body = nlohmann::json::parse(req.body, nullptr, false);
    if (!body.is_object()) {
        answer(400, "the body is not a JSON object");
        return;
    }
    if (req.path == kOrderControlPath) {
        const auto orderId = body.find("orderId");
        const auto status = body.find("status");
        if (orderId == body.end() || !orderId->is_number_integer() || status == body.end() ||
            !status->is_number_integer()) {
            answer(400, "orderId and status must be whole numbers");
            return;
        }
        if (!SettleOrder(orderId->get<int>(), status->get<int>())) {
            answer(404, "no order under review with that id, or a status other than 1 or 3");
            return;
        }
    } else {
        const auto userNo = body.find("userNo");
        const auto coin = body.find("coin");
        if (userNo == body.end() || !userNo->is_string() || coin == body.end() ||
            !coin->is_number_integer()) {
            answer(400, "userNo must be a text and coin a whole number");
            return;
        }
        if (!SetCoins(userNo->get<std::string>(), coin->get<std::int64_t>())) {
            answer(404, "no player with that user number");
            return;
        }
    }
    answer(200, {});
}

}  // namespace zeph::gameserver
