#pragma once
// The base of every runner: an object that lives as long as one scene. The scene's installer makes
// it with Construct, which also makes it the class's current Instance and registers it with the
// SingletonManager; the next scene change releases it (Instance becomes empty again). Each runner
// class has its own Instance. Code that can run outside the runner's scene (screens, services,
// routines that outlive a scene) tests Instance for empty.
//
//   class FooRunner : public Singleton<FooRunner> { public: FooRunner(); ... };
//   FooRunner::Construct();           // in the installer
//   if (auto* foo = FooRunner::Instance()) foo->Bar();

#include <memory>

#include "core/lifetimes/IReleasable.h"
#include "core/lifetimes/SingletonManager.h"

namespace delve {

template <class T>
class Singleton : public IReleasable, public std::enable_shared_from_this<T> {
public:
    // Makes a new T (its constructor, with every subscription it makes, runs here), stores it as
    // Instance and registers it. It always makes a new object: a second Construct without a
    // release in between registers a second object, and Instance refers to the newer one.
    static T& Construct() {
        auto runner = std::make_shared<T>();
        T& result = *runner;
        s_instance = runner;
        SingletonManager::Register(std::move(runner));
        return result;
    }

    // The current runner of this class, or nullptr.
    [[nodiscard]] static T* Instance() { return s_instance.get(); }

    // No longer the current runner: Instance becomes empty (when it still refers to this one).
    // Subscriptions are not ended here; they end with the scene's loader.
    void Release() override {
        if (s_instance.get() == static_cast<T*>(this)) s_instance.reset();
    }

protected:
    Singleton() = default;

private:
    // Held weakly: the SingletonManager owns the runner.
    struct Slot {
        std::weak_ptr<T> weak;
        T* raw = nullptr;
        Slot& operator=(const std::shared_ptr<T>& p) {
            weak = p;
            raw = p.get();
            return *this;
        }
        void reset() {
            weak.reset();
            raw = nullptr;
        }
        [[nodiscard]] T* get() const { return weak.expired() ? nullptr : raw; }
    };
    inline static Slot s_instance;
};

}  // namespace delve
