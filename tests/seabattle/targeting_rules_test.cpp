// The computer's notebook, round links and score map as tables.
#include <gtest/gtest.h>

#include <vector>

#include "seabattle/targeting_notebook.h"
#include "seabattle/targeting_score.h"

namespace seabattle {
namespace {

// Checks, on small hand-made tables and without a running game, the steps that turn hit reports
// into the computer's next shots. RecordHits files hits by round in a row per ship class, and
// ResolveSinkings marks the records that a sinking accounts for. RebuildRoundLinks turns the
// remaining records into a weight and up to four linked rounds for a round. ScoreColumn and
// LineScore spread those over unfired squares, and NextScoredShot takes squares from the finished
// map, best first.
constexpr int16_t kMark = HitNotebook::kResolvedMark;

std::vector<int16_t> Slots(const HitNotebook& nb, int c) {
  return {nb.slot[c].begin(), nb.slot[c].end()};
}

// Slot 0 counts sunk ships and the records start at slot 1. With L the ship length (2, 3, 4 for
// classes 1, 2, 3), a row uses slots up to 2L, though a hit is never written into slot 2L itself.
TEST(HitNotebook, RecordsFillEmptySlotsAndNeverSlotTwoL) {
  HitNotebook nb;
  RecordHits(nb, 1, 1, 2);
  RecordHits(nb, 1, 2, 5);
  EXPECT_EQ(Slots(nb, 1), (std::vector<int16_t>{0, 2, 5, 5, 0, 0, 0, 0, 0}));
  // The fourth hit on class S finds slot 4 = 2L and is not recorded.
  RecordHits(nb, 1, 1, 6);
  EXPECT_EQ(Slots(nb, 1), (std::vector<int16_t>{0, 2, 5, 5, 0, 0, 0, 0, 0}));
  // Resolved slots count as taken.
  HitNotebook c;
  c.slot[2] = {1, kMark, kMark, kMark, 0, 0, 0, 0, 0};
  // Class 2 has L = 3, so the marks fill slots 1..3 and the two new hits land in 4 and 5.
  RecordHits(c, 2, 2, 9);
  EXPECT_EQ(Slots(c, 2), (std::vector<int16_t>{1, kMark, kMark, kMark, 9, 9, 0, 0, 0}));
}

// One call of ResolveSinkings: `sunk` is the number of ships of the class lost in that volley, and
// slot 0 must grow by it. With one ship down, a record in slot L+1 means more hits than one ship
// can take, so the records can't be told apart and stay open. With both down, slots 1..2L are
// marked, even slot 2L, which was still empty.
struct SinkCase {
  const char* what;
  int ship_class;
  std::array<int16_t, 9> before;
  int sunk;
  std::array<int16_t, 9> after;
};

class Sinking : public testing::TestWithParam<SinkCase> {};

TEST_P(Sinking, ResolvesWhatTheSinkingExplains) {
  const SinkCase& k = GetParam();
  HitNotebook nb;
  nb.slot[k.ship_class] = k.before;
  ResolveSinkings(nb, k.ship_class, k.sunk);
  EXPECT_EQ(nb.slot[k.ship_class], k.after) << k.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Sinking,
    testing::Values(SinkCase{"exactly L records: slots 1..L resolved",
                             2,
                             {0, 5, 6, 6, 0, 0, 0, 0, 0},
                             1,
                             {1, kMark, kMark, kMark, 0, 0, 0, 0, 0}},
                    SinkCase{"slot L+1 taken: nothing resolved",
                             2,
                             {0, 5, 6, 6, 7, 0, 0, 0, 0},
                             1,
                             {1, 5, 6, 6, 7, 0, 0, 0, 0}},
                    SinkCase{"second sinking resolves all 2L",
                             2,
                             {1, 5, 6, 6, 7, 8, 0, 0, 0},
                             1,
                             {2, kMark, kMark, kMark, kMark, kMark, kMark, 0, 0}},
                    SinkCase{"both ships in one volley",
                             3,
                             {0, 4, 4, 4, 4, 4, 4, 4, 0},
                             2,
                             {2, kMark, kMark, kMark, kMark, kMark, kMark, kMark, kMark}},
                    SinkCase{"class S, first sinking",
                             1,
                             {0, 3, 3, 0, 0, 0, 0, 0, 0},
                             1,
                             {1, kMark, kMark, 0, 0, 0, 0, 0, 0}}));

using LinkRow = std::array<int16_t, 5>;  // weight, links 1..4

struct Hits {
  int ship_class, hits;
  int16_t round;
};

// A record outside slot L adds 1 to the weight of its round and links that round to the one in the
// next slot. Records 3, 4, 4, 6 of class 3 give round 3 weight 1 and link 4, and round 4 weight 2
// and links 4 and 6. The 6 sits in slot L = 4, so round 6 gets nothing. The order of `volleys`
// matters because it decides the slots.
struct LinksCase {
  const char* what;
  std::vector<Hits> volleys;  // recorded in this order
  int round;                  // the round of the rebuild
  std::vector<std::pair<int, LinkRow>> rows;
};

class Links : public testing::TestWithParam<LinksCase> {};

TEST_P(Links, WeighAndLinkTheRecordsOutsideSlotL) {
  const LinksCase& k = GetParam();
  HitNotebook nb;
  for (Hits h : k.volleys) RecordHits(nb, h.ship_class, h.hits, h.round);
  RoundLinks links{};
  RebuildRoundLinks(links, nb, k.round);
  for (auto [r, row] : k.rows) EXPECT_EQ(links[r], row) << k.what << ", round " << r;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Links,
    testing::Values(
        LinksCase{"worked example: class B records 3, 4, 4, 6",
                  {{3, 1, 3}, {3, 2, 4}, {3, 1, 6}},
                  6,
                  {{3, {1, 4, 0, 0, 0}}, {4, {2, 4, 6, 0, 0}}, {6, {0, 0, 0, 0, 0}}}},
        LinksCase{"a record in slot L adds no weight",
                  {{1, 1, 1}, {1, 1, 2}},
                  2,
                  {{1, {1, 2, 0, 0, 0}}, {2, {0, 0, 0, 0, 0}}}},
        LinksCase{
            "two hits of one round link it to itself", {{3, 2, 5}}, 5, {{5, {2, 5, 0, 0, 0}}}},
        LinksCase{"rounds past 40 are held", {{2, 2, 97}}, 97, {{97, {2, 97, 0, 0, 0}}}}));

TEST(RoundLinks, FifthLinkIsNotStoredAndResolvedSlotsAddNothing) {
  HitNotebook nb;
  // Round 7 stands in six slots other than L, hence weight 6. The next slots give links 7, 7, 9,
  // 7, 7 and the last of these is dropped, while the weight still counts its record. The 9 in slot
  // L gives round 9 no weight.
  nb.slot[3] = {0, 7, 7, 7, 9, 7, 7, 7, 0};  // links from slots 1, 2, 3, 5, 6; slot 4 is L
  nb.slot[1] = {1, kMark, kMark, 0, 0, 0, 0, 0, 0};
  RoundLinks links{};
  links[8] = {3, 3, 3, 3, 3};  // stale rows up to the round are cleared
  RebuildRoundLinks(links, nb, 9);
  EXPECT_EQ(links[7], (LinkRow{6, 7, 7, 9, 7}));
  EXPECT_EQ(links[8], (LinkRow{0, 0, 0, 0, 0}));
  EXPECT_EQ(links[9], (LinkRow{0, 0, 0, 0, 0}));
}

// `a` holds a shot of round 2 and the call looks for round 3 in direction `d`, one or two squares
// away. If the next square holds it, the squares beyond it and behind `a` score; if the one after
// does, the gap and the square behind score. Each gets 3 if unfired. When the first step leaves
// the grid nothing scores, even with a round-3 shot behind `a`.
struct LineCase {
  const char* what;
  Square a;
  GridStep d;
  std::vector<std::pair<Square, int16_t>> fired;  // square, round
  std::vector<std::pair<Square, int16_t>> scored;
};

class Line : public testing::TestWithParam<LineCase> {};

TEST_P(Line, ScoresTheSquaresThatWouldExtendTheLine) {
  const LineCase& k = GetParam();
  Layer shots{}, score{}, expected{};
  shots[k.a.x][k.a.y] = 2;
  for (auto [s, r] : k.fired) shots[s.x][s.y] = r;
  for (auto [s, v] : k.scored) expected[s.x][s.y] = v;
  LineScore(score, shots, k.a.x, k.a.y, 3, k.d.dx, k.d.dy);
  // Compares the whole layer, margin included, so a stray score anywhere fails the case.
  EXPECT_EQ(score, expected) << k.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Line,
    testing::Values(LineCase{"neighbour in W: beyond and behind",
                             {5, 5},
                             {1, 0},
                             {{{6, 5}, 3}},
                             {{{7, 5}, 3}, {{4, 5}, 3}}},
                    LineCase{"gap: the square between and behind",
                             {5, 5},
                             {0, -1},
                             {{{5, 3}, 3}},
                             {{{5, 4}, 3}, {{5, 6}, 3}}},
                    LineCase{"fired squares get nothing",
                             {5, 5},
                             {1, 1},
                             {{{6, 6}, 3}, {{7, 7}, 1}, {{4, 4}, 2}},
                             {}},
                    LineCase{"gap already fired: only behind",
                             {5, 5},
                             {-1, 0},
                             {{{4, 5}, 1}, {{3, 5}, 3}},
                             {{{6, 5}, 3}}},
                    LineCase{
                        "no shot of W in line", {5, 5}, {1, 0}, {{{6, 5}, 2}, {{7, 5}, 4}}, {}},
                    LineCase{"first step off the grid", {10, 5}, {1, 0}, {{{9, 5}, 3}}, {}},
                    LineCase{"first step into the margin", {9, 1}, {1, -1}, {{{8, 2}, 3}}, {}},
                    LineCase{"edge: beyond goes to the margin",
                             {8, 2},
                             {1, -1},
                             {{{9, 1}, 3}},
                             {{{10, 0}, 3}, {{7, 3}, 3}}}));

TEST(ScoreMap, WorkedExampleScoresNeighboursByWeight) {
  // Round 3 has weight 1 and links to 4; round 4 weight 2 and links to 4 and 6.
  RoundLinks links{};
  links[3] = {1, 4, 0, 0, 0};
  links[4] = {2, 4, 6, 0, 0};
  Layer shots{};
  shots[2][2] = 3;
  shots[8][8] = 4;
  shots[8][6] = 4;   // two squares up from (8, 8): the gap (8, 7) is a line square
  shots[1][10] = 6;  // weight 0: adds nothing by itself
  shots[1][9] = 1;
  Layer score{};
  // A shot also scores squares in the columns beside it, so the map is read only once all ten
  // columns have run.
  for (int x = 1; x <= 10; ++x) ScoreColumn(score, shots, links, 7, x);
  EXPECT_EQ(score[1][1], 1);
  EXPECT_EQ(score[3][3], 1);
  EXPECT_EQ(score[2][2], 0);  // fired
  EXPECT_EQ(score[9][9], 2);
  EXPECT_EQ(score[2][10], 0);
  // (8, 7) neighbours both round-4 shots (2 + 2) and is the gap of both (3 + 3).
  EXPECT_EQ(score[8][7], 2 + 2 + 3 + 3);
  // (8, 9) behind (8, 8) and (8, 5) behind (8, 6): weight 2 and one line score each.
  EXPECT_EQ(score[8][9], 2 + 3);
  EXPECT_EQ(score[8][5], 2 + 3);
  EXPECT_EQ(HighestScore(score), 10);
}

// Without records no round has a weight, so the highest score is 0 and NextScoredShot returns
// false, which leaves the shot to the random choice.
TEST(ScoreMap, OpeningWithoutHitsLeavesEveryScoreZero) {
  RoundLinks links{};
  HitNotebook nb;
  RebuildRoundLinks(links, nb, 1);
  Layer shots{}, score{};
  for (int i = 1; i <= 6; ++i) shots[i][i] = 1;
  for (int x = 1; x <= 10; ++x) ScoreColumn(score, shots, links, 2, x);
  EXPECT_EQ(HighestScore(score), 0);
  ShotScan scan{1, 0, HighestScore(score)};
  int x = 0, y = 0;
  EXPECT_FALSE(NextScoredShot(scan, score, x, y));
}

// LineScore can leave points in the margin, as the edge case above shows with (10, 0). Counting
// them would start the scan at a score that no square of the grid has.
TEST(ScoreMap, HighestScoreReadsTheGridOnly) {
  Layer score{};
  score[11][3] = 9;
  score[0][0] = 9;
  score[4][11] = 9;
  score[10][10] = 2;
  EXPECT_EQ(HighestScore(score), 2);
}

TEST(ShotChoice, BestFirstThenScanOrderThenRandom) {
  Layer score{};
  score[3][7] = 5;
  score[2][9] = 5;
  score[2][4] = 5;
  score[5][1] = 6;
  score[9][9] = 1;
  // The scan keeps its place between calls. After the 6 at (5, 1) it must return to column 2 for
  // the first 5, then go down each column before the next, and pass over the unused scores 4 to 2
  // to reach the 1 at (9, 9).
  ShotScan scan{1, 0, HighestScore(score)};
  std::vector<Square> order;
  int x = 0, y = 0;
  for (int shot = 0; shot < 7; ++shot) {
    // (0, 0) lies off the grid, so it can stand for "no scored square left". Seven calls for five
    // scored squares show that the answer stays false once the map is used up.
    if (NextScoredShot(scan, score, x, y))
      order.push_back({x, y});
    else
      order.push_back({0, 0});
  }
  EXPECT_EQ(order, (std::vector<Square>{{5, 1}, {2, 4}, {2, 9}, {3, 7}, {9, 9}, {0, 0}, {0, 0}}));
}

}  // namespace
}  // namespace seabattle
