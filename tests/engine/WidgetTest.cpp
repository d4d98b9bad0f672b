/*
 * Drives widgets the way a player does, with taps, drags, wheel turns and keys, and checks the
 * clicks they cause, the values they take, and the pixels or draw commands they produce. The
 * fixture gives a test a root canvas, and its buttons append their names to a shared list, so one
 * comparison shows which buttons clicked and in what order. Layout is settled by Step, which
 * therefore comes before sizes and positions are read. Screen coordinates start at the bottom left
 * with y pointing up, and placements by At count from the centre of the parent.
 */
#include "engine/backend/Font.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Focus.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/MeshGraphic.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The middle of the 1920 by 1080 screen.
constexpr Vec2 Centre{960, 540};

// Adds up the differences of the three channels and allows about 10 steps of 255 in total, enough
// for rounding in blending. Alpha is not compared.
MATCHER_P(IsColor, wanted, "") {
    *result_listener << arg.r << " " << arg.g << " " << arg.b;
    return std::abs(arg.r - wanted.r) + std::abs(arg.g - wanted.g) + std::abs(arg.b - wanted.b) < 0.04f;
}

class WidgetTest : public EngineTest {
protected:
    // Sort order 0 puts this canvas beneath the ones that tests add with higher orders.
    void SetUp() override {
        EngineTest::SetUp();
        root = AddCanvas(0);
    }

    static Node& AddCanvas(int sortOrder) { return Scenes::CreateRoot("Canvas").Add<Canvas>(sortOrder).GetNode(); }

    // Makes a white button of 200 by 100 that records its name when clicked. The name is captured
    // by copy, as the handler outlives this call. Inside a layout group the position has no
    // effect.
    Button& AddButton(Node& parent, const std::string& name, Vec2 position = {}) {
        Node& node = parent.AddChild(name, Placement::At(position, {200, 100}));
        node.Add<Image>();
        Button& button = node.Add<Button>();
        button.clicked.Connect(&node, [this, name] { clicks.push_back(name); });
        return button;
    }

    // 300 tall, over ten rows of 100.
    ScrollView& AddList() {
        Node& node = root->AddChild("List", Placement::At({}, {200, 300}));
        node.Add<RectMask>();
        ScrollView& view = node.Add<ScrollView>();
        // Starts with no height at the top of the list. The fitter then grows it to the 1000 of
        // its ten rows, which leaves 700 to scroll; the positions expected in the tests are
        // fractions of that 700.
        view.content = node.AddChild("Content", Placement::TopStrip(0));
        view.content->Add<LayoutGroup>(LayoutGroup::Direction::Vertical);
        view.content->Add<HeightFitter>();
        for (int row = 0; row < 10; ++row)
            AddButton(*view.content, std::to_string(row));
        // Runs the layout, so that rows have their places before a test taps them.
        Step();
        return view;
    }

    // Wraps a text at font size 10 and returns the characters of each line. A line holds a range
    // of indices into the glyphs, and a newline belongs to the line it ends.
    static std::vector<std::u32string> Lines(std::string_view text, float width) {
        const auto layout = TextLayout::Of(text, {.font = &Font::Get({}), .fontSize = 10, .wrapWidth = width});
        std::vector<std::u32string> lines;
        for (const TextLayout::Line& line : layout.lines) {
            lines.emplace_back();
            for (std::size_t i = line.begin; i < line.end; ++i)
                lines.back() += layout.glyphs[i].code;
        }
        return lines;
    }

    Handle<Node> root;
    std::vector<std::string> clicks;
};

TEST_F(WidgetTest, ATapGoesToTheTopmostCanvasThatCatchesIt) {
    Node& overlay = AddCanvas(5);
    AddButton(overlay, "Above");
    AddButton(AddCanvas(1), "Below");
    Tap(Centre);
    CanvasGroup& group = overlay.Add<CanvasGroup>();
    // A group that is not interactable still stops the pointer, so the second tap reaches nobody.
    // Once it no longer blocks, the third tap falls through to the canvas below.
    group.interactable = false;
    Tap(Centre);
    group.blocksPointer = false;
    Tap(Centre);
    EXPECT_THAT(clicks, ElementsAre("Above", "Below"));
}

TEST_F(WidgetTest, CanvasesDrawBySortOrderAndACanvasInsideAnotherKeepsItsOwn) {
    AddCanvas(5).AddChild("Blue").Add<Image>(Color{0, 0, 1});
    Node& below = AddCanvas(1);
    below.AddChild("Red").Add<Image>(Color{1, 0, 0});
    EXPECT_THAT(Backend().PixelAt(Centre), IsColor(Color{0, 0, 1}));
    // The inner canvas sits inside one of order 1 but has order 10 itself. If it took its parent's
    // order, the blue canvas of order 5 would still cover it.
    below.AddChild("Inner").Add<Canvas>(10).GetNode().AddChild("Green").Add<Image>(Color{0, 1, 0});
    EXPECT_THAT(Backend().PixelAt(Centre), IsColor(Color{0, 1, 0}));
}

TEST_F(WidgetTest, FingersClickApartAndNeitherACancelNorASlideOffClicks) {
    AddButton(*root, "Left", {-300, 0});
    AddButton(*root, "Right", {300, 0});
    const Vec2 left = Centre - Vec2{300, 0};
    const Vec2 right = Centre + Vec2{300, 0};
    // The second finger is pressed last but lifted first, so Right is recorded before Left: a
    // click comes on release, and for each finger on its own.
    Press(left, 1);
    Press(right, 2);
    Release(right, 2);
    Release(left, 1);

    Press(left);
    Send(Touch{0, TouchPhase::Cancelled, left});
    // Pressed on one button and released over the other, which clicks neither of them.
    Press(left);
    Release(right);
    EXPECT_THAT(clicks, ElementsAre("Right", "Left"));
}

TEST_F(WidgetTest, ASwipeScrollsWithInertiaInsteadOfClickingAndHiddenRowsAreNotHit) {
    ScrollView& view = AddList();
    // The list spans 150 above and below the centre, so this point lies beneath it, where the
    // fourth row would be if the mask did not cut it off.
    Tap(Centre - Vec2{0, 200});
    Press(Centre);
    // The drag begins once the finger has passed the threshold, at 16. The remaining 64 of the 700
    // scroll the list, which gives a position near 0.91, where 1 is the top.
    for (float y = 8; y <= 80; y += 8)
        MoveTo(Centre + Vec2{0, y});
    Release(Centre + Vec2{0, 80});
    EXPECT_THAT(clicks, IsEmpty());

    const float atRelease = view.VerticalPosition();
    EXPECT_NEAR(atRelease, 0.9f, 0.03f);
    Wait(0.3f);
    const float inFlight = view.VerticalPosition();
    // Inertia must carry the list at least another 70 units after the finger has left.
    EXPECT_LT(inFlight, atRelease - 0.1f);

    // A finger catches the list.
    Press(Centre);
    Wait(1);
    EXPECT_EQ(view.VerticalPosition(), inFlight);
    Send(Touch{0, TouchPhase::Cancelled, Centre});

    // A turn this large runs into the end of the list. Rows 7 to 9 are then in view, with row 8 in
    // the middle.
    Send(WheelTurn{Centre, -100});
    Tap(Centre);
    EXPECT_THAT(clicks, ElementsAre("8"));
}

TEST_F(WidgetTest, AFingerWithinTheDragThresholdClicksAndADragKeepsTheFingerOutsideItsNode) {
    ScrollView& view = AddList();
    const Vec2 row = Find("1").ScreenBounds().Centre();
    // The threshold lies between the two distances: a slide of 9 still clicks and one of 11 has
    // become a drag, so a single click is expected.
    for (const float slide : {9.0f, 11.0f}) {
        Press(row);
        MoveTo(row + Vec2{0, slide});
        Release(row + Vec2{0, slide});
    }
    // Only the primary button scrolls.
    for (const auto& [phase, rise] :
         {std::pair{TouchPhase::Began, 0}, {TouchPhase::Moved, 20}, {TouchPhase::Moved, 60}, {TouchPhase::Ended, 60}})
        Send(Touch{Touch::MouseFinger, phase, row + Vec2{0, static_cast<float>(rise)}, PointerButton::Secondary});
    EXPECT_THAT(clicks, ElementsAre("1"));
    EXPECT_EQ(view.VerticalPosition(), 1);

    // The travel up to the threshold does not scroll; the rest does, far to the side of the list too.
    Press(row);
    MoveTo(row + Vec2{0, 20});
    MoveTo(row + Vec2{600, 60});
    // The move to 20 starts the drag without scrolling. The next 40 upwards count, and 40 of 700
    // leave about 0.943; the 600 sideways play no part.
    EXPECT_NEAR(view.VerticalPosition(), 1 - 40.0f / 700, 0.001f);
    Send(Touch{0, TouchPhase::Cancelled, row + Vec2{600, 60}});
    EXPECT_THAT(clicks, ElementsAre("1"));
}

TEST_F(WidgetTest, AButtonShowsTheColourOfEachStateAndAGroupCanDisableIt) {
    Button& button = AddButton(*root, "Button");
    // With no fade, a new state shows its full colour in the next picture rather than a blend with
    // the last one.
    button.colors = {.normal = Color::White(),
                     .pressed = Color{1, 0, 0},
                     .selected = Color{0, 1, 0},
                     .disabled = Color{0, 0, 1},
                     .fadeSeconds = 0};
    Step();
    EXPECT_THAT(Backend().PixelAt(Centre), IsColor(Color::White()));
    Press(Centre);
    EXPECT_THAT(Backend().PixelAt(Centre), IsColor(Color{1, 0, 0}));
    Release(Centre);
    // The released button keeps the focus, so it shows the selected colour and not the normal one.
    EXPECT_THAT(Backend().PixelAt(Centre), IsColor(Color{0, 1, 0}));

    root->Add<CanvasGroup>().interactable = false;
    Step();
    EXPECT_THAT(Backend().PixelAt(Centre), IsColor(Color{0, 0, 1}));
    // The button still has the focus, but neither the key nor the tap may add to the one click
    // made before the group was disabled.
    PressKey(Key::Return);
    Tap(Centre);
    EXPECT_THAT(clicks, ElementsAre("Button"));
}

TEST_F(WidgetTest, ADropdownListClosesOnATapElsewhereAndIsWorkedByKeys) {
    Node& node = root->AddChild("Dropdown", Placement::At({}, {400, 80}));
    node.Add<Image>();
    Dropdown& dropdown = node.Add<Dropdown>();
    dropdown.options = {"窗口", "全屏", "无边框"};
    std::vector<int> changes;
    dropdown.changed.Connect(&node, [&](int value) { changes.push_back(value); });

    Tap(dropdown);
    ASSERT_TRUE(TryFind("DropdownList"));
    // Far from the dropdown and its list. Closing this way chooses nothing, so changes stays
    // empty.
    Tap({100, 100});
    EXPECT_FALSE(TryFind("DropdownList"));

    Focus::Set(dropdown);
    PressKey(Key::Return);
    ASSERT_TRUE(TryFind("DropdownList"));
    // The list starts at the current option, 0, so two steps down lead to the third. Return
    // reports its index, closes the list and gives the focus back to the dropdown.
    PressKey(Key::Down);
    PressKey(Key::Down);
    PressKey(Key::Return);
    EXPECT_FALSE(TryFind("DropdownList"));
    EXPECT_EQ(Focus::Current(), &node);

    // From here neither a tap nor a key may open the list, and changes keeps its single entry.
    dropdown.interactable = false;
    Tap(dropdown);
    PressKey(Key::Return);
    EXPECT_FALSE(TryFind("DropdownList"));
    EXPECT_THAT(changes, ElementsAre(2));
}

TEST_F(WidgetTest, KeysMoveTheFocusAndSubmitButNeverUnderACover) {
    ScrollView& view = AddList();
    Focus::Set(&Find("0"));
    for (int i = 0; i < 4; ++i)
        PressKey(Key::Down);
    PressKey(Key::Return);
    // Row 4 starts below the visible 300, so the list must have scrolled to follow the focus. Its
    // full height of 100 in view shows that it was not left half hidden.
    EXPECT_EQ(VisibleBounds(Find("4")).Height(), 100);
    EXPECT_LT(view.VerticalPosition(), 1);

    // Transparent, yet it covers the list. Row 4 would otherwise take the Space as a second click.
    root->AddChild("Cover").Add<Image>(Color::Clear());
    PressKey(Key::Space);
    EXPECT_THAT(clicks, ElementsAre("4"));
}

TEST_F(WidgetTest, ExplicitLinksLeadTheFocusPastNearerControlsButNeverToAHiddenOne) {
    Button& a = AddButton(*root, "A", {-400, 0});
    Button& b = AddButton(*root, "B");
    Button& c = AddButton(*root, "C", {400, 0});
    // Right from A goes to C although B is nearer. C has a link to the left and none upwards, so
    // Up leaves the focus where it is.
    a.navigation = {.mode = Navigation::Mode::Explicit, .right = c};
    c.navigation = {.mode = Navigation::Mode::Explicit, .left = b};
    std::vector<std::string> seen;
    EventRelay& relay = c.GetNode().Add<EventRelay>();
    relay.selected.Connect(&relay, [&] { seen.push_back("selected"); });
    relay.deselected.Connect(&relay, [&] { seen.push_back("deselected"); });

    Focus::Set(a);
    PressKey(Key::Right);
    PressKey(Key::Up);
    // The link from C now points to a hidden button, so the focus stays on C. The relay confirms
    // this with one selection and one deselection, the latter when B is shown again and reached.
    b.GetNode().SetActive(false);
    PressKey(Key::Left);
    EXPECT_EQ(Focus::Current(), &c.GetNode());
    b.GetNode().SetActive(true);
    PressKey(Key::Left);
    PressKey(Key::Return);
    EXPECT_THAT(clicks, ElementsAre("B"));
    EXPECT_THAT(seen, ElementsAre("selected", "deselected"));
}

TEST_F(WidgetTest, SlidersTogglesAndDropdownsFollowTouches) {
    const auto place = [this](float y) -> Node& {
        return root->AddChild("Control", Placement::At({0, y}, {400, 80})).Add<Image>().GetNode();
    };
    Slider& slider = place(200).Add<Slider>();
    Toggle& toggle = place(100).Add<Toggle>();
    Dropdown& dropdown = place(0).Add<Dropdown>();
    dropdown.options = {"小", "大"};

    // The slider runs from 760 to 1160 across, so a press at 860 lies a quarter of the way along.
    Press(Centre + Vec2{-100, 200});
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    // Far beyond the end and well below the slider: the drag still belongs to it, and the value
    // stops at 1.
    MoveTo({1900, 10});
    Release({1900, 10});
    EXPECT_FLOAT_EQ(slider.Value(), 1);
    Tap(toggle);
    EXPECT_TRUE(toggle.IsOn());
    Tap(dropdown);
    Tap("大");
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_FALSE(TryFind("DropdownList"));
}

TEST_F(WidgetTest, ArrowKeysStepAFocusedSliderAndACheckmarkShowsOnlyWhileItsToggleIsOn) {
    Node& track = root->AddChild("Slider", Placement::At({0, 100}, {400, 80}));
    track.Add<Image>();
    Slider& slider = track.Add<Slider>();
    slider.fill = track.AddChild("Fill");
    slider.SetValue(0.5f);
    Focus::Set(slider);
    // Each press adds 0.1, from 0.5 to 0.7. The press to the left comes after the slider is
    // disabled and changes nothing.
    PressKey(Key::Right);
    PressKey(Key::Right);
    slider.interactable = false;
    PressKey(Key::Left);
    EXPECT_NEAR(slider.Value(), 0.7f, 1e-5f);
    // The fill takes the value's share of the track: 0.7 of 400.
    EXPECT_NEAR(slider.fill->GetFrame().bounds.Width(), 280, 0.01f);

    Node& box = root->AddChild("Toggle", Placement::At({0, -100}, {80, 80}));
    box.Add<Image>();
    Toggle& toggle = box.Add<Toggle>();
    toggle.checkmark = box.AddChild("Check").Add<Image>();
    // The toggle is off at first, and a frame passes before the checkmark is expected to show it.
    Step();
    EXPECT_FALSE(toggle.checkmark->IsEnabled());
    Tap(toggle);
    EXPECT_TRUE(toggle.checkmark->IsEnabled());
}

TEST_F(WidgetTest, LinesNeverStartWithClosingPunctuationAndUnbreakableRunsAreCut) {
    // Four characters fit in 40, but after the first four the comma would start a line, so the
    // character before it moves down too. The last three stay together for the same reason.
    EXPECT_THAT(Lines("欢迎来到，地牢“深处”。", 40), ElementsAre(U"欢迎来", U"到，地牢", U"“深", U"处”。"));
    // No break is allowed anywhere in this run, so it is cut where the width ends, after three
    // characters, and the next line has to start with a mark.
    EXPECT_THAT(Lines("！！！！！", 30), ElementsAre(U"！！！", U"！！"));
    EXPECT_THAT(Lines("一\n\n二", 40), ElementsAre(U"一\n", U"\n", U"二"));

    // Also on lines narrower than a run that may not be broken: its closing marks hang over the edge.
    constexpr std::u32string_view Closing = U"，。、；：？！）》」』”’…";
    const std::string text = "他说：“地牢（第二十七层）里，有《旧约》、「铁门」和『灯』吗？”没有……！我们走吧。";
    // From two to twelve characters a line, so that the breaks fall at many different places in
    // the text.
    for (float width = 20; width <= 120; width += 10)
        for (const std::u32string& line : Lines(text, width))
            EXPECT_EQ(Closing.find(line.front()), std::u32string_view::npos) << width;
}

TEST_F(WidgetTest, TagsStyleTheTextEvenBeforeTheyAreClosed) {
    const auto layout =
        TextLayout::Of("<b>甲</b><u><size=20><color=#FF000080>乙", {.font = &Font::Get({}), .fontSize = 10});
    // The two characters, plus the three of the tag u, which is not a known one and stays in the
    // text as written.
    ASSERT_EQ(layout.glyphs.size(), 5u);
    EXPECT_TRUE(layout.glyphs[0].bold);
    EXPECT_EQ(layout.glyphs[1].code, U'<');
    EXPECT_FALSE(layout.glyphs[4].bold);
    EXPECT_EQ(layout.glyphs[4].fontSize, 20);
    EXPECT_THAT(*layout.glyphs[4].color, IsColor(Color{1, 0, 0}));
    // The line is 1.3 times as high as its largest font size, here 20.
    EXPECT_FLOAT_EQ(layout.size.y, 26);
}

TEST_F(WidgetTest, AGlyphDrawnBeforeTakesItsNewColourAndSize) {
    constexpr char32_t Block = U'\u2588';
    // The pixels below assume a shape that fills its cell, which a replacement for a missing glyph
    // might not.
    ASSERT_TRUE(Font::Get({}).HasGlyph(Block));
    Text& label = root->AddChild("Label", Placement::At({}, {400, 400})).Add<Text>("\u2588", 200);
    label.color = Color{1, 0, 0};
    EXPECT_THAT(Backend().PixelAt(Centre), IsColor(Color{1, 0, 0}));
    label.color = Color{0, 1, 0};
    EXPECT_THAT(Backend().PixelAt(Centre), IsColor(Color{0, 1, 0}));
    // At this size the block ends well within 60 of the centre, so black on both sides shows that
    // the glyph was not reused at 200. Going back to 200 must cover those points again.
    label.fontSize = 40;
    EXPECT_THAT(Backend().PixelAt(Centre), IsColor(Color{0, 1, 0}));
    for (const float side : {-60.0f, 60.0f})
        EXPECT_THAT(Backend().PixelAt(Centre + Vec2{side, 0}), IsColor(Color::Black()));
    label.fontSize = 200;
    for (const float side : {-60.0f, 60.0f})
        EXPECT_THAT(Backend().PixelAt(Centre + Vec2{side, 0}), IsColor(Color{0, 1, 0}));
}

TEST_F(WidgetTest, ARowGrowsWithItsWrappedLabel) {
    Node& row = root->AddChild("Row", Placement::At({}, {120, 10}));
    row.Add<LayoutGroup>(LayoutGroup::Direction::Horizontal, 0, Insets::All(10));
    row.Add<HeightFitter>();
    Node& label = row.AddChild("Label");
    label.Add<Text>("一二三四五六七八九十百", 20);
    LayoutElement& element = label.Add<LayoutElement>();
    // Asks for 40 but takes a share of the free width, so the label grows to the 100 that the
    // padding leaves in the row.
    element.preferredWidth = 40;
    element.flexibleWidth = 1;
    Step();
    // Five characters of size 20 fit in 100, so eleven need three lines of 26, which makes 78. The
    // padding of 10 above and below brings the row to 98.
    EXPECT_EQ(label.Size(), (Vec2{100, 78}));
    EXPECT_EQ(row.Size().y, 98);
}

TEST_F(WidgetTest, AGridFillsRowsFromTheTopCentredAndAsksForTheHeightOfItsRows) {
    Node& grid = root->AddChild("Grid", Placement::At({}, {330, 10}));
    grid.Add<GridLayout>(Vec2{100, 50}, Vec2{10, 10});
    grid.Add<HeightFitter>();
    for (int cell = 0; cell < 5; ++cell)
        grid.AddChild(std::to_string(cell));
    grid.AddChild("Hidden").SetActive(false);
    Step();
    const Rect area = grid.ScreenBounds();
    // Three cells and two gaps take 320 of the 330, and a fourth would not fit. Five cells thus
    // need two rows: 50, a gap of 10 and 50 again.
    EXPECT_EQ(area.Height(), 110);
    // The 10 left over is split, so the first column starts 5 in. Cell 4 is the second of the
    // lower row, at 5 + 110 = 115.
    EXPECT_EQ(Find("0").ScreenBounds(), (Rect{{area.min.x + 5, area.max.y - 50}, {area.min.x + 105, area.max.y}}));
    EXPECT_EQ(Find("4").ScreenBounds().min, (Vec2{area.min.x + 115, area.min.y}));
}

TEST_F(WidgetTest, AMeshIsDrawnInItsNodesSpaceInItsVertexColoursTimesItsTint) {
    // The half of its rectangle below the diagonal from top left to bottom right.
    struct LowerHalf : MeshGraphic {
        void BuildMesh(Mesh& mesh, const Rect& bounds) const override {
            const Color green{0, 1, 0};
            mesh.AddTriangle(mesh.AddVertex(bounds.min, green), mesh.AddVertex({bounds.max.x, bounds.min.y}, green),
                             mesh.AddVertex({bounds.min.x, bounds.max.y}, green));
        }
    };
    LowerHalf& mesh = root->AddChild("Mesh", Placement::At({100, 0}, {200, 200})).Add<LowerHalf>();
    // The node spans 0 to 200 to the right of the centre. This point is 40 right of its middle and
    // 80 below, so under the diagonal; the next one lies above it. The third would be covered if
    // the mesh ignored its node's position.
    EXPECT_THAT(Backend().PixelAt(Centre + Vec2{140, -80}), IsColor(Color{0, 1, 0}));
    EXPECT_THAT(Backend().PixelAt(Centre + Vec2{140, 80}), IsColor(Color::Black()));
    EXPECT_THAT(Backend().PixelAt(Centre + Vec2{-20, -80}), IsColor(Color::Black()));
    mesh.tint = Color::White().WithAlpha(0.5f);
    // The tint halves the alpha, and over black that halves the green.
    EXPECT_THAT(Backend().PixelAt(Centre + Vec2{140, -80}), IsColor(Color{0, 0.5f, 0}));
}

TEST_F(WidgetTest, AQuadOfOneColourAlongTheAxesIsDrawnAsAFill) {
    struct Boxes : MeshGraphic {
        void BuildMesh(Mesh& mesh, const Rect& bounds) const override {
            const Color red{1, 0, 0, 0.5f};
            // The bounds run from -100 to 100, so this rectangle is 150 wide. It has one colour
            // and sides along the axes, the case that becomes a single fill.
            mesh.AddQuad({{{bounds.min, red}, {{bounds.min.x, 50}, red}, {{50, 50}, red}, {{50, bounds.min.y}, red}}});
            // One white corner in this quad and one moved corner in the next rule out a fill, so
            // both are split into two triangles. With the fill, that makes five commands.
            mesh.AddQuad({{{{0, 0}, red}, {{0, 50}, red}, {{50, 50}, Color::White()}, {{50, 0}, red}}});
            mesh.AddQuad({{{{0, 0}, red}, {{0, 50}, red}, {{60, 40}, red}, {{50, 0}, red}}});
        }
    };
    Boxes& boxes = root->AddChild("Boxes", Placement::At({}, {200, 200})).Add<Boxes>();
    boxes.tint = Color{1, 1, 1, 0.5f};
    DrawList list;
    Canvas::DrawAll(list);
    ASSERT_EQ(list.commands.size(), 5);
    const auto* fill = std::get_if<draw::Fill>(&list.commands[0].shape);
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->area.Width(), 150);
    // Vertex colour times tint: an alpha of 0.5 by 0.5 gives 0.25.
    EXPECT_EQ(list.commands[0].color, (Color{1, 0, 0, 0.25f}));
    for (std::size_t i = 1; i < list.commands.size(); ++i)
        EXPECT_TRUE(std::holds_alternative<draw::Triangle>(list.commands[i].shape)) << i;
}

// Lines one pixel wide on whole pixels have their edges on half pixels, where a fill's rounding and the triangles'
// rule for edges differ: each line still covers one row or column.
TEST_F(WidgetTest, ALineOnePixelWideStaysOnePixelWide) {
    struct Lines : MeshGraphic {
        void BuildMesh(Mesh& mesh, const Rect&) const override {
            for (const float at : {0.0f, 11.0f}) {
                // The upright lines stand 30 further left, at -30 and -19, away from the column
                // where the rows are counted.
                mesh.AddLine({-50, at}, {50, at}, 1, Color::White());
                mesh.AddLine({at - 30, -50}, {at - 30, 50}, 1, Color::White());
            }
        }
    };
    root->AddChild("Lines", Placement::At({}, {200, 200})).Add<Lines>();
    for (const float at : {0.0f, 11.0f}) {
        int rows = 0;
        int columns = 0;
        // Looks at the middles of ten neighbouring pixels across the line and counts the bright
        // ones. None would mean that the line vanished, two that it was widened.
        for (float step = -5; step < 5; ++step) {
            rows += Backend().PixelAt(Centre + Vec2{20, at + step + 0.5f}).r > 0.5f;
            columns += Backend().PixelAt(Centre + Vec2{at - 30 + step + 0.5f, 30}).r > 0.5f;
        }
        EXPECT_EQ(rows, 1) << at;
        EXPECT_EQ(columns, 1) << at;
    }
}

TEST_F(WidgetTest, AWidgetThatFailsToDrawIsLoggedAndTheRestIsDrawn) {
    struct Torn : MeshGraphic {
        // Names three vertices of which none was added, so building this mesh fails.
        void BuildMesh(Mesh& mesh, const Rect&) const override { mesh.AddTriangle(0, 1, 2); }
    };
    root->AddChild("Torn").Add<Torn>();
    root->AddChild("Whole").Add<Image>();
    // The second image comes after the failed one in the same canvas and must still be drawn.
    EXPECT_THAT(Backend().PixelAt(Centre), IsColor(Color::White()));
    EXPECT_THAT(TakeLog(Log::Level::Error), testing::SizeIs(1));
}

TEST_F(WidgetTest, APictureKeepsItsAspectOrCoversItsRectangleCroppedAndAnOutlineSurroundsIt) {
    // Twice as wide as tall, in a square of 200.
    const SpritePtr wide = Sprite::FromPixels("", {{2, 1}, {0xFFFF0000, 0xFFFF0000}});
    Image& image = root->AddChild("Image", Placement::At({}, {200, 200})).Add<Image>(wide, Image::Fit::KeepAspect);
    // The picture becomes 200 by 100 and ends 50 above the centre, between these two points.
    EXPECT_THAT(Backend().PixelAt(Centre + Vec2{0, 45}), IsColor(Color{1, 0, 0}));
    EXPECT_THAT(Backend().PixelAt(Centre + Vec2{0, 55}), IsColor(Color::Black()));

    image.fit = Image::Fit::Cover;
    // To fill the height it grows to 400 by 200, and what sticks out at the sides is cut off at
    // 100.
    EXPECT_THAT(Backend().PixelAt(Centre + Vec2{0, 95}), IsColor(Color{1, 0, 0}));
    EXPECT_THAT(Backend().PixelAt(Centre + Vec2{105, 0}), IsColor(Color::Black()));

    image.fit = Image::Fit::KeepAspect;
    Outline& outline = image.GetNode().Add<Outline>();
    outline.color = Color{0, 0, 1};
    outline.offset = {4, 4};
    // These points lie 2 beyond the picture's edges, at 100 and 50, and so within the outline's 4;
    // the point at 108 lies past it. The centre stays red because the outline goes behind the
    // picture.
    for (const Vec2 beside : {Vec2{102, 0}, Vec2{0, 52}, Vec2{-102, -52}})
        EXPECT_THAT(Backend().PixelAt(Centre + beside), IsColor(Color{0, 0, 1}));
    EXPECT_THAT(Backend().PixelAt(Centre), IsColor(Color{1, 0, 0}));
    EXPECT_THAT(Backend().PixelAt(Centre + Vec2{108, 0}), IsColor(Color::Black()));
    outline.SetEnabled(false);
    EXPECT_THAT(Backend().PixelAt(Centre + Vec2{102, 0}), IsColor(Color::Black()));
}

TEST_F(WidgetTest, AScreenshotIsAnOpaquePngOfTheScreen) {
    root->AddChild("Red", Placement::Anchored(Anchor::TopLeft, {}, {100, 100})).Add<Image>(Color{1, 0, 0});
    const auto file = DataFolder() / "shot.png";
    std::filesystem::create_directories(DataFolder());
    Backend().SaveScreenshot(file);
    const SpritePtr shot = Sprite::FromFile(file);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Size(), (Vec2{1920, 1080}));
    const Bitmap pixels = shot->Decode();
    // Rows of a bitmap count from the top, unlike screen coordinates, so the red square is in row
    // 0. The last pixel is the empty background, which must be saved as opaque black and not as
    // transparent.
    EXPECT_EQ(pixels.Row(0)[0], 0xFFFF0000);
    EXPECT_EQ(pixels.Row(1079)[1919], 0xFF000000);
}

TEST_F(WidgetTest, PicturesAreSlicedTintedGreyedAndClipped) {
    // A red border one pixel wide around a green middle.
    Bitmap pixels{{3, 3}, std::vector<std::uint32_t>(9, 0xFFFF0000)};
    pixels.Row(1)[1] = 0xFF00FF00;
    Node& mask = root->AddChild("Mask", Placement::At({-50, 0}, {100, 400}));
    mask.Add<RectMask>();
    Image& image =
        mask.AddChild("Image", Placement::At({50, 0}, {200, 200})).Add<Image>(Sprite::FromPixels("", pixels));
    // Keeps the border one unit wide while the middle stretches. Scaled as a whole, the border
    // would take a third of the 200 and the point 2 inside would be red.
    image.slices = Insets::All(1);

    EXPECT_THAT(Backend().PixelAt(Centre - Vec2{100, 0}), IsColor(Color{1, 0, 0}));
    EXPECT_THAT(Backend().PixelAt(Centre - Vec2{98, 0}), IsColor(Color{0, 1, 0}));
    // The image reaches 100 to the right of the centre, but the mask ends at the centre.
    EXPECT_THAT(Backend().PixelAt(Centre + Vec2{2, 0}), IsColor(Color::Black()));
    mask.Add<CanvasGroup>().alpha = 0.5f;
    image.material = Material::Grey;
    // Full green turns to a grey of about 0.58, and the group's alpha halves that over black. The
    // point lies within the mask, in the green middle.
    EXPECT_THAT(Backend().PixelAt(Centre - Vec2{50, 0}), IsColor(Color::Grey(0.29f)));
}

TEST_F(WidgetTest, GlyphsTakeTheirLabelsColourAndFade) {
    Text& label = root->AddChild("Label", Placement::At({}, {400, 400})).Add<Text>("■", 300);
    label.color = {1, 0, 0};
    EXPECT_THAT(Backend().PixelAt(Centre), IsColor(Color{1, 0, 0}));
    // The same glyph is drawn again in another colour, so the first colour must not stick to it.
    label.color = {0, 0, 1};
    EXPECT_THAT(Backend().PixelAt(Centre), IsColor(Color{0, 0, 1}));
    // The group sits on the root canvas, so its alpha reaches the label below it and halves the
    // blue over black.
    root->Add<CanvasGroup>().alpha = 0.5f;
    EXPECT_THAT(Backend().PixelAt(Centre), IsColor(Color{0, 0, 0.5f}));
}

} // namespace
