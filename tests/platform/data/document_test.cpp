/*
 * Feeds small texts to the document parser and checks the resulting tree, the error messages and
 * the typed values. flatten() writes a tree as one line, so an expected result fits beside its
 * input. The last test covers the asset lookup that these documents are read through.
 */
#include "platform/data/document.h"

#include "platform/base/text.h"
#include "platform/data/assets.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

using Documents = EngineTest;

/// The tree on one line, children in braces.
std::string flatten(const Node& parent) {
    // Each node gives its keyword, arguments and attributes in that order, then its children by
    // recursion, as in "a 1 k=v {b; c}".
    std::vector<std::string> lines;
    for (const Node& node : parent.children) {
        std::string line = node.keyword;
        for (const std::string& argument : node.arguments) line += " " + argument;
        for (const Attribute& attribute : node.attributes)
            line += format(" {}={}", attribute.key, attribute.text);
        lines.push_back(node.children.empty() ? line : format("{} {{{}}}", line, flatten(node)));
    }
    return join(lines, "; ");
}

TEST_F(Documents, ExpandToWhatTheirAuthorMeant) {
    // The included file supplies a variable, a style that uses it and a macro. In the case that
    // includes it, the node's own h=2 wins over the style's h=1, and w becomes 3.
    write_asset("kit.inc", "let size=3\nstyle big w=$size h=1\ndefine post\n  box");
    // With a=2, a * -3 + 1 is -5, max(a, 7) % 4 is 3, and cos(90) is 0 because angles are in
    // degrees. $i counts repeats from 0. In macro m the default h=$(w*2) sees the w=4 of the call
    // and gives 8. What m has no parameter for, at=0 and hidden, goes to its first node. So does
    // the block z, since m has no slot. Where a slot exists the block goes there, through nested
    // macros and once per repeat.
    const std::pair<std::string, std::string> cases[] = {
        {"a 1 k=v\n  b\n\n  # note\n  c # note\nd #ff0000", "a 1 k=v {b; c}; d #ff0000"},
        {"a text=\"x = \\\"y\\\"\" \\\n   k=$", "a text=x = \"y\" k=$"},
        {"let a=2 b=$(a * -3 + 1)\nx $b ${a}nd $(max(a, 7) % 4) $(cos(90))", "x -5 2nd 3 0"},
        {"include kit.inc\nx style=big h=2\nuse post", "x w=3 h=2; box"},
        {"repeat 2\n  for side l r\n    x $side$i", "x l0; x r0; x l1; x r1"},
        {"for k a b c\n  if $k a c\n    yes\n  else\n    no", "yes; no; yes"},
        {"define m name w=1 h=$(w*2)\n  x $name $h\n  y\nuse m n w=4 at=0 hidden\n  z",
         "x n 8 hidden at=0 {z}; y"},
        {"define in\n  x\n    y\n      slot\ndefine out\n  use in\n    slot\nuse out\n  z", "x {y {z}}"},
        {"define twice\n  repeat 2\n    x\n      slot\nuse twice\n  y", "x {y}; x {y}"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(flatten(parse_document(text, "t")), expected) << text;
}

TEST_F(Documents, MistakesNameTheirLine) {
    // A file that includes itself must end in an error, not in endless recursion.
    write_asset("loop.inc", "include loop.inc");
    // The "t" in the messages is the name passed to the parser, and the number after it is the
    // line, counted from 1 with empty lines included.
    const std::pair<std::string, std::string> cases[] = {
        {"a\nb text=\"open", "t:2: b: a quotation is not closed"},
        {"a k=1 k=2", "given twice"},
        {"\n\na $nothing", "t:3: a $nothing: there is no variable $nothing"},
        {"a $(1/0)", "cannot work out"},
        {"use ghost", "no such macro"},
        {"a style=ghost", "no style"},
        {"include loop.inc", "includes or uses itself"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { parse_document(mistake.first, "t"); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(mistake.second)));
    }
}

TEST_F(Documents, ValuesAreReadStrictly) {
    // The values hang on the first child, because the parser returns a root that holds the
    // document's lines.
    const Node line = parse_document("x c=#ff000080 v=2 l=1,2;3,4 m=all,-3 bad=1,2x", "t").children.at(0);
    // The last two hex digits are the opacity: 80 is 128 of 255.
    EXPECT_EQ(line.require("c").as<Color>(), (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(line.require("v").as<Vec3>(), Vec3(2));
    EXPECT_THAT(line.require("l").as<std::vector<Vec2>>(), testing::ElementsAre(Vec2(1, 2), Vec2(3, 4)));
    // "all,-3" takes every layer and then removes layer 3.
    EXPECT_EQ(line.require("m").as<LayerMask>(), ~LayerMask::of(3));
    // A stray letter after a number is an error, not the end of the number. Likewise two pairs are
    // not taken for a Vec3.
    EXPECT_THROW(line.require("bad").as<Vec2>(), DataError);
    EXPECT_THROW(line.require("l").as<Vec3>(), DataError);
}

TEST_F(Documents, APathCannotLeaveTheAssetFolders) {
    write_asset("inner/file.txt", "x");
    EXPECT_TRUE(asset_exists("inner/file.txt"));
    EXPECT_FALSE(asset_exists("../assets/inner/file.txt"));
    // Even the path that find_asset() itself returned is refused as an asset name.
    EXPECT_FALSE(asset_exists(find_asset("inner/file.txt")->string()));
}

}  // namespace
}  // namespace ashfall
