// Where the guide's cards and its spotlight go. All lengths are in the overlay's own space, with the origin in its
// middle.
#include "ui/GuideHelpOverlay.h"

#include "board/TouchInputMode.h"
#include "engine/Strings.h"
#include "ui/GuideTopicAnchor.h"
#include "ui/Widgets.h"

using namespace engine;

namespace dungeon {
namespace {

// Also the greatest width of a tutorial card that stands above or below its target.
constexpr float HelpWidth = 1100;
constexpr float HelpTextWidth = 980;
constexpr float DetailsHeight = 240;
constexpr float TextSlack = 12;

constexpr float HoleMargin = 10;
constexpr float ScreenMargin = 12;
constexpr float OutlineWidth = 2;
// The card stands beside the target when there is this much room. It prefers the left and the lower side, unless the
// other has clearly more.
constexpr float LeastSideRoom = 400;
constexpr float SideBias = 60;

void Place(const Component& part, Vec2 centre, Vec2 size) {
    part.GetNode().rect = Placement::At(centre, size);
}

// A negative extent becomes zero, so a strip with no room between the hole and the edge vanishes
// instead of turning inside out.
void Cover(const Component& part, const Rect& area) {
    Place(part, area.Centre(), {std::max(area.Width(), 0.0f), std::max(area.Height(), 0.0f)});
}

// The lower bound wins when the two cross.
float KeepWithin(float value, float lowest, float highest) {
    return std::max(std::min(value, highest), lowest);
}

} // namespace

void GuideHelpOverlay::LayOutHelpCard() {
    const bool hasTitle = !IsBlank(_entry->title);
    const bool hasMain = !_entry->main.empty();
    const bool hasDetails = !_entry->details.empty();
    // The wish to see details has no effect on a topic without any.
    const bool expanded = _expanded && hasDetails;
    _view.helpTitle->text = _entry->title;
    _view.mainText->text = TouchInputMode::AdaptCopy(Join(_entry->main, "\n"));
    _view.detailText->text = TouchInputMode::AdaptCopy(Join(_entry->details, "\n\n"));
    _view.detailsLabel->text = expanded ? GuideCatalog::Shared().detailsClose : GuideCatalog::Shared().detailsOpen;
    _view.helpTitle->GetNode().SetActive(hasTitle);
    _view.mainText->GetNode().SetActive(hasMain);
    _view.detailsButton->GetNode().SetActive(hasDetails);
    _view.detailsScroll->GetNode().SetActive(expanded);
    _view.replay->GetNode().SetActive(_entry->HasIntro());

    // The text is measured at the width it will be placed in, after its new content was set above;
    // a different width would wrap it differently.
    const float mainHeight = hasMain ? std::max(_view.mainText->PreferredHeight(HelpTextWidth) + TextSlack, 36.0f) : 0;
    // With a title, closed details and a main height of 112, this is 62 + 88 + 112 + 0 + 92 = 354.
    // The final 92 is the row of buttons at the bottom.
    const float wanted =
        (hasDetails ? 62.0f : 12.0f) + (hasTitle ? 88.0f : 30.0f) + mainHeight + (expanded ? 260.0f : 0.0f) + 92;
    // At least 260 even on a very low screen, since KeepWithin favours the lower bound.
    const float height = KeepWithin(wanted, 260, _view.root->Size().y - 70);
    _view.helpCard->rect.size = {HelpWidth, height};

    // From here on y is the top of the space still free. At height 354 it starts at 149, falls to
    // 91 below the title, to -21 below the main text and to -83 below the details button. The
    // bottom buttons are centred at -129 and 80 high, so they begin at -89, just beneath.
    float y = height / 2 - 28;
    if (hasTitle) {
        Place(*_view.helpTitle, {0, y - 26}, {990, 52});
        y -= 58;
    }
    Place(*_view.mainText, {0, y - mainHeight / 2}, {HelpTextWidth, mainHeight});
    y -= mainHeight;
    if (hasDetails) {
        _view.detailsButton->GetNode().rect.position = {0, y - 31};
        y -= 62;
    }
    if (expanded) {
        Place(*_view.detailsScroll, {0, y - DetailsHeight / 2}, {HelpTextWidth, DetailsHeight});
        Widgets::FitScrollText(*_view.detailsScroll, *_view.detailText, TextSlack);
    }
    // Two buttons 340 wide, centred at -235 and 235, leave 130 between them. Without an intro the
    // replay button is hidden and this one moves to the middle.
    _view.close->GetNode().rect.position = {_entry->HasIntro() ? 235.0f : 0, 48 - height / 2};
    _view.replay->GetNode().rect.position = {-235, 48 - height / 2};
}

void GuideHelpOverlay::PlaceSpotlight() {
    const Rect screen = _view.root->GetFrame().bounds;
    const Rect hole = SpotlightHole();
    const auto [left, bottom] = hole.min;
    const auto [right, top] = hole.max;

    // The left and right dimmers take the full height, and the other two only the hole's width.
    // They therefore meet without overlapping, which would show as darker patches.
    Cover(*_view.dimmers[0], {screen.min, {left, screen.max.y}});
    Cover(*_view.dimmers[1], {{right, screen.min.y}, screen.max});
    Cover(*_view.dimmers[2], {{left, screen.min.y}, {right, bottom}});
    Cover(*_view.dimmers[3], {{left, top}, {right, screen.max.y}});

    // The outlines lie just inside the edges of the hole, so the dimmers do not cover them.
    Cover(*_view.outlines[0], {hole.min, {right, bottom + OutlineWidth}});
    Cover(*_view.outlines[1], {{left, top - OutlineWidth}, hole.max});
    Cover(*_view.outlines[2], {hole.min, {left + OutlineWidth, top}});
    Cover(*_view.outlines[3], {{right - OutlineWidth, bottom}, hole.max});

    PlaceTutorialCard(hole);
}

Rect GuideHelpOverlay::SpotlightHole() const {
    // Needs a live _source. OnUpdate ensures this by closing the guide when the anchor is gone,
    // before it shows the step.
    const Node* target = _source->TutorialTarget(_entry->TargetOf(_step));
    // A step without a visible target points at the anchor's help button, or at the anchor itself
    // when it has none.
    if (!target || !target->IsActiveInScene())
        target = _source->help ? &_source->help->GetNode() : &_source->GetNode();

    const Frame overlay = _view.root->GetFrame();
    const Rect bounds = target->ScreenBounds();
    const Vec2 margin{HoleMargin, HoleMargin};
    const Vec2 inset{ScreenMargin, ScreenMargin};
    // The bounds are converted to the overlay's space before the margin is added, so the margin is
    // in overlay units, like the rest of the layout.
    const Rect hole{overlay.ToLocal(bounds.min) - margin, overlay.ToLocal(bounds.max) + margin};
    // Clipped to 12 inside the edges, so the outline stays on screen around a target that fills
    // it.
    return hole.Intersection({overlay.bounds.min + inset, overlay.bounds.max - inset});
}

void GuideHelpOverlay::PlaceTutorialCard(const Rect& hole) {
    const Rect screen = _view.root->GetFrame().bounds;
    const float roomRight = screen.max.x - hole.max.x;
    const float roomLeft = hole.min.x - screen.min.x;
    // With 500 on the left, 540 on the right is not enough to win, but 570 is.
    const bool onTheRight = roomRight > roomLeft + SideBias;
    if (const float room = onTheRight ? roomRight : roomLeft; room >= LeastSideRoom) {
        // The frame reaches 28 beyond the card on either side. Room of 600 gives a card 534 wide
        // and a frame of 590; even the least room, 400, holds the 340 card with its frame of 396.
        LayOutTutorialCard(KeepWithin(room - 66, 340, 740), screen.Height() - 100);
        _view.tutorialCopy->rect.position = {onTheRight ? screen.max.x - room / 2 : screen.min.x + room / 2, 0};
        return;
    }

    const float roomAbove = screen.max.y - hole.max.y;
    const float roomBelow = hole.min.y - screen.min.y;
    // The card gets at least 230 even where neither side has that much, and then reaches over part
    // of the target rather than becoming unreadable.
    const float heightLimit = std::max(std::max(roomAbove, roomBelow) - 24, 230.0f);
    const float height = LayOutTutorialCard(std::min(screen.Width() - 90, HelpWidth), heightLimit);
    const float y = roomAbove > roomBelow + SideBias ? screen.max.y - roomAbove / 2 : screen.min.y + roomBelow / 2;
    // Keeps the card 10 away from the upper and lower edges. With the screen's bottom at -360,
    // room of 200 below and a height of 230, the centre wanted is -260, but the clearance of 125
    // raises it to -235.
    const float clearance = height / 2 + 10;
    _view.tutorialCopy->rect.position = {0, KeepWithin(y, screen.min.y + clearance, screen.max.y - clearance)};
}

// Returns the card's height.
float GuideHelpOverlay::LayOutTutorialCard(float width, float heightLimit) {
    const bool hasTitle = !IsBlank(_entry->title);
    const float textHeight = _view.tutorialText->PreferredHeight(width) + TextSlack;
    // A measured text height of 312 under a title gives 178 + 312 = 490. Short texts still get
    // 360, but the limit has the last word.
    const float height = std::min(std::max((hasTitle ? 178.0f : 118.0f) + textHeight, 360.0f), heightLimit);
    const float top = height / 2;
    _view.tutorialCopy->rect.size = {width, height};

    _view.tutorialTitle->GetNode().SetActive(hasTitle);
    Place(*_view.tutorialTitle, {0, top - 30}, {width, 54});
    if (_view.tutorialScroll) {
        // At height 490 with a title the view is 326 high and shows all 312 of the text. Cut down
        // to 300, it is 136 high and the text scrolls.
        const float viewHeight = std::max(height - (hasTitle ? 164.0f : 104.0f), 72.0f);
        Place(*_view.tutorialScroll, {0, top - (hasTitle ? 74.0f : 12.0f) - viewHeight / 2}, {width, viewHeight});
        // The position is the scroll view's, so only the size is set.
        Node& text = _view.tutorialText->GetNode();
        text.SetWidth(width);
        // Never lower than the view, so a short text fills it.
        text.SetHeight(std::max(textHeight, viewHeight));
    }
    // Both are measured from the card's bottom edge, which is at -top: the step count 62 above it
    // and the skip button 20.
    Place(*_view.stepText, {0, 62 - top}, {width, 34});
    _view.skip->GetNode().rect.position = {0, 20 - top};
    return height;
}

} // namespace dungeon
