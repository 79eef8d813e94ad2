// Touches played through the real frame loop onto UI elements: which touches the UI takes, and the
// pointer-down, up, click and drag each element hears.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Engine.h"
#include "engine/ui/PointerEvents.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::GameObject;
using engine::PointerEventData;
using engine::Vec2;
using Journal = std::vector<std::string>;

// Streams print whole floats without a decimal point, so a move of 450 reads "(450,450)" and
// journal entries can be compared as exact strings.
std::string Delta(Vec2 delta) {
    std::ostringstream text;
    text << '(' << delta.x << ',' << delta.y << ')';
    return text.str();
}

// Hears every pointer event and writes it down as "name.Event". All listeners in a test share one
// journal, so it also shows the order of events between elements.
class AllPointerEvents : public engine::Component,
                         public engine::PointerDownHandler,
                         public engine::PointerUpHandler,
                         public engine::PointerClickHandler,
                         public engine::DragHandler {
public:
    explicit AllPointerEvents(Journal& journal) : journal_(journal) {}

    void OnPointerDown(const PointerEventData& event) override {
        Note("Down", event);
        if (onDown) onDown(event);
    }
    void OnPointerUp(const PointerEventData& event) override { Note("Up", event); }
    void OnPointerClick(const PointerEventData& event) override { Note("Click", event); }
    void OnDrag(const PointerEventData& event) override { Note("Drag" + Delta(event.delta), event); }

    // Optional; runs after the press is noted, so that a test can act from inside the handler.
    std::function<void(const PointerEventData&)> onDown;
    // A copy of the latest event, whatever its kind, for checks on positions and targets that the
    // journal leaves out.
    PointerEventData last;

private:
    void Note(const std::string& what, const PointerEventData& event) {
        journal_.push_back(gameObject().name() + "." + what);
        last = event;
    }
    Journal& journal_;
};

// Handles clicks and nothing else, so other events have to find their handler further up the
// hierarchy.
class ClickOnly : public engine::Component, public engine::PointerClickHandler {
public:
    explicit ClickOnly(Journal& journal) : journal_(journal) {}
    void OnPointerClick(const PointerEventData&) override {
        journal_.push_back(gameObject().name() + ".Click");
    }

private:
    Journal& journal_;
};

// The counterpart of ClickOnly for drags; the delta goes into the journal as well.
class DragOnly : public engine::Component, public engine::DragHandler {
public:
    explicit DragOnly(Journal& journal) : journal_(journal) {}
    void OnDrag(const PointerEventData& event) override {
        journal_.push_back(gameObject().name() + ".Drag" + Delta(event.delta));
    }

private:
    Journal& journal_;
};

// Two elements with a gap between them and one shared journal. Members are built in the order they
// are declared, so the journal and the objects must stay above the listeners that use them.
class PointerEventsTest : public ui_test::UiFixture {
protected:
    // Scripted input takes effect only when a frame runs, so this plays one and then returns the
    // state of finger 0.
    const engine::Touch& Frame() {
        loop.RunFrames(1);
        return loop.engine.input.GetTouch(0);
    }

    Journal journal;
    GameObject& left = AddRect(canvasObject, "left", {{0, 0}, {100, 100}});
    GameObject& right = AddRect(canvasObject, "right", {{200, 0}, {300, 100}});
    AllPointerEvents& leftEvents = left.AddComponent<AllPointerEvents>(journal);
    AllPointerEvents& rightEvents = right.AddComponent<AllPointerEvents>(journal);
};

TEST_F(PointerEventsTest, ATouchOnTheUiIsTakenForItsWholeLifeAndTheGamesTouchIsLeftAlone) {
    script.Press(0, {50, 50});
    EXPECT_TRUE(Frame().takenByUI);
    script.MoveTo(0, {500, 500});  // leaving the element does not give the touch back
    EXPECT_TRUE(Frame().takenByUI);
    EXPECT_TRUE(Frame().takenByUI);  // standing still
    script.Release(0);
    const engine::Touch& ended = Frame();
    EXPECT_EQ(ended.phase, engine::TouchPhase::Ended);
    EXPECT_TRUE(ended.takenByUI);

    // This point lies on neither element, so the new press belongs to the game.
    script.Press(0, {500, 500});
    EXPECT_FALSE(Frame().takenByUI);
    script.MoveTo(0, {50, 50});  // nor does a game touch become the UI's by moving over it
    EXPECT_FALSE(Frame().takenByUI);
    // A second finger on the UI is taken; the first, on the game, is not.
    script.Press(1, {250, 50});
    loop.RunFrames(1);
    EXPECT_FALSE(loop.engine.input.GetTouch(0).takenByUI);
    EXPECT_TRUE(loop.engine.input.GetTouch(1).takenByUI);
    // A single drag of 500 - 50 = 450 on each axis: standing still adds none. There is no click,
    // as the release was off the element, and the game's touch passing over left adds nothing.
    EXPECT_EQ(journal, (Journal{"left.Down", "left.Drag(450,450)", "left.Up", "right.Down"}));
}

TEST_F(PointerEventsTest, PressDragAndReleaseOverTheSameElementClicks) {
    script.Press(0, {50, 50});
    loop.RunFrames(1);
    EXPECT_EQ(leftEvents.last.pointerPress, &left);
    EXPECT_EQ(leftEvents.last.pointerCurrentRaycast, &left);
    script.MoveBy(0, {10, 0});
    loop.RunFrames(1);
    script.MoveBy(0, {0, -5});
    // The second frame has no movement and must not add a drag of (0,0).
    loop.RunFrames(2);
    script.Release(0);
    loop.RunFrames(1);

    EXPECT_EQ(journal, (Journal{"left.Down", "left.Drag(10,0)", "left.Drag(0,-5)", "left.Up", "left.Click"}));
    // The press position stays where the touch began, while the position follows it: 50 + 10 and
    // 50 - 5.
    EXPECT_EQ(leftEvents.last.pressPosition, Vec2(50, 50));
    EXPECT_EQ(leftEvents.last.position, Vec2(60, 45));
}

TEST_F(PointerEventsTest, ReleasingElsewhereSendsUpToThePressedElementAndNoClick) {
    script.Press(0, {50, 50});
    loop.RunFrames(1);
    script.MoveTo(0, {250, 50});
    loop.RunFrames(1);
    script.Release(0);
    loop.RunFrames(1);
    EXPECT_EQ(journal, (Journal{"left.Down", "left.Drag(200,0)", "left.Up"}));
    // The event separates what was pressed from what is under the finger now: left still gets the
    // Up, though the raycast finds right, which hears nothing.
    EXPECT_EQ(leftEvents.last.pointerCurrentRaycast, &right);
}

// The finger has not moved off the element, so only the cancelling can account for the missing
// click.
TEST_F(PointerEventsTest, ACancelledTouchSendsUpAndNoClick) {
    script.Press(0, {50, 50});
    loop.RunFrames(1);
    script.Cancel(0);
    loop.RunFrames(1);
    EXPECT_EQ(journal, (Journal{"left.Down", "left.Up"}));
}

// The search up the hierarchy is made separately for each kind of event: the click stops at the
// row, while the drag passes it and reaches the list. Nobody here handles Down or Up, so neither
// is in the journal.
TEST_F(PointerEventsTest, EachEventGoesToTheNearestHandlerAboveTheElementHit) {
    GameObject& list = AddRect(canvasObject, "list", {{400, 0}, {600, 200}});
    list.AddComponent<DragOnly>(journal);
    GameObject& row = AddRect(list, "row", {{0, 0}, {200, 50}});
    row.AddComponent<ClickOnly>(journal);
    // Positions are relative to the parent, so on the canvas the label spans (410, 10) to (500,
    // 40). The press at (420, 20) and the release at (425, 25) are both on it.
    AddRect(row, "label", {{10, 10}, {100, 40}});

    script.Press(0, {420, 20});  // on the label, which hears nothing itself
    loop.RunFrames(1);
    script.MoveBy(0, {5, 5});
    loop.RunFrames(1);
    script.Release(0);
    loop.RunFrames(1);
    EXPECT_EQ(journal, (Journal{"list.Drag(5,5)", "row.Click"}));
}

TEST_F(PointerEventsTest, APressTargetThatGoesMidPressJustEndsThePress) {
    GameObject& button = AddRect(canvasObject, "button", {{0, 200}, {100, 300}});
    AddRect(button, "icon", {{10, 10}, {90, 90}});  // what the press lands on
    button.AddComponent<AllPointerEvents>(journal);
    script.Press(0, {50, 250});
    loop.RunFrames(1);
    // Only marks the button; it and its icon are still there until the next frame ends, so a frame
    // has to run before the check below.
    engine::Destroy(button);
    loop.RunFrames(1);  // the destroy happens at the end of this frame
    ASSERT_EQ(canvasObject.FindChild("button"), nullptr);

    script.MoveBy(0, {10, 10});
    // The touch stays with the UI although its target is gone; otherwise the rest of the gesture
    // would leak into the game.
    EXPECT_TRUE(Frame().takenByUI);
    script.Release(0);
    EXPECT_TRUE(Frame().takenByUI);
    // Neither the move nor the release is passed on to another element.
    EXPECT_EQ(journal, (Journal{"button.Down"}));

    // The UI carries on: the next press is an ordinary one.
    script.Press(0, {50, 50});
    loop.RunFrames(1);
    EXPECT_EQ(journal.back(), "left.Down");
}

TEST_F(PointerEventsTest, APressSelectsNothingButClearsTheSelectionUnlessOnTheSelectedObject) {
    GameObject& field = AddRect(canvasObject, "field", {{0, 400}, {300, 450}});
    GameObject& caret = AddRect(field, "caret", {{10, 5}, {12, 45}});
    auto& fieldEvents = field.AddComponent<AllPointerEvents>(journal);
    // The field selects itself on press, since the UI selects nothing on its own. This selection
    // has to survive the clearing that the same press causes.
    fieldEvents.onDown = [&field](const PointerEventData&) { engine::Ui().SetSelectedGameObject(&field); };
    // Press and release get a frame each, so the UI sees a whole tap and no touch is left down for
    // the next one.
    auto tap = [this](Vec2 at) {
        script.Press(0, at);
        loop.RunFrames(1);
        script.Release(0);
        loop.RunFrames(1);
    };

    tap({100, 420});
    EXPECT_EQ(loop.engine.ui.selectedGameObject(), &field);
    // The caret spans (10, 405) to (12, 445) on the canvas and lies over the field. It has no
    // handler, so a press there climbs to the field.
    EXPECT_EQ(loop.engine.ui.Raycast({11, 420}), &caret);
    tap({11, 420});  // on the selected object's child
    EXPECT_EQ(loop.engine.ui.selectedGameObject(), &field);
    tap({50, 50});  // on another element
    EXPECT_EQ(loop.engine.ui.selectedGameObject(), nullptr);

    tap({100, 420});
    tap({900, 600});  // on no element at all
    EXPECT_EQ(loop.engine.ui.selectedGameObject(), nullptr);

    tap({100, 420});
    engine::Destroy(field);
    // After the frame that removes the object the selection is null, not a pointer to something
    // destroyed.
    loop.RunFrames(1);
    EXPECT_EQ(loop.engine.ui.selectedGameObject(), nullptr);
}

TEST_F(PointerEventsTest, AnObjectWithNoComponentsCannotBeSelected) {
    // Has to exist before the call below, so that the error is captured.
    support::LogCapture log;
    GameObject& bare = canvasObject.AddChild("bare");
    // The request is refused with an error that gives the object's full path, and the selection
    // stays empty.
    loop.engine.ui.SetSelectedGameObject(&bare);
    EXPECT_EQ(loop.engine.ui.selectedGameObject(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Canvas/bare"));
}

}  // namespace
