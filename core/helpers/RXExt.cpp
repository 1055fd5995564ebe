/*
 * Binds boolean streams to an object's active flag and holds the non-template parts that the
 * header's templates call. Both bindings capture a Ref by value, so the subscription never holds a
 * bare pointer to the object.
 */
#include "core/helpers/RXExt.h"

#include "core/config/TSVParser.h"

namespace delve {

rx::Disposable RXExt::SubscribeToActive(const rx::Observable<bool>& stream,
                                        engine::GameObject& object) {
    engine::Ref<engine::GameObject> ref(object);
    // A gone object raises on access; the stream logs that and goes on.
    return stream.Subscribe([ref](bool active) { ref->SetActive(active); });
}

rx::Disposable RXExt::SubscribeToActiveUntilNull(const rx::Observable<bool>& stream,
                                                 engine::GameObject& object) {
    engine::Ref<engine::GameObject> ref(object);
    // The alive test runs before each apply, so the dereference in the second lambda is reached
    // only while the object exists.
    return SubscribeWhileAlive(
        stream, [ref] { return ref.IsAlive(); }, [ref](bool active) { ref->SetActive(active); });
}

std::string_view RXExt::TrimBlanks(std::string_view text) {
    return TSVParser::Trim(text);
}

// ToEnum passes the untrimmed text, so the message shows blanks too.
void RXExt::ThrowNotAMember(std::string_view text) {
    throw std::invalid_argument("Requested value '" + std::string(text) + "' was not found.");
}

void RXExt::ThrowOutOfRange(std::string_view text) {
    throw std::invalid_argument("Requested value '" + std::string(text) +
                                "' is outside the values of the enumeration.");
}

}  // namespace delve
