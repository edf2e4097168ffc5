/*
 * Loads documents in two stages, each with its own process-wide cache: find_written reads and
 * parses an asset as it stands, and load_document keeps the result of expanding it. find_written
 * is also handed to expand, as its way to fetch other documents. The Node methods look up a line's
 * arguments and attributes and report problems with the line's place.
 */
#include "platform/data/document.h"

#include <algorithm>
#include <map>

#include "platform/base/process_state.h"
#include "platform/base/text.h"
#include "platform/data/assets.h"
#include "platform/data/expansion.h"
#include "platform/data/syntax.h"

namespace ashfall {
namespace {

using DocumentCache = std::map<std::string, Node, std::less<>>;

struct Documents {
    DocumentCache written;
    DocumentCache expanded;
};

DocumentCache& written_documents() {
    return process_wide<Documents>().written;
}

DocumentCache& expanded_documents() {
    return process_wide<Documents>().expanded;
}

const Node* find_written(std::string_view path) {
    DocumentCache& cache = written_documents();
    if (const auto found = cache.find(path); found != cache.end()) return &found->second;
    const auto text = read_asset(path);
    // A missing asset is not remembered, so the next call looks for it again. The pointer stays
    // valid while other documents are added, because a std::map does not move its entries.
    return text ? &cache.emplace(path, parse_lines(*text, path)).first->second : nullptr;
}

}  // namespace

Value Node::argument(std::size_t index) const {
    // The index counts from 0 and the message from 1: argument(1) on a line with one argument
    // reports "needs 2 argument(s)".
    if (index >= arguments.size()) fail(format("needs {} argument(s)", index + 1));
    return {*this, "", arguments[index]};
}

bool Node::has_flag(std::string_view word) const {
    return std::find(arguments.begin(), arguments.end(), word) != arguments.end();
}

std::optional<Value> Node::find(std::string_view key) const {
    for (const Attribute& attribute : attributes) {
        if (attribute.key == key) return Value(*this, attribute.key, attribute.text);
    }
    return std::nullopt;
}

Value Node::require(std::string_view key) const {
    const auto value = find(key);
    if (!value) fail(format("needs {}=", key));
    return *value;
}

void Node::set(std::string_view key, std::string text) {
    // Replaces the first match, which is the one that find returns, and keeps its place in the
    // order.
    for (Attribute& attribute : attributes) {
        if (attribute.key != key) continue;
        attribute.text = std::move(text);
        return;
    }
    attributes.push_back({std::string(key), std::move(text)});
}

void Node::allow_only(std::initializer_list<std::string_view> keys) const {
    for (const Attribute& attribute : attributes) {
        if (std::find(keys.begin(), keys.end(), attribute.key) == keys.end()) {
            fail(format("has no field \"{}\"", attribute.key));
        }
    }
}

void Node::fail(std::string_view problem) const {
    const std::string subject = arguments.empty() ? keyword : keyword + " " + arguments.front();
    throw DataError(format("{}:{}: {}: {}", file ? *file : "?", line, subject, problem));
}

const Node& load_document(std::string_view path) {
    DocumentCache& cache = expanded_documents();
    if (const auto found = cache.find(path); found != cache.end()) return found->second;
    const Node* written = find_written(path);
    if (!written) throw DataError(format("{}: there is no such asset", path));
    // The entry is made only after expand returns, so a document that throws is not cached and
    // fails again on the next call.
    return cache.emplace(path, expand(*written, find_written)).first->second;
}

Node parse_document(std::string_view text, std::string_view name) {
    // The result belongs to the caller and is not cached, though assets that expand fetches
    // through find_written are.
    return expand(parse_lines(text, name), find_written);
}

void forget_documents() {
    // Destroys the nodes, so references from load_document must no longer be in use.
    written_documents().clear();
    expanded_documents().clear();
}

}  // namespace ashfall
