/*
 * Keeps a list of shared subscriptions and calls their handlers in the order they were added.
 * Owners are watched through weak pointers, so nothing here keeps an owner alive, and a
 * subscription whose owner has gone is dropped at the next emit.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/log.h"

namespace ashfall {

/// An event that others subscribe to. A subscription names its owner, an object or component, and
/// ends when the owner is destroyed or disconnects. Handlers may subscribe and disconnect freely.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    /// Subscribes for as long as the signal lives.
    void connect(Handler handler) { add(nullptr, nullptr, std::move(handler)); }

    template <class Owner>
    void connect(Owner& owner, Handler handler) {
        // An owner that no shared_ptr holds yet, as in its constructor, gives an empty weak
        // pointer and counts as gone from the start.
        const auto is_gone = [weak = owner.weak_from_this()] {
            const auto alive = weak.lock();
            return !alive || alive->is_destroyed();
        };
        add(&owner, is_gone, std::move(handler));
    }

    template <class Owner>
    void connect(Owner& owner, void (Owner::*method)(Args...)) {
        connect(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    template <class Owner>
    void disconnect(const Owner& owner) {
        std::erase_if(subscriptions_, [&](const auto& subscription) {
            // Erasing is not enough during an emit, whose snapshot still holds the subscription;
            // the shared flag makes it skip the handler.
            if (subscription->owner == &owner) subscription->connected = false;
            return !subscription->connected;
        });
    }

    void emit(Args... args) {
        std::erase_if(subscriptions_, [](const auto& subscription) { return !subscription->is_live(); });
        // Handlers may change subscriptions_ while this loop runs. The copy keeps the iteration
        // and the running handler intact, and a handler added meanwhile is first called by the
        // next emit.
        const auto snapshot = subscriptions_;
        for (const auto& subscription : snapshot) {
            // The arguments are not forwarded, as the first handler could then move them away from
            // the rest.
            if (subscription->is_live()) guarded("an event handler", [&] { subscription->handler(args...); });
        }
    }

private:
    struct Subscription {
        const void* owner = nullptr;
        std::function<bool()> is_owner_gone;
        Handler handler;
        bool connected = true;

        bool is_live() const { return connected && !(is_owner_gone && is_owner_gone()); }
    };

    void add(const void* owner, std::function<bool()> is_owner_gone, Handler handler) {
        subscriptions_.push_back(std::make_shared<Subscription>(
            Subscription{owner, std::move(is_owner_gone), std::move(handler)}));
    }

    std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

}  // namespace ashfall
