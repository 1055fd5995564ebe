#pragma once
// Small helpers over streams and sequences shared by the game's code: binding a boolean stream to
// a scene object's visibility or a text stream to a text widget (with variants that stop by
// themselves once the object is gone), folding any number of streams into one with a combinator,
// taking the first matching item of a sequence with a fallback, and parsing enumeration names.
// Every subscription returned can be ended by the caller at any time; callers tie it to the life
// of a component or of the scene's loader.

#include <charconv>
#include <concepts>
#include <cstdint>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/config/EnumNames.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/SerialDisposable.h"

namespace delve {

// Anything that shows a text: a text widget, or a small sink in code that has none.
template <class W>
concept TextTarget = requires(W& widget, const std::string& text) {
    widget.SetText(text);
};

class RXExt {
public:
    // Every value sets the object's active flag. There is no guard: a value that arrives after the
    // object is destroyed is an error of the subscription (logged, nothing is touched), so callers
    // end the subscription with the object's life.
    static rx::Disposable SubscribeToActive(const rx::Observable<bool>& stream,
                                            engine::GameObject& object);

    // Every value sets the object's active flag while the object exists; the first value after it
    // is gone ends the subscription instead (the handle is then spent).
    static rx::Disposable SubscribeToActiveUntilNull(const rx::Observable<bool>& stream,
                                                     engine::GameObject& object);

    // Every value becomes the widget's text while the scene object exists; the first value after
    // the object (or a widget that is itself a scene component) is gone ends the subscription.
    template <TextTarget W>
    static rx::Disposable SubscribeToTextUntilNull(const rx::Observable<std::string>& stream,
                                                   engine::GameObject& object, W& widget);

    // combinator(... combinator(combinator(seed, a), b) ..., z) over the latest values a .. z of
    // the sources in order: first once every source has delivered, then on every later value of
    // any source. With no sources: the seed once.
    template <class T, class F>
    requires std::is_invocable_r_v<T, F&, const T&, const T&>
    static rx::Observable<T> CombineLatest(const std::vector<rx::Observable<T>>& sources, T seed,
                                           F combinator);

    // The first item for which predicate holds; the default factory's value when none does, or
    // when the predicate or the walk over the sequence fails. It never raises.
    template <class Range, class Pred, class Factory>
    static auto FirstOr(const Range& items, Pred predicate, Factory makeDefault)
        -> std::decay_t<decltype(*std::begin(items))>;

    // The member of T named by the text. Names compare case-sensitively and blanks around the
    // text are ignored; a decimal number (optionally signed) gives the value of that number,
    // which must lie within the values of T's members. Any other text raises
    // std::invalid_argument.
    template <NamedEnum T>
    static T ToEnum(std::string_view text);

private:
    // Applies values while `alive` holds; ends the subscription at the first value after.
    template <class T, class Alive, class Apply>
    static rx::Disposable SubscribeWhileAlive(const rx::Observable<T>& stream, Alive alive,
                                              Apply apply);
    static std::string_view TrimBlanks(std::string_view text);
    [[noreturn]] static void ThrowNotAMember(std::string_view text);
    [[noreturn]] static void ThrowOutOfRange(std::string_view text);
};

template <NamedEnum T>
T RXExt::ToEnum(std::string_view text) {
    const std::string_view trimmed = TrimBlanks(text);
    if (auto member = Parse<T>(trimmed)) {
        return *member;
    }
    std::string_view digits = trimmed;
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-') ThrowNotAMember(text);  // no "+-5"
    }
    if (digits.empty() ||
        !(digits.front() == '-' || (digits.front() >= '0' && digits.front() <= '9'))) {
        ThrowNotAMember(text);
    }
    long long number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error == std::errc::result_out_of_range) {
        ThrowOutOfRange(text);
    }
    if (error != std::errc() || end != digits.data() + digits.size()) {
        ThrowNotAMember(text);
    }
    if (number < static_cast<long long>(MinValue<T>()) ||
        number > static_cast<long long>(MaxValue<T>())) {
        ThrowOutOfRange(text);
    }
    return static_cast<T>(static_cast<std::underlying_type_t<T>>(number));
}

template <class T, class Alive, class Apply>
rx::Disposable RXExt::SubscribeWhileAlive(const rx::Observable<T>& stream, Alive alive,
                                          Apply apply) {
    // The slot is returned to the caller and held by the subscriber, which ends it; a stream that
    // replays at once to a gone object ends it before Subscribe returns, and Set then ends the
    // new subscription at once.
    rx::SerialDisposable handle;
    handle.Set(stream.Subscribe(
        [handle, alive = std::move(alive), apply = std::move(apply)](const T& value) {
            if (alive()) {
                apply(value);
            } else {
                handle.Dispose();
            }
        }));
    return handle;
}

template <TextTarget W>
rx::Disposable RXExt::SubscribeToTextUntilNull(const rx::Observable<std::string>& stream,
                                               engine::GameObject& object, W& widget) {
    engine::Ref<engine::GameObject> ref(object);
    if constexpr (std::is_base_of_v<engine::Object, W>) {
        engine::Ref<W> target(widget);
        return SubscribeWhileAlive(
            stream, [ref, target] { return ref.IsAlive() && target.IsAlive(); },
            [target](const std::string& text) { target->SetText(text); });
    } else {
        // A plain sink lives with its scene object.
        W* target = &widget;
        return SubscribeWhileAlive(
            stream, [ref] { return ref.IsAlive(); },
            [target](const std::string& text) { target->SetText(text); });
    }
}

template <class T, class F>
requires std::is_invocable_r_v<T, F&, const T&, const T&> rx::Observable<T> RXExt::CombineLatest(
    const std::vector<rx::Observable<T>>& sources, T seed, F combinator) {
    rx::Observable<T> accumulated = rx::Observable<T>::Return(std::move(seed));
    for (const rx::Observable<T>& source : sources) {
        accumulated = rx::CombineLatest(accumulated, source,
                                        [combinator](const T& left, const T& right) mutable {
                                            return static_cast<T>(combinator(left, right));
                                        });
    }
    return accumulated;
}

template <class Range, class Pred, class Factory>
auto RXExt::FirstOr(const Range& items, Pred predicate, Factory makeDefault)
    -> std::decay_t<decltype(*std::begin(items))> {
    try {
        for (const auto& item : items) {
            if (predicate(item)) return item;
        }
    } catch (...) {
        // Any failure of the search gives the default.
    }
    return makeDefault();
}

}  // namespace delve
