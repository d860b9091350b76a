/*
 * Answers the game's questions without a player. Each one is noted, then takes the next answer
 * queued in answers(), or a default when that queue is empty. Queues are used up in order, so a
 * test must fill them before the question comes up.
 */
#include "ports/questions.h"

#include <algorithm>
#include <numeric>

#include "base/lists.h"
#include "ports/plug.h"
#include "ports/windowless/answers.h"
#include "ports/windowless/queue.h"
#include "ports/windowless/transcript.h"
#include "state/records/hero.h"

namespace ports {
namespace {

std::vector<int> firstRows(int count) {
    std::vector<int> rows(count);
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

// The first fate on offer wins, in this order; a ruler, with fuluEnable off, is released if that
// is allowed.
ZHANFU_RS unpromptedFate(const ProcZhanfuParam& offer) {
    if (offer.fuluEnable) return ZHANFU_RS::FULU;
    if (offer.releaseEnable) return ZHANFU_RS::RELEASE;
    return offer.killEnable ? ZHANFU_RS::KILL : ZHANFU_RS::DENGYONG;
}

class WindowlessQuestions final : public QuestionsPort {
    bool confirm(const std::string& text) override {
        note({"confirm", text});
        return takeOr(answers().confirm, false);
    }

    int choose(std::span<const std::string> options) override {
        for (const std::string& option : options) note({"choose", option});
        return takeOr(answers().choose, 0);
    }

    ListAnswer pickFromList(const ListQuestion& question) override {
        const int rowCount = std::visit([](const auto& rows) { return countOf(rows); }, question.rows);
        note({.what = "pickFromList", .text = question.title, .value = rowCount});
        ListAnswer unprompted;
        // A forced choice takes the fewest rows allowed, but no more than exist: min_select 2 with
        // one row gives {0}. Otherwise the default ListAnswer stands.
        if (question.force_select) unprompted = firstRows(std::min(question.min_select, rowCount));
        return takeOr(answers().pickFromList, unprompted);
    }

    ZHANFU_RS captiveFate(const ProcZhanfuParam& offer) override {
        note({.what = "captiveFate", .id = offer.destHero->id});
        return takeOr(answers().captiveFate, unpromptedFate(offer));
    }
};

}  // namespace

Answers& answers() {
    static Answers answers;
    return answers;
}

QuestionsPort& questions() {
    static WindowlessQuestions windowless;
    return Plug<QuestionsPort>::currentOr(windowless);
}

}  // namespace ports
