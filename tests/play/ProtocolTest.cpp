/*
 * Checks the text side of the playtest protocol without a game. ParseCommand turns one JSON array
 * into a Command, whose accessors check kind and range only when an argument is read, and throws
 * CommandError for a malformed line. OkReply and ErrorReply build the answers.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "playtest/Protocol.h"

namespace {

TEST(PlaytestProtocol, ReadsCommandsWithTypedArguments) {
    const Command set = ParseCommand(R"(["set","gems",3])");
    EXPECT_EQ(set.name, "set");
    // The name does not count as an argument, so index 0 is the first value after it.
    ASSERT_EQ(set.Count(), 2);
    EXPECT_EQ(set.Text(0), "gems");
    EXPECT_TRUE(set.IsInteger(1));

    // A decimal point makes a decimal, also for a whole number; a quoted number is text.
    EXPECT_TRUE(ParseCommand(R"(["set","speed",3.0])").IsDecimal(1));
    EXPECT_TRUE(ParseCommand(R"(["set","name","3"])").IsText(1));

    const Command drag = ParseCommand(R"( ["drag", 10, 20.5, 300, -4, 0.5] )");
    ASSERT_EQ(drag.Count(), 5);
    EXPECT_EQ(drag.Number(0), 10.f);
    EXPECT_EQ(drag.Number(1), 20.5f);
    EXPECT_EQ(drag.Number(3), -4.f);
    EXPECT_EQ(ParseCommand(R"(["start"])").Count(), 0);
}

TEST(PlaytestProtocol, RefusesMalformedLinesWithAReason) {
    // 18446744073709551615 is the largest unsigned 64-bit number, too big for a signed one. The
    // last line closes its array with the wrong bracket.
    for (const char* line :
         {"", "wait 1", "{}", "[]", "[1,2]", R"({"wait":1})", R"(["wait",[1]])", R"(["tap",{"x":1}])",
          R"(["wait",null])", R"(["set","a",18446744073709551615])", R"(["wait",1)"}) {
        SCOPED_TRACE(line);
        try {
            // Only a CommandError is caught, so an exception of the JSON library that got through
            // would fail the test.
            ParseCommand(line);
            ADD_FAILURE() << "accepted";
        } catch (const CommandError& error) {
            EXPECT_FALSE(std::string(error.what()).empty());
        }
    }
}

TEST(PlaytestProtocol, ChecksArgumentsByKindAndCount) {
    const Command wait = ParseCommand(R"(["wait","soon"])");
    EXPECT_THROW(wait.Number(0), CommandError);
    EXPECT_THROW(ParseCommand(R"(["tap",3])").Text(0), CommandError);
    // 1e300 is a valid double but far above the float limit of about 3.4e38.
    EXPECT_THROW(ParseCommand(R"(["wait",1e300])").Number(0), CommandError);
    EXPECT_EQ(ParseCommand(R"(["set","a",-2147483648])").Integer(1), -2147483648);
    // One above the largest 32-bit integer, while the line before is exactly the smallest.
    EXPECT_THROW(ParseCommand(R"(["set","a",2147483648])").Integer(1), CommandError);
    EXPECT_THROW(ParseCommand(R"(["set","a",1.0])").Integer(1), CommandError);
    EXPECT_THROW(wait.ExpectCount(2, 2), CommandError);
    EXPECT_NO_THROW(wait.ExpectCount(0, 1));
    try {
        ParseCommand(R"(["drag",1,2])").ExpectCount(5, 5);
    } catch (const CommandError& error) {
        EXPECT_STREQ(error.what(), "drag takes 5 arguments, not 2");
    }
}

TEST(PlaytestProtocol, RepliesAreOneLineOfValidJson) {
    EXPECT_EQ(OkReply(), R"({"ok":true,"value":null})");
    EXPECT_EQ(OkReply("[1,2]"), R"({"ok":true,"value":[1,2]})");

    // Holds quotes, a line break and a byte that is not valid UTF-8; none of them may break the
    // reply.
    const std::string error = ErrorReply("no \"hud/x\"\nshown \xff here");
    EXPECT_EQ(error.find('\n'), std::string::npos);
    const nlohmann::json parsed = nlohmann::json::parse(error);
    EXPECT_EQ(error.rfind(R"({"ok":false,"error":)", 0), 0u);
    EXPECT_EQ(parsed["ok"], false);
    // The first ten characters end just before the line break, so the test leaves open what
    // becomes of the invalid byte.
    EXPECT_EQ(parsed["error"].get<std::string>().substr(0, 10), "no \"hud/x\"");
}

}  // namespace
