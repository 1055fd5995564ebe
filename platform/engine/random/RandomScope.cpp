/*
 * Both constructors install their source through Random::SetCurrent and keep the one it returns,
 * which the destructor installs again.
 */
#include "platform/engine/random/RandomScope.h"

#include "platform/engine/random/RandomXoshiro.h"

namespace delve::engine {

RandomScope::RandomScope(Random& source)
    : m_source(&source), m_previous(Random::SetCurrent(&source)) {}

// m_owned is declared first, so the source exists before the other members take its address.
RandomScope::RandomScope(std::uint64_t seed)
    : m_owned(std::make_unique<RandomXoshiro>(seed)),
      m_source(m_owned.get()),
      m_previous(Random::SetCurrent(m_owned.get())) {}

RandomScope::~RandomScope() {
    Random::SetCurrent(m_previous);
}

}  // namespace delve::engine
