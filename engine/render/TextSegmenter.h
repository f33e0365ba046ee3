#pragma once
// Splits text into characters as a reader sees them (grapheme clusters: a Thai consonant with its marks
// is one) and marks where a line may break, by the rule of the text's font family. ICU finds the clusters
// and, for Thai, the word boundaries. Invalid UTF-8 is read as U+FFFD.

#include "engine/render/Font.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class BreakIterator;
class UnicodeString;
U_NAMESPACE_END

namespace zeph::engine {

struct TextCluster {
    int begin = 0, end = 0;    // bytes of the text
    bool breakBefore = false;  // a line may start here
    bool space = false;        // white space that hangs at a line's end
    bool newline = false;      // ends its line
};

class TextSegmenter {
  public:
    TextSegmenter();
    ~TextSegmenter();
    TextSegmenter(const TextSegmenter&) = delete;
    TextSegmenter& operator=(const TextSegmenter&) = delete;

    // `utf8` must be valid UTF-8 (see Sanitise).
    void Segment(std::string_view utf8, LineBreakRule rule, std::vector<TextCluster>& out);

    // `text` with every invalid byte sequence replaced by U+FFFD; the second form writes into `out`,
    // reusing its storage.
    [[nodiscard]] static std::string Sanitise(std::string_view text);
    static void Sanitise(std::string_view text, std::string& out);

  private:
    std::unique_ptr<icu::BreakIterator> characters_;
    std::unique_ptr<icu::BreakIterator> thaiWords_;
    // Scratch, kept between calls, so that segmenting a text again allocates nothing.
    std::unique_ptr<icu::UnicodeString> u16_;
    std::vector<int> byteOf_;
    std::vector<int> bounds_;  // UTF-16 offsets, including 0 and the end
    std::vector<bool> wordStart_;
};

}  // namespace zeph::engine
