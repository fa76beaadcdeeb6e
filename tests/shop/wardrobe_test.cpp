/*
 * Tests what the hero wears: which pictures are drawn in which order, how the outfit is saved and
 * loaded, and how costume layers follow the body's animation. Costumes are put on directly in the
 * first level, without the shop. Drawing order is read from the scene, and the saved state from
 * four database keys.
 */
#include "support/game_fixture.h"

namespace inkaroo {
namespace {

using enum CostumeType;
using testing::ElementsAre;

const Costume& costume(CostumeType type, int name) {
    // Names count from 1, so costume 6 is at index 5. The index is not checked, so the name must
    // be within range.
    return costumes(type)[static_cast<std::size_t>(name - 1)];
}

class Wardrobe : public GameFixture {
protected:
    void SetUp() override { startLevel(Campaign::normal, 1); }

    DressCostume& outfit() const { return game().dress_costume; }
    std::vector<std::string> savedOutfit() const {
        // Saves first, so the call itself overwrites the four keys with what is worn now. The
        // result is in the order hat, accessory, last added, upgrades.
        outfit().save();
        Database& database = game().database;
        return {database.load(keys::dress_hat_name), database.load(keys::dress_acc_name),
                database.load(keys::dress_last_added), database.load(keys::dress_upg_names)};
    }
    // From the back to the front.
    std::vector<std::string> heroPictures() const {
        // Keeps the body's own picture among the costumes, to show which layers lie behind it and
        // which in front.
        std::vector<std::string> files;
        for (const SceneEntry& entry : driver().scene())
            if (entry.name.starts_with("shop_") || entry.name == game().inko.clip()->file())
                files.push_back(entry.name);
        return files;
    }
};

TEST_F(Wardrobe, EveryShelfHasACostumeThatCanBeWorn) {
    for (const auto& [type, count] :
         {std::pair{hat, maxLevelShopHats}, {acc, maxLevelShopAccesoires}, {upg, maxLevelShopUpgrades}}) {
        ASSERT_EQ(costumes(type).size(), count);
        for (int name = 1; name <= count; ++name) {
            const Costume& item = costume(type, name);
            EXPECT_EQ(findCostume(type, name), &item);
            // Looks up the shelf icon, whereas the check after putting the item on looks for the
            // picture worn on the hero.
            EXPECT_NO_THROW(game().engine.pictures.file(item.icon() + ".png")) << item.id();
            outfit().add(item);
            EXPECT_TRUE(driver().find(std::string{item.front.value().imageURL} + ".png")) << item.id();
        }
    }
}

TEST_F(Wardrobe, WhatWasPutOnLastLiesInFrontEvenAfterALoad) {
    const std::string body = game().inko.clip()->file();
    outfit().add(costume(hat, 2));
    outfit().add(costume(acc, 15));
    // Replaces hat 2 and moves in front of the accessory, as it was put on last. Its back layer
    // still goes behind the body.
    outfit().add(costume(hat, 6));
    const auto expected = ElementsAre("shop_hats_6_back.png", body, "shop_accesoires_15.png", "shop_hats_6.png");
    EXPECT_THAT(heroPictures(), expected);
    outfit().save();
    outfit().load();
    EXPECT_THAT(heroPictures(), expected);
}

TEST_F(Wardrobe, TheOutfitIsSavedInItsFourKeys) {
    EXPECT_THAT(savedOutfit(), ElementsAre("nil", "nil", "nil", ""));
    for (const auto& [type, name] : {std::pair{upg, 4}, {upg, 2}, {acc, 3}, {hat, 6}})
        outfit().add(costume(type, name));
    outfit().remove(costume(hat, 6));
    // Upgrades were put on as 4, 2 but are saved in ascending order. Taking the hat off leaves
    // "hat" as the last added; after a load it is "acc", the one piece that was put on again.
    EXPECT_THAT(savedOutfit(), ElementsAre("nil", "3", "hat", ",2,4"));
    outfit().load();
    EXPECT_THAT(savedOutfit(), ElementsAre("nil", "3", "acc", ",2,4"));
}

TEST_F(Wardrobe, SavedNamesThatMeanNothingPutNothingOn) {
    game().database.save(keys::dress_hat_name, "26");
    game().database.save(keys::dress_acc_name, "");
    game().database.save(keys::dress_last_added, "hat");
    // Of this list only 3 names an upgrade, and it counts once although it appears twice. The hat
    // number and the empty accessory name are dropped as well.
    game().database.save(keys::dress_upg_names, ",0,,laser,3,3");
    outfit().load();
    EXPECT_THAT(savedOutfit(), ElementsAre("nil", "nil", "nil", ",3"));
}

TEST_F(Wardrobe, TheDreadlocksTakeTheirOwnPoses) {
    struct Case {
        const CostumeLayer& layer;
        HeroAnim animation;
        std::string_view sequence;
        int frame;
        // In the order x, y, xScale, yScale, rotation, as they are read back below.
        std::array<double, 5> pose;
    };
    const CostumeLayer& cap = *costume(hat, 6).front;
    const CostumeLayer& locks = *costume(hat, 6).back;
    const Case cases[] = {
        {cap, HeroAnim::think, "think", 10, {35, 1, 1, 1, 90}},
        {cap, HeroAnim::think, "think", 3, {31, 1, 1, 1, 90}},
        {cap, HeroAnim::dance, "dance", 1, {32, 2, 0.9, 0.8, 95}},
        {cap, HeroAnim::cannonShot, "swim", 5, {34, 1, 1, 1, 90}},
        {cap, HeroAnim::inCannon, "swim", 4, {46, 1, 1, 1, 90}},
        {locks, HeroAnim::swim, "swim", 15, {-12, 0, 0.8, 2, 90}},
    };
    const Owned<Group> worn = game().holders.fxHolder->make<Group>();
    Sprite& body = *game().inko.clip();
    for (const Case& c : cases) {
        // The body must be at the right sequence and frame first, since the pose is worked out
        // from it. The animation counts as well: in a cannon and shot from one, the body uses the
        // same "swim" sequence, yet the cap sits differently.
        body.prepare(c.sequence);
        body.setFrame(c.frame);
        c.layer.pose(*worn, c.animation, body);
        EXPECT_EQ((std::array{worn->x, worn->y, worn->xScale, worn->yScale, worn->rotation}), c.pose) << c.sequence;
    }
}

TEST_F(Wardrobe, AHatStaysOnASwimmingHead) {
    outfit().add(costume(hat, 2));
    const Rect atRest = driver().find("shop_hats_2.png").value();
    driver().tap(game().inko.image->position() + Vec2{0, -200});
    // After eight frames the hero is on the way up: the hat must have risen by more than 80 and
    // become narrower, while staying within 2 of its old x.
    driver().wait(8);
    const Rect swimming = driver().find("shop_hats_2.png").value();
    EXPECT_NEAR(swimming.centre().x, atRest.centre().x, 2);
    EXPECT_LT(swimming.centre().y, atRest.centre().y - 80);
    EXPECT_LT(swimming.width, 0.9 * atRest.width);
}

} // namespace
} // namespace inkaroo
