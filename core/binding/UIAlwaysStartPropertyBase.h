#pragma once
// A bound element that binds in AlwaysStart, which the installation walk calls even while the
// element's object is inactive: the elements that switch their own object on and off.

#include <string>
#include <utility>

#include "core/binding/UIPropertyBase.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"

namespace delve {

class UIAlwaysStartPropertyBase : public UIPropertyBase {
public:
    virtual void AlwaysStart() = 0;

protected:
    UIAlwaysStartPropertyBase() = default;
    UIAlwaysStartPropertyBase(std::string cls, std::string field)
        : UIPropertyBase(std::move(cls), std::move(field)) {}
    UIAlwaysStartPropertyBase(const UIAlwaysStartPropertyBase& other) : UIPropertyBase(other) {}

    // Drives the element's own object's active flag by a stream, until the object is gone. A new
    // installation binds again: the earlier binding ends first.
    void BindActive(const rx::Observable<bool>& active);

private:
    rx::Disposable m_binding;
};

}  // namespace delve
