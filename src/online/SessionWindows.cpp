/*
 * Passes window requests from the session code to whatever openers the scene has installed, and
 * does without them when there are none. One static state holds the openers and a record of the
 * messages. Toast text is first reduced to valid, printable UTF-8 of limited length, then
 * recorded, then shown.
 */
#include "online/SessionWindows.h"

#include "engine/core/Log.h"

#include <optional>

namespace zeph {
namespace {

namespace log = engine::log;

// Clear drops only the openers; the messages outlive a change of scene until Reset.
struct State {
    std::optional<SessionWindowOpeners> openers;
    std::vector<std::string> shown;
};

State& Current() {
    static State state;
    return state;
}

// The opener when one is installed, else a log line naming what had nowhere to go.
template <class F>
const F* Opener(F SessionWindowOpeners::*slot, std::string_view what) {
    // The result points into the shared state, so it must be used at once: Install, Clear or Reset
    // ends its life.
    auto& openers = Current().openers;
    if (openers && (*openers).*slot) return &((*openers).*slot);
    log::Info("SessionWindows: no window host for {}", what);
    return nullptr;
}

// One UTF-8 sequence at `i`: its length, or 0 when it is broken.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    // Leads 0xC0 and 0xC1 are refused because they could only start overlong forms.
    if (lead < 0x80) {
        length = 1;
    } else if ((lead & 0xE0) == 0xC0 && lead >= 0xC2) {
        length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
    } else if ((lead & 0xF8) == 0xF0 && lead <= 0xF4) {
        length = 4;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as broken.
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
    }
    // Overlong forms, surrogates and code points past U+10FFFF.
    const auto second = static_cast<unsigned char>(text[i + 1 < text.size() ? i + 1 : i]);
    // For example E0 80 80 has valid continuation bytes but is refused, since 0x80 is below 0xA0.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90))
        return 0;
    return length;
}

// Expects a sequence SequenceLength accepted, so never an empty one. C2 85 is a control, C2 A9 is
// not; line breaks and tabs count as controls too.
bool IsControl(std::string_view sequence) {
    const auto c = static_cast<unsigned char>(sequence[0]);
    if (sequence.size() == 1) return c < 0x20 || c == 0x7F;
    // C1 controls U+0080 to U+009F.
    return sequence.size() == 2 && c == 0xC2 && static_cast<unsigned char>(sequence[1]) < 0xA0;
}

}  // namespace

void SessionWindows::Install(SessionWindowOpeners openers) {
    Current().openers = std::move(openers);
}

void SessionWindows::Clear() {
    Current().openers.reset();
}

bool SessionWindows::Installed() {
    return Current().openers.has_value();
}

void SessionWindows::OpenLoading() {
    if (auto* open = Opener(&SessionWindowOpeners::openLoading, "the loading overlay")) (*open)();
}

void SessionWindows::CloseLoading() {
    // Unlike opening, closing without a host is silent.
    auto& openers = Current().openers;
    if (openers && openers->closeLoading) openers->closeLoading();
}

bool SessionWindows::IsLoadingOpen() {
    auto& openers = Current().openers;
    return openers && openers->isLoadingOpen && openers->isLoadingOpen();
}

void SessionWindows::OpenProhibit() {
    if (auto* open = Opener(&SessionWindowOpeners::openProhibit, "the prohibit window")) (*open)();
}

void SessionWindows::OpenRestart() {
    if (auto* open = Opener(&SessionWindowOpeners::openRestart, "the restart prompt")) (*open)();
}

void SessionWindows::ShowMsg(std::string_view text) {
    std::string plain = PlainMessage(text);
    // Recorded before the opener is sought, so a message counts as shown even without a host.
    Current().shown.push_back(plain);
    if (auto* show = Opener(&SessionWindowOpeners::showMessage, "a toast")) (*show)(plain);
}

std::string SessionWindows::PlainMessage(std::string_view text) {
    // A zero-width space after "<" keeps the toast from reading a tag and draws nothing.
    static constexpr std::string_view kTagBreak = "\xE2\x80\x8B";
    std::string plain;
    std::size_t points = 0;
    // The limit counts kept code points, not bytes; dropped bytes, controls and the added tag
    // break are free. The bytes "a", FF, "<", "b" give "a<", the break and "b", with points at 3.
    for (std::size_t i = 0; i < text.size() && points < kMessageLimit;) {
        const std::size_t length = SequenceLength(text, i);
        if (length == 0) {
            // Skipping a single byte lets reading resume at the next valid lead.
            ++i;
            continue;
        }
        const std::string_view sequence = text.substr(i, length);
        i += length;
        if (IsControl(sequence)) continue;
        plain += sequence;
        ++points;
        if (sequence == "<") plain += kTagBreak;
    }
    return plain;
}

const std::vector<std::string>& SessionWindows::ShownMessages() {
    return Current().shown;
}

void SessionWindows::Reset() {
    Current() = State{};
}

}  // namespace zeph
