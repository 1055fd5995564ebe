#pragma once
// What a component keeps for itself (answers worked out from its own state and the versions
// they were found at) is not shared with its copies: a copy, and a value copy-assigned over
// it, start as a new T, which holds nothing, and work their answers out afresh.

namespace delve::ui {

template <class T>
struct FreshOnCopy : T {
    FreshOnCopy() = default;
    FreshOnCopy(const FreshOnCopy&) : T() {}
    FreshOnCopy& operator=(const FreshOnCopy&) {
        static_cast<T&>(*this) = T();
        return *this;
    }
};

}  // namespace delve::ui
