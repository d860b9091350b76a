/*
 * Writes a BugParam as one line, with its two data members given by size.
 */
#include "services/release/crash_reporter.h"

#include "base/format.h"

std::string BugParam::ToString() const {
    return strFormat("sid={0},year={1},month={2},xun={3},savelen={4},storylen={5}", storyid, year, month, xun,
                     savedata.size(), storydata.size());
}
