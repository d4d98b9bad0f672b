/*
 * Runs small scenes frame by frame and checks what their components and routines did, and in which
 * order. Probes write a word into a shared trace when a callback or a routine step runs; a test
 * changes the scene, steps the application and compares the trace. Some changes act at once and
 * others at the end of the frame, so it matters whether a check stands before or after a step. The
 * trace has to outlive the application, whose teardown still writes to it.
 */
#include "engine/scene/Async.h"
#include "engine/scene/Collider.h"
#include "engine/widgets/Canvas.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Trace = std::vector<std::string>;

// A component whose update is set by the test and whose routines leave their steps in the trace.
class Probe : public Component {
public:
    explicit Probe(Trace& trace) : _trace(trace) {}

    std::function<void()> onUpdate;

    Routine Count(int frames) {
        // The word is written before the wait, so the first one appears as soon as the routine is
        // started, without a step.
        for (int i = 0; i < frames; ++i) {
            _trace.push_back("tick");
            co_await NextFrame();
        }
    }

    Routine Nested() {
        // The outer routine goes on when the inner one has ended, here after one frame; the half
        // second begins then.
        co_await Count(1);
        co_await RealSeconds(0.5f);
        _trace.push_back("done");
    }

    // The handle comes as a pointer because it does not exist yet when the routine is created: the
    // caller assigns it when StartRoutine returns, which is before the first wait here is over.
    Routine StopItself(const RoutineHandle* self) {
        co_await NextFrame();
        // Stopping does not cut off the code that is running. The routine goes on to its next
        // wait, so the last step is still written and the one after it is not.
        RoutineHandle(*self).Stop();
        GetNode().Destroy();
        _trace.push_back("last step");
        co_await NextFrame();
        _trace.push_back("too far");
    }

    Routine Throw() {
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }

    // The exception has to pass through this outer routine before it reaches the log.
    Routine AwaitThrow() { co_await Throw(); }
    Routine Receive(Async<std::string> text) { _trace.push_back(co_await text); }

protected:
    void OnUpdate() override {
        // An empty std::function throws when it is called, and most probes have none set.
        if (onUpdate)
            onUpdate();
    }

    // A reference, since the trace belongs to the test and is read there after the component has
    // gone.
    Trace& _trace;
};

class LifecycleProbe : public Probe {
public:
    using Probe::Probe;

protected:
    void OnCreate() override { _trace.push_back("create"); }
    void OnEnable() override { _trace.push_back("enable"); }
    void OnStart() override { _trace.push_back("start"); }
    void OnDisable() override { _trace.push_back("disable"); }
    void OnDestroy() override { _trace.push_back("destroy"); }
    void OnPause(bool paused) override { _trace.push_back(paused ? "pause" : "resume"); }
    void OnAppFocus(bool focused) override { _trace.push_back(focused ? "focus" : "blur"); }
    void OnQuit() override { _trace.push_back("quit"); }
    void OnCollision(Node& other) override { _trace.push_back("hit " + other.name); }
};

// Declared before the fixture's application, so that it is still there when the scene is torn down.
struct TraceHolder {
    Trace trace;
    // Hands over the trace and empties it, so that the next check sees just what came later.
    Trace Take() { return std::exchange(trace, {}); }
};

// Bases are built from left to right and destroyed in reverse, so the order of these two keeps the
// trace alive longest.
class SceneTest : public TraceHolder, public EngineTest {
protected:
    template <class T = Probe>
    T& AddProbe() {
        // Every probe's node has the same name, which is what collisions and searches by name see.
        return Scenes::CreateRoot("Probe").Add<T>(trace);
    }
};

TEST_F(SceneTest, AComponentIsCreatedWhenFirstActiveAndDestroyedAtTheEndOfTheFrame) {
    Node& parent = Scenes::CreateRoot("Parent");
    parent.SetActive(false);
    // Under an inactive parent not even the creation callback runs, so the trace stays empty after
    // the step.
    const Handle<Probe> probe = parent.AddChild("Child").Add<LifecycleProbe>(trace);
    Step();
    EXPECT_THAT(trace, IsEmpty());

    parent.SetActive(true);
    Step();
    // Going off and on between two steps brings one disable and one enable, but no second create
    // or start.
    parent.SetActive(false);
    parent.SetActive(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("create", "enable", "start", "disable", "enable"));

    parent.Destroy();
    // The child is already going with its parent. Destroying it again must not lead to a second
    // callback, and its handle stays valid until the step ends.
    probe->GetNode().Destroy();
    EXPECT_TRUE(probe);
    Step();
    EXPECT_THAT(trace, ElementsAre("disable", "destroy"));
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->GetNode(), std::logic_error);
}

TEST_F(SceneTest, ANodeThatIsGoingCannotBeBroughtBackByItsCallbacks) {
    struct Stubborn : Component {
        // Tries to switch the node on again in the middle of its removal.
        void OnDisable() override { GetNode().SetActive(true); }
    };
    Node& node = AddProbe<LifecycleProbe>().GetNode();
    node.Add<Canvas>();
    node.Add<Stubborn>();
    // Creating and enabling are done by now and cleared away. The start is still due and comes
    // with the next step, before the node goes.
    Take();
    node.Destroy();
    // The second frame would show callbacks of a node that had come back.
    Step(2);
    EXPECT_THAT(trace, ElementsAre("start", "disable", "destroy"));
}

TEST_F(SceneTest, ALoadFromInsideACallbackWaitsAndSparesKeptRoots) {
    Scenes::Register("Next", [] { Scenes::CreateRoot("Newcomer"); });
    Probe& kept = AddProbe();
    Scenes::KeepAcrossLoads(kept.GetNode());
    Scenes::Loaded().Connect(&kept, [this](const SceneInfo& scene, LoadMode) { trace.push_back(scene.name); });
    const Handle<Probe> caller = AddProbe();
    // Loading from an update must not destroy the caller while its code is running: its name can
    // still be read on the next line, and it is gone after the step.
    caller->onUpdate = [&] {
        Scenes::Load("Next");
        trace.push_back(caller->GetNode().name);
    };

    Step();
    EXPECT_THAT(trace, ElementsAre("Probe", "Next"));
    EXPECT_FALSE(caller);
    EXPECT_TRUE(TryFind("Newcomer"));

    // Moving the root into the active scene ends its protection. An additive load leaves it alone,
    // and the plain load after that removes it.
    Scenes::MoveToActiveScene(kept.GetNode());
    Scenes::Load("Next", LoadMode::Additive);
    Step();
    EXPECT_TRUE(TryFind("Probe"));
    Scenes::Load("Next");
    Step();
    EXPECT_FALSE(TryFind("Probe"));
}

TEST_F(SceneTest, RoutinesNestAndWaitInRealTimeWhileGameTimeStands) {
    Time::SetScale(0);
    Probe& probe = AddProbe();
    const RoutineHandle routine = probe.StartRoutine(probe.Nested());
    EXPECT_THAT(trace, ElementsAre("tick"));
    // Stands between two hooks that work, to show that the third one still runs.
    Step(30);
    // The first step ends the inner routine, so 29 steps of waiting have passed here. The half
    // second is over one step later, which counts on about a sixtieth of a second a step.
    EXPECT_TRUE(routine.IsRunning());
    EXPECT_EQ(Time::Delta(), 0);
    Step();
    EXPECT_THAT(trace, ElementsAre("tick", "done"));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SceneTest, HidingANodeStopsItsRoutinesButNotItsTasks) {
    Probe& probe = AddProbe();
    // The routine receives a copy by value and the test finishes its own, so the copies have to
    // share one result.
    const Async<std::string> text;
    probe.StartRoutine(probe.Count(5));
    probe.StartTask(probe.Receive(text));
    probe.GetNode().SetActive(false);
    // Started on a hidden node, this routine does not even take its first step; the one tick in
    // the trace is from before.
    probe.StartRoutine(probe.Count(5));
    text.Finish("loaded");
    Step(3);
    EXPECT_THAT(trace, ElementsAre("tick", "loaded"));
}

TEST_F(SceneTest, ARoutineMayStopItselfAndDestroyItsOwner) {
    Probe& probe = AddProbe();
    RoutineHandle self;
    self = probe.StartRoutine(probe.StopItself(&self));
    Step(3);
    EXPECT_THAT(trace, ElementsAre("last step"));
}

TEST_F(SceneTest, ExceptionsAreLoggedAndTheFrameGoesOn) {
    Probe& failing = AddProbe();
    failing.onUpdate = [] { throw std::runtime_error("update failed"); };
    failing.StartRoutine(failing.AwaitThrow());
    // Not derived from std::exception, so it carries no message; the log entry is expected, but
    // its text is left open.
    AddProbe().onUpdate = [] { throw 7; };
    AddProbe().onUpdate = [this] { trace.push_back("updated"); };
    Step();
    // The failed updates are logged before the routine, which is resumed later in the same frame.
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre("update failed", testing::_, "routine failed"));
    EXPECT_THAT(trace, ElementsAre("updated"));
}

TEST_F(SceneTest, AListenerThatLosesItsOwnerDuringTheSignalIsSkipped) {
    Signal<int> signal;
    Tracked first;
    auto second = std::make_unique<Tracked>();
    // The first listener destroys the owner of the second while the signal is being raised. The
    // third must still get its turn.
    signal.Connect(&first, [&] { second.reset(); });
    signal.Connect(second.get(), [this] { trace.push_back("second"); });
    signal.Connect(&first, [this](int value) { trace.push_back(std::to_string(value)); });
    signal.Raise(7);
    EXPECT_THAT(trace, ElementsAre("7"));
}

TEST_F(SceneTest, PauseQuitAndCollisionsReachComponents) {
    Node& item = AddProbe<LifecycleProbe>().GetNode();
    item.rect = Placement::At({}, {10, 10});
    item.Add<Collider>();
    Node& player = Scenes::CreateRoot("Player");
    player.rect = Placement::At({20, 0}, {10, 10});
    player.Add<Collider>();
    Step();
    Take();

    player.rect.position.x = 5;
    // The rectangles overlap through all three steps, yet one meeting is reported once.
    Step(3);
    Send(Lifecycle::FocusLost);
    Send(Lifecycle::Paused);
    Send(Lifecycle::Resumed);
    Send(Lifecycle::FocusGained);
    Send(Lifecycle::Quit);
    EXPECT_THAT(trace, ElementsAre("hit Player", "blur", "pause", "resume", "focus", "quit"));
    EXPECT_TRUE(App().HasQuit());
}

TEST_F(SceneTest, BothCollidersHearOfEachMeetingAndADisabledOneOfNone) {
    Node& item = AddProbe<LifecycleProbe>().GetNode();
    item.rect = Placement::At({}, {10, 10});
    Collider& itemCollider = item.Add<Collider>();
    Node& player = Scenes::CreateRoot("Player");
    player.Add<LifecycleProbe>(trace);
    player.Add<Collider>();
    // Places the player, lets two frames pass and returns what was written since the last call.
    // The player's left edge is at x and the item covers 0 to 10.
    const auto meet = [&](float x) {
        player.rect = Placement::At({x, 0}, {10, 10});
        Step(2);
        return Take();
    };
    // Apart at first; the result is dropped because it holds the callbacks of creation.
    meet(20);

    EXPECT_THAT(meet(5), testing::UnorderedElementsAre("hit Player", "hit Probe"));
    EXPECT_THAT(meet(10), IsEmpty()); // edges that only touch do not overlap
    // Touching edges ended the last meeting, so this overlap is a new one.
    EXPECT_THAT(meet(-5), testing::UnorderedElementsAre("hit Player", "hit Probe"));
    itemCollider.SetEnabled(false);
    meet(20);
    EXPECT_THAT(meet(0), IsEmpty());
    itemCollider.SetEnabled(true);
    // The player has not moved: switching the collider on again is enough for a new meeting.
    EXPECT_THAT(meet(0), testing::UnorderedElementsAre("hit Player", "hit Probe"));
}

class LoadHookTest : public SceneTest {
protected:
    // The hooks have to be added before Start, which runs them and then loads the first scene. The
    // failing one is in the middle, so that the third proves the others go on.
    void StartApplication(Application& application) override {
        Scenes::Register("First", [this] { trace.push_back("scene"); });
        application.AddLoadHook([this] { trace.push_back("hook 1"); });
        application.AddLoadHook([] { throw std::runtime_error("hook failed"); });
        application.AddLoadHook([this] { trace.push_back("hook 3"); });
        application.Start("First");
    }
};

TEST_F(LoadHookTest, HooksRunInOrderBeforeTheFirstSceneAndOneThatFailsStopsNoOther) {
    EXPECT_THAT(trace, ElementsAre("hook 1", "hook 3", "scene"));
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre("hook failed"));
}

TEST_F(SceneTest, WhatIsDestroyedWithTheApplicationIsNotDestroyedInPlay) {
    struct Witness : Component {
        explicit Witness(Trace& trace) : trace(trace) {}
        void OnDestroy() override { trace.push_back(Application::IsPlaying() ? "in play" : "torn down"); }
        Trace& trace;
    };
    Scenes::CreateRoot("Gone").Add<Witness>(trace).GetNode().Destroy();
    // Left in the scene on purpose: the step removes the other node during play, and this one goes
    // when the new launch tears down the old application.
    Scenes::CreateRoot("Left").Add<Witness>(trace);
    Step();
    Launch();
    EXPECT_THAT(trace, ElementsAre("in play", "torn down"));
}

TEST_F(SceneTest, AnchorsAndCanvasScalingPlaceNodesOnEveryScreenShape) {
    struct Case {
        Vec2i screen;
        CanvasScaling scaling;
        Rect corner;
    };
    // The screen's y runs upwards. At 960 by 720 the scale is 0.5, so the margin of 10 becomes 5
    // and the size 50 by 25: x from 960 - 5 - 50 = 905 to 955, y from 720 - 5 - 25 = 690 to 715.
    // The other two come out at scale 1.
    for (const Case& c : {Case{{2400, 1080}, CanvasScaling::Expand(), {{2290, 1020}, {2390, 1070}}},
                          Case{{960, 720}, CanvasScaling::Expand(), {{905, 690}, {955, 715}}},
                          Case{{960, 1080}, CanvasScaling::Match(1), {{850, 1020}, {950, 1070}}}}) {
        Launch(c.screen);
        Node& root = Scenes::CreateRoot("Canvas");
        root.Add<Canvas>(0, c.scaling);
        Node& node =
            root.AddChild("Full").AddChild("Corner", Placement::Anchored(Anchor::TopRight, {-10, -10}, {100, 50}));
        EXPECT_EQ(node.ScreenBounds(), c.corner);

        // The new parent has another origin and size, so the node's own placement has to be worked
        // out again for its place on the screen to stay the same.
        node.SetParentKeepingScreenPosition(root.AddChild("Elsewhere", Placement::At({64, -32}, {8, 8})));
        EXPECT_EQ(node.ScreenBounds(), c.corner);
    }
}

} // namespace
