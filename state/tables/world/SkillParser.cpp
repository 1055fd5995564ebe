/*
 * Turns the text of the skill table into SkillConfig records in table order, with both times taken
 * as whole seconds.
 */
#include "state/tables/world/SkillParser.h"

#include "core/config/TSVParser.h"
#include "state/tables/loading/TableRow.h"

namespace delve {

std::vector<SkillConfig> SkillParser::ParseSkills(std::string_view text) {
    const std::vector<TSVRow> rows = TSVParser::Parse(text);
    std::vector<SkillConfig> skills;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const TableRow row(rows[i], static_cast<int>(i));
        SkillConfig skill;
        // The name is kept as text and is not matched against SkillsEnum here.
        skill.Name = row.Text(0);
        skill.DurationSeconds = row.Int(1);
        skill.CoolDownSeconds = row.Int(2);
        skill.LevelReq = row.Int(3);
        skills.push_back(std::move(skill));
    }
    return skills;
}

}  // namespace delve
