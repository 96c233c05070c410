#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

/// A value, list or table from a YAML file. Reading it as something it is not throws a `StartError` that gives the
/// file, the line and the reason.
class Data {
public:
    bool IsList() const { return _kind == Kind::List; }
    bool IsTable() const { return _kind == Kind::Table; }
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// A table's entry, or null.
    const Data* Find(std::string_view key) const;
    const Data& operator[](std::string_view key) const;
    const Data& At(int index) const;
    /// The elements of a list or the entries of a table, in the file's order.
    const std::vector<Data>& Items() const;
    /// The same of an entry that may be absent, and then has none.
    const std::vector<Data>& Items(std::string_view key) const;
    /// The name of a table's entry.
    const std::string& Key() const { return _key; }

    int Int() const;
    float Float() const;
    bool Bool() const;
    const std::string& String() const;
    Vec2 Vector2() const;  // [x, y]
    Vec3 Vector3() const;  // [x, y, z], or one number for all three
    Color Colour() const;  // RRGGBB or RRGGBBAA
    std::vector<int> Ints() const;
    std::vector<float> Floats() const;
    std::vector<std::string> Strings() const;
    /// The position of this word among `words`, for an enumeration numbered from 0.
    int OneOf(std::initializer_list<std::string_view> words) const;

    // Entries that may be absent.
    int Int(std::string_view key, int otherwise) const;
    float Float(std::string_view key, float otherwise) const;
    bool Bool(std::string_view key, bool otherwise) const;
    std::string String(std::string_view key, std::string_view otherwise) const;
    Vec2 Vector2(std::string_view key, Vec2 otherwise) const;
    Vec3 Vector3(std::string_view key, Vec3 otherwise) const;
    Color Colour(std::string_view key, Color otherwise) const;

    /// Fails on an entry with any other name, which catches a misspelt optional key.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    [[noreturn]] void Fail(const std::string& reason) const;

private:
    friend class DataBuilder;
    enum class Kind { Value, Empty, List, Table };

    std::string Where() const;

    Kind _kind = Kind::Value;
    int _line = 0;
    const std::string* _file = nullptr;
    std::string _key;
    std::string _value;
    std::vector<Data> _items;
};

/// The files under `content/`. Paths are relative to that folder and may not leave it.
namespace Content {

/// The folder that holds `content/` and `fonts/`; by default the one of the program. Files read before stay valid.
void SetRoot(const std::string& folder);
const std::string& Root();

/// Read once; the result stays valid until the program ends.
const Data& Load(const std::string& path);
/// YAML from memory; `name` stands for the file in error texts. The result stays valid until the program ends.
const Data& Parse(const std::string& yaml, const std::string& name);
/// The paths of the files with that ending in a folder and below it, sorted.
std::vector<std::string> List(const std::string& folder, std::string_view ending = ".yaml");
bool Exists(const std::string& path);
std::string ReadBytes(const std::string& path);
/// The full path of a file in the `fonts/` folder beside the content.
std::string FontPath(const std::string& file);

}  // namespace Content
