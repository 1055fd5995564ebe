/*
 * Reads goal rows and star reward rows into lists that keep the table order, which matters because
 * reward rows are chosen by position. How a goal's parameter cell is read depends on its task, so
 * the task column has to be read first.
 */
#include "state/tables/goals/PlayerGoalParser.h"

#include "core/config/TSVParser.h"
#include "state/enums/SkillsEnum.h"
#include "state/tables/loading/TableRow.h"

namespace delve {

std::vector<PlayerGoalConfig> PlayerGoalParser::ParsePlayerGoals(std::string_view text,
                                                                 bool tutorial) {
    const std::vector<TSVRow> rows = TSVParser::Parse(text);
    std::vector<PlayerGoalConfig> goals;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const TableRow row(rows[i], static_cast<int>(i));
        PlayerGoalConfig goal;
        // The index counts data rows only, while the row number given to TableRow counts the
        // header too: the first goal has index 0 but is reported as row 1 in errors.
        goal.Index = static_cast<int>(i) - 1;
        goal.IsTutorialGoal = tutorial;
        goal.ID = row.Text(0);
        goal.AppleID = row.Text(1);
        goal.GoogleID = row.Text(2);
        goal.Task = row.Enum<PlayerGoalTask>(3);
        switch (goal.Task) {
            case PlayerGoalTask::HeroLevel:
            case PlayerGoalTask::HeroTier:
                goal.Parameter = row.Int(4);
                break;
            case PlayerGoalTask::AmountSkillUsed:
                // The cell holds a skill's name here, not a number; its enum value is stored so
                // that one int field serves every task.
                goal.Parameter = ToUnderlying(row.Enum<SkillsEnum>(4));
                break;
            default:
                goal.Parameter = -1;  // the cell is not read
                break;
        }
        goal.HeroLevelReq = row.Int(5);
        for (int star = 0; star < PlayerGoalConfig::kStars; ++star) {
            // Stars 0 to 4 come from columns 6 to 10, and all five cells must be readable.
            // Negative amounts are stored as they are. StarReq already has kStars entries, so
            // assigning by index is valid.
            goal.StarReq[static_cast<std::size_t>(star)] = row.Big(6 + star);
        }
        goals.push_back(std::move(goal));
    }
    return goals;
}

std::vector<PlayerGoalRewards> PlayerGoalParser::ParseRewards(std::string_view text) {
    const std::vector<TSVRow> rows = TSVParser::Parse(text);
    std::vector<PlayerGoalRewards> rewards;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const TableRow row(rows[i], static_cast<int>(i));
        rewards.push_back({row.Int(0), row.Int(1)});
    }
    return rewards;
}

}  // namespace delve
