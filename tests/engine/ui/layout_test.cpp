/*
 * Checks where rectangles end up under anchors, line layouts and grids, and what the drawn pixels
 * and hit casts show for masks, fills, sprites, mesh effects and batches. Scenes are built from
 * snippets and objects are then looked up by name. Layout tests compare whole-pixel screen areas,
 * often right after a change with no frame stepped, so reading an area has to bring the layout up
 * to date first. Drawing tests sample single pixels of a capture, chosen just to either side of an
 * expected edge.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text.h"
#include "support/game.h"

namespace vq {
namespace {

// The object must exist, since the result of the search is dereferenced unchecked.
RectTransform& RectNamed(std::string_view name) {
    return RectTransform::Of(*FindObject(name));
}

/// Left, bottom, width and height in whole pixels.
std::array<int, 4> Place(std::string_view name) {
    const Rect area = RectNamed(name).ScreenArea();
    return {RoundToInt(area.min.x), RoundToInt(area.min.y), RoundToInt(area.Size().x), RoundToInt(area.Size().y)};
}

TEST(UiLayout, AnchorsHoldOnAWideScreenAndFollowTheReferenceResolution) {
    Game game({.size = {800, 360}});
    Canvas& canvas = game.Add(R"(
- Canvas: {}
  children:
    - {name: Corner, RectTransform: {anchor: top-right, margin: 20, position: [-10, 0], size: [100, 40]}}
    - {name: Bar, RectTransform: {anchor: bottom-edge, margin: [40, 0], size: [0, 60]}}
    - {name: Plain}
)")
                         .Require<Canvas>();
    EXPECT_EQ(canvas.ScaleFactor(), 0.5f);
    // At scale 0.5 the margin of 20 is 10 pixels and the offset of -10 is -5, so the right edge is
    // 800 - 10 - 5 = 785 and the left edge 735. The top is 360 - 10 = 350, and 20 pixels of height
    // put the bottom at 330.
    EXPECT_EQ(Place("Corner"), (std::array{735, 330, 50, 20}));
    EXPECT_EQ(Place("Bar"), (std::array{20, 0, 760, 30}));
    EXPECT_EQ(Place("Plain"), (std::array{0, 0, 800, 360}));
    // The scale becomes 360 / 360 = 1, although the width alone would give 800 / 640 = 1.25.
    canvas.referenceResolution = {640, 360};
    EXPECT_EQ(Place("Corner"), (std::array{670, 300, 100, 40}));
}

TEST(UiLayout, LinesFollowSiblingOrderSkipWhatIsOffAndFitTheirContent) {
    Game game;
    game.Add(R"(
- Canvas: {}
  children:
    - name: Column
      RectTransform: {anchor: bottom-left, size: [320, 0]}
      VerticalLayout: {padding: 10, spacing: 5}
      children:
        - {name: Note, Text: {text: one line, size: 20}}
        - name: Row
          HorizontalLayout: {spacing: 20}
          children:
            - {name: Fixed, RectTransform: {size: [40, 30]}}
            - {name: Rest, RectTransform: {grow: 1}}
            - {name: Free, RectTransform: {free: true, size: 500}}
)");
    // The height is the padding 10 + 10, the note's line of 25, the spacing 5 and the row of 30,
    // which makes 80.
    EXPECT_EQ(Place("Column"), (std::array{0, 0, 320, 80}));
    // The row is 300 wide inside the padding. Fixed takes 40 and the gap 20, and Rest grows into
    // the remaining 240. Free takes no part, or its 500 would leave no room.
    EXPECT_EQ(Place("Rest"), (std::array{70, 10, 240, 30}));
    // Rest now comes first and covers 10 to 250, so after the gap Fixed starts at 270.
    FindObject("Fixed")->SetAsLastSibling();
    EXPECT_EQ(Place("Fixed"), (std::array{270, 10, 40, 30}));
    FindObject("Note")->Require<Text>().SetText("two\nlines");
    EXPECT_EQ(Place("Column")[3], 105);
    // The spacing goes together with the hidden note: 10 + 30 + 10 = 50, not 55.
    FindObject("Note")->SetActive(false);
    EXPECT_EQ(Place("Column")[3], 50);
}

TEST(UiLayout, ACellLiftedOutOfAGridKeepsItsPlaceAndGoesBack) {
    Game game;
    SceneObject& canvas = game.Add(R"(
- Canvas: {}
  children:
    - name: Grid
      RectTransform: {anchor: bottom-left, size: [215, 0]}
      GridLayout: {cell: [100, 50], spacing: 10, align: top-left}
      children: [{name: A}, {name: B}, {name: C}]
)");
    // Two cells and a gap need 210 of the 215 units, so C wraps. The height follows from the
    // content, 50 + 10 + 50, which puts the upper row at 60.
    const std::array home{110, 60, 100, 50};
    EXPECT_EQ(Place("B"), home);
    EXPECT_EQ(Place("C"), (std::array{0, 0, 100, 50}));

    SceneObject& cell = *FindObject("B");
    cell.SetParent(&canvas);
    EXPECT_EQ(Place("B"), home);
    cell.SetPosition({640, 400, 0});
    // On the canvas the position counts from the centre, 640 by 360, so a y of 400 reads as 40.
    EXPECT_EQ(RectNamed("B").AnchoredPosition(), Vec2(0, 40));
    cell.SetParent(FindObject("Grid"));
    // The index decides the cell, and 1 is the place between A and C.
    cell.SetSiblingIndex(1);
    EXPECT_EQ(Place("B"), home);
}

TEST(UiLayout, AGridRowThatIsNotFullStandsWhereTheAlignmentPutsIt) {
    Game game;
    game.Add(R"(
- Canvas: {}
  children:
    - name: Grid
      RectTransform: {anchor: bottom-left, size: [430, 110]}
      GridLayout: {cell: [100, 50], spacing: 10}
      children: [{name: A}, {name: B}]
)");
    // Two cells of a row that has room for four stand in the middle, and a full row reaches the sides.
    EXPECT_EQ(Place("A"), (std::array{110, 60, 100, 50}));
    // Two cells and their gap take 210 of 430, which leaves 110 on either side, so A starts at 110
    // and B at 220.
    EXPECT_EQ(Place("B"), (std::array{220, 60, 100, 50}));
    for (const char* name : {"C", "D", "E"})
        SceneObject::Create(name, FindObject("Grid")).GetOrAddComponent<RectTransform>();
    EXPECT_EQ(Place("A"), (std::array{0, 60, 100, 50}));
    // E stands at the left edge, not in the middle of its row: the block of cells is aligned as a
    // whole, and its first row already fills the width.
    EXPECT_EQ(Place("E"), (std::array{0, 0, 100, 50}));
}

TEST(UiDrawing, OrderAlphaMasksAndFillsShowInThePixelsAndTheCast) {
    Game game({.size = {200, 100}});
    game.Add(R"(
- name: Front
  Canvas: {sortOrder: 1, referenceResolution: [200, 100]}
  children:
    - RectTransform: {anchor: left-edge, size: [50, 0]}
      Mask: {}
      CanvasGroup: {alpha: 0.5}
      children: [{name: Blue, RectTransform: {size: 500}, Image: {color: "#00f"}}]
    - {RectTransform: {anchor: right, size: 100}, Image: {color: "#0f0", fill: Radial, fillAmount: 0.25}}
- {name: Red, Canvas: {}, Image: {color: "#f00"}}
)");
    const Screenshot picture = game.Capture();
    // Blue at half alpha over the red canvas behind it gives half of each. At 50 the mask ends,
    // although Blue itself is far wider.
    EXPECT_NEAR(picture.At(49, 50).r, 0.5f, 0.01f);
    EXPECT_NEAR(picture.At(49, 50).b, 0.5f, 0.01f);
    EXPECT_EQ(picture.At(50, 50).b, 0);
    // A quarter of the radial fill covers just the part of the square around (175, 75), so the two
    // neighbouring quarters show no green.
    EXPECT_EQ(picture.At(175, 75).g, 1);
    EXPECT_EQ(picture.At(175, 25).g + picture.At(125, 75).g, 0);

    // Hits are listed from front to back. The mask cuts them as it cuts the pixels, so at x 60
    // Blue is not found.
    EXPECT_EQ(CastWidgets({40, 50}), (std::vector{FindObject("Blue"), FindObject("Red")}));
    EXPECT_EQ(CastWidgets({60, 50}), std::vector{FindObject("Red")});
    FindObject("Front")->Require<Canvas>().SetEnabled(false);
    EXPECT_EQ(CastWidgets({40, 50}), std::vector{FindObject("Red")});
}

TEST(UiDrawing, ASlicedSpriteKeepsItsBorderWhereARawImageStretches) {
    Game game({.size = {200, 100}});
    SceneObject& canvas = game.Add(R"(
- Canvas: {referenceResolution: [200, 100]}
  HorizontalLayout: {}
  children: [{RectTransform: {grow: 1}, Image: {}}, {RectTransform: {grow: 1}, RawImage: {}}]
)");
    const auto sprite =
        std::make_shared<Sprite>(Texture::Paint({16, 16}, [](int x, int) { return x < 4 ? kWhite : kBlack; }));
    // The border is wider than the white stripe of 4, so the stripe's edge lies in the part that
    // keeps its size: pixel 3 is white and 5 black. The raw image stretches 16 texels over 100
    // pixels, so its stripe reaches from 100 to 125.
    sprite->border = Vec4(6);
    canvas.GetInChildren<Image>()->SetSprite(sprite);
    canvas.GetInChildren<RawImage>()->SetTexture(sprite->texture);
    const Screenshot picture = game.Capture();
    EXPECT_EQ(picture.At(3, 50), kWhite);
    EXPECT_EQ(picture.At(5, 50).r, 0);
    EXPECT_EQ(picture.At(120, 50), kWhite);
    EXPECT_EQ(picture.At(130, 50).r, 0);
}

class Shifter : public GraphicEffect {
public:
    int rebuilds = 0;
    COMPONENT(Shifter);

    void ModifyMesh(UiMesh& mesh) override {
        ++rebuilds;
        // Vertices come in sixes, two triangles for each quad.
        EXPECT_EQ(mesh.vertices.size() % 6, 0u);
        for (UiVertex& vertex : mesh.vertices) vertex.position.x += 100;
    }
};

TEST(UiDrawing, AnEffectRunsOnlyWhenItsGraphicIsRebuilt) {
    Game game({.size = {200, 100}});
    SceneObject& box = game.Add(
                               "- {Canvas: {referenceResolution: [200, 100]}, children: [{RectTransform: {anchor: "
                               "left, size: 100}, Image: {}}]}")
                           .Child(0);
    Shifter& effect = box.AddComponent<Shifter>();
    EXPECT_EQ(game.Capture().At(150, 50).r, 1);
    // Moving the box must reuse the built mesh, so the count stays at 1, while a new alpha changes
    // the vertices and raises it to 2.
    RectTransform::Of(box).SetAnchoredPosition({5, 0});
    game.Capture();
    EXPECT_EQ(effect.rebuilds, 1);
    box.Require<Image>().SetAlpha(0.9f);
    game.Capture();
    EXPECT_EQ(effect.rebuilds, 2);
    // Without the effect the box covers 5 to 105 again, so turning it off has to lead to a new
    // mesh as well.
    effect.SetEnabled(false);
    EXPECT_EQ(game.Capture().At(150, 50).r, 0);
}

TEST(UiDrawing, AWindowAtRestIsAFewBatchesThatAreNotFilledAgain) {
    Game game({.scene = "widgets"});
    game.Step(2);
    Canvas& canvas = FindObject("Gallery")->Require<Canvas>();
    EXPECT_LE(canvas.Batches().Count(), 2u);
    game.Step(2);
    EXPECT_EQ(canvas.Batches().RefilledCount(), 0);
    // One changed label refills one batch and leaves any other as it was.
    game.Widget("Ride").GetInChildren<Text>()->SetText("Fly");
    EXPECT_EQ(canvas.Batches().RefilledCount(), 1);
}

}  // namespace
}  // namespace vq
