/*
 * Feeds level texts to the parser and checks both the LevelFile it fills and the wording of its
 * messages. A small registry made here supplies the object kinds, so their fields, defaults and
 * limits are known to the tests. Level wraps extra objects in a valid document, and Problems
 * parses a text and returns just the messages. The tables of cases spoil one thing in a level and
 * expect exactly one message; the last tests use extreme input and check that it is refused
 * briefly.
 */
#include "content/levels/level_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using content::KindRegistry;
using content::KindSpec;
using content::LevelFile;
using content::ParamSpec;

namespace {

// The text to parse is passed separately, so this path serves as the label at the front of the
// messages.
constexpr const char* kPath = "content/levels/level_03.json";

// The loader checks data only: kinds here carry no factories.
KindRegistry TestKinds() {
    // The order of adding matters: messages list the known kinds in this order, and the expected
    // texts below repeat it.
    KindRegistry r;
    r.Add({"player", "", {}, {}});
    r.Add({"coin", "", {}, {}});
    // The true makes the limit exclusive: messages say "> 0", and a width of exactly 0 is refused.
    // Left out, the width becomes 1.
    r.Add({"box", "", {ParamSpec::Number("width").Optional(1.0).AtLeast(0, true)}, {}});
    // speed has no default, so leaving it out is a problem, while isMovingHorizontal may be
    // absent. The unit turns up in range messages, as in "-100 to 100 m/s".
    r.Add({"slidingBox",
           "",
           {ParamSpec::Number("speed", "m/s"), ParamSpec::Bool("isMovingHorizontal").Optional(true)},
           {}});
    r.Add({"panel", "", {ParamSpec::Choice("color", {"pink", "blue"})}, {}});
    // The upper limit is inclusive, unlike the lower one, and the message reads "> 0 and <= 2".
    r.Add({"pad", "", {ParamSpec::Number("boostStartTime", "s").Optional(0.1).AtLeast(0, true).AtMost(2)}, {}});
    return r;
}

// A valid level with `extra` objects appended after a player and a coin.
std::string Level(const std::string& extra, const std::string& header = R"("worldValue": 1, "levelAreavalue": 4)") {
    // These two take the indices 0 and 1, so the first extra object is /objects/2 in the messages
    // below. They also meet the rule of one player and at least one coin, so a case that adds a
    // fault does not trip over that rule as well.
    std::string objects = R"({"kind": "player", "x": -6, "y": -2}, {"kind": "coin", "x": 1, "y": 2})";
    // The comma is added only with something to follow it, since JSON allows none before the
    // closing bracket.
    if (!extra.empty()) objects += ", " + extra;
    return "{" + header + R"(, "objects": [)" + objects + "]}";
}

std::vector<std::string> Problems(const std::string& text) {
    LevelFile out;
    std::vector<std::string> problems;
    // The result is not needed here: an empty list already means that the text was accepted.
    content::ParseLevel(text, kPath, TestKinds(), out, problems);
    return problems;
}

} // namespace

TEST(LevelLoader, ReadsPlacementNumberingAndObjectsWithDefaults) {
    LevelFile level;
    std::vector<std::string> problems;
    // A "comment" is accepted on the level and on an object although slidingBox does not declare
    // one; other undeclared fields are refused, as the "colour" case below shows.
    std::string text = Level(R"({"kind": "box", "x": 0.5, "y": -3}, {"kind": "slidingBox", "x": 2, "y": 1,)"
                             R"( "speed": -1.5, "isMovingHorizontal": false, "comment": "turns at x = 4"})",
                             R"("worldValue": 2, "levelAreavalue": 7, "PosX": 1.5, "PosY": -2, "isPosY": true,)"
                             R"( "comment": "the level's idea, for its makers",)"
                             R"( "templateY": 0.75)");
    // The streamed text is evaluated only on failure, when the list must hold a message for
    // front() to be valid.
    ASSERT_TRUE(content::ParseLevel(text, kPath, TestKinds(), level, problems)) << problems.front();
    EXPECT_EQ(level.worldValue, 2);
    EXPECT_EQ(level.levelAreavalue, 7);
    EXPECT_FLOAT_EQ(level.PosX, 1.5f);
    EXPECT_FLOAT_EQ(level.PosY, -2);
    EXPECT_TRUE(level.isPosY);
    EXPECT_FLOAT_EQ(level.templateY, 0.75f);
    ASSERT_EQ(level.objects.size(), 4u);
    EXPECT_EQ(level.objects[2].kind, "box");
    // The index is the object's place in the file, counted from 0, the same number that messages
    // use.
    EXPECT_EQ(level.objects[2].index, 2);
    EXPECT_FLOAT_EQ(level.objects[2].params.Number("width"), 1); // default filled in
    EXPECT_FLOAT_EQ(level.objects[2].params.Position().y, -3);
    EXPECT_FLOAT_EQ(level.objects[3].params.Number("speed"), -1.5f);
    EXPECT_FALSE(level.objects[3].params.Bool("isMovingHorizontal"));
}

TEST(LevelLoader, PlacementDefaultsKeepTheTemplatesOwnY) {
    LevelFile level;
    std::vector<std::string> problems;
    // The header made by Level holds only the two numbering fields, so the placement values
    // checked below are all defaults.
    ASSERT_TRUE(content::ParseLevel(Level(""), kPath, TestKinds(), level, problems));
    EXPECT_FALSE(level.isPosY);
    EXPECT_FLOAT_EQ(level.PosX, 0);
    EXPECT_FLOAT_EQ(level.templateY, 0);
}

TEST(LevelLoader, EachProblemNamesFileObjectFieldExpectedAndFound) {
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    // One fault must give one message and no follow-on complaints: an unknown kind, for example,
    // must not have its x and y reported as unknown fields too. The last cases break rules about
    // the level as a whole, so their messages say (level) instead of naming an object.
    const Case cases[] = {
        {"wrong type", Level(R"({"kind": "coin", "x": "abc", "y": 1})"),
         R"(content/levels/level_03.json /objects/2 (coin): "x" must be a number, got "abc")"},
        {"missing field", Level(R"({"kind": "slidingBox", "x": 0, "y": 1})"),
         R"(content/levels/level_03.json /objects/2 (slidingBox): "speed" is missing (a number))"},
        {"out of range", Level(R"({"kind": "box", "x": 0, "y": 1, "width": -0.5})"),
         R"(content/levels/level_03.json /objects/2 (box): "width" must be a number > 0, got -0.5)"},
        {"above the maximum", Level(R"({"kind": "pad", "x": 0, "y": 1, "boostStartTime": 3})"),
         R"(content/levels/level_03.json /objects/2 (pad): "boostStartTime" must be a number > 0 and <= 2, got 3)"},
        {"boolean as number", Level(R"({"kind": "slidingBox", "x": 0, "y": 1, "speed": 1, "isMovingHorizontal": 1})"),
         R"(content/levels/level_03.json /objects/2 (slidingBox): "isMovingHorizontal" must be true or false, got 1)"},
        {"not a choice", Level(R"({"kind": "panel", "x": 0, "y": 1, "color": "red"})"),
         R"(content/levels/level_03.json /objects/2 (panel): "color" must be one of "pink", "blue", got "red")"},
        {"unknown kind", Level(R"({"kind": "lazer", "x": 0, "y": 1})"),
         R"(content/levels/level_03.json /objects/2 (lazer): unknown kind "lazer"; known kinds: player, coin, box, )"
         R"(slidingBox, panel, pad)"},
        {"unknown field", Level(R"({"kind": "coin", "x": 0, "y": 1, "colour": "gold"})"),
         R"(content/levels/level_03.json /objects/2 (coin): unknown field "colour"; coin takes x, y)"},
        {"object without kind", Level(R"({"x": 0, "y": 1})"),
         R"(content/levels/level_03.json /objects/2: "kind" is missing (one of player, coin, box, slidingBox, )"
         R"(panel, pad))"},
        {"object not an object", Level("7"),
         R"(content/levels/level_03.json /objects/2: must be an object with a "kind", got 7)"},
        {"world out of range", Level("", R"("worldValue": 4, "levelAreavalue": 1)"),
         R"(content/levels/level_03.json (level): "worldValue" must be a whole number from 1 to 3, got 4)"},
        {"fractional level number", Level("", R"("worldValue": 1, "levelAreavalue": 1.5)"),
         R"(content/levels/level_03.json (level): "levelAreavalue" must be a whole number >= 1, got 1.5)"},
        {"missing objects", R"({"worldValue": 1, "levelAreavalue": 1})",
         R"(content/levels/level_03.json (level): "objects" is missing (a list of objects))"},
        {"second player", Level(R"({"kind": "player", "x": 0, "y": 1})"),
         R"(content/levels/level_03.json (level): needs exactly one "player" object, found 2)"},
        {"no coin", R"({"worldValue": 1, "levelAreavalue": 1, "objects": [{"kind": "player", "x": 0, "y": 0}]})",
         R"(content/levels/level_03.json (level): has no "coin" object, so it could never be won)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> problems = Problems(c.text);
        // back() on an empty list is undefined, so the failure text picks a fixed phrase in that
        // case. ASSERT also guards problems[0] on the next line.
        ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? std::string("no problem") : problems.back());
        EXPECT_EQ(problems[0], c.message);
    }
}

TEST(LevelLoader, CollectsEveryProblemInOneRead) {
    // worldValue gives one message, the coin's two coordinates two, the ghost one, and the box's
    // missing x and zero width two, which makes 6. The parser must go on after each of them.
    std::vector<std::string> problems =
        Problems(Level(R"({"kind": "coin", "x": "a", "y": "b"}, {"kind": "ghost", "x": 0, "y": 0},)"
                       R"( {"kind": "box", "y": 0, "width": 0})",
                       R"("worldValue": 0, "levelAreavalue": 1)"));
    ASSERT_EQ(problems.size(), 6u);
    // The order is checked too: the level's own fields come first, then the objects in file order,
    // and within an object x and y before the kind's own fields.
    EXPECT_NE(problems[0].find("(level): \"worldValue\""), std::string::npos);
    EXPECT_NE(problems[1].find("/objects/2 (coin): \"x\""), std::string::npos);
    EXPECT_NE(problems[2].find("/objects/2 (coin): \"y\""), std::string::npos);
    // An unknown kind has no field list to check against, so this is the only message for the
    // object.
    EXPECT_NE(problems[3].find("/objects/3 (ghost): unknown kind"), std::string::npos);
    EXPECT_NE(problems[4].find("/objects/4 (box): \"x\" is missing"), std::string::npos);
    EXPECT_NE(problems[5].find("/objects/4 (box): \"width\" must be a number > 0, got 0"), std::string::npos);
}

TEST(LevelLoader, BrokenJsonNamesLineAndColumn) {
    // On the third line, two spaces, the 16 characters of the quoted name, a colon and a space
    // fill columns 1 to 20. The comma that stands where a value belongs is therefore at 3:21, with
    // lines and columns counted from 1.
    std::vector<std::string> problems = Problems("{\n  \"worldValue\": 1,\n  \"levelAreavalue\": ,\n}");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind("content/levels/level_03.json:3:21: not valid JSON", 0), 0u) << problems[0];
}

TEST(LevelLoader, TopLevelMustBeAnObject) {
    // This is valid JSON of the wrong shape, so the message carries no line and column, and the
    // list is described by its length.
    std::vector<std::string> problems = Problems("[1, 2]");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "content/levels/level_03.json (level): must be a JSON object, got a list of 2 items");
}

TEST(LevelLoader, AnUnreadableFileIsOneProblem) {
    LevelFile out;
    std::vector<std::string> problems;
    // The first path is the one to open, the second the name to use in the message. Reading fails
    // before there is anything to parse, so the one message has no place within the file.
    EXPECT_FALSE(
        content::LoadLevel("/nonexistent/level_99.json", "content/levels/level_99.json", TestKinds(), out, problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "content/levels/level_99.json: cannot be read");
}

TEST(KindRegistry, AddedKindsTakeAPositionAndCanBeReplaced) {
    KindRegistry r = TestKinds();
    const KindSpec* coin = r.Find("coin");
    ASSERT_NE(coin, nullptr);
    // The coin was added with no fields of its own: Add puts x and y in front for it.
    ASSERT_EQ(coin->params.size(), 2u);
    EXPECT_EQ(coin->params[0].name, "x");
    EXPECT_EQ(coin->params[1].name, "y");
    // A later subsystem may register a kind the loader did not know, or replace one.
    r.Add({"laser", "", {ParamSpec::Number("reach").AtLeast(0, true)}, {}});
    r.Add({"coin", "", {ParamSpec::Bool("isBig").Optional(false)}, {}});
    EXPECT_NE(r.Find("laser"), nullptr);
    // Looked up again instead of using the earlier pointer, which need not survive the two calls
    // to Add. x, y and isBig make three, so the new entry took the old one's place and was not
    // merged with it or added beside it.
    EXPECT_EQ(r.Find("coin")->params.size(), 3u);
    // A replaced kind keeps its position, so coin stays second, while the new laser goes to the
    // end.
    EXPECT_EQ(r.KnownKinds(), "player, coin, box, slidingBox, panel, pad, laser");
}

// Files a player or a tester may have changed: each is refused with one message naming the place,
// and none may crash, abort or exhaust the stack.
TEST(LevelLoader, HostileFilesAreRefusedWithAMessage) {
    // Builds balanced brackets, so depth 2 gives [[]]. The text is valid JSON, and only its depth
    // can be the reason to refuse it.
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    std::string manyObjects;
    // Runs one past the limit on purpose: with a limit of 4000 it writes 4001 coins, and the
    // player and coin from Level bring the total to the 4003 in the expected message.
    for (std::size_t i = 0; i <= content::kMaxLevelObjects; ++i)
        manyObjects += std::string(i ? ", " : "") + R"({"kind": "coin", "x": 0, "y": 0})";
    struct Case {
        const char* what;
        std::string text;
        std::string message; // the start of the only problem
    };
    // The size of a number decides where it is caught. 1e400 is too large for a double, so the
    // whole text is refused at 1:1. 1e39 fits a double but not a float, whose largest value is
    // about 3.4e38, and is caught by the field's range check, which can name the object. 3e38
    // would fit a float and fails on range alone.
    const Case cases[] = {
        {"a number too large for a double", "6e511", "content/levels/level_03.json:1:1: not readable JSON"},
        {"one inside a level", Level(R"({"kind": "box", "x": 1e400, "y": 0})"),
         "content/levels/level_03.json:1:1: not readable JSON"},
        {"a position that overflows a float", Level(R"({"kind": "box", "x": 1e39, "y": 0})"),
         "content/levels/level_03.json /objects/2 (box): \"x\" is out of range: must lie within -50 to 50 m, got "
         "1e+39"},
        {"a size outside the world", Level(R"({"kind": "box", "x": 0, "y": 0, "width": 5000})"),
         "content/levels/level_03.json /objects/2 (box): \"width\" is out of range"},
        {"a speed that overflows a float", Level(R"({"kind": "slidingBox", "x": 0, "y": 0, "speed": -1e39})"),
         "content/levels/level_03.json /objects/2 (slidingBox): \"speed\" is out of range: must lie within -100 to "
         "100 m/s"},
        {"a placement far away", Level("", R"("worldValue": 1, "levelAreavalue": 4, "PosX": 3e38)"),
         "content/levels/level_03.json (level): \"PosX\" is out of range"},
        {"an area number beyond reason", Level("", R"("worldValue": 1, "levelAreavalue": 1e12)"),
         "content/levels/level_03.json (level): \"levelAreavalue\" is out of range"},
        {"100,000 nested lists", nested(100000), "content/levels/level_03.json:1:1: nested deeper than 64 levels"},
        {"nesting inside an object", Level(R"({"kind": "box", "x": 0, "y": 0, "comment": )" + nested(5000) + "}"),
         "content/levels/level_03.json:1:1: nested deeper than 64 levels"},
        {"too many objects", Level(manyObjects),
         "content/levels/level_03.json (level): \"objects\" holds 4003 objects; a level takes at most 4000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> problems = Problems(c.text);
        ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? std::string("no problem") : problems.back());
        // Compares only the start of the message, which leaves the wording after it free.
        EXPECT_EQ(problems[0].rfind(c.message, 0), 0u) << problems[0];
    }
}

TEST(LevelLoader, MessagesNeverCarryAWholeValue) {
    // A wrong type with a huge value: the message stays one short line.
    std::string big(100000, 'a');
    std::string list = "[0";
    // Starts at 1 because the first 0 is already in the text, which makes 10000 items in all.
    for (int i = 1; i < 10000; ++i) list += ",0";
    list += "]";
    std::vector<std::string> problems =
        Problems(Level(R"({"kind": "box", "x": [1, 2], "y": ")" + big + R"(", "width": )" + list + "}"));
    // x, y and width each have a wrong type, and each gives a message of its own, in that order.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0],
              "content/levels/level_03.json /objects/2 (box): \"x\" must be a number, got a list of 2 items");
    // A string is quoted in its message, so one of 100000 characters has to be cut short; a list
    // is replaced by its item count and stays brief at any length.
    EXPECT_LT(problems[1].size(), 200u) << problems[1];
    EXPECT_EQ(
        problems[2],
        "content/levels/level_03.json /objects/2 (box): \"width\" must be a number > 0, got a list of 10000 items");
}
