/*
 * Keeps one debater's hand and gauge, and shows each change on the stage. The hand's size is fixed
 * from the hero when the debater is made, and fillCard deals up to it by kind of card. playCard
 * takes cards out by their place in the sorted hand.
 */
#include "combat/debate/debater.h"

#include <array>
#include <stdexcept>

#include "base/dbg.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/numeric.h"
#include "base/random.h"
#include "ports/debate_stage.h"
#include "state/records/hero.h"
#include "state/records/rule_info.h"
#include "state/store/rule_lookups.h"

namespace {

using CONST::HEROXINGGE;
using CONST::SZ_CARD_TYPE;
using enum CONST::SZ_CARD_ID;

constexpr std::array kNormalCards{DAOLI_1,  DAOLI_2, DAOLI_3, SHIJIE_1, SHIJIE_2,
                                  SHIJIE_3, GUSHI_1, GUSHI_2, GUSHI_3};
constexpr std::array kSpecialCards{LENGJING, NISHANG, DAHE, GUIBIAN, WUSHI};
constexpr int kNormalCardsDealt = 4;

constexpr int kSmallestHand = 3;
constexpr std::array kWitForAnotherCard{70, 80, 90};

int handSize(const DataHero& hero) {
    int size = kSmallestHand;
    // Each mark must be exceeded: a wit of 90 passes 70 and 80 and gives 5 cards, 91 gives 6. The
    // item adds one more.
    for (const int wit : kWitForAnotherCard) size += hero.Zhi() > wit ? 1 : 0;
    return hero.hasItemAttr(CONST::ITEMATTR::SZ_CARD_ADD) ? size + 1 : size;
}

}  // namespace

const SzCardInfo& SzManager::cardOf(CONST::SZ_CARD_ID id) {
    const SzCardInfo* card = Datacenter::getSzCardInfo(id);
    if (!card) throw std::runtime_error(strFormat("the rules have no debate card {0}", toInt(id)));
    return *card;
}

SzHeroInfo::SzHeroInfo(DataHero& hero, ports::Side side) : hero(hero), side(side), max_card(handSize(hero)) {}

bool SzHeroInfo::is(HEROXINGGE temper) const { return hero.Xingge() == temper; }

bool SzHeroInfo::hasLastingPow() const { return is(HEROXINGGE::GANGDAN) || is(HEROXINGGE::LENGJING); }

bool SzHeroInfo::hasOutburst() const { return is(HEROXINGGE::XIAOXIN) || is(HEROXINGGE::MANGZHUANG); }

void SzHeroInfo::fillCard() {
    if (countOf(cardlist) >= max_card) return;

    const int normal = toInt(std::ranges::count(cardlist, SZ_CARD_TYPE::NORMAL, &SzCardInfo::type));
    const int special = toInt(std::ranges::count(cardlist, SZ_CARD_TYPE::SPEC, &SzCardInfo::type));
    Dbg::SzLog("{0},normal_card={1},spec_card={2},add_normal={3}", hero.DebugName(), normal, special,
               kNormalCardsDealt - normal);

    // Each card is drawn on its own, so a hand can hold duplicates. A count of zero or less deals
    // nothing.
    const auto deal = [&](const auto& deck, int count) {
        for (int i = 0; i < count; ++i)
            cardlist.push_back(&SzManager::cardOf(DataHelper::randomOneInList(deck)));
    };
    deal(kNormalCards, kNormalCardsDealt - normal);
    // Special cards fill what the four normal ones leave. With a limit of 6 and a hand of 3 normal
    // and 1 special, one of each is dealt.
    deal(kSpecialCards, max_card - kNormalCardsDealt - special);
    sortAscending(cardlist, &SzCardInfo::id);
    ports::debateStage().showHand(side, cardlist);
}

const SzCardInfo& SzHeroInfo::playCard(int index) {
    // The reference is to the rules' record, not to the hand, so it outlives the erase. A place
    // outside the hand throws before anything changes.
    const SzCardInfo& card = *cardlist.at(index);
    cardlist.erase(cardlist.begin() + index);
    ports::debateStage().playCard(side, index);
    return card;
}

void SzHeroInfo::shiftPow(int delta) {
    // The change is trimmed to keep the gauge from 0 to 100: at 90 a gain of 25 becomes 10, and at
    // 10 a loss of 25 becomes 10.
    Pow += keepWithin(delta, -Pow, Contest::kFullGauge - Pow);
    showGauges();
}

void SzHeroInfo::showGauges() const { ports::debateStage().showGauges(side, hero.hp, Pow); }
