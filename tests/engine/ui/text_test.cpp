/*
 * Checks text from bytes to pixels: decoding, markup, measuring, drawing within a rectangle, the
 * glyph atlas and text placed in the world. The drawing tests capture a small screen and reduce it
 * to the box around its bright pixels, so they test where text appears and not its exact shapes.
 * Text is drawn white on black for this, as the box is found from the red channel.
 */
#include "engine/ui/text.h"

#include "engine/ui/draw/shape_atlas.h"
#include "engine/ui/text_mesh.h"
#include "engine/ui/theme.h"
#include "engine/ui/type/utf8.h"
#include "support/game.h"

namespace vq {
namespace {

/// The box around the pixels that are not black.
Rect InkOf(const Screenshot& picture) {
    // The box starts inside out, so the first bright pixel sets both corners. If there is none it
    // stays that way, which is what the IsEmpty checks rely on.
    Rect box{Vec2(kInfinity), Vec2(-kInfinity)};
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            if (picture.At(x, y).r > 0.3f) box = box.Including(Vec2(x, y));
        }
    }
    return box;
}

TEST(UiText, Utf8SurvivesTheRoundTripAndBadBytesAreReplaced) {
    EXPECT_EQ(DecodeUtf8("aé€🐴"), U"aé€🐴");
    EXPECT_EQ(EncodeUtf8(U"aé€🐴"), "aé€🐴");
    // Each rejected byte gets its own replacement character, here two for a euro sign cut short.
    // The z is no hex digit, so it ends the escape and is read as a letter.
    EXPECT_EQ(DecodeUtf8("a\xE2\x82z"), U"a\uFFFD\uFFFDz");
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD") << "overlong";
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD") << "surrogate";
}

TEST(UiText, MarkupNestsAndWhatIsNoTagIsShown) {
    Game game;
    const auto styled = ParseMarkup("<color=orange>a<color=#0000FF><b><i>a</i></b></color>a</color>a", false);
    // The checks below index four entries, so a wrong count has to stop the test here.
    ASSERT_EQ(styled.size(), 4u);
    EXPECT_EQ(styled[0].color, ThemeColor("orange"));
    EXPECT_EQ(styled[1].color, Color::Hex(0x0000FF));
    EXPECT_TRUE(styled[1].italic && styled[1].glyph.face != styled[0].glyph.face);
    EXPECT_TRUE(styled[2].color == styled[0].color && !styled[2].italic &&
                styled[2].glyph.face == styled[0].glyph.face);
    EXPECT_FALSE(styled[3].color);

    // An open tag simply lasts to the end and a stray closing tag disappears, while unknown tags,
    // bad colours and a lone bracket stay visible as typed.
    const std::pair<const char*, const char*> cases[] = {{"<b>open", "open"},
                                                         {"stray</b></color>", "stray"},
                                                         {"1 < 2 > <u>", "1 < 2 > <u>"},
                                                         {"<color=nope>x<", "<color=nope>x<"}};
    for (const auto& [markup, shown] : cases) EXPECT_EQ(StripMarkup(markup), shown);
    const std::string hostile = "</color><b><lt><icon=star>";
    // The escaped </color> must not end the colour wrapped around it, and stripping has to give
    // back the exact text.
    EXPECT_EQ(StripMarkup(MarkColor(kWhite, EscapeMarkup(hostile))), hostile);
}

TEST(UiText, PreferredSizeIsRightAsSoonAsTheTextIsSet) {
    Game game;
    Text& text = *game.Add("- {Canvas: {}, children: [{RectTransform: {size: [100, 30]}, Text: {size: 20}}]}")
                      .GetInChildren<Text>();
    text.SetText("gallop");
    const float word = text.PreferredWidth();
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 25);
    text.SetText("gallop gallop\ngallop");
    // The width is that of the longest line before wrapping, two words and a space. The height
    // does count wrapping at 100 units: three lines of 25.
    EXPECT_GT(text.PreferredWidth(), 2 * word);
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 75);
}

TEST(UiText, AnyTextStaysInsideItsRectangle) {
    Game game({.size = {320, 180}});
    Text& text = *game.Add(R"(
- Canvas: {referenceResolution: [320, 180]}
  children: [{RectTransform: {size: [120, 60]}, Text: {color: white, align: center}}]
)")
                      .GetInChildren<Text>();
    // Two pixels of slack allow for soft edges.
    const Rect allowed = RectTransform::Of(text).ScreenArea().Grown(2);
    // The texts strain the width with one unbroken word, the decoder with bad bytes and the height
    // with 501 lines.
    for (const std::string& hard :
         {std::string(20000, 'W'), std::string("\xFF\xFE 🐴 \x01 <b><i>"), "a" + std::string(500, '\n') + "b"}) {
        text.SetText(hard);
        const Rect ink = InkOf(game.Capture());
        EXPECT_TRUE(allowed.Contains(ink.min) && allowed.Contains(ink.max)) << hard.substr(0, 8);
    }
    RectTransform::Of(text).SetSizeDelta({0, 0});
    EXPECT_TRUE(InkOf(game.Capture()).IsEmpty());
}

TEST(UiText, LabelsSurviveTheAtlasRunningFull) {
    Game game({.size = {320, 180}});
    game.Add("- {Canvas: {}, children: [{Text: {text: Hello, size: 200, color: white}}]}");
    const Screenshot before = game.Capture();
    ShapeAtlas& atlas = ShapeAtlas::ForScreen();
    const int generation = atlas.Generation();
    // Each size needs a new entry, so the atlas fills until it starts over, which shows as a new
    // generation.
    for (float size = 500; atlas.Generation() == generation; --size) atlas.Find(FindGlyph('W', true), {.size = size});
    // Two black pictures would be equal as well, so the first must show something.
    EXPECT_FALSE(InkOf(before).IsEmpty());
    EXPECT_TRUE(game.Capture().pixels == before.pixels);
}

TEST(UiText, TextInTheWorldFacesTheCameraAndFades) {
    Game game({.size = {320, 180}});
    auto& text = game.Add(R"(
- {position: [0, 0, 4], rotation: [0, 90, 0], TextMesh: {text: Thunder, size: 1}}
- {Camera: {clear: Color}}
)")
                     .Require<TextMesh>();
    const Rect ink = InkOf(game.Capture());
    // Turned by 90 degrees the text would be seen edge-on and be almost without width, so a wide
    // box shows that it turned to the camera.
    EXPECT_GT(ink.Size().x, 3 * ink.Size().y);
    EXPECT_NEAR(ink.Center().x, 160, 4);
    text.SetColor(kWhite.WithAlpha(0));
    EXPECT_TRUE(InkOf(game.Capture()).IsEmpty());
}

}  // namespace
}  // namespace vq
