// Notifications: owners, removal, changes while posting, owners that die.
#include <string>
#include <vector>

#include "engine/core/notifications.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

// Registers observers under an owner and a name, posts to them, and compares the strings or
// counters their callbacks leave behind. Owners are Ref objects on the stack or held by a RefPtr,
// so a registration can end by an explicit removal or with its owner. Notifications::instance() is
// shared state, and the checks on the total count need it empty when a test starts.
class NotificationsTest : public testsupport::EngineTest {
protected:
    Notifications& nc = Notifications::instance();
};

struct Owner : Ref {};

TEST_F(NotificationsTest, PostCarriesTheObjectToEveryObserverOfTheName) {
    Owner a, b;
    Owner payload;
    std::vector<std::string> got;
    nc.observe(&a, "x", [&](Ref* o) { got.push_back(o == &payload ? "a" : "a?"); });
    nc.observe(&b, "x", [&](Ref*) { got.push_back("b"); });
    nc.observe(&b, "y", [&](Ref* o) { got.push_back(o ? "y?" : "y"); });
    nc.post("x", &payload);
    nc.post("y");
    nc.post("nobody");
    EXPECT_EQ(got, (std::vector<std::string>{"a", "b", "y"}));
    nc.remove(&b, "x");
    nc.post("x", &payload);
    nc.removeAll(&b);
    nc.post("y");
    EXPECT_EQ(got, (std::vector<std::string>{"a", "b", "y", "a"}));
    nc.removeAll(&a);
    EXPECT_EQ(nc.observerCount(), 0u);
}

TEST_F(NotificationsTest, ObserversChangedDuringAPost) {
    Owner a, b, c;
    std::vector<std::string> got;
    // a removes b (b must not run) and adds c (c waits for the next post).
    nc.observe(&a, "x", [&](Ref*) {
        got.push_back("a");
        nc.removeAll(&b);
        nc.observe(&c, "x", [&](Ref*) { got.push_back("c"); });
    });
    nc.observe(&b, "x", [&](Ref*) { got.push_back("b"); });
    nc.post("x");
    EXPECT_EQ(got, (std::vector<std::string>{"a"}));
    got.clear();
    // The callback of a would register c once more on a second run, so a goes first and the next
    // post yields exactly one "c".
    nc.removeAll(&a);
    nc.post("x");
    EXPECT_EQ(got, (std::vector<std::string>{"c"}));
    nc.removeAll(&c);
}

TEST_F(NotificationsTest, NestedPostsAndSelfRemoval) {
    Owner a;
    int outer = 0, inner = 0;
    int id = nc.observe(&a, "outer", [&](Ref*) {
        ++outer;
        // The first inner post runs the observer, which removes itself while outer is still
        // running; the second post finds nobody, so inner stays at 1.
        nc.post("inner");
        nc.post("inner");
    });
    nc.observe(&a, "inner", [&](Ref*) {
        ++inner;
        nc.remove(&a, "inner");
    });
    nc.post("outer");
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(inner, 1);
    nc.removeById(id);
    nc.post("outer");
    EXPECT_EQ(outer, 1);
}

TEST_F(NotificationsTest, AnOwnerThatDiesIsDropped) {
    int calls = 0;
    {
        RefPtr<Owner> o = makeRef<Owner>();
        nc.observe(o.get(), "x", [&](Ref*) { ++calls; });
        nc.post("x");
    }
    // The block released the only reference to the owner, so this post reaches nobody and calls
    // stays at 1.
    nc.post("x");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(nc.observerCount("x"), 0u);
}

TEST_F(NotificationsTest, AnOwnerDyingInsideItsOwnCallback) {
    RefPtr<Owner> o = makeRef<Owner>();
    int calls = 0;
    nc.observe(o.get(), "x", [&](Ref*) {
        ++calls;
        // This releases the last reference while the post is still walking the observers, so the
        // second one, with the same owner, must be skipped.
        o.reset();
    });
    nc.observe(o.get(), "x", [&](Ref*) { ++calls; });  // dropped with its owner mid-post
    nc.post("x");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(nc.observerCount(), 0u);
}

}  // namespace
