#pragma once
// The classes that screen bindings may name, each with its bindable fields: the run-time lookup
// of a class by its name and of a field by its name. A field holds a writable reactive property, a
// read-only one, or the read-only view of one, of one of the six value kinds; binding reads it
// through the read-only view. Inherited fields are registered with the derived class (PlayerData
// lists the fields of BaseData). A class with a former name is still found only by its name now.
//
// A class registers its fields once per process, in the source file that defines the class (so
// the registration is linked whenever the class is), with one line:
//
//   DELVE_PROPERTY_CLASS(FundRunner, Coins, Gems, Keys)
//
// or, for a field read through a function, with the builder:
//
//   static const bool kRegistered = PropertyClassRegistry::Instance()
//       .Register<HeroRunner>("HeroRunner")
//       .Field("Level", &HeroRunner::Level)
//       .Field("Damage", [](const HeroRunner& h) { return h.DamageProperty(); })
//       .Done();
//
// A name registered twice keeps the first class (an error is logged).

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "core/binding/PropertyValueKind.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"

namespace delve {

struct PropertyFieldInfo {
    std::string name;
    PropertyValueKind kind = PropertyValueKind::Int;
    // Reads the field of an object of the class (given by its address) as a
    // rx::ReadOnlyReactiveProperty<V> of the field's value type V.
    std::function<std::any(void*)> read;
};

class PropertyClassInfo {
public:
    PropertyClassInfo(std::string name, std::type_index type)
        : m_name(std::move(name)), m_type(type) {}

    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] std::type_index type() const { return m_type; }
    // The field of that name, or nullptr.
    [[nodiscard]] const PropertyFieldInfo* Field(std::string_view name) const;
    [[nodiscard]] std::size_t fieldCount() const { return m_fields.size(); }
    void AddField(PropertyFieldInfo field);

private:
    std::string m_name;
    std::type_index m_type;
    std::map<std::string, PropertyFieldInfo, std::less<>> m_fields;
};

namespace detail {
template <class V>
V ReactiveValueType(const rx::ReadOnlyReactiveProperty<V>*);
// The value type V of a field type derived from rx::ReadOnlyReactiveProperty<V>.
template <class M>
using ReactiveValueOf = decltype(ReactiveValueType(std::declval<const M*>()));
}  // namespace detail

class PropertyClassRegistry;

// Adds the fields of one class; ends with Done.
template <class C>
class PropertyClassBuilder {
public:
    PropertyClassBuilder(PropertyClassRegistry& registry, std::shared_ptr<PropertyClassInfo> info)
        : m_registry(registry), m_info(std::move(info)) {}

    // A data member of C (or of a base of C).
    template <class M, class B>
    requires std::is_base_of_v<B, C> PropertyClassBuilder& Field(std::string name, M B::*member) {
        using V = detail::ReactiveValueOf<M>;
        m_info->AddField({std::move(name), KindOf<V>(), [member](void* object) -> std::any {
                              const C& c = *static_cast<const C*>(object);
                              return rx::ReadOnlyReactiveProperty<V>(c.*member);
                          }});
        return *this;
    }
    // A value read by a function of the object (a getter, a property of a member record).
    template <class F>
    requires std::is_invocable_v<F&, const C&> PropertyClassBuilder& Field(std::string name,
                                                                           F read) {
        using M = std::decay_t<std::invoke_result_t<F&, const C&>>;
        using V = detail::ReactiveValueOf<M>;
        m_info->AddField({std::move(name), KindOf<V>(), [read](void* object) -> std::any {
                              const C& c = *static_cast<const C*>(object);
                              return rx::ReadOnlyReactiveProperty<V>(read(c));
                          }});
        return *this;
    }
    // Registers the class; true when it was taken.
    bool Done();

private:
    PropertyClassRegistry& m_registry;
    std::shared_ptr<PropertyClassInfo> m_info;
};

class PropertyClassRegistry {
public:
    // The process's registry, with the core's own bindable classes already in it.
    static PropertyClassRegistry& Instance();

    template <class C>
    PropertyClassBuilder<C> Register(std::string name) {
        return PropertyClassBuilder<C>(
            *this, std::make_shared<PropertyClassInfo>(std::move(name), typeid(C)));
    }
    // The class of that name; a name qualified with the game's namespace ("delve::PlayerData" or
    // "delve.PlayerData") is also accepted. nullptr when no class has it.
    [[nodiscard]] const PropertyClassInfo* Find(std::string_view name) const;
    // The class registered for an exact run-time class, or nullptr.
    [[nodiscard]] const PropertyClassInfo* Find(std::type_index type) const;
    [[nodiscard]] std::size_t classCount() const { return m_byName.size(); }

    // Takes a finished class; false (with an error logged) when its name or type is taken.
    bool Add(std::shared_ptr<PropertyClassInfo> info);

private:
    PropertyClassRegistry() = default;

    std::map<std::string, std::shared_ptr<PropertyClassInfo>, std::less<>> m_byName;
    std::map<std::type_index, std::shared_ptr<PropertyClassInfo>> m_byType;
};

template <class C>
bool PropertyClassBuilder<C>::Done() {
    return m_registry.Add(std::move(m_info));
}

namespace detail {
// Registers the core's own bindable classes (the parameter holder).
void RegisterBuiltInPropertyClasses(PropertyClassRegistry& registry);
}  // namespace detail

}  // namespace delve

// ---- The one-line registration ----

#define DELVE_PP_PARENS ()
#define DELVE_PP_EXPAND(...) \
    DELVE_PP_EXPAND4(DELVE_PP_EXPAND4(DELVE_PP_EXPAND4(DELVE_PP_EXPAND4(__VA_ARGS__))))
#define DELVE_PP_EXPAND4(...) \
    DELVE_PP_EXPAND3(DELVE_PP_EXPAND3(DELVE_PP_EXPAND3(DELVE_PP_EXPAND3(__VA_ARGS__))))
#define DELVE_PP_EXPAND3(...) \
    DELVE_PP_EXPAND2(DELVE_PP_EXPAND2(DELVE_PP_EXPAND2(DELVE_PP_EXPAND2(__VA_ARGS__))))
#define DELVE_PP_EXPAND2(...) \
    DELVE_PP_EXPAND1(DELVE_PP_EXPAND1(DELVE_PP_EXPAND1(DELVE_PP_EXPAND1(__VA_ARGS__))))
#define DELVE_PP_EXPAND1(...) __VA_ARGS__
#define DELVE_PP_FOR_EACH(macro, cls, ...) \
    __VA_OPT__(DELVE_PP_EXPAND(DELVE_PP_FOR_EACH_HELPER(macro, cls, __VA_ARGS__)))
#define DELVE_PP_FOR_EACH_HELPER(macro, cls, a1, ...) \
    macro(cls, a1) __VA_OPT__(DELVE_PP_FOR_EACH_AGAIN DELVE_PP_PARENS(macro, cls, __VA_ARGS__))
#define DELVE_PP_FOR_EACH_AGAIN() DELVE_PP_FOR_EACH_HELPER
#define DELVE_PROPERTY_FIELD(cls, field) .Field(#field, &cls::field)

// Registers class `cls` (of the namespace in which the line stands) under its own name, with the
// listed data members as its bindable fields (up to 256). Place it at namespace scope in the
// source file that defines the class.
#define DELVE_PROPERTY_CLASS(cls, ...)                                                     \
    [[maybe_unused]] static const bool kDelvePropertyClass_##cls =                         \
        ::delve::PropertyClassRegistry::Instance()                                         \
            .Register<cls>(#cls) DELVE_PP_FOR_EACH(DELVE_PROPERTY_FIELD, cls, __VA_ARGS__) \
            .Done()
