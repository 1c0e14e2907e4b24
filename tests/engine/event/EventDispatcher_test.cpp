/*
 * Checks how an event climbs from its target through the parents, and how listeners are added,
 * refused and removed, also in the middle of a dispatch. Most tests use a three-level chain whose
 * listeners write tags into a shared log, so one comparison covers both who was called and in what
 * order. Listener lifetime is tied to tokens or keys: a token that goes away takes its listener
 * with it, which is why tests store tokens even when they don't look at them again.
 */
#include "engine/event/EventDispatcher.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/DisplayObject.hpp"

namespace eng {
namespace {

// grand > parent > child, each listener writing its name into one shared log.
struct Chain {
    // Root of the ownership: grand owns parent, which owns child. The two pointers below own
    // nothing and dangle once a test destroys their element.
    DisplayObject grand{"grand"};
    DisplayObject* parent = nullptr;
    DisplayObject* child = nullptr;
    std::vector<std::string> log;
    // Keeps the recorded listeners registered; a token dropped straight away would remove its
    // listener before the dispatch.
    std::vector<ListenerToken> tokens;

    Chain() {
        parent = &grand.addChild(std::make_unique<DisplayObject>("parent"));
        child = &parent->addChild(std::make_unique<DisplayObject>("child"));
    }
    void record(DisplayObject& o, const std::string& type, const std::string& tag) {
        // The listener keeps a pointer to this Chain, so a Chain must stay where it was built. The
        // tag is copied, since the caller's string may be a temporary.
        tokens.push_back(o.on(type, [this, tag](Event&) { log.push_back(tag); }));
    }
};

TEST(EventDispatcher, FiresOnTargetThenBubblesUpWithTargetAndCurrentTarget) {
    Chain c;
    using Seen = std::pair<EventDispatcher*, EventDispatcher*>;
    std::vector<Seen> seen;
    for (DisplayObject* o : {c.child, c.parent, &c.grand})
        c.tokens.push_back(
            o->on("ping", [&](Event& e) { seen.emplace_back(e.target, e.currentTarget); }));

    c.child->dispatch("ping");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], Seen(c.child, c.child));
    EXPECT_EQ(seen[1], Seen(c.child, c.parent));
    EXPECT_EQ(seen[2], Seen(c.child, &c.grand));

    seen.clear();
    // Without bubbling the target alone hears the event, so one entry is left instead of three.
    c.child->dispatch("ping", /*bubbles=*/false);
    EXPECT_EQ(seen.size(), 1u);
}

TEST(EventDispatcher, StopPropagationFinishesTheCurrentNodeOnly) {
    Chain c;
    c.tokens.push_back(c.parent->on("ping", [&](Event& e) {
        c.log.push_back("parent-stop");
        e.stopPropagation();
    }));
    // Registered on the same node after the stopping listener, to show that the node's remaining
    // listeners still run while grand is cut off.
    c.record(*c.parent, "ping", "parent-2");
    c.record(c.grand, "ping", "grand");
    c.child->dispatch("ping");
    EXPECT_EQ(c.log, (std::vector<std::string>{"parent-stop", "parent-2"}));
}

TEST(EventDispatcher, BubblesAlongTheChainCapturedBeforeListenersRun) {
    Chain c;
    // Destroyed before c and takes the moved child with it, so c.tokens ends up holding a token
    // whose dispatcher is gone, which tokens allow.
    DisplayObject elsewhere("elsewhere");
    c.record(elsewhere, "ping", "elsewhere");
    c.record(*c.parent, "ping", "parent");
    c.record(c.grand, "ping", "grand");
    // The target moves to another tree while its own listener runs.
    c.tokens.push_back(c.child->on("ping", [&](Event&) {
        // Ownership passes straight from the old parent to the new one, so the child stays alive
        // while its listener runs.
        elsewhere.addChild(c.child->removeFromParent());
    }));
    c.child->dispatch("ping");
    // The path is the one that held when dispatch began: the old parents hear the event though the
    // child has left them, and the new parent does not.
    EXPECT_EQ(c.log, (std::vector<std::string>{"parent", "grand"}));
    EXPECT_EQ(c.child->parent(), &elsewhere);
}

TEST(EventDispatcher, ListenerRemovedDuringDispatchIsNotCalledAgain) {
    Chain c;
    // Optional and declared up front, because the first listener has to capture these tokens
    // before the listeners they stand for exist. That listener must also be registered first, so
    // that it runs before the ones it removes.
    std::optional<ListenerToken> laterOnTarget;
    std::optional<ListenerToken> onParent;
    int key = 0;
    c.tokens.push_back(c.child->on("ping", [&](Event&) {
        c.log.push_back("first");
        laterOnTarget.reset();                 // by its token
        c.child->off("ping", &key);            // by its key
        onParent.reset();                      // further up the chain
    }));
    laterOnTarget.emplace(c.child->on("ping", [&](Event&) { c.log.push_back("token"); }));
    c.child->listen("ping", [&](Event&) { c.log.push_back("keyed"); }, &key);
    onParent.emplace(c.parent->on("ping", [&](Event&) { c.log.push_back("parent"); }));
    c.record(c.grand, "ping", "grand");

    c.child->dispatch("ping");
    // Removal takes effect within the running dispatch, both for later listeners on the same node
    // and for a node the event has not reached yet.
    EXPECT_EQ(c.log, (std::vector<std::string>{"first", "grand"}));
}

TEST(EventDispatcher, ListenerAddedDuringDispatchFirstHearsTheNextOne) {
    Chain c;
    // Makes the listener add the late ones once; without it the second dispatch would register
    // another pair.
    bool added = false;
    c.tokens.push_back(c.child->on("ping", [&](Event&) {
        c.log.push_back("adder");
        if (added) return;
        added = true;
        c.record(*c.child, "ping", "late-child");
        c.record(*c.parent, "ping", "late-parent");
    }));
    c.child->dispatch("ping");
    // late-parent is missing too, although it was added before the event got to the parent: a
    // listener has to exist when the dispatch starts.
    EXPECT_EQ(c.log, (std::vector<std::string>{"adder"}));
    c.log.clear();
    c.child->dispatch("ping");
    EXPECT_EQ(c.log, (std::vector<std::string>{"adder", "late-child", "late-parent"}));
}

TEST(EventDispatcher, SameKeyAndTypeAddedTwiceKeepsTheFirst) {
    EventDispatcher d;
    int key = 0;
    std::vector<int> calls;
    ListenerToken first = d.on("ping", [&](Event&) { calls.push_back(1); }, &key);
    // Same key and same type as first, so this listener is refused and its token comes back
    // inactive. A different type, or no key at all, is not a duplicate.
    ListenerToken again = d.on("ping", [&](Event&) { calls.push_back(2); }, &key);
    ListenerToken otherType = d.on("pong", [&](Event&) { calls.push_back(3); }, &key);
    ListenerToken unkeyed1 = d.on("ping", [&](Event&) { calls.push_back(4); });
    ListenerToken unkeyed2 = d.on("ping", [&](Event&) { calls.push_back(4); });
    EXPECT_TRUE(first.active());
    EXPECT_FALSE(again.active());
    EXPECT_TRUE(otherType.active());

    d.dispatch("ping");
    // 1 comes from the keyed listener and 4 from each of the two unkeyed ones; 2 was refused and 3
    // listens for another type.
    EXPECT_EQ(calls, (std::vector<int>{1, 4, 4}));

    // Once the first is gone the key is free again.
    first.reset();
    ListenerToken replacement = d.on("ping", [&](Event&) { calls.push_back(5); }, &key);
    EXPECT_TRUE(replacement.active());
}

TEST(EventDispatcher, TokenRemovesItsListenerWhenDestroyedOrReplaced) {
    EventDispatcher d;
    int a = 0, b = 0;
    {
        ListenerToken t = d.on("ping", [&](Event&) { ++a; });
        d.dispatch("ping");
    }
    d.dispatch("ping");
    EXPECT_EQ(a, 1);
    EXPECT_FALSE(d.hasListener("ping"));

    // A moved token carries the listener; assigning over a token drops its old listener.
    ListenerToken held;
    {
        ListenerToken t = d.on("ping", [&](Event&) { ++a; });
        // The listener now belongs to held, so the end of t's scope does not remove it and the
        // next dispatch raises a to 2.
        held = std::move(t);
        EXPECT_FALSE(t.active());  // NOLINT(bugprone-use-after-move)
    }
    d.dispatch("ping");
    EXPECT_EQ(a, 2);
    // Dropping the old listener leaves a at 2 while the new one brings b to 1.
    held = d.on("ping", [&](Event&) { ++b; });
    d.dispatch("ping");
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);

    // listen() outlives any token; off() with its key ends it.
    int key = 0;
    d.listen("pong", [&](Event&) { ++b; }, &key);
    d.dispatch("pong");
    EXPECT_EQ(b, 2);
    d.off("pong", &key);
    d.dispatch("pong");
    EXPECT_EQ(b, 2);
}

TEST(EventDispatcher, TokenOutlivingItsDispatcherIsHarmless) {
    // Declared outside the block so that it outlives the dispatcher created inside it.
    ListenerToken t;
    {
        auto d = std::make_unique<EventDispatcher>();
        t = d->on("ping", [](Event&) {});
        EXPECT_TRUE(t.active());
    }
    EXPECT_FALSE(t.active());
    // Resetting and moving a token whose dispatcher is gone must both do nothing, as there is no
    // listener left to remove.
    t.reset();
    ListenerToken moved = std::move(t);
    EXPECT_FALSE(moved.active());
}

TEST(EventDispatcher, TargetDestroyedByItsOwnListenerStillBubblesToLiveParents) {
    Chain c;
    c.tokens.push_back(c.child->on("ping", [&](Event&) {
        c.log.push_back("child");
        (void)c.child->removeFromParent();  // destroyed here
    }));
    c.tokens.push_back(c.child->on("ping", [&](Event&) { c.log.push_back("child-2"); }));
    c.record(*c.parent, "ping", "parent");
    DisplayObject* child = c.child;
    // The object this call runs on is destroyed halfway through, so dispatch must not touch the
    // target after a listener unless it knows the target still lives.
    child->dispatch("ping");
    // child-2 went with its dispatcher and is not called, while the parent is still alive and gets
    // the event.
    EXPECT_EQ(c.log, (std::vector<std::string>{"child", "parent"}));
    EXPECT_EQ(c.parent->numChildren(), 0u);
}

TEST(EventDispatcher, ParentDestroyedMidDispatchIsSkipped) {
    Chain c;
    c.record(*c.parent, "ping", "parent");
    c.record(c.grand, "ping", "grand");
    // The child survives: it is handed out of the parent before the parent goes.
    std::unique_ptr<DisplayObject> keptChild;
    c.tokens.push_back(c.child->on("ping", [&](Event&) {
        keptChild = c.child->removeFromParent();
        (void)c.parent->removeFromParent();
    }));
    keptChild = nullptr;
    c.child->dispatch("ping");
    // The parent's listener died with the parent, so the event passes from the child straight to
    // grand, which lies beyond the gap.
    EXPECT_EQ(c.log, (std::vector<std::string>{"grand"}));
    EXPECT_EQ(c.grand.numChildren(), 0u);
}

}  // namespace
}  // namespace eng
