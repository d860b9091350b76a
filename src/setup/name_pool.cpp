#include "setup/name_pool.h"

#include <vector>

#include "base/random.h"
#include "base/translate.h"
#include "state/records/hero.h"
#include "state/store/lookups.h"

namespace Datacenter {
namespace {

std::vector<std::string> m_lnames;

}  // namespace

void CollectLastNames() {
    m_lnames.clear();
    // Only names in the player's language: a child born to a game played in another keeps his own words.
    for (const DataHero* hero : getHerosEx()) {
        const std::string* given = hero->heroinfo->lnames.find(Translate::Language());
        if (!hero->isRobber() && given && !given->empty()) m_lnames.push_back(*given);
    }
}

std::string GetRandomLastName() { return m_lnames.empty() ? "?" : DataHelper::randomOneInList(m_lnames); }

}  // namespace Datacenter
