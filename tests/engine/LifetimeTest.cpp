/*
 * Follows components from creation to destruction through a shared journal. Witness notes each
 * moment as it happens and then runs a hook, through which a test can destroy, reorder or create
 * objects in the middle of it. The tests compare the whole journal, so a missing, extra or
 * misplaced moment fails them. Running hands out a started component and clears the journal, which
 * is why it is called before anything that is to be noted.
 */
#include "engine/core/Event.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

/// Notes each of its moments but the updates, as "name.moment".
class Witness : public Component {
public:
    Witness(Journal& notes, std::string title) : journal(notes), name(std::move(title)) {}

    std::map<std::string, std::function<void()>> Hooks;

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }

    // Notes first and hooks second, so the moment is on record even if the hook destroys the
    // object.
    void Note(const std::string& moment) {
        journal.push_back(name + "." + moment);
        if (Hooks.contains(moment)) Hooks[moment]();
    }

    // Takes the text by value: the routine outlives the call and needs a copy of its own across
    // the wait.
    Routine NoteAfter(float seconds, std::string what) {
        co_await Seconds(seconds);
        Note(what);
    }

    Routine Await(Routine inner) {
        co_await std::move(inner);
        Note("awaited");
    }

private:
    Journal& journal;
    std::string name;
};

class Updater : public Witness {
public:
    using Witness::Witness;

    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
};

/// A base of its own, so that the journal outlives the engine.
struct WithJournal {
    Journal journal;
};

class Lifetime : protected WithJournal, public Testing::EngineTest {
protected:
    /// Already started, with nothing noted.
    Witness& Running(std::string name, Object* parent = nullptr) {
        Witness& witness = (parent ? *parent : app.Scenes.Root()).AddChild(name).Add<Witness>(journal, name);
        // One frame gets the start over with. Clearing also drops whatever others have noted so
        // far.
        game.Frame();
        journal.clear();
        return witness;
    }

    Journal Noted() { return std::exchange(journal, {}); }
};

TEST_F(Lifetime, MomentsComeInOrder) {
    Object& object = Make([&](Object& root) {
        root.Add<Updater>(journal, "a");
        root.Instantiate([&](Object& child) { child.Add<Witness>(journal, "b"); });
        // Nothing is created until the whole tree has been built, so a component can count on its
        // later siblings and children.
        EXPECT_THAT(journal, IsEmpty());
    });
    EXPECT_THAT(Noted(), ElementsAre("a.create", "a.enable", "b.create", "b.enable"));

    Updater& a = *object.Get<Updater>();
    a.Start(a.NoteAfter(0, "routine"));
    object.MoveX(1, 0).Then(&a, [&] { a.Note("tween"); });
    // Long enough for two fixed steps.
    app.Frame(0.04);
    EXPECT_THAT(Noted(),
                ElementsAre("a.start", "b.start", "a.fixed", "a.fixed", "a.update", "a.tween", "a.routine", "a.late"));

    object.Destroy();
    app.Frame(0.04);
    // No update is noted in the frame after Destroy, and the parent goes before its child.
    EXPECT_THAT(Noted(), ElementsAre("a.disable", "a.destroy", "b.disable", "b.destroy"));
}

TEST_F(Lifetime, AnInactiveObjectIsCreatedButStartsOnlyWhenFirstLive) {
    Object& object = Make([&](Object& root) {
        root.SetActive(false);
        root.AddChild("child").Add<Witness>(journal, "a");
    });
    game.Frame();
    EXPECT_THAT(Noted(), ElementsAre("a.create"));

    // Coming back to life enables again but does not start again.
    for (const bool active : {true, false, true}) {
        object.SetActive(active);
        game.Frame();
    }
    EXPECT_THAT(Noted(), ElementsAre("a.enable", "a.start", "a.disable", "a.enable"));
}

TEST_F(Lifetime, AChildThatComesToTheFrontWhenEnabledHidesNoSiblingFromActivation) {
    Object& parent = Make();
    Witness& first = Running("first", &parent);
    Running("second", &parent);
    // Moves the first child behind the second in the middle of activation. A plain walk by index
    // would then meet the first one again at position 1 and miss the second.
    first.Hooks["enable"] = [&] { first.Owner().SetAsLastSibling(); };
    parent.SetActive(false);
    journal.clear();

    parent.SetActive(true);
    EXPECT_THAT(Noted(), ElementsAre("first.enable", "second.enable"));
}

TEST_F(Lifetime, ADestroyedObjectFallsSilentAtOnceAndGoesWhenTheFrameEnds) {
    Witness& survivor = Running("survivor");
    Object& parent = Make();
    const Ref<Witness> victim = Running("victim", &parent);
    Event<> event;
    // From here on the victim is tied in from every side: as owner of a handler, as target of a
    // tween, as owner of another tween's callback and as runner of nested routines. None of these
    // may note anything after it is destroyed.
    event.Add(victim.Get(), [&] { survivor.Note("handler"); });
    const Tween tween = victim->Owner().MoveX(100, 1).Then(&survivor, [&] { survivor.Note("tween"); });
    survivor.Owner().MoveX(100, 1).Then(victim.Get(), [&] { survivor.Note("callback"); });
    const RoutineHandle routine = victim->Start(victim->Await(victim->Await(victim->NoteAfter(1, "routine"))));
    game.Wait(0.5);

    parent.Destroy();
    event.Invoke();
    // The reference still finds the object until the frame ends, though it no longer counts as
    // alive.
    EXPECT_TRUE(victim);
    EXPECT_FALSE(victim.IsAlive() || tween.IsActive() || routine.IsRunning());
    game.Frame();
    EXPECT_FALSE(victim);
    game.Wait(1);
    event.Invoke();
    EXPECT_THAT(Noted(), ElementsAre("victim.disable", "victim.destroy"));
}

TEST_F(Lifetime, AnObjectMayDestroyItselfInAnyOfItsMoments) {
    for (const char* moment : {"create", "enable", "start", "fixed", "update", "tween", "routine", "late"}) {
        SCOPED_TRACE(moment);
        Ref<Updater> self;
        Make([&](Object& object) {
            self = object.Add<Updater>(journal, "a");
            // Destroying again during disable and destroy must change nothing. The hooks are set
            // while the tree is being built, in time even for create.
            for (const char* when : {moment, "disable", "destroy"}) self->Hooks[when] = [&] { object.Destroy(); };
            object.MoveX(1, 0.05f).Then(self.Get(), [&] { self->Note("tween"); });
            self->Start(self->NoteAfter(0.05f, "routine"));
        });
        game.Wait(0.2);

        EXPECT_FALSE(self);
        // With the disable notes gone, the last two entries show that nothing but the farewell
        // followed the moment that asked for it. The journal keeps earlier rounds, so just its end
        // is looked at.
        std::erase(journal, "a.disable");
        EXPECT_THAT(std::vector(journal.end() - 2, journal.end()),
                    ElementsAre(std::string("a.") + moment, "a.destroy"));
    }
}

TEST_F(Lifetime, AFarewellMayDestroyOthersInTheSameFrame) {
    Witness& first = Running("first");
    const Ref<Witness> second = Running("second");
    const Ref<Object> secondsObject = second->Owner();
    // Destroys the component and not its object, which therefore lives on.
    first.Hooks["destroy"] = [&] { second->Destroy(); };
    first.Owner().Destroy();
    game.Frame();

    EXPECT_THAT(Noted(), ElementsAre("first.disable", "first.destroy", "second.disable", "second.destroy"));
    EXPECT_FALSE(second);
    EXPECT_TRUE(secondsObject.IsAlive());
}

TEST_F(Lifetime, HandlersMayAddAndRemoveHandlersWhileTheyRun) {
    Witness &a = Running("a"), &b = Running("b"), &c = Running("c");
    Event<int> event;
    // Forty characters do not fit inside the string itself, so they lie on the heap and would be
    // freed if Remove dropped the running handler at once; word is read after that.
    event.Add(&a, [&, word = std::string(40, 'x')](int) {
        event.Remove(&a);
        event.Remove(&b);
        event.Add(&c, [&](int value) { c.Note(std::to_string(value)); });
        a.Note(word.substr(0, 1));
    });
    event.Add(&b, [&](int) { b.Note("removed"); });

    // A handler removed during a call is no longer reached by it, and one added during it waits
    // for the next.
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_THAT(Noted(), ElementsAre("a.x", "c.2"));
}

TEST_F(Lifetime, RoutinesWaitForTimeTweensAndEachOtherEvenWhileInactive) {
    Witness& a = Running("a");
    a.Owner().SetActive(false);
    std::vector<uint64_t> frames;
    // A coroutine lambda reads its captures from the lambda object, so that is kept in a variable
    // which outlives the routine.
    const auto steps = [&]() -> Routine {
        const uint64_t start = app.FrameCount();
        co_await NextFrame;
        frames.push_back(app.FrameCount() - start);
        co_await a.NoteAfter(0.5f, "nested");
        frames.push_back(app.FrameCount() - start);
        co_await a.Owner().MoveX(1, 0.5f);
        frames.push_back(app.FrameCount() - start);
        // Killing the tween wakes whoever waits for it, instead of leaving the routine there for
        // 100 seconds.
        a.After(0.1f, [&] { a.Owner().KillTweens(); });
        co_await a.Owner().MoveX(2, 100);
        frames.push_back(app.FrameCount() - start);
    };
    const RoutineHandle handle = a.Start(steps());
    game.Wait(2);

    // Counted at 60 frames a second: one frame, 30 for half a second, 30 for the tween, and seven
    // until the killed one lets go.
    EXPECT_THAT(frames, ElementsAre(1, 31, 61, 68));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Lifetime, AStoppedRoutineRunsOnlyToItsNextWaitAndFreesItsLocals) {
    Witness& a = Running("a");
    const auto token = std::make_shared<int>();
    const auto stopsItself = [&](std::shared_ptr<int>) -> Routine {
        co_await NextFrame;
        // The code after this still runs up to the next wait. The other routine, started later, is
        // stopped before its turn comes.
        a.StopAllRoutines();
        a.Note("stopped");
        co_await a.NoteAfter(0, "too far");
    };
    a.Start(stopsItself(token));
    a.Start(a.NoteAfter(0, "other"));
    game.Wait(0.1);

    EXPECT_THAT(Noted(), ElementsAre("a.stopped"));
    // The routine held a copy as its parameter, so a count of one proves that its frame is gone.
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(Lifetime, AnotherObjectsRoutineEndsWithThatObjectAndItsCallerGoesOn) {
    Witness &caller = Running("caller"), &callee = Running("callee");
    // A routine belongs to the object whose method it is, not to the one that starts it.
    const RoutineHandle borrowed = caller.Start(callee.NoteAfter(1, "started"));
    caller.Start(caller.Await(callee.Await(callee.NoteAfter(1, "nested"))));
    callee.Owner().Destroy();
    EXPECT_FALSE(borrowed.IsRunning());
    game.Wait(2);

    // The caller goes on in the very frame that ends with the callee's farewell.
    EXPECT_THAT(Noted(), ElementsAre("caller.awaited", "callee.disable", "callee.destroy"));
}

TEST_F(Lifetime, ASceneChangeEndsAllButThePersistentObjects) {
    app.Scenes.Register("Next", [&](Object& root) { root.Add<Witness>(journal, "next"); });
    Witness &kept = Running("kept"), &left = Running("left");
    app.Scenes.KeepAcrossScenes(kept.Owner());
    for (Witness* each : {&kept, &left}) {
        each->Start(each->NoteAfter(0.5f, "routine"));
        each->Owner().MoveX(1, 0.4f).Then(each, [each] { each->Note("tween"); });
    }
    // An object made while the old scene is torn down goes with it and is never even created.
    left.Hooks["destroy"] = [&] { Make([&](Object& late) { late.Add<Witness>(journal, "stillborn"); }); };

    app.Scenes.Load("Next");
    // Loading waits for a frame, so the old scene is still the active one here.
    EXPECT_EQ(app.Scenes.ActiveName(), "Empty");
    game.Wait(1);
    EXPECT_EQ(app.Scenes.ActiveName(), "Next");
    EXPECT_THAT(Noted(), ElementsAre("left.disable", "left.destroy", "next.create", "next.enable", "next.start",
                                     "kept.tween", "kept.routine"));
}

TEST_F(Lifetime, APreloadedSceneIsHeldBackAndAnUnknownOneRefused) {
    const Testing::LogCapture log;
    app.Scenes.Register("Next", [](Object&) {});
    app.Scenes.Preload("Next");
    // An unknown name is logged and changes nothing, and the preloaded scene does not step in for
    // it.
    app.Scenes.Load("Nowhere");
    game.Wait(1);
    EXPECT_EQ(app.Scenes.ActiveName(), "Empty");
    EXPECT_TRUE(log.Contains("Nowhere"));

    app.Scenes.ActivatePreloaded();
    game.Frame();
    EXPECT_EQ(app.Scenes.ActiveName(), "Next");
}

TEST_F(Lifetime, NothingRunsWhilePausedAndALongFrameIsCutShort) {
    Witness& a = Running("a");
    a.Start(a.NoteAfter(0.5f, "routine"));
    const double before = app.Time();

    app.SetPaused(true);
    // Pausing twice is noted once.
    app.SetPaused(true);
    game.Wait(1);
    EXPECT_TRUE(game.Audio.Paused);
    app.SetPaused(false);
    // A frame of 60 seconds counts as the longest allowed, too short for the routine's half
    // second. The second spent paused does not count at all.
    app.Frame(60);

    EXPECT_THAT(Noted(), ElementsAre("a.pause", "a.resume"));
    EXPECT_DOUBLE_EQ(app.Time() - before, App::LongestFrame);
    EXPECT_FALSE(game.Audio.Paused);
}

}  // namespace
