/*
 * Keeps the one hero list that the fixture fills and HeroTestContext reads, and registers the
 * runners' fields under their names.
 */
#include "tests/core/binding/BindingFixture.h"

#include "core/binding/PropertyClassRegistry.h"

namespace delve::testing {

std::vector<std::shared_ptr<HeroTestRunner>>& TestHeroes() {
    static std::vector<std::shared_ptr<HeroTestRunner>> heroes;
    return heroes;
}

DELVE_PROPERTY_CLASS(HeroTestRunner, Index, Level, Unlocked);
DELVE_PROPERTY_CLASS(ShopTestRunner, Offers, Title, Price, Progress, Open, Taps);

}  // namespace delve::testing
