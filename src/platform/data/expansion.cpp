/*
 * Turns a tree of written lines into the tree that remains once the shared lines have been carried
 * out. One Expander walks a block in order and appends what it makes to an output list, filling in
 * the text of a line before expanding its children in an inner Scope. Scopes live on the stack and
 * point outwards to the block around them. Macros and styles belong to the whole run instead, so
 * their lines must be reached before the lines that name them. A macro call expands its own
 * children first, and a Slot then carries them into the macro's body.
 */
#include "platform/data/expansion.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <map>

#include "platform/base/text.h"
#include "platform/data/formula.h"

namespace ashfall {
namespace {

constexpr int deepest_nesting = 100;

/// The variables of one block of lines. A macro also sees those of the place where it is used.
/// The lines below the `use` that is being expanded.
struct Slot {
    // Refers to the children of the call, which are already expanded, so the call must stay in
    // place until the macro's body is done.
    const std::vector<Node>& lines;
    bool is_placed = false;
};

// Variables of one block, with a link to the block around it. Lookup goes outwards, so an inner
// variable hides an outer one of the same name.
struct Scope {
    const Scope* outer = nullptr;
    std::vector<Attribute> variables;
    Slot* slot = nullptr;
    int depth = 0;

    // The result points back at this scope, which must therefore outlive it. The slot is handed
    // down so that a slot line nested deeper in a macro still finds the lines of the call.
    Scope inner() const { return {this, {}, slot, depth + 1}; }

    // Searches from the newest entry, so a second `let` of a name wins over the first. The view
    // points into the stored variable and must be used before more variables are added to that
    // scope.
    std::string_view variable(std::string_view name, const Node& line) const {
        for (auto entry = variables.rbegin(); entry != variables.rend(); ++entry) {
            if (entry->key == name) return entry->text;
        }
        if (!outer) line.fail(format("there is no variable ${}", name));
        return outer->variable(name, line);
    }
};

// Expects the opening bracket at the start of the text. Round and curly brackets share one count:
// for "(a*(b+1))px" it returns 8, and substitute takes "a*(b+1)" as the inside.
std::size_t closing_bracket(std::string_view text, const Node& line) {
    int depth = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] == '(' || text[index] == '{') ++depth;
        if ((text[index] == ')' || text[index] == '}') && --depth == 0) return index;
    }
    line.fail("a bracket is not closed");
}

/// Replaces `$name`, `${name}` and `$(formula)`. Any other dollar sign stands for itself.
std::string substitute(std::string_view text, const Scope& scope, const Node& line) {
    // Text that was put in is not searched again, because only the rest of the input is scanned. A
    // dollar sign inside a variable's value therefore stays as it is.
    const VariableLookup variable = [&](std::string_view name) { return scope.variable(name, line); };
    std::string result;
    for (auto dollar = text.find('$'); dollar != std::string_view::npos; dollar = text.find('$')) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        std::size_t used = 0;
        if (text.starts_with('(') || text.starts_with('{')) {
            used = closing_bracket(text, line) + 1;
            const std::string_view inside = text.substr(1, used - 2);
            // A name in braces is replaced by its text unchanged. A formula is rounded to five
            // decimals, which hides binary noise: $(0.1+0.2) gives 0.3 and not
            // 0.30000000000000004.
            if (text.starts_with('{')) {
                result += variable(inside);
            } else {
                // Adding zero turns a negative zero into a plain one.
                result +=
                    format("{}", std::round(evaluate_formula(inside, variable, line) * 1e5) / 1e5 + 0.0);
            }
        } else if (!text.empty() && std::isalpha(static_cast<unsigned char>(text.front()))) {
            used = name_length(text);
            result += variable(text.substr(0, used));
        } else {
            result += '$';
        }
        text.remove_prefix(used);
    }
    return result.append(text);
}

void move_lines(std::vector<Node>& from, std::vector<Node>& to) {
    std::move(from.begin(), from.end(), std::back_inserter(to));
    from.clear();
}

class Expander {
public:
    explicit Expander(const IncludeLookup& find_include) : find_include_(find_include) {}

    // The scope is shared with the caller, so a `let` here stays visible to the lines after it. An
    // `else` reverses the latest test of the same block; as the flag starts out true, an `else`
    // with no `if` before it is skipped.
    void expand_lines(const std::vector<Node>& lines, Scope& scope, std::vector<Node>& out) {
        bool last_test_passed = true;
        for (const Node& written : lines) {
            // Checked for each line rather than on entry, so an empty block at the limit does no
            // harm. Without it a macro that uses itself would recurse until the stack ran out.
            if (scope.depth > deepest_nesting) written.fail("includes or uses itself");
            if (written.keyword == "if" || written.keyword == "else") {
                last_test_passed =
                    written.keyword == "if" ? passes(resolve(written, scope)) : !last_test_passed;
                if (last_test_passed) expand_block(written, scope.inner(), out);
            } else {
                expand_line(written, scope, out);
            }
        }
    }

private:
    void expand_block(const Node& parent, Scope scope, std::vector<Node>& out) {
        expand_lines(parent.children, scope, out);
    }

    void expand_line(const Node& written, Scope& scope, std::vector<Node>& out) {
        if (written.keyword == "define") {
            // Keeps a pointer to the written line, not a copy, so the written tree and the
            // included files must stay in place until the expansion ends. The body is left
            // unexpanded, and a later macro of the same name replaces this one.
            macros_[written.argument(0).as<std::string>()] = &written;
            return;
        }
        // Must come before resolve, which would fill in every value before any of the new
        // variables existed.
        if (written.keyword == "let") return declare(written.attributes, written, scope);

        // From here on the keyword may itself come from a variable. The words tested before this
        // point are compared as they were written.
        Node line = resolve(written, scope);
        if (line.keyword == "include") return include(line, scope, out);
        // Takes both forms of the line: the resolved one for the count or the values, the written
        // one because its children must be filled in anew on each turn.
        if (line.keyword == "repeat" || line.keyword == "for") return loop(line, written, scope, out);
        if (line.keyword == "style") {
            // The attributes are stored with variables and other styles already filled in, so a
            // later change of a variable does not alter the style.
            styles_[line.argument(0).as<std::string>()] = line.attributes;
        } else if (line.keyword == "slot") {
            if (!scope.slot) return;
            // Copies rather than moves, since a macro may place its slot more than once.
            out.insert(out.end(), scope.slot->lines.begin(), scope.slot->lines.end());
            scope.slot->is_placed = true;
        } else {
            // The children are expanded in the scope of the call, before the macro's parameters
            // exist, so they cannot see those parameters.
            expand_block(written, scope.inner(), line.children);
            if (line.keyword == "use") return use(line, scope, out);
            out.push_back(std::move(line));
        }
    }

    /// The line alone, with its variables and styles filled in.
    Node resolve(const Node& written, const Scope& scope) const {
        Node line{.keyword = substitute(written.keyword, scope, written),
                  .file = written.file,
                  .line = written.line};
        for (const std::string& text : written.arguments)
            line.arguments.push_back(substitute(text, scope, written));
        // Styles go first, in the order they are named, so that a later style and then the line's
        // own attributes have the last word.
        if (const auto styles = written.find("style")) {
            for (const std::string& name : split(substitute(styles->text(), scope, written), ',')) {
                const auto style = styles_.find(name);
                if (style == styles_.end()) written.fail(format("there is no style \"{}\"", name));
                for (const Attribute& attribute : style->second) line.set(attribute.key, attribute.text);
            }
        }
        for (const Attribute& attribute : written.attributes) {
            if (attribute.key == "style") continue;
            line.set(substitute(attribute.key, scope, written), substitute(attribute.text, scope, written));
        }
        return line;
    }

    /// One after the other, so that a value can build on those before it.
    static void declare(const std::vector<Attribute>& variables, const Node& line, Scope& scope) {
        // With n at "1", `let n=$(n+1) m=$(n*3)` stores n as "2" and then m as "6". The older n is
        // hidden, not changed.
        for (const Attribute& variable : variables) {
            scope.variables.push_back({variable.key, substitute(variable.text, scope, line)});
        }
    }

    static bool passes(const Node& test) {
        // With several arguments, the first must equal one of the others: `if $kind tree rock`
        // passes when kind is "rock". A lone argument passes unless it is empty, "0" or "false",
        // which suits comparisons, as they give 1 or 0.
        const std::string_view value = test.argument(0).text();
        if (test.arguments.size() > 1) {
            return std::find(test.arguments.begin() + 1, test.arguments.end(), value) != test.arguments.end();
        }
        return !value.empty() && value != "0" && value != "false";
    }

    void include(const Node& line, Scope& scope, std::vector<Node>& out) {
        const Node* file = find_include_(line.argument(0).text());
        if (!file) line.fail("there is no such file");
        // The file's lines run in the includer's own scope, so that its variables remain
        // afterwards. The depth is raised by hand because no inner scope is made that would count
        // it.
        ++scope.depth;
        expand_lines(file->children, scope, out);
        --scope.depth;
    }

    void loop(const Node& line, const Node& written, const Scope& scope, std::vector<Node>& out) {
        const bool is_counted = line.keyword == "repeat";
        const std::string name =
            is_counted ? line.get<std::string>("as", "i") : line.argument(0).as<std::string>();
        // `for x a b` has three arguments and so two turns, with x as "a" and then "b". A count of
        // zero or less makes no turns.
        const int count =
            is_counted ? line.argument(0).as<int>() : static_cast<int>(line.arguments.size()) - 1;
        for (int turn = 0; turn < count; ++turn) {
            // A new scope for each turn, so a `let` in the body does not last into the next one.
            Scope body = scope.inner();
            body.variables.push_back({name, is_counted ? std::to_string(turn) : line.arguments[turn + 1]});
            expand_block(written, std::move(body), out);
        }
    }

    void use(Node& call, const Scope& scope, std::vector<Node>& out) {
        const auto found = macros_.find(call.argument(0).text());
        if (found == macros_.end()) call.fail("there is no such macro");
        const Node& macro = *found->second;

        Scope body = scope.inner();
        Slot slot{call.children};
        body.slot = &slot;
        bind_parameters(macro, call, body);
        // Remembers where the macro's lines will begin, as the output may already hold others.
        const std::size_t first = out.size();
        expand_block(macro, std::move(body), out);
        // Placed children have been copied to the output; clearing them keeps them from being
        // added a second time below.
        if (slot.is_placed) call.children.clear();

        // Whatever the macro had no place for goes to the first line that it made.
        const auto extra_arguments = call.arguments.begin() + std::ssize(macro.arguments);
        // Both lists begin with the macro's name, so their positions match. With `define box w`,
        // the call `use box 4 red` binds w to "4" and leaves "red" as an extra.
        if (extra_arguments == call.arguments.end() && call.attributes.empty() && call.children.empty())
            return;
        if (out.size() == first) call.fail("is given more than it takes");
        Node& made = out[first];
        made.arguments.insert(made.arguments.end(), extra_arguments, call.arguments.end());
        for (const Attribute& attribute : call.attributes) made.set(attribute.key, attribute.text);
        move_lines(call.children, made.children);
    }

    /// Takes the attributes that it binds off the call.
    static void bind_parameters(const Node& macro, Node& call, Scope& body) {
        // Starts at 1 to pass over the macro's name.
        for (std::size_t index = 1; index < macro.arguments.size(); ++index) {
            body.variables.push_back({macro.arguments[index], call.argument(index).as<std::string>()});
        }
        // Attributes of the macro are optional parameters, and their values are defaults that can
        // use the parameters before them. With `define box w h=$w`, `use box 4` gives h "4", while
        // `use box 4 h=7` gives "7".
        for (const Attribute& parameter : macro.attributes) {
            const auto given = call.find(parameter.key);
            body.variables.push_back(
                {parameter.key, given ? given->as<std::string>() : substitute(parameter.text, body, macro)});
            // The value has been copied by now, so the attribute can go. Left in place, it would
            // be handed to the macro's first line as an extra.
            std::erase_if(call.attributes,
                          [&](const Attribute& other) { return other.key == parameter.key; });
        }
    }

    const IncludeLookup& find_include_;
    // Not tied to a scope: a macro defined inside a block can still be used after that block ends.
    std::map<std::string, const Node*, std::less<>> macros_;
    std::map<std::string, std::vector<Attribute>> styles_;
};

}  // namespace

Node expand(const Node& written, const IncludeLookup& find_include) {
    Node document{.keyword = written.keyword, .file = written.file};
    Scope scope;
    Expander(find_include).expand_lines(written.children, scope, document.children);
    return document;
}

}  // namespace ashfall
