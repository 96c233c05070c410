/*
 * Reads YAML from the content folder into Data trees that stay in memory for the whole run. Load
 * looks in a cache by path, Keep parses the text, and DataBuilder copies each node together with
 * its file and line. The getters of Data convert only when they are called, so a wrong type shows
 * up at the first use, as a StartError that names the place. Inside turns a caller's path into one
 * under the root and refuses those that could lead out of the folder.
 */
#include "platform/core/Content.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include <SDL.h>
#include <yaml-cpp/yaml.h>

#include "platform/core/Errors.h"
#include "platform/core/Format.h"

namespace fs = std::filesystem;

namespace {

// One shared empty list, so that Items can return a reference when there is nothing to refer to.
const std::vector<Data>& NoItems() {
    static const std::vector<Data> none;
    return none;
}

std::string Quoted(std::string_view text) { return "'" + std::string{text} + "'"; }

}  // namespace

/// Turns a parsed YAML tree into `Data`, keeping the line of every node.
class DataBuilder {
public:
    // Each Data keeps this pointer and not a copy of the name, so the string must live as long as
    // the tree.
    explicit DataBuilder(const std::string* file) : _file(file) {}

    // Calls itself for each child. "a: [1, 2]" becomes a table with one item, keyed a, which is a
    // list of two values without keys.
    Data Build(const YAML::Node& node, std::string key) const {
        Data data;
        data._file = _file;
        // The parser counts lines from zero, people from one.
        data._line = node.Mark().line + 1;
        data._key = std::move(key);
        switch (node.Type()) {
            case YAML::NodeType::Scalar:
                data._kind = Data::Kind::Value;
                data._value = node.Scalar();
                break;
            case YAML::NodeType::Sequence:
                data._kind = Data::Kind::List;
                for (const YAML::Node& item : node) data._items.push_back(Build(item, {}));
                break;
            case YAML::NodeType::Map:
                data._kind = Data::Kind::Table;
                for (const auto& entry : node) {
                    if (!entry.first.IsScalar()) data.Fail("a key that is not a single word");
                    Data item = Build(entry.second, entry.first.Scalar());
                    // An entry left empty has no text of its own to point at, so errors about it
                    // use the line of its key.
                    if (item._kind == Data::Kind::Empty) item._line = entry.first.Mark().line + 1;
                    // Checked before the item is added, so only earlier entries are searched, and
                    // the failure shows the line of the second one.
                    if (data.Find(item._key)) item.Fail("the entry " + Quoted(item._key) + " is given twice");
                    data._items.push_back(std::move(item));
                }
                break;
            default: data._kind = Data::Kind::Empty; break;
        }
        return data;
    }

    static Data Empty(const std::string* file) {
        Data data;
        data._file = file;
        data._kind = Data::Kind::Empty;
        return data;
    }

private:
    const std::string* _file;
};

// ---- Data

std::string Data::Where() const { return _key.empty() ? "the value" : Quoted(_key); }

// Always throws, so the code after a failed check can rely on what was checked.
void Data::Fail(const std::string& reason) const {
    throw StartError(Format("{0}:{1}: {2}", _file ? *_file : std::string{"(no file)"}, _line, reason));
}

// Gives null for a missing key and also for anything that is not a table. The getters with a
// default therefore return that default when asked on a list or a single value.
const Data* Data::Find(std::string_view key) const {
    if (_kind != Kind::Table) return nullptr;
    for (const Data& item : _items) {
        if (item._key == key) return &item;
    }
    return nullptr;
}

const Data& Data::operator[](std::string_view key) const {
    if (_kind != Kind::Table) Fail(Where() + " is not a table, so it has no " + Quoted(key));
    const Data* found = Find(key);
    // Reported at the table's own line, since a missing entry has none.
    if (!found) Fail("the entry " + Quoted(key) + " is missing");
    return *found;
}

const Data& Data::At(int index) const {
    if (_kind != Kind::List) Fail(Where() + " is not a list");
    // Negative indexes must be refused before the cast below, which would turn -1 into a huge
    // number.
    if (index < 0 || index >= static_cast<int>(_items.size())) {
        Fail(Format("{0} has no element {1}; it has {2}", Where(), index, static_cast<int>(_items.size())));
    }
    return _items[static_cast<std::size_t>(index)];
}

const std::vector<Data>& Data::Items() const {
    // An entry left empty reads as a list without items. A table is accepted as well and gives its
    // entries, keys included.
    if (_kind == Kind::Empty) return NoItems();
    if (_kind == Kind::Value) Fail(Where() + " is not a list or a table");
    return _items;
}

const std::vector<Data>& Data::Items(std::string_view key) const {
    const Data* found = Find(key);
    // Only a missing key gives no items; a key that holds a single value still fails.
    return found ? found->Items() : NoItems();
}

const std::string& Data::String() const {
    if (_kind == Kind::Empty) Fail(Where() + " is empty");
    if (_kind != Kind::Value) Fail(Where() + " is not a single value");
    return _value;
}

int Data::Int() const {
    const std::string& text = String();
    // from_chars does not accept a leading plus, so it is stepped over: "+5" gives 5.
    const char* begin = text.data() + (text.starts_with('+') ? 1 : 0);
    int value = 0;
    const auto [end, failed] = std::from_chars(begin, text.data() + text.size(), value);
    if (failed == std::errc::result_out_of_range) Fail(Where() + " is too large: " + text);
    // The whole text must be used up. "12px" stops after the 2 and is refused, and so is an empty
    // text.
    if (failed != std::errc{} || end != text.data() + text.size() || text.empty()) {
        Fail(Where() + " is not a whole number: " + text);
    }
    return value;
}

float Data::Float() const {
    const std::string& text = String();
    const char* begin = text.data() + (text.starts_with('+') ? 1 : 0);
    float value = 0;
    const auto [end, failed] = std::from_chars(begin, text.data() + text.size(), value);
    // from_chars also reads words such as "inf" and "nan", which the last test refuses.
    if (failed != std::errc{} || end != text.data() + text.size() || text.empty() || !std::isfinite(value)) {
        Fail(Where() + " is not a number: " + text);
    }
    return value;
}

bool Data::Bool() const {
    // Works on a copy in lower case, so "Yes" is accepted, while the message below quotes the text
    // as it was written.
    std::string text = String();
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text == "true" || text == "yes" || text == "on") return true;
    if (text == "false" || text == "no" || text == "off") return false;
    Fail(Where() + " is neither true nor false: " + String());
}

Vec2 Data::Vector2() const {
    if (_kind != Kind::List || _items.size() != 2) Fail(Where() + " is not a list of two numbers [x, y]");
    // Each item is checked by Float, so a bad coordinate is reported at its own line.
    return {_items[0].Float(), _items[1].Float()};
}

Vec3 Data::Vector3() const {
    // A single number in place of the list is passed to Vec3 as its only argument.
    if (_kind == Kind::Value) return Vec3{Float()};
    if (_kind != Kind::List || _items.size() != 3) Fail(Where() + " is not a list of three numbers [x, y, z]");
    return {_items[0].Float(), _items[1].Float(), _items[2].Float()};
}

Color Data::Colour() const {
    // "FF8000" gives 1, about 0.502, 0 and an alpha of 1; "FF800080" has an alpha of 128/255. A
    // value with a leading # must be quoted in the file, since YAML would otherwise read it as a
    // comment.
    std::string text = String();
    if (text.starts_with('#')) text.erase(0, 1);
    // Channel does not look at the result of its conversion, so the digits and the length must be
    // settled first.
    const bool digits = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); });
    if (!digits || (text.size() != 6 && text.size() != 8)) Fail(Where() + " is not a colour RRGGBB or RRGGBBAA");
    auto channel = [&](std::size_t at) {
        unsigned value = 0;
        std::from_chars(text.data() + at, text.data() + at + 2, value, 16);
        return static_cast<float>(value) / 255;
    };
    return {channel(0), channel(2), channel(4), text.size() == 8 ? channel(6) : 1.f};
}

std::vector<int> Data::Ints() const {
    std::vector<int> values;
    for (const Data& item : Items()) values.push_back(item.Int());
    // Items accepts tables, so they are turned away here. An entry that is not a whole number
    // fails earlier, in the loop.
    if (_kind == Kind::Table) Fail(Where() + " is not a list");
    return values;
}

std::vector<float> Data::Floats() const {
    std::vector<float> values;
    for (const Data& item : Items()) values.push_back(item.Float());
    if (_kind == Kind::Table) Fail(Where() + " is not a list");
    return values;
}

std::vector<std::string> Data::Strings() const {
    std::vector<std::string> values;
    for (const Data& item : Items()) values.push_back(item.String());
    if (_kind == Kind::Table) Fail(Where() + " is not a list");
    return values;
}

// Returns the position in the list, so the order of the words carries meaning for the caller: for
// "right" among left, right the result is 1.
int Data::OneOf(std::initializer_list<std::string_view> words) const {
    const std::string& text = String();
    int index = 0;
    std::string all;
    for (std::string_view word : words) {
        if (word == text) return index;
        // Counts the words and gathers them for the message in one go; only the first is added
        // without a comma.
        all += (index++ ? ", " : "") + std::string{word};
    }
    Fail(Where() + " is " + Quoted(text) + ", which is none of " + all);
}

// An entry that is absent or left empty takes the default.
#define QUILLMERE_OPTIONAL(Type, Getter)                                           \
    Type Data::Getter(std::string_view key, Type otherwise) const {                \
        const Data* found = Find(key);                                             \
        return found && found->_kind != Kind::Empty ? found->Getter() : otherwise; \
    }
// The default stands in only for a missing or empty entry. One that is present with the wrong type
// still fails.
QUILLMERE_OPTIONAL(int, Int)
QUILLMERE_OPTIONAL(float, Float)
QUILLMERE_OPTIONAL(bool, Bool)
QUILLMERE_OPTIONAL(Vec2, Vector2)
QUILLMERE_OPTIONAL(Vec3, Vector3)
QUILLMERE_OPTIONAL(Color, Colour)
#undef QUILLMERE_OPTIONAL

std::string Data::String(std::string_view key, std::string_view otherwise) const {
    const Data* found = Find(key);
    return found && found->_kind != Kind::Empty ? found->String() : std::string{otherwise};
}

// Finds misspelled keys, which a getter with a default would treat as absent. The failure is given
// at the line of the unknown entry.
void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
    if (_kind == Kind::Empty) return;
    if (_kind != Kind::Table) Fail(Where() + " is not a table");
    for (const Data& item : _items) {
        if (std::find(keys.begin(), keys.end(), item._key) == keys.end()) {
            item.Fail("unknown entry " + Quoted(item._key));
        }
    }
}

// ---- Content

namespace Content {
namespace {

struct Store {
    std::string root;
    // Points into the deque of trees below; adding to the end of a deque leaves its existing
    // elements where they are, which a vector would not.
    std::map<std::string, const Data*, std::less<>> loaded;
    // Nothing read is ever freed, so that what `Load` gave stays valid.
    std::deque<std::string> names;
    std::deque<Data> all;
};

Store& Shared() {
    static Store store;
    return store;
}

std::string ProgramFolder() {
    char* base = SDL_GetBasePath();
    // SDL returns null when it cannot tell the folder; the working directory is used then. The
    // text belongs to the caller, hence SDL_free.
    std::string folder = base ? base : "./";
    SDL_free(base);
    return folder;
}

// Keeps every read inside the content folder, whatever the path says.
fs::path Inside(const std::string& folder, const std::string& path) {
    const fs::path relative{path};
    // An empty path is refused too, as it would name the folder itself.
    bool climbs = relative.is_absolute() || relative.has_root_name() || path.empty();
    // Parts are compared whole, so "a..b" is an ordinary name, while "a/../b" is refused even
    // though it would end up inside.
    for (const auto& part : relative) climbs = climbs || part == "..";
    if (climbs) throw StartError(path + ": not a path inside the " + folder + " folder");
    return fs::path{Root()} / folder / relative;
}

const Data& Keep(const std::string& yaml, const std::string& name) {
    Store& store = Shared();
    // Stored before parsing, because every node of the tree will point at this string.
    const std::string* file = &store.names.emplace_back(name);
    try {
        const YAML::Node node = YAML::Load(yaml);
        const DataBuilder builder{file};
        // An empty document gives an empty Data, so a file without content is not an error in
        // itself.
        return store.all.emplace_back(node.IsDefined() && !node.IsNull() ? builder.Build(node, {})
                                                                         : DataBuilder::Empty(file));
    } catch (const YAML::Exception& error) {
        throw StartError(Format("{0}:{1}: {2}", name, error.mark.line + 1, error.msg));
    }
}

}  // namespace

void SetRoot(const std::string& folder) {
    Store& store = Shared();
    store.root = folder;
    // Forgets only the paths, so that they are read again under the new root; trees already handed
    // out stay valid.
    store.loaded.clear();
}

const std::string& Root() {
    Store& store = Shared();
    // Settled at the first use, unless SetRoot has named a folder before.
    if (store.root.empty()) store.root = ProgramFolder();
    return store.root;
}

const Data& Load(const std::string& path) {
    Store& store = Shared();
    // A file is read once per root, so later changes on disk are not seen. The key is the path as
    // written: "a.yaml" and "./a.yaml" are loaded separately.
    if (auto found = store.loaded.find(path); found != store.loaded.end()) return *found->second;
    const Data& data = Keep(ReadBytes(path), "content/" + path);
    // Reached only after a successful read, so a path that failed is tried again at the next call.
    store.loaded.emplace(path, &data);
    return data;
}

// Not cached: each call keeps one more tree until the program ends, even for the same name.
const Data& Parse(const std::string& yaml, const std::string& name) { return Keep(yaml, name); }

std::vector<std::string> List(const std::string& folder, std::string_view ending) {
    // Inside refuses an empty path, so the whole content folder needs its own case.
    const fs::path top = folder.empty() ? fs::path{Root()} / "content" : Inside("content", folder);
    const fs::path base = fs::path{Root()} / "content";
    std::vector<std::string> paths;
    std::error_code failed;
    if (!fs::is_directory(top, failed)) return paths;
    for (const auto& entry : fs::recursive_directory_iterator(top, failed)) {
        if (!entry.is_regular_file()) continue;
        // Relative to the content folder and with forward slashes, so each result can be given to
        // Load whichever folder was listed.
        std::string path = fs::relative(entry.path(), base).generic_string();
        if (path.ends_with(ending)) paths.push_back(std::move(path));
    }
    // The order of a directory walk is unspecified; sorting makes the result the same everywhere.
    std::sort(paths.begin(), paths.end());
    return paths;
}

bool Exists(const std::string& path) {
    std::error_code failed;
    // A path that leads outside still throws; false only means that no regular file is there.
    return fs::is_regular_file(Inside("content", path), failed);
}

std::string ReadBytes(const std::string& path) {
    // Binary, so that no line endings are translated and the bytes come back as stored.
    std::ifstream file{Inside("content", path), std::ios::binary};
    if (!file) throw StartError("content/" + path + ": no such file");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

// Checks the form of the path only, not whether the file exists.
std::string FontPath(const std::string& file) { return Inside("fonts", file).string(); }

}  // namespace Content
