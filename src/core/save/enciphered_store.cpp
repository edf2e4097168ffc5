/*
 * Turns typed values into text pieces and back, and leaves the enciphering and the lines to
 * `EncipheredFile`. No state is kept between calls: each one opens the file anew and reads all of
 * it, and a setter then writes all of it back, so many calls in a row cost as many full passes.
 * Scalars are stored as one piece, vectors and colors as one piece for each number, and arrays
 * with an extra empty piece at the end. Reading a scalar is strict about its type, while reading
 * elements skips what does not parse.
 */
#include "core/save/enciphered_store.h"

#include "core/save/enciphered_file.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/data/value.h"
#include "platform/scene/object.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"

namespace ashfall {
namespace {

using Key = SaveSystem::Key;
using FileName = SaveSystem::FileName;
using Pieces = std::vector<std::string>;

constexpr std::string_view file_is_empty = "The save file is empty.";
constexpr std::string_view nothing_to_delete = "The file you are trying to delete doesn't exist.";

std::string path_of(FileName name) {
    return format("Data/{}.dat", name);
}

// The settings are read again for each cipher. They have to stay the same for the life of a save
// file, because keys are looked up by their cipher text and would no longer be found under other
// settings.
Cipher make_cipher() {
    return {SaveSystem::passwordHash(), SaveSystem::saltKey(), SaveSystem::vectorKey()};
}

EncipheredFile open(FileName name) {
    return {path_of(name), make_cipher()};
}

template <class T>
std::string to_text(const T& value) {
    if constexpr (std::is_same_v<T, bool>) return value ? "True" : "False";
    return format("{}", value);
}

template <class T>
std::optional<T> from_text(std::string_view text) {
    if constexpr (std::is_same_v<T, int>) {
        return parse_int(text);
    } else if constexpr (std::is_same_v<T, float>) {
        return parse_float(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        // `to_text` writes the capitalised spelling; the other one is accepted as well, for
        // instance in a text handed to `SetBase`.
        if (text == "True" || text == "true") return true;
        if (text == "False" || text == "false") return false;
        return std::nullopt;
    } else {
        return std::string(text);
    }
}

template <class T>
T require(Key key, std::string_view text) {
    const std::optional<T> value = from_text<T>(text);
    if (!value) throw DataError(format("\"{}\" is not a value of the type asked for {}", text, key));
    return *value;
}

template <class T>
Pieces to_pieces(const std::vector<T>& values) {
    Pieces pieces;
    // `T` is named outright because a vector of bool may hand out proxy objects, which would miss
    // the bool branch of `to_text`.
    for (const auto& value : values) pieces.push_back(to_text<T>(value));
    return pieces;
}

/// An array's line ends with a separator, which is an empty last piece.
template <class T>
void set_array(Key key, const std::vector<T>& values, FileName name) {
    Pieces pieces = to_pieces(values);
    // `get_elements` takes off one empty last piece, so this one protects the real elements. The
    // strings "a" and "" are stored as "a", "", "" and come back as "a" and ""; an empty array is
    // stored as a single empty piece and comes back empty.
    pieces.emplace_back();
    open(name).set(key, pieces);
}

// Writes no empty last piece. None is needed, since a number's text is not empty and
// `get_elements` then has nothing to take off.
void set_numbers(Key key, const std::vector<float>& numbers, FileName name) {
    open(name).set(key, to_pieces(numbers));
}

enum class EmptyFile { is_fine, is_logged };

Pieces read_pieces(Key key, FileName name, EmptyFile empty_file) {
    const EncipheredFile file = open(name);
    // A missing file is logged in both modes; `empty_file` decides only about a file that is there
    // without lines. Reading goes on after the log, and as there are no lines to match, the result
    // is simply empty.
    if (!file.exists() || (!file.has_lines() && empty_file == EmptyFile::is_logged))
        log_error("{}", file_is_empty);
    return file.pieces(key).value_or(Pieces());
}

template <class T>
T get_scalar(Key key, FileName name) {
    const Pieces pieces = read_pieces(key, name, EmptyFile::is_fine);
    // Only the first piece counts, so reading an array's key as a scalar gives its first element.
    // The type's zero value stands for a missing key alone: a piece that does not parse throws.
    return pieces.empty() ? T() : require<T>(key, pieces.front());
}

template <class T>
std::vector<T> get_elements(Key key, FileName name, EmptyFile empty_file = EmptyFile::is_fine) {
    Pieces pieces = read_pieces(key, name, empty_file);
    // Takes off one piece at most, so an empty string that was stored as the last element before
    // the end mark survives.
    if (!pieces.empty() && pieces.back().empty()) pieces.pop_back();
    std::vector<T> values;
    for (const std::string& piece : pieces) {
        // Skipping closes the gap: "1", "x", "3" read as int gives 1 and 3, so an element's index
        // can differ from its place in the file.
        if (const std::optional<T> value = from_text<T>(piece)) values.push_back(*value);
    }
    return values;
}

}  // namespace

bool SaveSystem::Exists(FileName fileName) {
    return file_exists(path_of(fileName));
}

void SaveSystem::Delete(FileName fileName) {
    if (!Exists(fileName)) return log_warning("{}", nothing_to_delete);
    remove_file(path_of(fileName));
}

bool SaveSystem::HasKey(Key key, FileName fileName) {
    const EncipheredFile file = open(fileName);
    if (!file.exists()) {
        log_warning("The file you are trying to access doesn't exist.");
    } else if (!file.has_lines()) {
        log_error("{}", file_is_empty);
    }
    // Without a file or without lines nothing can match, so both logged cases end in false.
    return file.has(key);
}

void SaveSystem::DeleteKey(Key key, FileName fileName) {
    EncipheredFile file = open(fileName);
    // `erase` writes the file whether or not it found the key, so without this check a missing
    // file would be created.
    if (!file.exists()) return log_warning("{}", nothing_to_delete);
    if (!file.has_lines()) return log_warning("The save file is empty, there's no {} to be deleted.", key);
    file.erase(key);
}

void SaveSystem::SetBase(Key key, std::string_view variable, std::string_view stringedValue,
                         FileName fileName) {
    std::string text;
    // The text is parsed and formatted again, which checks it and settles its spelling: the bool
    // "true" is stored as "True". A text that does not parse throws before the file is opened, so
    // the stored value stays as it was.
    if (variable == "int") text = to_text(require<int>(key, stringedValue));
    if (variable == "float") text = to_text(require<float>(key, stringedValue));
    if (variable == "bool") text = to_text(require<bool>(key, stringedValue));
    if (variable == "string") text = stringedValue;
    open(fileName).set(key, {text});
}

void SaveSystem::SetInt(Key key, int value, FileName fileName) {
    SetBase(key, "int", to_text(value), fileName);
}
void SaveSystem::SetFloat(Key key, float value, FileName fileName) {
    SetBase(key, "float", to_text(value), fileName);
}
void SaveSystem::SetBool(Key key, bool value, FileName fileName) {
    SetBase(key, "bool", to_text(value), fileName);
}
void SaveSystem::SetString(Key key, std::string_view value, FileName fileName) {
    SetBase(key, "string", value, fileName);
}

int SaveSystem::GetInt(Key key, FileName fileName) {
    return get_scalar<int>(key, fileName);
}
float SaveSystem::GetFloat(Key key, FileName fileName) {
    return get_scalar<float>(key, fileName);
}
bool SaveSystem::GetBool(Key key, FileName fileName) {
    return get_scalar<bool>(key, fileName);
}
std::string SaveSystem::GetString(Key key, FileName fileName) {
    return get_scalar<std::string>(key, fileName);
}

void SaveSystem::SetIntArray(Key key, const std::vector<int>& values, FileName fileName) {
    set_array(key, values, fileName);
}
void SaveSystem::SetFloatArray(Key key, const std::vector<float>& values, FileName fileName) {
    set_array(key, values, fileName);
}
void SaveSystem::SetBoolArray(Key key, const std::vector<bool>& values, FileName fileName) {
    set_array(key, values, fileName);
}
void SaveSystem::SetStringArray(Key key, const std::vector<std::string>& values, FileName fileName) {
    set_array(key, values, fileName);
}

std::vector<int> SaveSystem::GetIntArray(Key key, FileName fileName) {
    return get_elements<int>(key, fileName, EmptyFile::is_logged);
}
std::vector<float> SaveSystem::GetFloatArray(Key key, FileName fileName) {
    return get_elements<float>(key, fileName, EmptyFile::is_logged);
}
std::vector<bool> SaveSystem::GetBoolArray(Key key, FileName fileName) {
    return get_elements<bool>(key, fileName, EmptyFile::is_logged);
}
std::vector<std::string> SaveSystem::GetStringArray(Key key, FileName fileName) {
    return get_elements<std::string>(key, fileName, EmptyFile::is_logged);
}

// The list getters differ from the array getters only in that they do not log a file without
// lines.
std::vector<int> SaveSystem::GetIntList(Key key, FileName fileName) {
    return get_elements<int>(key, fileName);
}
std::vector<float> SaveSystem::GetFloatList(Key key, FileName fileName) {
    return get_elements<float>(key, fileName);
}
std::vector<bool> SaveSystem::GetBoolList(Key key, FileName fileName) {
    return get_elements<bool>(key, fileName);
}
std::vector<std::string> SaveSystem::GetStringList(Key key, FileName fileName) {
    return get_elements<std::string>(key, fileName);
}

void SaveSystem::SetVector2(Key key, Vec2 value, FileName fileName) {
    set_numbers(key, {value.x, value.y}, fileName);
}
void SaveSystem::SetVector3(Key key, Vec3 value, FileName fileName) {
    set_numbers(key, {value.x, value.y, value.z}, fileName);
}
void SaveSystem::SetColor(Key key, Color value, FileName fileName) {
    set_numbers(key, {value.r, value.g, value.b, value.a}, fileName);
}
void SaveSystem::SetQuaternion(Key key, Quat value, FileName fileName) {
    set_numbers(key, {value.x, value.y, value.z, value.w}, fileName);
}

Vec2 SaveSystem::GetVector2(Key key, FileName fileName) {
    const std::vector<float> stored = GetFloatList(key, fileName);
    // Too few numbers, be it from a missing key or from pieces that did not parse, give the
    // default as a whole rather than a partly filled vector. The getters below follow the same
    // rule.
    return stored.size() < 2 ? Vec2() : Vec2(stored[0], stored[1]);
}

Vec3 SaveSystem::GetVector3(Key key, FileName fileName) {
    const std::vector<float> stored = GetFloatList(key, fileName);
    return stored.size() < 3 ? Vec3() : Vec3(stored[0], stored[1], stored[2]);
}

Color SaveSystem::GetColor(Key key, FileName fileName) {
    const std::vector<float> stored = GetFloatList(key, fileName);
    return stored.size() < 4 ? Color{0, 0, 0, 1} : Color{stored[0], stored[1], stored[2], stored[3]};
}

Quat SaveSystem::GetQuaternion(Key key, FileName fileName) {
    const std::vector<float> stored = GetFloatList(key, fileName);
    // Stored as x, y, z, w: the pieces 0, 0, 0, 1 become `Quat(1, 0, 0, 0)`, which is no rotation.
    return stored.size() < 4 ? Quat()
                             : Quat(stored[3], stored[0], stored[1], stored[2]);  // It takes w first.
}

void SaveSystem::SetTransform(Key key, const Object& transform, FileName fileName) {
    std::vector<float> numbers;
    // This order fixes the nine places that `GetTransform` reads: 0 to 2 the position, 3 to 5 the
    // angles, 6 to 8 the scale.
    for (const Vec3& part : {transform.position(), transform.local_euler(), transform.local_scale()}) {
        numbers.insert(numbers.end(), {part.x, part.y, part.z});
    }
    SetFloatArray(key, numbers, fileName);
}

void SaveSystem::GetTransform(Key key, Object& transform, FileName fileName) {
    const std::vector<float> stored = GetFloatArray(key, fileName);
    // Checked before the first setter, so the object is either changed in all three parts or not
    // at all.
    if (stored.size() < 9) return;
    transform.set_position({stored[0], stored[1], stored[2]});
    transform.set_local_euler({stored[3], stored[4], stored[5]});
    transform.set_local_scale({stored[6], stored[7], stored[8]});
}

// Uses the same cipher as the files, so it gives the text that a key or value has in them.
std::string SaveSystem::Encrypt(std::string_view plainText) {
    return make_cipher().encipher(plainText);
}
std::string SaveSystem::Decrypt(std::string_view encryptedText) {
    return make_cipher().decipher(encryptedText);
}

std::string SaveSystem::passwordHash() {
    return setting("cipher_pass_phrase");
}
std::string SaveSystem::saltKey() {
    return setting("cipher_salt");
}
std::string SaveSystem::vectorKey() {
    return setting("cipher_vector");
}

}  // namespace ashfall
