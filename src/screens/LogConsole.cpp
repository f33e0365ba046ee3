/*
 * Gathers engine log lines between OnEnable and OnDisable and shows them in a text. Each Update
 * moves newly captured lines into shown_, drops the oldest beyond kLines and rebuilds the whole
 * text; shown_ outlives a disable.
 */
#include "screens/LogConsole.h"

namespace zeph {

namespace {

char LevelLetter(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Debug:
            return 'D';
        case engine::LogLevel::Info:
            return 'I';
        case engine::LogLevel::Warning:
            return 'W';
        case engine::LogLevel::Error:
            return 'E';
    }
    return '?';
}

}  // namespace

void LogConsole::OnEnable() {
    capture_ = std::make_unique<engine::log::Capture>();
}

void LogConsole::OnDisable() {
    capture_.reset();
}

void LogConsole::Update() {
    if (!capture_) return;
    std::vector<engine::LogLine> lines = capture_->Lines();
    if (lines.empty()) return;
    // Emptied at once, or the next frame would add the same lines again.
    capture_->Clear();
    for (const engine::LogLine& line : lines) {
        shown_.push_back(std::string(1, LevelLetter(line.level)) + " " +
                         engine::log::Printable(line.text, kLineBytes));
        if (shown_.size() > kLines) shown_.pop_front();
    }
    // Without a text the lines are still kept, and appear with the next new line once one is set.
    engine::Text* text = output.Get();
    if (!text) return;
    std::string joined;
    for (const std::string& s : shown_) {
        if (!joined.empty()) joined += '\n';
        joined += s;
    }
    text->text = std::move(joined);
}

}  // namespace zeph
