/*
 * Reads indented text into a tree of nodes, one for each line that has content. parse_lines joins
 * continued lines, has a LineReader split the result into words, and hangs the node below the
 * nearest earlier line with a smaller indent. Variables and formulas are kept as written, and
 * mistakes are reported through the node, which already knows its file and line.
 */
#include "platform/data/syntax.h"

#include "platform/base/text.h"

namespace ashfall {
namespace {

/// Cuts one line into its keyword, arguments and attributes.
class LineReader {
public:
    LineReader(std::string_view text, Node& node) : rest_(text), node_(node) {}

    void read() {
        while (rest_ = trim(rest_), !rest_.empty() && !at_comment()) read_word();
    }

private:
    // "#ff8800" is a colour; a comment's "#" is followed by a blank.
    bool at_comment() const { return rest_ == "#" || rest_.starts_with("# "); }

    // Must not be called when nothing is left; the callers test for that first.
    char take() {
        const char letter = rest_.front();
        rest_.remove_prefix(1);
        return letter;
    }

    void read_word() {
        std::optional<std::string> key;
        std::string text;
        while (!rest_.empty() && rest_.front() != ' ') {
            // Looked for before anything else, so that blanks and equals signs inside a formula do
            // not split the word.
            if (rest_.starts_with("$(")) {
                read_formula(text);
            } else if (const char letter = take(); letter == '"') {
                read_quoted(text);
            } else if (letter == '=' && !key) {
                key = std::exchange(text, {});
            } else {
                text += letter;
            }
        }
        store(key, std::move(text));
    }

    void read_quoted(std::string& text) {
        while (!rest_.empty()) {
            const char letter = take();
            if (letter == '"') return;
            // A backslash makes the next letter stand for itself, as in \" for a quote, except
            // that \n becomes a line break.
            const char escaped = letter == '\\' && !rest_.empty() ? take() : '\0';
            text += escaped == 'n' ? '\n' : escaped != '\0' ? escaped : letter;
        }
        node_.fail("a quotation is not closed");
    }

    void read_formula(std::string& text) {
        // Starts at the dollar sign and stops after the bracket that matches the first one. The
        // word then goes on, so `$(w)px` stays in one piece.
        for (int depth = 0; !rest_.empty();) {
            text += take();
            if (text.back() == '(') ++depth;
            if (text.back() == ')' && --depth == 0) return;
        }
        node_.fail("a bracket is not closed");
    }

    void store(const std::optional<std::string>& key, std::string text) {
        if (node_.keyword.empty()) {
            // The first word is the keyword, so it can be neither empty nor a key with a value.
            if (key || text.empty()) node_.fail("a line starts with a keyword");
            node_.keyword = std::move(text);
        } else if (!key) {
            node_.arguments.push_back(std::move(text));
        } else {
            if (node_.find(*key)) node_.fail(format("{}= is given twice", *key));
            node_.attributes.push_back({*key, std::move(text)});
        }
    }

    std::string_view rest_;
    Node& node_;
};

/// A line that ends in a backslash goes on in the next. Moves `index` to the last line used.
std::string take_continued_line(const std::vector<std::string>& lines, std::size_t& index) {
    std::string text(trim(lines[index]));
    while (text.ends_with('\\') && index + 1 < lines.size()) {
        text.pop_back();
        // The pieces are joined without adding a blank: "a \" followed by "b" gives "a b", but
        // "a\" gives "ab".
        text += trim(lines[++index]);
    }
    return text;
}

}  // namespace

Node parse_lines(std::string_view text, std::string_view file) {
    struct Level {
        int indent;
        Node* node;
    };
    Node root{.keyword = "document", .file = std::make_shared<const std::string>(file)};
    // The root's indent of -1 is below any real one, so the root is never popped and there is
    // always a parent.
    std::vector<Level> open{{-1, &root}};

    const std::vector<std::string> lines = split_lines(text);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string_view content = trim(lines[index]);
        // At the start of a line any "#" makes a comment, even without a blank after it.
        if (content.empty() || content.starts_with('#')) continue;

        const auto indent = static_cast<int>(lines[index].find_first_not_of(' '));
        // The line number is taken before continued lines move the index, so errors point at the
        // first of them.
        Node node{.file = root.file, .line = static_cast<int>(index) + 1};
        if (lines[index][indent] == '\t') node.fail("indent with spaces, not tabs");
        LineReader(take_continued_line(lines, index), node).read();

        while (open.back().indent >= indent) open.pop_back();
        // Lines at the same or a deeper indent have been popped, so no pointer in `open` refers
        // into the list that grows here and may move its nodes. With indents 0, 4, 2 the third
        // line becomes a child of the first.
        open.push_back({indent, &open.back().node->children.emplace_back(std::move(node))});
    }
    return root;
}

}  // namespace ashfall
