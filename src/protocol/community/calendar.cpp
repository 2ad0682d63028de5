/*
 * Edits a calendar's days and fills its weekly and monthly templates on first access. Each
 * template keeps its own list, and cleaning up empties those that the chosen template does not
 * use.
 */
#include "protocol/community/calendar.h"

#include "base/crypto.h"

namespace vq {

void CalendarInstance::AddPostion(CalendarPosition position) {
    // Overwrites the caller's number so that it matches the place in the list: a fourth day gets
    // 3.
    position.Position = static_cast<int>(Positions.size());
    Positions.push_back(std::move(position));
}

std::vector<CalendarPosition>& CalendarInstance::GetWeeklyPositions() {
    std::vector<CalendarPosition>& days = WeekTemplate.Position;
    if (days.empty())
        for (int day = 0; day < WeekTemplate.DaysInWeek; ++day) days.push_back({.Position = day});
    return days;
}

std::vector<CalendarPosition>& CalendarInstance::GetMonthlyPositions(int monthIndex) {
    using namespace std::chrono;
    std::vector<std::vector<CalendarPosition>>& months = MonthTemplate.Positions;
    if (months.empty()) {
        const year thisYear = year_month_day(floor<days>(system_clock::now())).year();
        for (int month = 1; month <= MonthTemplate.MonthInYear; ++month) {
            // Months past 12 take December's length. In a leap year February gets 29 entries,
            // numbered 0 to 28.
            const unsigned length =
                static_cast<unsigned>((thisYear / std::chrono::month(std::min(month, 12)) / last).day());
            std::vector<CalendarPosition>& list = months.emplace_back();
            for (unsigned day = 0; day < length; ++day) list.push_back({.Position = static_cast<int>(day)});
        }
    }
    // Throws `std::out_of_range` when the index has no month.
    return months.at(monthIndex);
}

std::string CalendarInstance::GetTemplateInstanceID() const {
    std::string text = ToBase64(ID + std::to_string(static_cast<int>(Template)));
    std::erase_if(text, [](char c) { return c == '/' || c == '+' || c == '='; });
    return text;
}

void CalendarInstance::UpdatePosition(const CalendarPosition& position, int index) {
    // Matches the stored day number, not the place in the list; without a match nothing changes.
    const auto found = std::ranges::find(Positions, index, &CalendarPosition::Position);
    if (found != Positions.end()) *found = position;
}

void CalendarInstance::CleanUp() {
    // Resetting also restores the template's default counts, so a later getter call fills it anew.
    if (Template != CalendarTemplate::MONTHLY_TEMPLATE) MonthTemplate = {};
    if (Template != CalendarTemplate::WEEKLY_TEMPLATE) WeekTemplate = {};
    if (Template != CalendarTemplate::CUSTOM) Positions.clear();
    if (Activation == ActivationType::ALWAYS_AVAILABLE) Price = {};
}

}  // namespace vq
