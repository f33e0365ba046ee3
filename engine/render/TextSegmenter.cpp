/*
 * Splits UTF-8 text into grapheme clusters and marks those a line may start with. Segment converts
 * the text to UTF-16 for ICU, with a map from UTF-16 units back to bytes, and takes cluster
 * boundaries and, for Thai, word boundaries from the breakers made in the constructor. It then
 * classifies the clusters and applies the line break rule to neighbouring pairs. A breaker that
 * could not be made is null, and simpler boundaries are used instead.
 */
#include "engine/render/TextSegmenter.h"

#include "engine/core/Log.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace zeph::engine {
namespace {

// Kept off the start of a line: closing brackets, stops, commas, small kana and the prolonged sound mark.
bool NoBreakBefore(UChar32 c) {
    static constexpr UChar32 kClosing[] = {
        ')',    ']',    '}',    ',',    '.',    '!',    '?',    ':',    ';',    '%',    0x3001,
        0x3002, 0xFF0C, 0xFF0E, 0xFF01, 0xFF1F, 0xFF1A, 0xFF1B, 0xFF09, 0xFF3D, 0xFF5D, 0x300D,
        0x300F, 0x3011, 0x3015, 0x3009, 0x300B, 0x3017, 0x3019, 0x301B, 0x30FC, 0x2026, 0x2025,
        0x3005, 0x309D, 0x309E, 0x30FD, 0x30FE, 0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063,
        0x3083, 0x3085, 0x3087, 0x308E, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3, 0x30E3,
        0x30E5, 0x30E7, 0x30EE, 0x30F5, 0x30F6, 0xFF05, 0x00B7, 0x30FB};
    return std::find(std::begin(kClosing), std::end(kClosing), c) != std::end(kClosing);
}

// Kept off the end of a line: opening brackets.
bool NoBreakAfter(UChar32 c) {
    static constexpr UChar32 kOpening[] = {'(',    '[',    '{',    0xFF08, 0xFF3B, 0xFF5B, 0x300C, 0x300E,
                                           0x3010, 0x3014, 0x3008, 0x300A, 0x3016, 0x3018, 0x301A};
    return std::find(std::begin(kOpening), std::end(kOpening), c) != std::end(kOpening);
}

// The range must not be empty, as U8_NEXT reads a byte before it tests for the end. Ill-formed
// bytes give a negative value, which matches no entry in the tables above.
UChar32 FirstCodePoint(std::string_view s, int begin, int end) {
    UChar32 c = 0;
    int i = begin;
    U8_NEXT(s.data(), i, end, c);
    return c;
}

UChar32 LastCodePoint(std::string_view s, int begin, int end) {
    UChar32 c = 0;
    int i = end;
    U8_PREV(s.data(), begin, i, c);
    return c;
}

}  // namespace

TextSegmenter::TextSegmenter() {
    UErrorCode status = U_ZERO_ERROR;
    characters_.reset(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) {
        log::Error("TextSegmenter: no ICU character breaker: {}", u_errorName(status));
        characters_.reset();
    }
    // ICU functions return at once when handed a failed status, so it is cleared to give the
    // second breaker its own chance.
    status = U_ZERO_ERROR;
    thaiWords_.reset(icu::BreakIterator::createWordInstance(icu::Locale("th"), status));
    if (U_FAILURE(status)) {
        log::Error("TextSegmenter: no ICU Thai word breaker: {}", u_errorName(status));
        thaiWords_.reset();
    }
}

TextSegmenter::~TextSegmenter() = default;

std::string TextSegmenter::Sanitise(std::string_view text) {
    std::string out;
    Sanitise(text, out);
    return out;
}

// Each ill-formed sequence becomes U+FFFD, which takes three bytes, so the result can be longer
// than `text`. `text` must not view `out`, which is cleared first.
void TextSegmenter::Sanitise(std::string_view text, std::string& out) {
    out.clear();
    out.reserve(text.size());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        const int32_t start = i;
        U8_NEXT(text.data(), i, length, c);
        if (c < 0) {
            out += "\xEF\xBF\xBD";
        } else {
            out.append(text.data() + start, static_cast<std::size_t>(i - start));
        }
    }
}

void TextSegmenter::Segment(std::string_view utf8, LineBreakRule rule, std::vector<TextCluster>& out) {
    out.clear();
    if (utf8.empty()) return;
    // UTF-16 for ICU, with the byte offset of each UTF-16 unit so boundaries map back.
    if (!u16_) u16_ = std::make_unique<icu::UnicodeString>();
    icu::UnicodeString& u16 = *u16_;
    u16.remove();
    std::vector<int>& byteOf = byteOf_;
    byteOf.clear();
    const auto length = static_cast<int32_t>(utf8.size());
    for (int32_t i = 0; i < length;) {
        const int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(utf8.data(), i, length, c);
        if (c < 0) c = 0xFFFD;
        u16.append(c);
        // A code point stored as a surrogate pair takes two units, and both map to its first byte.
        // Characters of one, two and four bytes give 0, 1, 3, 3 and then 7 for the end.
        byteOf.push_back(start);
        if (U16_LENGTH(c) == 2) byteOf.push_back(start);
    }
    byteOf.push_back(length);

    // Grapheme clusters; without ICU, one per code point.
    std::vector<int>& bounds = bounds_;
    bounds.clear();
    if (characters_) {
        characters_->setText(u16);
        for (int32_t b = characters_->first(); b != icu::BreakIterator::DONE; b = characters_->next())
            bounds.push_back(b);
    } else {
        for (int32_t i = 0; i <= u16.length(); i = u16.moveIndex32(i, 1)) {
            bounds.push_back(i);
            // moveIndex32 stays at the end once there, so without this break the loop would not
            // finish.
            if (i == u16.length()) break;
        }
    }
    std::vector<bool>& wordStart = wordStart_;
    wordStart.clear();
    if (rule == LineBreakRule::ThaiWords && thaiWords_) {
        wordStart.assign(static_cast<std::size_t>(u16.length()) + 1, false);
        thaiWords_->setText(u16);
        for (int32_t b = thaiWords_->first(); b != icu::BreakIterator::DONE; b = thaiWords_->next())
            wordStart[b] = true;
    }

    for (std::size_t k = 0; k + 1 < bounds.size(); ++k) {
        TextCluster cluster;
        cluster.begin = byteOf[bounds[k]];
        cluster.end = byteOf[bounds[k + 1]];
        const UChar32 first = FirstCodePoint(utf8, cluster.begin, cluster.end);
        // ICU keeps CR LF in one cluster, so the pair counts as one newline; the fallback by code
        // point makes it two.
        cluster.newline = first == '\n' || first == '\r' || first == 0x2028 || first == 0x2029;
        // The two no-break spaces are white space to Unicode but are not marked as spaces here, so
        // the Spaces rule allows no break after them.
        cluster.space =
            !cluster.newline && (u_isUWhiteSpace(first) != 0) && first != 0x00A0 && first != 0x202F;
        out.push_back(cluster);
    }
    for (std::size_t k = 1; k < out.size(); ++k) {
        TextCluster& c = out[k];
        const TextCluster& prev = out[k - 1];
        // Skipping spaces puts the break after the last of several, so they stay at the end of the
        // line before.
        if (c.space || c.newline) continue;
        const bool afterSpace = prev.space;
        switch (rule) {
            case LineBreakRule::Spaces:
                c.breakBefore = afterSpace;
                break;
            case LineBreakRule::EveryCharacter:
                // A break needs both neighbours to agree: none comes before a closing mark or
                // after an opening bracket. A space overrides this, so a ")" that follows one may
                // start a line. Latin words may be split under this rule too.
                c.breakBefore = afterSpace || (!NoBreakBefore(FirstCodePoint(utf8, c.begin, c.end)) &&
                                               !NoBreakAfter(LastCodePoint(utf8, prev.begin, prev.end)));
                break;
            case LineBreakRule::ThaiWords:
                // wordStart is indexed by UTF-16 unit, as bounds is, so a word boundary inside a
                // cluster is never looked up. Without the Thai breaker it is empty, and breaks
                // come after spaces alone.
                c.breakBefore = afterSpace || (!wordStart.empty() && wordStart[bounds[k]]);
                break;
        }
    }
}

}  // namespace zeph::engine
