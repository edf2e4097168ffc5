/*
 * Checks that state which outlives a test or an engine does not leak into the next one. Some tests
 * leave values and listeners behind, end the fixture or restart the engine, and look for what
 * survived. Others read the program's sources line by line and report variables with static
 * storage that are neither held by process_wide nor exempted. The last test checks that line
 * reader against sample declarations, since a pattern that misses a variable would let the scan
 * pass in silence.
 */
#include "platform/base/process_state.h"

#include <fstream>
#include <regex>

#include "core/save/save_errors.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "core/utility/singleton.h"
#include "core/weapons/weapon_table.h"
#include "frontend/gallery/zombie_names.h"
#include "platform/base/text.h"
#include "platform/render/render_system.h"
#include "platform/ui/modal_box.h"
#include "services/consent_manager.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

namespace fs = std::filesystem;

/// The fixture of a test that runs inside this one, as tests follow one another in a single process.
struct OneTest : EngineTest {
    // TestBody is pure virtual in GoogleTest, so the fixture needs one before it can be created as
    // a plain local variable. Created like that, it runs its constructor and destructor, but the
    // framework does not call SetUp, the body or TearDown.
    void TestBody() override {}
    using EngineTest::write_asset;
};

TEST(ProcessState, ATestFindsNothingOfWhatTheOneBeforeItLeft) {
    // Counts calls to the listeners connected below. It is declared outside both fixtures, so a
    // listener that outlived the first could still reach it.
    int heard_after_leaving = 0;
    struct Leftover {
        std::string_view what;
        std::function<void(OneTest&)> leave;
        std::function<bool()> is_as_new;
    };
    // Each row pairs an action that disturbs something with a check that it is back to its initial
    // state. The checks run in this order, and some of them change state themselves.
    const std::vector<Leftover> leftovers{
        {"a mode", [](OneTest&) { cinderwake().MODE_MULTIPLAYER = true; },
         [] { return !cinderwake().MODE_MULTIPLAYER && !cinderwake().playing_as_zombie(); }},
        {"a setting", [](OneTest&) { cinderwake().mission_map_to_show_admob = 9; },
         [] { return cinderwake().mission_map_to_show_admob == 5; }},
        {"the weapon table", [](OneTest&) { weapons_manager().load_if_needed(); },
         [] { return !weapons_manager().weapons_loaded && weapons_manager().id_arma.empty(); }},
        {"the language table", [](OneTest&) { load_language().change_language_to("es"); },
         [] { return load_language().language == "en" && load_language().languageText.empty(); }},
        {"a listener of the language",
         [&](OneTest&) { load_language().OnLanguageChange.connect([&] { ++heard_after_leaving; }); },
         [&] {
             // Changing the language would wake a surviving listener. It also alters the state
             // that the language table row checks, so this row has to come after that one.
             load_language().change_language_to("fr");
             return heard_after_leaving == 0;
         }},
        {"a listener of the saves",
         [&](OneTest&) { save_error_reported().connect([&](const SaveError&) { ++heard_after_leaving; }); },
         [&] {
             // "12x" is not a whole number, so loading it as one gives the save code an error to
             // report to any listener that is left.
             SaveLoadData::saveString("bad", "12x");
             SaveLoadData::loadInt("bad");
             return heard_after_leaving == 0;
         }},
        {"a text read from a test's own asset",
         [](OneTest& test) {
             // The replacement asset holds a single record, so finding more than one later shows
             // that the names were read again and not kept from this test.
             test.write_asset("text/zombiesroom.txt", "21;First;a\n");
             ZombiesNames::all();
         },
         [] { return ZombiesNames::all().size() > 1; }},
        {"a choice of the start-up", [](OneTest&) { set_bones_per_point(1); },
         [] { return bones_per_point() == 2; }},
    };

    {
        // The block destroys the first fixture before the second is created, as happens between
        // two real tests.
        OneTest before;
        for (const Leftover& row : leftovers) row.leave(before);
    }
    // The actions above may have set off the listeners while they were rightly connected. From
    // here on, a count above zero means that one of them survived.
    heard_after_leaving = 0;
    OneTest after;
    for (const Leftover& row : leftovers) EXPECT_TRUE(row.is_as_new()) << row.what;
}

TEST(ProcessState, TheResetIsRefusedWhileAnEngineRuns) {
    {
        // Keeps an engine alive until the end of the block, which is the condition for the
        // refusal.
        const OneTest running;
        // Set before the attempt, so that the check after it can tell a refusal made up front from
        // a reset that stopped halfway.
        cinderwake().MODE_MULTIPLAYER = true;
        EXPECT_THAT([] { reset_process_state(); },
                    testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("while an engine runs")));
        EXPECT_TRUE(cinderwake().MODE_MULTIPLAYER) << "nothing was put back";
    }
    reset_process_state();
    EXPECT_FALSE(cinderwake().MODE_MULTIPLAYER);
}

// Gives Singleton a type private to this file, so no other code can have created or closed its
// instance.
class Service : public Component {};

/// Each row leaves something in one engine and looks for it in the next, with no reset between.
struct EngineState : EngineTest {
    using EngineTest::restart;
};

TEST_F(EngineState, WhatAnEngineKeptGoesWithIt) {
    struct Row {
        std::string_view what;
        std::function<void()> leave;
        std::function<bool()> is_as_new;
    };
    const std::vector<Row> rows{
        {"a singleton that its engine closed as it quit",
         [] {
             // The check for this row asks HasInstance before Instance, as the second call may
             // create what the first must find missing. Instance must then work again in the new
             // engine, although the old one had closed it.
             Singleton<Service>::Instance();
             create_object("closer")->add<Singleton<Service>>();
         },
         [] { return !Singleton<Service>::HasInstance() && Singleton<Service>::Instance(); }},
        {"the consent manager", [] { UMPManager::Instance(); }, [] { return !UMPManager::HasInstance(); }},
        {"a box that was open",
         [] {
             const Ref<Object> box = create_object("box");
             box->add<ModalBox>();
         },
         [] { return !ModalBox::front(); }},
        {"a value of the engine's own", [] { engine_wide<int>() = 3; },
         [] { return engine_wide<int>() == 0; }},
    };
    // All rows leave their traces in the same engine, and a single restart has to clear them
    // together.
    for (const Row& row : rows) row.leave();
    // Proves that the box really was open. Without this, finding no front box after the restart
    // would mean nothing.
    ASSERT_TRUE(ModalBox::front());
    restart();
    for (const Row& row : rows) EXPECT_TRUE(row.is_as_new()) << row.what;
}

/// A variable that lives as long as the process, and what keeps it from passing from test to test.
struct Exemption {
    // Compared as a whole with the path relative to the source folder, written with forward
    // slashes.
    std::string_view file;
    std::string_view name;
    std::string_view why;
};

// An entry excuses one name in one file, so a variable of the same name elsewhere is still
// reported.
const std::vector<Exemption> exemptions{
    {"src/platform/base/process_state.cpp", "known", "the resets themselves"},
    {"src/platform/scene/engine.cpp", "running_engine", "the engine clears it as it goes"},
    {"src/platform/host/offscreen_context.cpp", "context", "the one graphics context, which nothing changes"},
    {"src/platform/render/gl.cpp", "writes_depth", "mirrors that graphics context"},
    {"src/platform/render/gl.cpp", "has_written_depth", "what that graphics context has drawn"},
    {"src/platform/storage/file_operations.cpp", "disk", "it holds nothing"},
    {"src/platform/storage/file_operations.cpp", "in_use", "put back by whoever replaced it"},
    {"src/platform/ui/font.cpp", "instance", "FreeType and the built-in fonts, which never change"},
};

/// The variable with static storage that a line of code declares without going through `process_wide`.
std::optional<std::string> unreset_variable(std::string_view code, bool is_header) {
    // A trailing comment would hide the semicolon that the tests below look for at the end of the
    // line. When there is no comment, find returns npos and substr keeps the whole line.
    code = code.substr(0, code.find("//"));
    while (code.ends_with(' ')) code.remove_suffix(1);
    // Most lines can be told apart without a pattern, which is slow.
    const bool indented = code.starts_with(' ');
    // An indented line matters only if it says static, and one at the margin only if it ends in a
    // semicolon. So "    int local = 0;" and "Random& game_random() {" both leave here.
    if (indented ? code.find("static ") == std::string_view::npos : !code.ends_with(';')) return std::nullopt;
    if (code.find("process_wide<") != std::string_view::npos) return std::nullopt;

    // A field of a record is a reference into its values.
    static const std::regex record_field(R"(^\s*static inline auto& \w+ =\s*values\.\w+;$)");
    // No parenthesis may come before the name, which keeps functions out. The name ends at the
    // first =, semicolon, brace or comma, so "ids, others" yields ids, and one name is enough to
    // report the line.
    static const std::regex class_static(
        R"(^\s*static inline (?!constexpr\b|const\b)[^(]*?(\w+)\s*(=|;|\{|,))");
    static const std::regex header_variable(R"(^inline (?!constexpr\b|const\b)[^(]*?(\w+)\s*(=|;|\{|,))");
    // Inside a function, or a file's own. A function has types between its parentheses, a constructor's
    // arguments have none.
    static const std::regex local_static(
        R"(^\s*static (?!constexpr\b|const\b|inline\b|void\b)[^(=]*?(\w+)\s*(=|;|\{|,|\(\s*[\w.]+(\s*,\s*[\w.]+)*\s*\);))");
    static const std::regex file_variable(
        R"(^(?!(const|constexpr|using|namespace|template|struct|class|enum|typedef|extern|return|friend|inline|static)\b)[A-Za-z_][\w:<>, *&]*[ *&](\w+)\s*(=.*|\{.*\})?;$)");
    static const std::regex template_arguments("<[^<>]*>");
    // Template arguments go first, innermost outwards, until a pass changes nothing. Otherwise the
    // comma in "static std::map<std::string, Image> images;" would end the match early and give
    // "string" as the name instead of "images".
    std::string line(code);
    for (std::string plain; (plain = std::regex_replace(line, template_arguments, "")) != line;) line = plain;
    std::smatch found;
    // Has to come before class_static, which would match a record's field as well.
    if (std::regex_search(line, record_field)) return std::nullopt;
    if (std::regex_search(line, found, class_static) || std::regex_search(line, found, header_variable)) {
        return found[1];
    }
    // The remaining patterns suit .cpp files alone. In a header, "static int f(Host);" declares a
    // member function, but local_static would take it for a variable built from Host.
    if (is_header) return std::nullopt;
    if (std::regex_search(line, found, local_static)) return found[1];
    // Group 1 of this pattern is the keyword list inside its lookahead, so the name is group 2.
    if (std::regex_search(line, found, file_variable)) return found[2];
    return std::nullopt;
}

TEST(ProcessState, EveryVariableOfTheProcessGoesBackWithTheReset) {
    // Findings are collected over all files, so that one failure lists them all.
    std::vector<std::string> unreset;
    for (const std::string_view folder : {"src", "tools/drive"}) {
        for (const auto& entry : fs::recursive_directory_iterator(source_folder() / folder)) {
            const std::string ending = entry.path().extension();
            if (ending != ".h" && ending != ".cpp") continue;
            const std::string file = entry.path().lexically_relative(source_folder()).generic_string();
            std::ifstream text(entry.path());
            bool in_raw_text = false;  // Shaders are text, and their declarations are no variables of ours.
            int number = 0;
            for (std::string line; std::getline(text, line);) {
                // Counts the lines of the file, including those joined on below. A declaration
                // that was broken after its "=" is therefore reported at its last line.
                ++number;
                const auto opened = line.find("R\"(");
                if (in_raw_text || opened != std::string::npos) {
                    // On the line that opens a raw string the end is sought after the opening, on
                    // later lines from the start. A string that closes on its own line leaves the
                    // flag false, but the line is skipped all the same.
                    in_raw_text =
                        line.find(")\"", opened == std::string::npos ? 0 : opened) == std::string::npos;
                    continue;
                }
                // A declaration that the formatter broke after its "=" goes on on the next line.
                for (std::string rest; line.ends_with('=') && std::getline(text, rest); ++number)
                    line += rest;
                const auto name = unreset_variable(line, ending == ".h");
                if (!name) continue;
                const bool exempt =
                    std::any_of(exemptions.begin(), exemptions.end(),
                                [&](const Exemption& e) { return e.file == file && e.name == *name; });
                if (!exempt) unreset.push_back(format("{}:{}: {}", file, number, *name));
            }
        }
    }
    EXPECT_THAT(unreset, testing::IsEmpty())
        << "each goes into a struct held by process_wide, as the records' fields do";
}

TEST(ProcessState, TheGuardKnowsAVariableFromAFunction) {
    struct Case {
        std::string line;
        bool is_header;
        std::optional<std::string> variable;
    };
    // An empty last value means that no variable may be found. Parentheses are the hard part:
    // "context(width, height)" holds bare names and so is a variable, whereas "count()" and
    // "set_bones_per_point(int bones)" declare functions.
    for (const Case& row : {
             Case{"    static inline int lives = 3;  ///< Left.", true, "lives"},
             Case{"    static inline std::vector<int> ids, others;", true, "ids"},
             Case{"    static inline auto& lives = values.lives;", true, {}},
             Case{"    static inline Values& values = process_wide<Values>();", true, {}},
             Case{"    static inline constexpr int most = 3;", true, {}},
             Case{"    static int count();", true, {}},
             Case{"inline Signal<> heard;", true, "heard"},
             Case{"inline Host& host() {", true, {}},
             Case{"    static std::map<std::string, Image> images;", false, "images"},
             Case{"    static OffscreenContext context(width, height);", false, "context"},
             Case{"    static const std::regex pattern(\"a\");", false, {}},
             Case{"    static void quit() {", false, {}},
             Case{"bool has_written_depth = false;", false, "has_written_depth"},
             Case{"Engine* running_engine = nullptr;", false, "running_engine"},
             Case{"constexpr int frames = 30;", false, {}},
             Case{"Random& game_random() {", false, {}},
             Case{"void set_bones_per_point(int bones);", false, {}},
             Case{"    int local = 0;", false, {}},
             Case{"    // static int not_code = 0;", false, {}},
             Case{"bool has_written_depth = false;  // Since the last frame.", false, "has_written_depth"},
         }) {
        EXPECT_EQ(unreset_variable(row.line, row.is_header), row.variable) << row.line;
    }
}

}  // namespace
}  // namespace ashfall
