#pragma once
// A runner without behaviour of its own; the main scene makes it and completes it like the others.

#include "core/lifetimes/Singleton.h"

namespace delve {

class ResetRunner : public Singleton<ResetRunner> {
public:
    ResetRunner() = default;
    void PostInit();
};

}  // namespace delve
