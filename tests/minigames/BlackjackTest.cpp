/*
 * Checks the deck, the scoring rules and whole rounds of blackjack played through the screen.
 * Round tests give dealFrom a condition on the card order; it searches seeds for a shuffle that
 * meets it, then starts the game from that seed, so the opening cards are known. Cards go to
 * player, dealer, player and dealer in turn, so `A5K` gives the player ace and king against a 5.
 */
#include "engine/core/Random.h"
#include "minigames/blackjack/BlackjackEndScreen.h"
#include "minigames/blackjack/MiniGame_BlackJack.h"
#include "minigames/blackjack/WinType.h"
#include "services/Settings.h"
#include "support/Harness.h"
#include "support/TavernPlayer.h"

#include <gtest/gtest.h>
#include <set>

using Blackjack::Outcome;

namespace {

// Starts a game with the first shuffle that `suits` the test, and waits for the opening deal.
void dealFrom(Harness& game, const std::function<bool(CardDeck&)>& suits) {
    // Starting at 0 picks the same seed in each run. The search has no upper bound, so `suits`
    // must be something a shuffle can meet.
    for (std::uint64_t seed = 0;; ++seed) {
        Random::seed(seed);
        CardDeck deck;
        deck.shuffle();
        if (suits(deck)) {
            // The trial shuffle used up random numbers, so seeding again lets the game's own deck
            // come out in the same order.
            Random::seed(seed);
            break;
        }
    }
    game.show<MiniGame_BlackJack>();
    ASSERT_TRUE(closeInstructions(game));
    game.seconds(2.7);
}

auto beginsWith(std::string_view ranks) {
    return [ranks](CardDeck& deck) {
        return std::ranges::all_of(ranks, [&](char rank) { return deck.getNextCard().front() == rank; });
    };
}

// For a player who always hits.
bool bustsFiveTimes(CardDeck& deck) {
    for (int round = 0; round < 5; ++round) {
        std::string hand;
        // Cards 1 and 3, counted from 0, are the dealer's and are drawn without being added; the
        // others go to the player until 21 or more.
        for (int dealt = 0; Blackjack::handValue(hand) < 21; ++dealt)
            if (const char rank = deck.getNextCard().front(); dealt != 1 && dealt != 3)
                hand += rank;
        if (Blackjack::handValue(hand) == 21)
            return false;
    }
    return true;
}

int cardsFaceDown(const Harness& game) {
    // The last child of a card covers it, so the card is face down while that child is visible.
    return static_cast<int>(
        std::ranges::count_if(game.all<Card>(), [](const Card* card) { return card->children().back()->visible(); }));
}

} // namespace

TEST(BlackjackTest, DeckDealsInOrderAndTurnsAfter51Cards) {
    Random::seed(1);
    CardDeck deck;
    const auto deal51 = [&] {
        std::vector<std::string> cards(51);
        std::ranges::generate(cards, [&] { return deck.getNextCard(); });
        return cards;
    };
    const auto first = deal51(), second = deal51();
    EXPECT_EQ(first[0] + first[1] + first[13] + first[50], "AS2SAHQD");
    // The king of diamonds would be the 52nd card of a new deck, but the deck starts again before
    // reaching it.
    EXPECT_NE(second[0], "KD");
    EXPECT_NE(second, first);
    EXPECT_EQ(std::set(second.begin(), second.end()).size(), 51U);
}

TEST(BlackjackTest, PlayersHandIsValuedAndJudged) {
    // An empty outcome means the round goes on. An ace is 11 until that goes over 21: A5K would be
    // 26, so it is 16. Ace with a ten is 21 but no blackjack, unlike ace with a king or jack.
    const std::tuple<std::string_view, int, std::optional<Outcome>> hands[] = {
        {"A", 11, {}},
        {"AA", 12, {}},
        {"A5K", 16, {}},
        {"QJ", 20, {}},
        {"AK", 21, Outcome::PlayerBlackjack},
        {"JA", 21, Outcome::PlayerBlackjack},
        {"AT", 21, Outcome::PlayerWins},
        {"AKQ", 21, Outcome::PlayerWins},
        {"AA9", 21, Outcome::PlayerWins},
        {"A5K6", 22, Outcome::PlayerBust},
    };
    for (const auto& [hand, value, outcome] : hands) {
        EXPECT_EQ(Blackjack::handValue(hand), value) << hand;
        EXPECT_EQ(Blackjack::judgePlayer(hand), outcome) << hand;
    }
}

TEST(BlackjackTest, DealerStopsWhenAheadOrAt17) {
    // Below 17 the dealer stops when ahead: 13 beats 12, but 16 against 16 draws again. At 17 the
    // hand is judged even if it is behind, also when its ace counts 11, as in A6.
    const std::tuple<std::string_view, int, std::optional<Outcome>> hands[] = {
        {"T3", 12, Outcome::DealerWins},
        {"T6", 16, {}},
        {"T6", 18, {}},
        {"T6A", 18, Outcome::PlayerWins},
        {"A6", 18, Outcome::PlayerWins},
        {"T62", 18, Outcome::Push},
        {"T66", 18, Outcome::DealerBust},
        {"AT", 20, Outcome::DealerWins},
        {"QA", 20, Outcome::DealerBlackjack},
    };
    for (const auto& [hand, playerValue, outcome] : hands)
        EXPECT_EQ(Blackjack::judgeDealer(hand, playerValue), outcome) << hand << " against " << playerValue;
}

TEST(BlackjackTest, TotalIsAnnouncedFromTheSecondWinOn) {
    EXPECT_EQ(Blackjack::announce(Outcome::PlayerWins, 10), "Player wins\nYou've won 10 coins!");
    EXPECT_EQ(Blackjack::announce(Outcome::DealerBust, 30),
              "Dealer is bust!\nYou've won 10 coins!\nYou have a total of 30 gold");
    EXPECT_EQ(Blackjack::announce(Outcome::Push, 30), "It's a push");
}

TEST(BlackjackTest, BlackjackEndsTheRoundBeforeTheHoleCard) {
    Harness game;
    dealFrom(game, beginsWith("A5K"));
    EXPECT_EQ(game.all<Card>().size(), 3U);
    EXPECT_EQ(cardsFaceDown(game), 0);
    EXPECT_TRUE(game.shows("Player has a blackjack!\nYou've won 20 coins!"));
    EXPECT_TRUE(game.shows("Winnings: 20"));
    EXPECT_FALSE(game.shows("buttonicon-hit"));
}

TEST(BlackjackTest, BustLeavesTheHoleCardDownAndASecondFingerChoosesNothing) {
    Harness game;
    dealFrom(game, beginsWith("K5Q"));
    const Point stand = game.find("buttonicon-stand")->stageBounds().centre();
    // Finger 1 rests on stand while another presses hit, and lifting it afterwards must not choose
    // stand.
    game.touch(TouchPhase::Began, stand, 1);
    game.press("buttonicon-hit");
    game.touch(TouchPhase::Ended, stand, 1);
    game.seconds(1);
    EXPECT_TRUE(game.shows("Player is bust!"));
    EXPECT_EQ(static_cast<TextField*>(game.find("Player hand"))->colour(), 0xCC5555U);
    EXPECT_EQ(cardsFaceDown(game), 1);
    EXPECT_FALSE(game.shows("Dealer hand"));
}

TEST(BlackjackTest, DealerTurnsUpAndDrawsWhenThePlayerStands) {
    Harness game;
    // King and queen make 20, while the dealer's 2 can reach at most 13 with the hole card, so a
    // fifth card must come.
    dealFrom(game, beginsWith("K2Q"));
    game.press("buttonicon-stand");
    ASSERT_TRUE(game.runUntil([&] { return game.find<WinType>(); }, 3));
    EXPECT_GT(game.all<Card>().size(), 4U);
    EXPECT_EQ(cardsFaceDown(game), 0);
    EXPECT_TRUE(game.shows("Dealer hand"));
}

TEST(BlackjackTest, FiveLostRoundsLeaveTheCarriedCoinsAlone) {
    Harness game;
    Settings::setPreCoins(7);
    dealFrom(game, bustsFiveTimes);
    int rounds = 0;
    Handle<WinType> notice;
    ASSERT_TRUE(game.runUntil([&] {
        if (game.shows("buttonicon-hit"))
            game.press("buttonicon-hit");
        // The handle empties when a notice goes, so each notice is counted once and not once per
        // frame.
        if (!notice && (notice = game.find<WinType>()))
            ++rounds;
        return game.find<BlackjackEndScreen>();
    }));
    EXPECT_EQ(rounds, 5);
    ASSERT_TRUE(game.shows("Sorry. You didn't win anything"));
    ASSERT_TRUE(dismissEndScreen(game));
    EXPECT_EQ(Settings::preCoins(), 7);
}
