#pragma once
// The one operation the runner registry needs of what it holds: forget the object's place as the
// current runner of its class when the scene that made it is left.

namespace delve {

class IReleasable {
public:
    IReleasable() = default;
    IReleasable(const IReleasable&) = delete;
    IReleasable& operator=(const IReleasable&) = delete;
    virtual ~IReleasable() = default;

    virtual void Release() = 0;
};

}  // namespace delve
