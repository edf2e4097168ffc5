#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace ashfall {

class Object;

/// Typed values in small files, "Data/NAME.dat" below the working folder, with every key and value
/// enciphered. What is missing reads as zero, empty, opaque black or no rotation. A scalar that is not of
/// the type asked for throws a DataError, and a damaged cipher text a CipherError.
struct SaveSystem {
    using Key = std::string_view;
    using FileName = std::string_view;

    static bool Exists(FileName fileName);
    static void Delete(FileName fileName);
    static bool HasKey(Key key, FileName fileName);
    static void DeleteKey(Key key, FileName fileName);

    /// Stores a text as the type that `variable` names: "int", "float", "bool" or "string".
    static void SetBase(Key key, std::string_view variable, std::string_view stringedValue,
                        FileName fileName);
    static void SetInt(Key key, int value, FileName fileName);
    static void SetFloat(Key key, float value, FileName fileName);
    static void SetBool(Key key, bool value, FileName fileName);
    static void SetString(Key key, std::string_view value, FileName fileName);
    static int GetInt(Key key, FileName fileName);
    static float GetFloat(Key key, FileName fileName);
    static bool GetBool(Key key, FileName fileName);
    static std::string GetString(Key key, FileName fileName);

    // Arrays and lists are stored alike. Elements that are not of the type asked for are left out.
    static void SetIntArray(Key key, const std::vector<int>& values, FileName fileName);
    static void SetFloatArray(Key key, const std::vector<float>& values, FileName fileName);
    static void SetBoolArray(Key key, const std::vector<bool>& values, FileName fileName);
    static void SetStringArray(Key key, const std::vector<std::string>& values, FileName fileName);
    static std::vector<int> GetIntArray(Key key, FileName fileName);
    static std::vector<float> GetFloatArray(Key key, FileName fileName);
    static std::vector<bool> GetBoolArray(Key key, FileName fileName);
    static std::vector<std::string> GetStringArray(Key key, FileName fileName);

    static constexpr auto SetIntList = SetIntArray;
    static constexpr auto SetFloatList = SetFloatArray;
    static constexpr auto SetBoolList = SetBoolArray;
    static constexpr auto SetStringList = SetStringArray;
    static std::vector<int> GetIntList(Key key, FileName fileName);
    static std::vector<float> GetFloatList(Key key, FileName fileName);
    static std::vector<bool> GetBoolList(Key key, FileName fileName);
    static std::vector<std::string> GetStringList(Key key, FileName fileName);

    static void SetVector2(Key key, Vec2 value, FileName fileName);
    static void SetVector3(Key key, Vec3 value, FileName fileName);
    static void SetColor(Key key, Color value, FileName fileName);
    static void SetQuaternion(Key key, Quat value, FileName fileName);
    static Vec2 GetVector2(Key key, FileName fileName);
    static Vec3 GetVector3(Key key, FileName fileName);
    static Color GetColor(Key key, FileName fileName);
    static Quat GetQuaternion(Key key, FileName fileName);

    /// The position in the world, with the local angles and scale.
    static void SetTransform(Key key, const Object& transform, FileName fileName);
    /// Leaves the object as it is when nothing is stored.
    static void GetTransform(Key key, Object& transform, FileName fileName);

    static std::string Encrypt(std::string_view plainText);
    static std::string Decrypt(std::string_view encryptedText);

    // The cipher's settings.
    static std::string passwordHash();
    static std::string saltKey();
    static std::string vectorKey();
};

}  // namespace ashfall
