/*
 * Draws what lies over a debate and turns clicks into choices. Each side's seat keeps its card
 * records and a row of card widgets in the same order, and an index into one is an index into the
 * other; deal rebuilds the row whenever the records change. waitPlayerInput opens a side for
 * choosing and blocks until choose has stored something, while update shows the hint for the
 * hovered card. open resets the seats, the marks and the board before the panel is revealed.
 */
#include "ui/panels/contests/debate_screen.h"

#include <algorithm>

#include "base/scoped.h"
#include "base/tasks.h"
#include "base/translate.h"
#include "engine/anim/tween.h"
#include "state/records/rule_info.h"
#include "state/text/labels.h"
#include "ui/framework/style.h"
#include "ui/framework/widgets/cells.h"
#include "ui/panels/contests/stage_set.h"

using namespace engine;
using ports::DebateChoice;
using ports::Side;

namespace {

constexpr Vec2 kCardSize{84, 122};
// A played card ends up about 113 by 165 instead of 84 by 122.
constexpr float kPlayedScale = 1.35f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kEdge = 14;
constexpr int kCardsOfATopic = 3;

// By HEROTALK; the first is for the special cards.
constexpr std::array kSuits{Color::rgb(0x63385a), Color::rgb(0x2f5f86), Color::rgb(0x2f6b55),
                            Color::rgb(0xb5541c)};

// Normal cards take their topic's colour from ids that run in threes: ids 1 to 3 give 1, ids 4 to
// 6 give 2, ids 7 to 9 give 3. With id 4 the sum is (4 + 3 - 1) / 3 = 2. An id of 10 or more would
// make at() throw.
Color suitOf(const SzCardInfo& card) {
    if (card.type != CONST::SZ_CARD_TYPE::NORMAL) return kSuits[0];
    return kSuits.at((static_cast<int>(card.id) + kCardsOfATopic - 1) / kCardsOfATopic);
}

/// A word to a line: at the spaces, or at the dot between the topic and the strength.
std::string aWordToALine(std::string words) {
    // The dots take several bytes in UTF-8, so the whole length of the separator is replaced, not
    // one character. The search resumes where the line break was put, which matches no separator,
    // so the loop moves on.
    for (const std::string_view between : {" ", "·", "・"}) {
        for (auto at = words.find(between); at != std::string::npos; at = words.find(between, at))
            words.replace(at, between.size(), "\n");
    }
    return words;
}

// Builds the look shared by cards in the hand and cards on the board; the callers add position,
// clicks and whether it is enabled.
ui_sz_card& addCard(Widget& parent, std::string name, const SzCardInfo& info) {
    ui_sz_card& card = parent.add<ui_sz_card>(std::move(name));
    card.setCard(&info);
    card.size(kCardSize.x, kCardSize.y).padding({3, 8}).fontSize(style::kSmallText);
    // The short name runs downward in Chinese characters. Other languages break the full one into its words.
    if (const std::string& words = info.Name(); words != info.name) card.text(aWordToALine(words));
    card.label().color(suitOf(info)).align(Align::Center).grow();
    card.add<Picture>("suit", "white")
        .color(suitOf(info))
        .at(Align::Top, 0, 9)
        .size(kCardSize.x - 24, 7)
        .passThrough();
    return card;
}

}  // namespace

ui_sz::ui_sz() : Panel("debate") {
    touchable();
    Widget& screen = add("screen").size(1280, 720).fitParent(4);
    m_topicBoard = &screen.addColumn("topic_board", 2).at(Align::Top, 0, kEdge).width(260);
    m_topicBoard->background("board").padding({24, 20});
    m_text_turn = &m_topicBoard->add<Label>("turn").fontSize(style::kSmallText).align(Align::Center);
    m_text_cur_title = &m_topicBoard->add<Label>("topic").fontSize(36).bold().align(Align::Center);
    m_seats = {addSeat(screen, Side::A), addSeat(screen, Side::B)};

    Widget& tip =
        screen.add("tip").at(Align::Bottom, 0, 144).width(560).background("tooltip").padding({16, 8});
    // The width of 528 is the tip's 560 less its padding of 16 on either side.
    m_hint = &tip.passThrough()
                  .add<Label>("hint")
                  .fontSize(style::kSmallText)
                  .wrap()
                  .width(528)
                  .align(Align::Center);
}

ui_sz::Seat ui_sz::addSeat(Widget& screen, Side side) {
    const bool left = side == Side::A;
    const Align top = left ? Align::TopLeft : Align::TopRight;
    const Align bottom = left ? Align::BottomLeft : Align::BottomRight;
    Widget& area = screen.add(left ? "a" : "b").fill();
    // The buttons start 150 above the bottom: the hand takes 14 to 136, and another 14 stays free
    // above it.
    Widget& buttons = area.addColumn("buttons", 8).at(bottom, kEdge, kCardSize.y + 2 * kEdge);
    const auto addButton = [&](const char* name, const char* caption, DebateChoice::Kind kind) {
        // The click handler copies side and kind, since it outlives this call.
        return &buttons.add<Button>(name, tr(caption)).size(150, 48).onClick([=, this] {
            choose(side, {kind});
        });
    };
    // Braced initialisers run in the order written, so refresh is added to the column before pow.
    // The cards stay empty until setHand.
    return {
        .hero = &area.add<ui_sz_hero>("hero").at(top, kEdge, kEdge),
        .order = &area.add<Picture>("order").at(top, kEdge + 8, 196),
        .hand = &area.addRow("hand", 4).at(bottom, kEdge, kEdge),
        .refresh = addButton("refresh", "SZ.BTN_REFRESH", DebateChoice::Kind::Refresh),
        .pow = addButton("pow", "SZ.BTN_POW", DebateChoice::Kind::Pow),
        .spot = &area.add("spot").at(Align::Center, signOf(side) * 72, 10).size(kCardSize.x, kCardSize.y)};
}

void ui_sz::open(const DataHero& a, const DataHero& b) {
    hero(Side::A).init(&a);
    hero(Side::B).init(&b);
    for (const Side side : kBothSides) {
        setHand(side, {});
        setOffer(side, {});
    }
    setOrder(std::nullopt);
    clearBoard();
    m_topicBoard->hide();
    reveal();
}

ui_sz_hero& ui_sz::hero(Side side) { return *m_seats[indexOf(side)].hero; }

// The turn label sits on the topic board, so after open the text stays unseen until setTopic shows
// the board.
void ui_sz::setTurn(const std::string& text) { m_text_turn->text(text); }

void ui_sz::setTopic(CONST::HEROTALK topic) {
    m_text_cur_title->text(ui_helper::herotalk2str(topic)).color(kSuits.at(static_cast<std::size_t>(topic)));
    m_topicBoard->show();
}

void ui_sz::setOrder(std::optional<Side> first) {
    // The marks read 先 and 後, as Chinese and Japanese write them; Korean has them in Hangul, English in
    // words.
    const std::string& language = Translate::Language();
    const char* written = language == LANG::KOR ? "_kr" : language == LANG::EN ? "_en" : "";
    // Without a first side neither side equals it, so both get the second mark, but both are
    // hidden as well.
    for (const Side side : kBothSides)
        m_seats[indexOf(side)]
            .order->sprite(std::string(side == first ? "sz_ui_first" : "sz_ui_second") + written)
            .visible(first.has_value());
}

// Only pointers are copied, so the card records must outlive the hand.
void ui_sz::setHand(Side side, ports::DebateStagePort::Hand hand) {
    m_seats[indexOf(side)].cards.assign(hand.begin(), hand.end());
    deal(side);
}

// Each click handler carries the card's place at the time of dealing, so every change to the
// seat's cards needs a new deal. Cards start disabled; waitPlayerInput enables those that may be
// played.
void ui_sz::deal(Side side) {
    const Seat& seat = m_seats[indexOf(side)];
    seat.hand->clear();
    for (int index = 0; index < std::ssize(seat.cards); ++index) {
        addCard(*seat.hand, "card" + std::to_string(index), *seat.cards[index])
            .enabled(false)
            .onClick([=, this] { choose(side, {.index = index}); });
    }
}

void ui_sz::setOffer(Side side, ports::DebateOffer offer) {
    m_seats[indexOf(side)].refresh->enabled(offer.refresh);
    m_seats[indexOf(side)].pow->enabled(offer.pow);
}

// Of what is pressed in one frame, a card comes first, then the power, then the refresh.
void ui_sz::choose(Side side, DebateChoice choice) {
    using enum DebateChoice::Kind;
    // A later press replaces an earlier one only if it ranks strictly higher: power (1) replaces
    // refresh (0), but a second card (2) does not replace the first.
    const auto rank = [](DebateChoice::Kind kind) { return kind == Card ? 2 : kind == Pow ? 1 : 0; };
    // While nobody is choosing, m_choosing is empty and equals no side, so stray clicks end here,
    // as do clicks on the other side's buttons.
    if (m_choosing != side || (m_choice && rank(m_choice->kind) >= rank(choice.kind))) return;
    playSound(EFFECT::BTN);
    m_choice = choice;
}

DebateChoice ui_sz::waitPlayerInput(Side side, ports::DebateOffer offer) {
    const Seat& seat = m_seats[indexOf(side)];
    // Special cards can be clicked only if the offer allows them.
    for (std::size_t i = 0; i < seat.cards.size(); ++i)
        seat.hand->children()[i]->enabled(offer.specialCards ||
                                          seat.cards[i]->type != CONST::SZ_CARD_TYPE::SPEC);
    setOffer(side, offer);

    // Lets choose accept this side's clicks for the length of this call only.
    const ScopedValue choosing(m_choosing, side);
    // A choice left from an earlier wait would otherwise end this one at once.
    m_choice.reset();
    tasks::until([this] { return m_choice.has_value(); });
    for (const auto& card : seat.hand->children()) card->enabled(false);
    return *m_choice;
}

void ui_sz::playCardMove(Side side, int index) {
    Seat& seat = m_seats[indexOf(side)];
    // The place in the hand must be read before deal clears the row and the widget with it.
    const Rect inHand = seat.hand->children()[index]->screenRect();
    Widget& card = addCard(*seat.spot, "played", *seat.cards.at(index)).at(Align::Center).passThrough();
    // The cards behind the played one move up, so dealing again gives them new indexes: after card
    // 1 is played, the former card 2 answers as 1.
    seat.cards.erase(seat.cards.begin() + index);
    deal(side);

    // Once the card is moved to its old place on screen, its position is the offset from the spot,
    // which the flight shrinks to zero. Halfway it has half the offset and a scale of 1.175. The
    // flight refers to the card itself, so the spot must not be cleared before it ends.
    card.moveToScreen((inHand.min() + inHand.max()) / 2.f);
    tween(kFlightSeconds, Ease::Linear, [&card, from = card.position()](float progress) {
        card.position(from * (1.f - progress)).scale(std::lerp(1.f, kPlayedScale, progress));
    });
}

void ui_sz::clearBoard() {
    for (const Seat& seat : m_seats) seat.spot->clear();
}

// The card under the pointer explains itself.
void ui_sz::update(float /*seconds*/) {
    // Hidden anew each frame, so the hint goes away once the pointer leaves the card or the choice
    // is made.
    m_hint->parent()->hide();
    if (!m_choosing) return;
    const Seat& seat = m_seats[indexOf(*m_choosing)];
    for (std::size_t i = 0; i < seat.cards.size(); ++i) {
        if (seat.hand->children()[i]->isHovered()) m_hint->text(seat.cards[i]->Detail()).parent()->show();
    }
}
