#include "backends/sdl/window/static_layer.h"

#include <gtest/gtest.h>

#include <vector>

using engine::DrawCommand;
using platform::Color;

namespace {

DrawCommand Box(float x, float y, float size, Color color = Color::White()) {
    DrawCommand c;
    c.center = {x, y};
    c.size = {size, size};
    c.color = color;
    return c;
}

engine::DrawList ListOf(std::vector<DrawCommand> commands) {
    engine::DrawList list;
    list.screenWidth = 320;
    list.screenHeight = 240;
    list.commands = std::move(commands);
    return list;
}

sdl::LayerPlan PlanOf(sdl::StaticLayerPlanner& planner, const engine::DrawList& list) {
    std::vector<sdl::PixelBox> bounds;
    for (const DrawCommand& c : list.commands) bounds.push_back(sdl::ShapeBounds(c));
    sdl::LayerPlan plan;
    planner.Plan(list, bounds, plan);
    return plan;
}

std::vector<int> Held(const sdl::LayerPlan& plan) { return {plan.isHeld.begin(), plan.isHeld.end()}; }

TEST(StaticLayerPlanner, HoldsWhatStayedAndIsNotCoveredByWhatMoved) {
    // 0: a background over everything; 1: a wall on the left; 2: a box the mover passes behind (drawn
    // after it); 3: a box on the right, after the mover but away from it.
    auto frame = [](float moverX) {
        return ListOf({Box(160, 120, 320, Color::Rgb(40, 40, 90)), Box(20, 120, 30),
                       Box(moverX, 60, 20, Color::Black()), Box(moverX + 5, 60, 16), Box(290, 200, 20)});
    };
    struct Step {
        float moverX;
        std::vector<int> held;
    };
    const Step steps[] = {
        {100, {0, 0, 0, 0, 0}}, // nothing was seen before
        {100, {1, 1, 1, 1, 1}}, // all still
        {110, {1, 1, 0, 0, 1}}, // the mover and the box over it come after the picture
        {110, {1, 1, 1, 1, 1}},
    };
    sdl::StaticLayerPlanner planner;
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Held(PlanOf(planner, frame(steps[i].moverX))), steps[i].held);
    }
}

TEST(StaticLayerPlanner, AStillBoxAfterAMoverIsHeldOnlyWhereTheyDoNotMeet) {
    sdl::StaticLayerPlanner planner;
    auto frame = [](float moverX) { return ListOf({Box(moverX, 100, 20), Box(100, 100, 20, Color::Black())}); };
    PlanOf(planner, frame(0));
    PlanOf(planner, frame(10)); // far from the still box
    EXPECT_EQ(Held(PlanOf(planner, frame(20))), (std::vector<int>{0, 1}));
    PlanOf(planner, frame(95)); // touching it
    EXPECT_EQ(Held(PlanOf(planner, frame(100))), (std::vector<int>{0, 0}));
    // The box held back by the mover holds back what comes after it and meets it, too.
    auto chain = [](float moverX) {
        return ListOf({Box(moverX, 100, 20), Box(100, 100, 40), Box(130, 100, 20), Box(300, 100, 20)});
    };
    PlanOf(planner, chain(101));
    EXPECT_EQ(Held(PlanOf(planner, chain(102))), (std::vector<int>{0, 0, 0, 1}));
}

TEST(StaticLayerPlanner, KeyFollowsTheHeldCommandsSizeAndClearColour) {
    sdl::StaticLayerPlanner planner;
    engine::DrawList list = ListOf({Box(50, 50, 20), Box(200, 50, 20)});
    PlanOf(planner, list);
    const std::uint64_t still = PlanOf(planner, list).key;
    EXPECT_EQ(PlanOf(planner, list).key, still);

    engine::DrawList moved = list;
    moved.commands[1].center.x = 201; // not held now
    EXPECT_NE(PlanOf(planner, moved).key, still);
    PlanOf(planner, list); // back where it was: held again from the frame after
    EXPECT_EQ(PlanOf(planner, list).key, still);

    engine::DrawList cleared = list;
    cleared.clearColor = Color::White();
    PlanOf(planner, cleared);
    EXPECT_NE(PlanOf(planner, cleared).key, still);

    engine::DrawList resized = list;
    resized.screenWidth = 640;
    PlanOf(planner, resized);
    EXPECT_NE(PlanOf(planner, resized).key, still);

    planner.Reset();
    EXPECT_EQ(PlanOf(planner, list).heldCount, 0);
}

} // namespace
