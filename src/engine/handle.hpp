#pragma once

#include <memory>

namespace velmora {

/// What an object hands out so that others can tell when it is gone.
class Lifeline {
public:
    Lifeline() : token_(std::make_shared<char>(0)) {}
    // A lifeline belongs to one object and ends with it; it is never handed to another.
    Lifeline(const Lifeline&) = delete;
    Lifeline& operator=(const Lifeline&) = delete;
    ~Lifeline() = default;

    void end() { token_.reset(); }
    bool alive() const { return token_ != nullptr; }
    std::weak_ptr<char> watch() const { return token_; }

private:
    std::shared_ptr<char> token_;
};

/// A reference to an object that somebody else owns; it reads as empty once the object is removed.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object_(object), watch_(object ? object->lifeline().watch() : std::weak_ptr<char>{})
    {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.get()) {}

    T* get() const { return watch_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Handle{}; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<char> watch_;
};

} // namespace velmora
