#pragma once
// The base of every service: an object that lives as long as the process. The first read of
// Instance makes it; it is never released. Its start-up method runs its one-time work only while
// Inited is false and then sets it, so a start-up sequence that runs again (a restart through the
// start-up scene) starts each service once per process.
//
//   class FooService : public PersistentSingleton<FooService> { public: void StartUp(); };
//   void FooService::StartUp() { if (Inited()) return; ...; SetInited(true); }

namespace delve {

template <class T>
class PersistentSingleton {
public:
    PersistentSingleton(const PersistentSingleton&) = delete;
    PersistentSingleton& operator=(const PersistentSingleton&) = delete;

    // The one service of this class, made on first read.
    static T& Instance() {
        if (m_instance == nullptr) m_instance = new T();
        return *m_instance;
    }
    // Whether the service exists yet, without making it.
    [[nodiscard]] static bool Exists() { return m_instance != nullptr; }

    [[nodiscard]] bool Inited() const { return m_inited; }
    void SetInited(bool inited) { m_inited = inited; }

    // Ends the service so the next read of Instance makes a fresh one. Only for tests, which
    // stand for separate processes; the game never calls it.
    static void DestroyInstanceForTests() {
        T* instance = m_instance;
        m_instance = nullptr;
        delete instance;
    }

protected:
    PersistentSingleton() = default;
    virtual ~PersistentSingleton() = default;

private:
    // Never freed while the game runs: services are reached until the very end of the process,
    // also from the teardown of other objects.
    inline static T* m_instance = nullptr;
    bool m_inited = false;
};

}  // namespace delve
