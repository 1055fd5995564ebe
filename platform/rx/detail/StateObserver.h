#pragma once
// The observer an operator subscribes upstream: it hands every notification to the operator's
// shared state, which keeps the operator's bookkeeping in one place.

#include <exception>
#include <memory>
#include <utility>

#include "platform/rx/ObservableSource.h"

namespace delve::rx::detail {

template <class T, class State>
class StateObserver final : public Observer<T> {
public:
    explicit StateObserver(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    void OnNext(const T& value) override { m_state->Next(value); }
    void OnError(std::exception_ptr error) override { m_state->Error(error); }
    void OnCompleted() override { m_state->Completed(); }

private:
    std::shared_ptr<State> m_state;
};

}  // namespace delve::rx::detail
