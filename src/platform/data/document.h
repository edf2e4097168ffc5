#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/value.h"

namespace ashfall {

struct Attribute {
    std::string key;
    std::string text;
};

/// One line of an asset, `keyword argument key=value`, with the lines indented below it.
/// Every asset format is a tree of these; docs/content.md describes the syntax.
struct Node {
    std::string keyword;
    std::vector<std::string> arguments;
    std::vector<Attribute> attributes;
    std::vector<Node> children;
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// Fails when the line has too few.
    Value argument(std::size_t index) const;
    /// Whether this word stands among the arguments.
    bool has_flag(std::string_view word) const;

    std::optional<Value> find(std::string_view key) const;
    /// Fails when the line lacks it.
    Value require(std::string_view key) const;

    template <class T>
    T get(std::string_view key, T fallback) const {
        const auto value = find(key);
        return value ? value->as<T>() : fallback;
    }

    /// Adds the attribute, or replaces its value.
    void set(std::string_view key, std::string text);

    /// Fails on any other attribute, so that a misspelt one is not silently ignored.
    void allow_only(std::initializer_list<std::string_view> keys) const;

    /// Throws a DataError that names this line.
    [[noreturn]] void fail(std::string_view problem) const;
};

/// The asset at `path` with its includes, styles, macros and loops expanded. The lines are the
/// children of the node returned, which stays valid until the asset folders change.
const Node& load_document(std::string_view path);

/// The same for a text that is no asset; `name` stands for it in errors.
Node parse_document(std::string_view text, std::string_view name);

void forget_documents();

}  // namespace ashfall
