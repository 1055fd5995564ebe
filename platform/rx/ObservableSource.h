#pragma once
// What an Observable subscribes to: subjects, properties and every operator implement this.

#include "platform/rx/Disposable.h"
#include "platform/rx/Observer.h"

namespace delve::rx {

template <class T>
class ObservableSource {
public:
    ObservableSource() = default;
    ObservableSource(const ObservableSource&) = delete;
    ObservableSource& operator=(const ObservableSource&) = delete;
    virtual ~ObservableSource() = default;

    virtual Disposable Subscribe(ObserverPtr<T> observer) = 0;
};

template <class T>
class Observable;

}  // namespace delve::rx
