#pragma once
// Something that receives the sound events of a name it registered under with the AudioController.
// A listener carries a token that ends with it, so the process-wide listener table never calls a
// listener that no longer exists (one that was destroyed while still registered is skipped).

#include <memory>
#include <string_view>

namespace delve {

class IEvent;

class IEventListener {
public:
    IEventListener() : m_alive(std::make_shared<int>(0)) {}
    // A copy is a listener of its own, registered nowhere.
    IEventListener(const IEventListener&) : IEventListener() {}
    IEventListener& operator=(const IEventListener&) { return *this; }
    virtual ~IEventListener() = default;

    // The result is informative; the controller ignores it.
    virtual bool HandleEvent(const IEvent& event) = 0;
    // The class name shown in registration warnings.
    [[nodiscard]] virtual std::string_view ListenerTypeName() const = 0;

    [[nodiscard]] std::weak_ptr<const int> AliveToken() const { return m_alive; }

private:
    std::shared_ptr<const int> m_alive;
};

}  // namespace delve
