/*
 * Checks the small helpers for strings, web forms, hits and sprite sets. The hit tests build a
 * Roster of items on an engine with the fake phone's pictures, and their numbers lie right on the
 * limits or one beyond them.
 */
#include "engine/scope.h"
#include "support/fake_phone.h"
#include "util/collision.h"
#include "util/form.h"
#include "util/library.h"
#include "util/strings.h"

#include <gmock/gmock.h>

namespace inkaroo {
namespace {

using testing::ElementsAre;

struct Item {
    Item(Engine& engine, Vec2 at) : scope(engine), image(engine.stage()->make<Group>(at)) {}

    Scope scope;
    Owned<Group> image;
};

class Util : public testing::Test {
protected:
    FakePhone phone;
    Engine engine{phone.platform.pictures, 1};
    Roster<Item> list{engine};
};

TEST(Strings, SplitCutsAtAnySeparatorAndDropsEmptyFields) {
    EXPECT_THAT(split(",hat_5,,acc_1,", ","), ElementsAre("hat_5", "acc_1"));
    EXPECT_THAT(split("hat_5,x", ",_"), ElementsAre("hat", "5", "x"));
    // Without a second argument it cuts at the colon and not at the comma.
    EXPECT_THAT(split("a,b:c"), ElementsAre("a,b", "c"));
    EXPECT_THAT(split(""), ElementsAre());
}

TEST(Form, EncodesEveryByteButLettersAndDigits) {
    // A space becomes a plus, a line feed becomes CR LF, and é becomes its two UTF-8 bytes.
    EXPECT_EQ(urlencode("aZ9 b\n-._&=é"), "aZ9+b%0D%0A%2D%2E%5F%26%3D%C3%A9");
    EXPECT_EQ(tableToQueryString(urlEncodeTable({{"a_b", "1 2"}, {"c", ""}})), "a_b=1+2&c=");
    EXPECT_EQ(tableToQueryString(urlEncodeTable({{"a_b", "1"}}, true)), "a%5Fb=1");
}

TEST_F(Util, TheAreaTestGivesTheFirstBoxWithAProbeOnOrInIt) {
    const Item& first = list.add(engine, Vec2{100, 100});
    const Item& second = list.add(engine, Vec2{105, 100});
    const HitBox box{-10, 10, -5, 5};
    // The boxes span x 90 to 110 and 95 to 115. The probe (110, 105) is a corner of the first and
    // inside the second's width, so the order in the list decides.
    EXPECT_EQ(checkAreaCollision(list, {{0, 0}, {110, 105}}, box), &first);
    EXPECT_EQ(checkAreaCollision(list, {{111, 95}}, box), &second);
    EXPECT_EQ(checkAreaCollision(list, {{100, 106}, {116, 100}}, box), nullptr);
}

TEST_F(Util, TheDistanceTestHitsEachItemOnceEvenWhenTheReactionRemovesIt) {
    for (const double x : {30, 10, 31, -42}) list.add(engine, Vec2{x, 0});
    std::vector<double> hits;
    // Item 10 is within reach of both circles but counts once. 30 is exactly 30 from the first,
    // -42 exactly 26 from the second, and 31 is missed by both.
    EXPECT_TRUE(checkDistCollision(list, {{{0, 0}, 30}, {{-16, 0}, 26}}, [&](Item& item) {
        // Read before the removal, after which the item must not be used.
        hits.push_back(item.image->x);
        list.remove(item);
    }));
    EXPECT_THAT(hits, ElementsAre(30, 10, -42));
    // This form, for a single point, does not count a distance equal to the radius.
    EXPECT_FALSE(checkDistCollision({30, 0}, {{0, 0}, 30}));
}

TEST_F(Util, TheSequencesOfEverySetUseUpItsFramesInOrder) {
    Library library{phone.platform.pictures};
    for (int name = 0; name <= static_cast<int>(SpriteSetName::boss); ++name) {
        const auto set = library.get(static_cast<SpriteSetName>(name));
        EXPECT_EQ(set, library.get(static_cast<SpriteSetName>(name)));
        int next = 1;
        for (const Sequence& sequence : set->sequences) {
            // With counts of 4 and 3, the sequences start at 1 and 5, and next ends at 8 for 7
            // frames.
            EXPECT_EQ(sequence.first, next) << name;
            next += sequence.count;
        }
        EXPECT_EQ(next - 1, std::ssize(set->frames)) << name;
    }
}

} // namespace

} // namespace inkaroo
