// The notification centre: named posts with an optional object, observers bound to an owner.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

class Notifications {
public:
    using Fn = std::function<void(Ref*)>;

    static Notifications& instance();

    // The owner is dropped with its observers when it is destroyed. Returns an id for removeById.
    int observe(Ref* owner, const std::string& name, Fn fn);
    void remove(Ref* owner, std::string_view name);
    void removeAll(Ref* owner);
    void removeById(int id);
    // Observers added during a post are not called by it; removed ones are not called after removal.
    void post(std::string_view name, Ref* object = nullptr);
    // Sees every post before its observers do (tests record what was posted); empty to remove.
    using PostHook = std::function<void(std::string_view name, Ref* object)>;
    void setPostHook(PostHook hook) { postHook_ = std::move(hook); }
    std::size_t observerCount(std::string_view name) const;
    std::size_t observerCount() const;

    void reset();

private:
    Notifications();
    struct Observer {
        int id;
        Ref* owner;
        Fn fn;
        bool dead = false;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    void purge();
    static void onOwnerDeath(Ref* owner);

    // Observers are boxed so that a callback adding observers cannot move the one running.
    std::unordered_map<std::string, std::vector<std::unique_ptr<Observer>>, Hash, std::equal_to<>> byName_;
    std::unordered_map<const Ref*, int> ownerCounts_;
    PostHook postHook_;
    int nextId_ = 1;
    int posting_ = 0;
    bool needsPurge_ = false;
};

}  // namespace engine
