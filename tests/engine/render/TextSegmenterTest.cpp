#include "engine/render/TextSegmenter.h"

#include <gtest/gtest.h>

namespace zeph::engine {
namespace {

// The byte offsets where a line may start.
std::vector<int> Breaks(std::string_view text, LineBreakRule rule) {
    TextSegmenter segmenter;
    std::vector<TextCluster> clusters;
    segmenter.Segment(text, rule, clusters);
    std::vector<int> out;
    for (const TextCluster& c : clusters) {
        if (c.breakBefore) out.push_back(c.begin);
    }
    return out;
}

TEST(TextSegmenter, BreakOpportunitiesPerLanguage) {
    struct Case {
        std::string_view text;
        LineBreakRule rule;
        std::vector<int> breaks;
    };
    const Case cases[] = {
        {"one two  three", LineBreakRule::Spaces, {4, 9}},
        {"no-break-here", LineBreakRule::Spaces, {}},
        {"Съешь ещё", LineBreakRule::Spaces, {11}},
        // Between any two characters, but never before the comma or after the opening bracket.
        {"你好，世界", LineBreakRule::EveryCharacter, {3, 9, 12}},
        {"「日本」語", LineBreakRule::EveryCharacter, {6, 12}},
        // Thai has no spaces between words: ฉัน|กิน|ข้าว ("I eat rice"), found by ICU's dictionary.
        {"ฉันกินข้าว", LineBreakRule::ThaiWords, {9, 18}},
        {"ฉันกินข้าว กับแม่", LineBreakRule::ThaiWords, {9, 18, 31, 40}},
    };
    for (const Case& c : cases) EXPECT_EQ(Breaks(c.text, c.rule), c.breaks) << c.text;
}

TEST(TextSegmenter, ThaiMarksStayWithTheirConsonant) {
    TextSegmenter segmenter;
    std::vector<TextCluster> clusters;
    // ปี่ is one consonant with a vowel and a tone mark above it: one character of three code points.
    segmenter.Segment("ปี่น้ำ", LineBreakRule::ThaiWords, clusters);
    // น้ำ too: the spacing vowel ำ extends the cluster of the consonant and tone mark before it.
    ASSERT_EQ(clusters.size(), 2u);
    EXPECT_EQ(clusters[0].end - clusters[0].begin, 9);
    EXPECT_EQ(clusters[1].end - clusters[1].begin, 9);
}

TEST(TextSegmenter, InvalidUtf8IsReplacedNotTrusted) {
    const std::string bad =
        "a\xff"
        "b\xe0\x80";
    EXPECT_EQ(TextSegmenter::Sanitise(bad),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD\xEF\xBF\xBD");
    TextSegmenter segmenter;
    std::vector<TextCluster> clusters;
    segmenter.Segment(bad, LineBreakRule::Spaces, clusters);
    ASSERT_FALSE(clusters.empty());
    EXPECT_EQ(clusters.back().end, static_cast<int>(bad.size()));
}

TEST(TextSegmenter, SpacesAndNewlinesAreMarked) {
    TextSegmenter segmenter;
    std::vector<TextCluster> clusters;
    segmenter.Segment("a b\nc", LineBreakRule::Spaces, clusters);
    ASSERT_EQ(clusters.size(), 5u);
    EXPECT_TRUE(clusters[1].space);
    EXPECT_TRUE(clusters[3].newline);
    EXPECT_FALSE(clusters[3].space);
    EXPECT_TRUE(clusters[2].breakBefore);
}

}  // namespace
}  // namespace zeph::engine
