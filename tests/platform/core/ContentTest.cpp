/*
 * Covers the reading of YAML content and the collecting of errors. Content turns text or a file
 * below the root into Data, whose accessors convert an entry or throw a StartError giving file,
 * line and reason. FailureOf turns that throw into text the tests can compare. The file tests use
 * a temporary root, while the Data tests parse a fixed table from memory. Errors is tested at the
 * end for its limit, its listener and what Guard lets through.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/core/Content.h"
#include "platform/core/Errors.h"

namespace {

namespace fs = std::filesystem;

// What a `StartError` says, or nothing when none is thrown.
template <class Reading>
std::string FailureOf(Reading reading) {
    // Only StartError is turned into text; an exception of another type passes on and fails the
    // test.
    try {
        reading();
    } catch (const StartError& error) {
        return error.what();
    }
    return {};
}

// Builds a small content folder and points Content at it for the length of one test. The root is
// shared by the process, so it is reset before the folder is deleted.
class ContentFiles : public testing::Test {
protected:
    ContentFiles() {
        fs::create_directories(_root / "content" / "maps" / "deep");
        Write("maps/b.yaml", "name: b\n");
        Write("maps/deep/a.yaml", "name: a\n");
        Write("maps/notes.txt", "not yaml\n");
        Content::SetRoot(_root.string());
    }
    ~ContentFiles() override {
        Content::SetRoot({});
        fs::remove_all(_root);
    }
    // The folders must exist already, since opening a stream does not create them. The stream
    // closes at the end of the statement, so the file is complete when this returns.
    void Write(const std::string& path, const std::string& text) { std::ofstream{_root / "content" / path} << text; }

    fs::path _root = fs::temp_directory_path() / ("quillmere-content-" + std::to_string(::getpid()));
};

const char* const kTable = R"(name: forge
price: 12
speed: 1.5
open: true
colour: "#ff8000"
place: [1, 2, 3]
size: 2
kind: stone
rows:
  - 1
  - 2
empty:
)";

TEST(Data, ReadsValuesListsAndTablesInTheFilesOrder) {
    const Data& data = Content::Parse(kTable, "table.yaml");
    EXPECT_EQ(data["name"].String(), "forge");
    EXPECT_EQ(data["price"].Int(), 12);
    EXPECT_FLOAT_EQ(data["speed"].Float(), 1.5f);
    EXPECT_TRUE(data["open"].Bool());
    // The hex pair 80 is 128, hence 128/255 for green. Alpha is not given and becomes 1.
    EXPECT_EQ(data["colour"].Colour(), (Color{1, 128.f / 255, 0, 1}));
    EXPECT_EQ(data["place"].Vector3(), (Vec3{1, 2, 3}));
    // A single number is accepted where three are wanted and fills the vector as Vec3{2} does.
    EXPECT_EQ(data["size"].Vector3(), Vec3{2});
    // The result is the position in the list of choices, counted from 0, so "stone" gives 1.
    EXPECT_EQ(data["kind"].OneOf({"wood", "stone"}), 1);
    EXPECT_EQ(data["rows"].Ints(), (std::vector<int>{1, 2}));
    // Items and the Int with a fallback treat a missing entry and an empty one alike, whereas the
    // plain accessors throw.
    EXPECT_TRUE(data.Items("missing").empty());
    EXPECT_TRUE(data.Items("empty").empty());
    EXPECT_EQ(data.Int("missing", 4), 4);
    EXPECT_EQ(data.Int("empty", 4), 4);
    EXPECT_EQ(data.Items().front().Key(), "name");
    EXPECT_EQ(data.Items().back().Key(), "empty");
}

TEST(Data, AnythingReadAsWhatItIsNotFailsWithFileLineAndReason) {
    const Data& data = Content::Parse(kTable, "table.yaml");
    const struct {
        std::function<void()> reading;
        const char* expected;
    } cases[] = {
        {[&] { data["speed"].Int(); }, "table.yaml:3: 'speed' is not a whole number: 1.5"},
        {[&] { data["name"].Float(); }, "table.yaml:1: 'name' is not a number: forge"},
        {[&] { data["missing"]; }, "table.yaml:1: the entry 'missing' is missing"},
        {[&] { data["rows"].At(2); }, "table.yaml:10: 'rows' has no element 2; it has 2"},
        {[&] {
             data["kind"].OneOf({"wood", "iron"});
         },
         "table.yaml:8: 'kind' is 'stone', which is none of wood, iron"},
        {[&] { data["place"].Vector2(); }, "table.yaml:6: 'place' is not a list of two numbers [x, y]"},
        {[&] { data["empty"].String(); }, "table.yaml:12: 'empty' is empty"},
        {[&] {
             data.AllowOnly({"name", "price"});
         },
         "table.yaml:3: unknown entry 'speed'"},
        {[&] { Content::Parse("a: 1\na: 2\n", "twice.yaml"); }, "twice.yaml:2: the entry 'a' is given twice"},
        {[&] { Content::Parse("a: [1, 2\nb: 3\n", "broken.yaml"); }, "broken.yaml:"},
        {[&] { data["price"].Int("x", 0); }, ""},
    };
    for (const auto& each : cases) {
        const std::string failure = FailureOf(each.reading);
        // Every string starts with the empty one, so the second half is needed: a failure must
        // occur exactly when one is expected. The last case, with an empty expectation, therefore
        // has to pass without a throw.
        EXPECT_TRUE(failure.starts_with(each.expected) && !failure.empty() == (*each.expected != 0))
            << failure << "\n expected: " << each.expected;
    }
}

TEST_F(ContentFiles, LoadsListsAndKeepsReadsInsideTheFolder) {
    EXPECT_EQ(Content::Load("maps/b.yaml")["name"].String(), "b");
    // Comparing addresses shows that the second Load returns the same object and does not parse
    // the file again.
    EXPECT_EQ(&Content::Load("maps/b.yaml"), &Content::Load("maps/b.yaml")) << "read once";
    // The list goes into subfolders, leaves out notes.txt, and gives paths that can be passed
    // straight to Load.
    EXPECT_EQ(Content::List("maps"), (std::vector<std::string>{"maps/b.yaml", "maps/deep/a.yaml"}));
    EXPECT_TRUE(Content::Exists("maps/notes.txt"));
    EXPECT_FALSE(Content::Exists("maps/none.yaml"));
    EXPECT_EQ(FailureOf([] { Content::Load("maps/none.yaml"); }), "content/maps/none.yaml: no such file");
    // The third path enters one folder and climbs two, so it ends outside although it begins
    // inside.
    for (const char* outside : {"../secret.yaml", "/etc/passwd", "maps/../../x.yaml"}) {
        EXPECT_NE(FailureOf([&] { Content::ReadBytes(outside); }).find("not a path inside"), std::string::npos)
            << outside;
    }
    // Fonts lie beside the content folder, directly under the root.
    EXPECT_EQ(Content::FontPath("a.ttf"), (_root / "fonts" / "a.ttf").string());
}

TEST(Errors, KeepsTheFirstThousandAndTellsTheListener) {
    Errors::Clear();
    int heard = 0;
    Errors::SetListener([&](const std::string&) { ++heard; });
    // Faults 0 to 999 fill the list; the five after them still reach the listener but are not
    // kept, so the last one stored is 999.
    for (int fault = 0; fault < 1005; ++fault) Errors::Report("fault " + std::to_string(fault));
    Errors::SetListener({});
    EXPECT_EQ(heard, 1005);
    ASSERT_EQ(Errors::All().size(), 1000u);
    EXPECT_EQ(Errors::All().back(), "fault 999");
    // Guard swallows an ordinary exception but must let StartError through to its caller.
    Errors::Guard([] { throw std::runtime_error("caught"); });
    EXPECT_THROW(Errors::Guard([] { throw StartError("goes on up"); }), StartError);
    Errors::Clear();
}

}  // namespace
