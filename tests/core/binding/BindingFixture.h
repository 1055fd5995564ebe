#pragma once
// A headless engine with a screen-binding manager made as a scene installer makes it, and test
// runner classes that bindings can name: HeroTestRunner (per item, published by
// HeroTestContext from "HeroIndex") and ShopTestRunner (a root context).

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/binding/PropertyContext.h"
#include "core/binding/PropertyManager.h"
#include "core/binding/PropertyParameters.h"
#include "core/lifetimes/SingletonManager.h"
#include "core/numbers/BigDouble.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/ui/Text.h"

namespace delve::testing {

class HeroTestRunner {
public:
    explicit HeroTestRunner(int index) : Index(index), Level(index * 10) {}
    rx::ReactiveProperty<std::int32_t> Index;
    rx::ReactiveProperty<std::int32_t> Level;
    rx::ReactiveProperty<bool> Unlocked{false};
};

class ShopTestRunner {
public:
    rx::ReactiveProperty<std::int32_t> Offers{2};
    rx::ReactiveProperty<std::string> Title{std::string("Shop")};
    rx::ReactiveProperty<BigDouble> Price{BigDouble(5000.0)};
    rx::ReactiveProperty<float> Progress{0.0f};
    rx::ReactiveProperty<bool> Open{false};
    rx::ReactiveProperty<std::int64_t> Taps{0};
};

// The heroes the hero context hands out.
std::vector<std::shared_ptr<HeroTestRunner>>& TestHeroes();

// Publishes the hero of its index as "HeroTestRunner", and the index as "HeroIndex"; the index set
// on the component stays unless the parameters hold "HeroIndex"; -1 publishes no hero.
class HeroTestContext : public PropertyContext {
public:
    explicit HeroTestContext(int index = 0) : m_index(index) {}
    HeroTestContext(const HeroTestContext& other)
        : PropertyContext(other), m_index(other.m_index) {}
    int m_index;
    int installs = 0;

protected:
    void Install(const PropertyParameters* parameters) override {
        ++installs;
        if (parameters != nullptr) {
            if (auto index = parameters->Get<int>("HeroIndex")) m_index = *index;
        }
        Add("HeroIndex", PropertyObject::Value(m_index));
        if (m_index >= 0 && m_index < static_cast<int>(TestHeroes().size())) {
            Add("HeroTestRunner",
                PropertyObject::Shared(TestHeroes()[static_cast<std::size_t>(m_index)]));
        }
    }
};

class BindingTest : public ::testing::Test {
protected:
    BindingTest() {
        SingletonManager::ReleaseAll();
        manager = &PropertyManager::Construct();
        TestHeroes().clear();
        for (int i = 0; i < 5; ++i) TestHeroes().push_back(std::make_shared<HeroTestRunner>(i));
    }
    ~BindingTest() override {
        SingletonManager::ReleaseAll();
        TestHeroes().clear();
    }

    // An object with a text and a bound element of type E on it.
    template <class E>
    E& Element(const std::string& name, const std::string& cls, const std::string& field,
               engine::GameObject* parent = nullptr) {
        engine::GameObject& o = engine::GameObject::Create(name, parent);
        o.AddComponent<ui::Text>("editor text");
        return o.AddComponent<E>(cls, field);
    }

    engine::Engine engine;
    PropertyManager* manager = nullptr;
    ShopTestRunner shop;
};

}  // namespace delve::testing
