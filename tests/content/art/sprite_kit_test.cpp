/*
 * Paints the whole set of sprites once and examines the pixels, instead of comparing them with
 * stored pictures. The tests loop over that shared list and pick the rules for a sprite by its
 * name or name prefix, so renaming a sprite can change which checks it gets. The last test leaves
 * the list aside: it registers the sprites with the asset store and looks them up again by name.
 */
#include "content/art/sprite_kit.h"

#include "platform/assets.h"
#include "support/runtime_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

struct Painted {
    platform::Sprite sprite;
    platform::Bitmap bitmap;
};

// Painting is the slow part, so every test shares one painting of the whole kit.
const std::vector<Painted>& AllPainted() {
    // A local static is set up once, on the first call, and lives until the program ends. Callers
    // get a const reference, so pointers into the list stay valid and no test can alter it for the
    // next.
    static const std::vector<Painted> all = [] {
        std::vector<Painted> out;
        // The sprites are moved out of the list, so MakeSprites must return a fresh one on each
        // call; the registration test calls it again.
        for (platform::Sprite& s : content::art::MakeSprites()) {
            Painted p{std::move(s), {}};
            // Start from a wrongly sized, dirty bitmap: the paint must size and clear it itself.
            p.bitmap.width = 3;
            p.bitmap.height = 3;
            p.bitmap.pixels.assign(9, 0xffffffffu);
            // Called through p.sprite, because s has been moved from by now.
            p.sprite.paint(p.bitmap);
            out.push_back(std::move(p));
        }
        return out;
    }();
    return all;
}

// With a start position of 0, rfind can match only at the beginning, so it does not search the
// rest of the string.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Tiles and backdrops cover their whole rectangle; everything else is a shape on a clear ground.
bool IsFullBleed(const std::string& name) {
    // Prefixes match from the first character, so "ground_" covers neither "background_" nor
    // "underground_" and each needs its own entry.
    return StartsWith(name, "background_") || StartsWith(name, "ground_") || StartsWith(name, "underground_") ||
           name == "laser_beam";
}

// Does no bounds check: x and y must lie within the bitmap.
std::uint32_t Alpha(const platform::Bitmap& b, int x, int y) { return b.pixels[y * b.width + x] >> 24; }

TEST(SpriteKit, NamesAreUniqueSnakeCase) {
    std::set<std::string> seen;
    for (const Painted& p : AllPainted()) {
        const std::string& n = p.sprite.name;
        EXPECT_TRUE(seen.insert(n).second) << "duplicate " << n;
        ASSERT_FALSE(n.empty());
        for (char ch : n) EXPECT_TRUE((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_') << n;
    }
}

TEST(SpriteKit, EverySpritePaintsItsSizeAndSomething) {
    for (const Painted& p : AllPainted()) {
        SCOPED_TRACE(p.sprite.name);
        ASSERT_EQ(p.bitmap.width, p.sprite.widthPx);
        ASSERT_EQ(p.bitmap.height, p.sprite.heightPx);
        ASSERT_EQ(p.bitmap.pixels.size(), static_cast<size_t>(p.sprite.widthPx) * p.sprite.heightPx);
        // Counts a pixel with even the faintest alpha. A 100 by 100 sprite needs more than 1000 of
        // them.
        size_t visible = 0;
        for (std::uint32_t px : p.bitmap.pixels) visible += (px >> 24) > 0;
        // At least a tenth of the rectangle shows something: no near-empty debug pictures.
        EXPECT_GT(visible, p.bitmap.pixels.size() / 10);
        EXPECT_GT(p.sprite.pixelsPerUnit, 0);
    }
}

TEST(SpriteKit, ShapesHaveClearCornersAndTilesHaveNoHoles) {
    for (const Painted& p : AllPainted()) {
        SCOPED_TRACE(p.sprite.name);
        const platform::Bitmap& b = p.bitmap;
        const int r = b.width - 1, t = b.height - 1;
        // Shapes are checked at their four corner pixels only. The ground_top_ tiles and
        // laser_beam are excused from both rules: they need neither clear corners nor full
        // opacity.
        if (!IsFullBleed(p.sprite.name)) {
            EXPECT_EQ(Alpha(b, 0, 0), 0u);
            EXPECT_EQ(Alpha(b, r, 0), 0u);
            EXPECT_EQ(Alpha(b, 0, t), 0u);
            EXPECT_EQ(Alpha(b, r, t), 0u);
        } else if (!StartsWith(p.sprite.name, "ground_top_") && p.sprite.name != "laser_beam") {
            // Backdrops and fill tiles are opaque everywhere; the deadly strip from its waves down.
            const int fromRow = StartsWith(p.sprite.name, "underground_") ? b.height / 2 : 0;
            for (int y = fromRow; y < b.height; ++y)
                for (int x = 0; x < b.width; ++x) ASSERT_EQ(Alpha(b, x, y), 255u) << x << "," << y;
        }
    }
}

TEST(SpriteKit, RoundSpritesAreRound) {
    // A round body leaves a clear band along its bounding box's diagonal corners.
    for (const char* name : {"coin", "icon_coin", "button_round_green", "jump_booster_blue", "particle_dot"}) {
        SCOPED_TRACE(name);
        const Painted* found = nullptr;
        for (const Painted& p : AllPainted())
            if (p.sprite.name == name) found = &p;
        // Stops before the null pointer is used below, and so also catches a sprite that was
        // renamed without this list.
        ASSERT_NE(found, nullptr);
        const platform::Bitmap& b = found->bitmap;
        // A circle that fills its box crosses the box's diagonal at about 0.146 of the width, so a
        // point an eighth in is still outside it. For a width of 128, k is 16 and the circle
        // begins at about 18.7. k comes from the width but is used on both axes, which suits
        // sprites about as high as they are wide.
        const int k = b.width / 8;
        EXPECT_EQ(Alpha(b, k, k), 0u);
        EXPECT_EQ(Alpha(b, b.width - 1 - k, b.height - 1 - k), 0u);
        EXPECT_GT(Alpha(b, b.width / 2, b.height / 2), 200u);
    }
}

TEST(SpriteKit, NineSliceBordersFitInsideTheSprite) {
    int nineSlice = 0;
    for (const Painted& p : AllPainted()) {
        SCOPED_TRACE(p.sprite.name);
        const int* border = p.sprite.border;
        // One non-zero entry is enough to count as sliced; the loop at the end then demands that
        // all four are positive, so a half-filled border fails.
        bool sliced = border[0] || border[1] || border[2] || border[3];
        bool shouldSlice = StartsWith(p.sprite.name, "panel") || StartsWith(p.sprite.name, "progress_") ||
                           p.sprite.name == "hud_pill" || p.sprite.name == "certificate_frame" ||
                           (StartsWith(p.sprite.name, "button_") && !StartsWith(p.sprite.name, "button_round_"));
        // Works both ways: a listed sprite without borders fails, and so does a sprite with
        // borders that the names above do not cover.
        EXPECT_EQ(sliced, shouldSlice);
        if (!sliced) continue;
        ++nineSlice;
        // Each border must take less than half its side, which leaves a middle part to stretch.
        // For a width of 64, 31 passes and 32 fails. Entries 0 and 2 go with the width, 1 and 3
        // with the height.
        EXPECT_LT(border[0] * 2, p.sprite.widthPx);
        EXPECT_LT(border[2] * 2, p.sprite.widthPx);
        EXPECT_LT(border[1] * 2, p.sprite.heightPx);
        EXPECT_LT(border[3] * 2, p.sprite.heightPx);
        for (int i = 0; i < 4; ++i) EXPECT_GT(border[i], 0);
    }
    EXPECT_GT(nineSlice, 0);
}

TEST(SpriteKit, CharacterIsAboutSixTenthsOfAUnitWide) {
    for (const Painted& p : AllPainted()) {
        if (!StartsWith(p.sprite.name, "player_") || p.sprite.name == "player_burst") continue;
        SCOPED_TRACE(p.sprite.name);
        // Width of the body row through the middle, where arms are not.
        const platform::Bitmap& b = p.bitmap;
        const int row = b.height * 56 / 100;
        // If no pixel in the row is more than half opaque, both stay -1, the span comes out as one
        // pixel and the lower bound fails.
        int first = -1, last = -1;
        for (int x = 0; x < b.width; ++x)
            if (Alpha(b, x, row) > 128) {
                if (first < 0) first = x;
                last = x;
            }
        // Measures from the outermost solid pixel to the other, gaps included. At 100 pixels per
        // unit, columns 20 to 79 make 60 pixels, or 0.6 units.
        float units = (last - first + 1) / p.sprite.pixelsPerUnit;
        EXPECT_GT(units, 0.5f);
        EXPECT_LT(units, 0.72f);
    }
}

class SpriteKitAssets : public testing_support::RuntimeFixture {};

TEST_F(SpriteKitAssets, RegisteringTwiceFindsEverySpriteOnceWithoutWarnings) {
    content::art::RegisterSprites();
    content::art::RegisterSprites();
    for (const platform::Sprite& s : content::art::MakeSprites()) {
        const platform::Sprite* found = platform::Assets::FindSprite(s.name);
        ASSERT_NE(found, nullptr) << s.name;
        EXPECT_EQ(found->widthPx, s.widthPx);
        EXPECT_TRUE(static_cast<bool>(found->paint));
    }
    // The text has to follow the wording of the duplicate warning, since a log without these words
    // counts as success.
    EXPECT_FALSE(log.ContainsText("added twice"));
}

} // namespace
