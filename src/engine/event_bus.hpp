#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

/// Keeps a listener registered for as long as it lives.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<bool> alive) : alive_(std::move(alive)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&& other) noexcept
    {
        cancel();
        alive_ = std::move(other.alive_);
        return *this;
    }
    ~Subscription() { cancel(); }
    void cancel()
    {
        if (alive_)
            *alive_ = false;
        alive_.reset();
    }
    bool active() const { return alive_ && *alive_; }

private:
    std::shared_ptr<bool> alive_;
};

/// Listeners of one kind of event. A listener may cancel itself, or add others, while it runs.
template <class... Args> class Listeners {
public:
    using Listener = std::function<bool(Args...)>;

    [[nodiscard]] Subscription add(Listener listener)
    {
        auto alive = std::make_shared<bool>(true);
        entries_.push_back({alive, std::make_shared<Listener>(std::move(listener))});
        return Subscription(alive);
    }
    /// Tells each listener in turn until one returns true; returns whether one did.
    bool dispatch(Args... args)
    {
        std::erase_if(entries_, [](const Entry& e) { return !*e.alive; });
        const auto snapshot = entries_;
        for (const Entry& entry : snapshot)
            if (*entry.alive && (*entry.listener)(args...))
                return true;
        return false;
    }
    /// Tells every listener.
    void broadcast(Args... args)
    {
        std::erase_if(entries_, [](const Entry& e) { return !*e.alive; });
        const auto snapshot = entries_;
        for (const Entry& entry : snapshot)
            if (*entry.alive)
                (*entry.listener)(args...);
    }
    bool empty() const
    {
        for (const Entry& e : entries_)
            if (*e.alive)
                return false;
        return true;
    }

private:
    struct Entry {
        std::shared_ptr<bool> alive;
        std::shared_ptr<Listener> listener;
    };
    std::vector<Entry> entries_;
};

/// The game's own named events, such as "PAUSE_ALL" and "RESUME_ALL".
class EventBus {
public:
    [[nodiscard]] Subscription on(const std::string& name, std::function<void()> listener)
    {
        return named_.add([name, listener = std::move(listener)](const std::string& event) {
            if (event == name)
                listener();
            return false;
        });
    }
    void dispatch(const std::string& name) { named_.broadcast(name); }

private:
    Listeners<const std::string&> named_;
};

} // namespace velmora
