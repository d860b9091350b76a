/*
 * Gives wrapped texts and dates their script members, and the number and date wrappers their text.
 * The calendar getters and the date's text go through one conversion to local time, so they agree
 * on the day, while milliseconds are counted on the system clock and know no time zone.
 */
#include "script/runtime/values/wrappers.h"

#include <ctime>

#include <fmt/chrono.h>

#include "base/unicode.h"
#include "script/runtime/values/conversions.h"
#include "script/runtime/values/member_table.h"

namespace script {
namespace {

constexpr int kFirstYearOfTm = 1900;
constexpr int kMillisecondsPerSecond = 1000;

// Built on the first call, not at start-up, and shared by all StringObjects. The length counts
// UTF-16 code units, so a character outside the basic plane counts as two.
const MemberTable& stringMembers() {
    static const MemberTable table{MembersOf<StringObject>::property(
        KEY_LENGTH, [](StringObject& string) { return static_cast<int>(string.String.text().size()); })};
    return table;
}

std::tm localTimeOf(const DateObject& date) {
    return fmt::localtime(std::chrono::system_clock::to_time_t(date.DateTime));
}

std::int64_t wholeMilliseconds(DateObject::Moment moment) {
    return std::chrono::floor<std::chrono::milliseconds>(moment.time_since_epoch()).count();
}

// The pointer to member picks the field at the time of the call, and the offset is then added: a
// tm_year of 124 reads as 2024.
ClassMember calendarField(Name name, int std::tm::* field, int offset = 0) {
    return MembersOf<DateObject>::method(std::move(name), [=](DateObject& date, const NativeCall&) {
        return localTimeOf(date).*field + offset;
    });
}

int getMilliseconds(DateObject& date, const NativeCall&) {
    return static_cast<int>(wholeMilliseconds(date.DateTime) % kMillisecondsPerSecond);
}

/// The time now, not the date's own: scripts use one date as a clock.
std::int64_t getTime(DateObject&, const NativeCall&) {
    return wholeMilliseconds(std::chrono::system_clock::now());
}

const MemberTable& dateMembers() {
    static const MemberTable table{
        calendarField("getFullYear", &std::tm::tm_year, kFirstYearOfTm),
        calendarField("getMonth", &std::tm::tm_mon, 1),
        calendarField("getDate", &std::tm::tm_mday),
        calendarField("getDay", &std::tm::tm_wday),
        calendarField("getHours", &std::tm::tm_hour),
        calendarField("getMinutes", &std::tm::tm_min),
        calendarField("getSeconds", &std::tm::tm_sec),
        MembersOf<DateObject>::method("getMilliseconds", getMilliseconds),
        MembersOf<DateObject>::method("getTime", getTime),
    };
    return table;
}

}  // namespace

// Without the Wrapper role, asWrapper would give null for this object before trying the cast.
StringObject::StringObject(Value text)
    : ObjectValue(Role::Wrapper, &stringMembers()), String(std::move(text)) {}

std::u16string NumberObject::ToString() const { return hostText(Number); }

DateObject::DateObject(Moment moment) : ObjectValue(dateMembers()), DateTime(moment) {}

double DateObject::millisecondsSince(Moment earlier) const {
    return std::chrono::duration<double, std::milli>(DateTime - earlier).count();
}

std::u16string DateObject::ToString() const {
    return Unicode::toUtf16(fmt::format("{:%A, %d %B %Y}", localTimeOf(*this)));
}

}  // namespace script
