#pragma once
// The five skill runners of the main scene, one per skill, all made when the collection is made,
// and SkillUnlocked: the skills as they unlock, from all five.

#include <array>
#include <memory>

#include "core/lifetimes/Singleton.h"
#include "economy/skills/SkillRunner.h"
#include "platform/rx/Observable.h"

namespace delve {

class SkillCollectionRunner : public Singleton<SkillCollectionRunner> {
public:
    static constexpr std::size_t kSkillCount = static_cast<std::size_t>(SkillsEnum::NumSkills);

    SkillCollectionRunner();

    // The runner of the skill; throws std::out_of_range for a value that is no skill.
    SkillRunner& GetOrCreateSkillRunner(SkillsEnum skill);

    [[nodiscard]] rx::Observable<SkillsEnum> SkillUnlocked() const { return m_skillUnlocked; }

private:
    std::array<std::unique_ptr<SkillRunner>, kSkillCount> m_skillRunners;
    rx::Observable<SkillsEnum> m_skillUnlocked;
};

}  // namespace delve
