#pragma once
// A runner that also holds something to dispose (platform handles, caches): releasing it first
// clears its Instance as any runner's release does, then disposes it.

#include "core/lifetimes/Singleton.h"

namespace delve {

template <class T>
class DisposableSingleton : public Singleton<T> {
public:
    void Release() override {
        Singleton<T>::Release();
        Dispose();
    }
    virtual void Dispose() = 0;

protected:
    DisposableSingleton() = default;
};

}  // namespace delve
