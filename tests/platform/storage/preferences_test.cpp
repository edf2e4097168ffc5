/*
 * Checks that saved preferences survive restarts, failing disks, damaged files and a folder
 * already in use. Some tests go through the engine, where a change is saved after a frame ends and
 * the keeper reports trouble by signal; others drive PreferenceFile directly. Disk faults are
 * simulated by FileOperations subclasses that ReplacedFileOperations puts in place for one scope.
 * The engine claims the data folder when preferences are first used, so tests prepare files before
 * that point, often just after a restart.
 */
#include "platform/storage/preferences.h"

#include <atomic>
#include <future>
#include <limits>

#include <sys/stat.h>

#include "platform/base/text.h"
#include "platform/storage/files.h"
#include "platform/storage/preference_keeper.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Entries = Preferences::Entries;

/// Fails one of the operations that change the disk, or, like a crash or a full disk, all from that one on.
class FailingDisk : public FileOperations {
public:
    FailingDisk(int failing, bool for_good) : failing_(failing), for_good_(for_good) {}

    // The failing operation is counted before it throws: with failing_ at 2, the third operation
    // leaves operations_ at 3.
    bool has_failed() const { return operations_ > failing_; }

    void write(const std::string& path, std::string_view content) override {
        // Half the content is written before the operation may fail, so a failure leaves a torn
        // file, as an interrupted write would. If no failure is due, the second write puts the
        // whole content in place.
        FileOperations::write(path, content.substr(0, content.size() / 2));
        count();
        FileOperations::write(path, content);
    }
    void rename(const std::string& from, const std::string& to) override {
        count();
        FileOperations::rename(from, to);
    }
    void remove(const std::string& path) override {
        count();
        FileOperations::remove(path);
    }
    void create_folder(const std::string& folder) override {
        count();
        FileOperations::create_folder(folder);
    }
    void sync_folder(const std::string& folder) override {
        count();
        FileOperations::sync_folder(folder);
    }

private:
    void count() {
        // Indexes start at 0, and all four kinds of operation share the one counter. The counter
        // is atomic because saving may go on while the test thread runs frames.
        const int operation = operations_++;
        if (operation == failing_ || (for_good_ && operation > failing_))
            throw FileError("No space left on device");
    }

    int failing_;
    bool for_good_;
    std::atomic<int> operations_ = 0;
};

/// Holds every write until it is released.
class SlowDisk : public FileOperations {
public:
    void release() { gate_.set_value(); }

    void write(const std::string& path, std::string_view content) override {
        // A shared future can be waited on repeatedly, so once the gate opens, later writes pass
        // without stopping.
        released_.wait();
        FileOperations::write(path, content);
    }

private:
    std::promise<void> gate_;
    // This must stay below gate_: members are initialised in order of declaration, and this one
    // takes its future from the promise.
    std::shared_future<void> released_ = gate_.get_future();
};

class SavedPreferences : public EngineTest {
protected:
    static PreferenceKeeper& keeper() { return engine().system<PreferenceKeeper>(); }

    /// What a game would find if this one were killed now.
    Entries on_disk() {
        // Writes under way must end first, or the copy could catch one halfway. The load works on
        // a copy because the engine holds the real folder, where a second PreferenceFile would
        // throw FolderInUse. The old copy is deleted since std::filesystem::copy by default
        // refuses to overwrite files.
        keeper().finish_saving();
        const auto copy = test_host.folder.parent_path() / "copy";
        std::filesystem::remove_all(copy);
        std::filesystem::copy(test_host.folder, copy);
        return PreferenceFile(copy).load().entries();
    }

    // Connects to the keeper of the engine now running, so a test that restarts calls this again
    // to go on hearing messages.
    void listen() {
        keeper().trouble.connect([this](const std::string& message) { told.push_back(message); });
    }

    void save_two_generations() {
        // Leaves money 2 in the current file and money 1 in the previous copy, so the amount
        // loaded later tells which of them was used. The folder must be free when this is called,
        // and it is free again on return.
        const PreferenceFile file(test_host.folder);
        file.save({{"money", 1}});
        file.save({{"money", 2}});
    }

    std::vector<std::string> told;
};

TEST_F(SavedPreferences, KeepTheirTypesAndValuesAcrossARestart) {
    // The quotation mark and the newline need escaping in JSON, and the first letters take more
    // than one byte each.
    preferences().set_text("name", "Ёж \"5\"\n;=");
    preferences().set_text("digits", "5");
    preferences().set_int("lowest", std::numeric_limits<int>::min());
    // A whole float must come back as a float and not as the integer 2, just as the text "5" above
    // must not turn into a number.
    preferences().set_float("whole", 2);
    preferences().set_float("tenth", 0.1f);
    preferences().set_int("gone", 1);
    preferences().remove("gone");
    const Entries before = preferences().entries();
    restart();

    EXPECT_EQ(preferences().entries(), before);
    EXPECT_FALSE(preferences().has("gone"));
    EXPECT_EQ(preferences().get_int("digits", -1), -1);

    preferences().clear();
    restart();
    EXPECT_TRUE(preferences().entries().empty());
}

TEST_F(SavedPreferences, AValueThatJsonCannotHoldCostsNoOther) {
    preferences().set_int("money", 7);
    // JSON has no NaN, and the bytes below are not valid UTF-8. Only the survival of the ordinary
    // value is required here.
    preferences().set_float("broken", std::numeric_limits<float>::quiet_NaN());
    preferences().set_text("bytes", "\xff\xfe");
    restart();
    EXPECT_EQ(preferences().get_int("money"), 7);
}

TEST_F(SavedPreferences, ReachTheDiskAtAFramesEndWithinASecondEvenWhilePaused) {
    set_time_scale(0);
    for (int money = 1; money <= 3; ++money) {
        preferences().set_int("money", money);
        // No frame has ended since the change, so the disk must still differ. This also shows that
        // finish_saving, called by on_disk, does not itself save a pending change.
        EXPECT_NE(on_disk(), preferences().entries());
        run(0.9);
        EXPECT_EQ(on_disk(), preferences().entries());
    }
}

TEST_F(SavedPreferences, ASceneLoadOrTheBackgroundSavesAtOnce) {
    preferences().set_int("money", 1);
    step();
    // This follows the previous change by a single frame, and no further time is run, so only the
    // scene load can explain its reaching the disk.
    preferences().set_int("money", 2);
    load("object empty");
    EXPECT_EQ(on_disk(), (Entries{{"money", 2}}));

    preferences().set_int("money", 3);
    engine().set_background(true);
    // The file is read without finish_saving: the write has to be complete by the time
    // set_background returns.
    EXPECT_THAT(*read_file(data_path("preferences.json")), HasSubstr("3"));
}

TEST_F(SavedPreferences, ASlowDiskHoldsUpNoFrameAndSeesNoHalfPurchase) {
    // Declared before the replacement, so that it is destroyed after it and is never left in use
    // once gone.
    SlowDisk disk;
    const ReplacedFileOperations replaced(disk);
    preferences().set_int("money", 100);
    // These frames must run through although the write of 100 is still blocked.
    run(2);
    preferences().set_int("money", 0);  // The frame that grants the weapon has not ended.
    disk.release();
    // Without the release above, waiting for the save to finish would never end. The result is 100
    // because the save took its values at the end of a frame, before money became 0.
    EXPECT_EQ(on_disk(), (Entries{{"money", 100}}));
}

TEST_F(SavedPreferences, WhicheverOperationFailsTheOldOrTheNewStateIsFound) {
    const Entries old_state{{"money", 100}};
    const Entries new_state{{"money", 0}, {"weapon", 1}};
    for (const bool for_good : {false, true}) {
        int failing = 0;
        // Fails operation 0, then 1, and so on, until a save completes without reaching the chosen
        // one. If a save took five operations, 0 to 4 would each fail once and the round with 5
        // would break out.
        for (;; ++failing) {
            SCOPED_TRACE(failing);
            PreferenceFile file(test_host.folder / format("{}-{}", for_good, failing));
            // This older state becomes the previous copy. It matches neither accepted state below,
            // so falling back two generations counts as a failure.
            file.save({{"money", 50}});
            file.save(old_state);

            FailingDisk disk(failing, for_good);
            try {
                // The replacement ends with the try block, so the load and the second save below
                // use the working disk.
                const ReplacedFileOperations replaced(disk);
                const std::optional<std::string> without_previous_copy = file.save(new_state);
                if (!disk.has_failed()) break;
                // Only the previous copy may be missed, and that is said.
                EXPECT_TRUE(without_previous_copy) << "a failure was swallowed";
            } catch (const FileError&) {
                // Whichever state the file holds is checked below.
            }
            EXPECT_THAT(file.load().entries(), AnyOf(old_state, new_state));
            // Even a write that stopped halfway must not leave behind something that the load
            // takes for a damaged save.
            EXPECT_EQ(file.damage_report(), "");
            // Leftovers of the failed attempt must not hinder the next save.
            file.save(new_state);
            EXPECT_EQ(file.load().entries(), new_state);
        }
        // Guards against a loop that ends after too few rounds to prove much.
        EXPECT_GE(failing, 4);
    }
}

TEST_F(SavedPreferences, AFullDiskIsReportedOnceAndSavingResumesByItself) {
    listen();
    preferences().set_int("money", 1);
    step();
    keeper().finish_saving();
    {
        // Operation 0 succeeds and each later one throws, so a save starts but cannot complete.
        FailingDisk full(1, true);
        const ReplacedFileOperations replaced(full);
        preferences().set_int("money", 2);
        for (int attempt = 0; attempt < 3; ++attempt) {
            run(6);
            // Lets an attempt made during these seconds end, so that its outcome is known before
            // the next round.
            keeper().finish_saving();
        }
    }
    EXPECT_THAT(told, ElementsAre(HasSubstr("No space left")));
    EXPECT_EQ(on_disk(), (Entries{{"money", 1}}));

    // Nothing sets money again: the value that could not be saved earlier must be written by a
    // retry.
    run(6);
    EXPECT_EQ(on_disk(), (Entries{{"money", 2}}));
}

TEST_F(SavedPreferences, ADamagedFileIsSetAsideAndThePreviousCopyLoaded) {
    // In turn: an empty file, one cut short, one of zero bytes, valid JSON that is not an object,
    // and arrays nested 100,000 deep, which could exhaust the stack of a parser that recurses
    // without a limit.
    const std::vector<std::string> damages{"", "{\"money\": 2", std::string(64, '\0'), "[2]",
                                           std::string(100'000, '[') + std::string(100'000, ']')};
    // Runs on across the loop because the data folder survives each restart: the first damage goes
    // to preferences.damaged-1.json, the fifth to preferences.damaged-5.json.
    int set_aside = 0;
    for (const std::string& damage : damages) {
        SCOPED_TRACE(damage.substr(0, 30));
        restart();
        save_two_generations();
        write_file(data_path("preferences.json"), damage);

        told.clear();
        // Connected before the first step, so that the news about the load is heard.
        listen();
        step();
        EXPECT_EQ(preferences().get_int("money"), 1);
        EXPECT_THAT(told, ElementsAre(HasSubstr("previous save was loaded")));
        EXPECT_EQ(read_file(data_path(format("preferences.damaged-{}.json", ++set_aside))), damage);
    }
}

TEST_F(SavedPreferences, AValueOfAKindNeverSavedCostsThatKeyAlone) {
    // The first four are JSON kinds that preferences do not store. The numbers are out of range:
    // 99999999999 exceeds a 32-bit int, and 1e300 and -1e39 lie beyond a float, whose limit is
    // about 3.4e38.
    const std::vector<std::pair<std::string, std::string>> spoilt{{"money", "null"},
                                                                  {"money", "true"},
                                                                  {"money", "[1]"},
                                                                  {"money", "{}"},
                                                                  {"actual_hearts", "99999999999"},
                                                                  {"rank", "1e300"},
                                                                  {"rank", "-1e39"}};
    for (const auto& [key, value] : spoilt) {
        SCOPED_TRACE(key + " " + value);
        restart();
        save_two_generations();
        // Puts the bad entry between two good ones, as in {"gold": "7", "money": null, "zombies":
        // 3}, so that entries on both sides of it are shown to survive.
        write_file(data_path("preferences.json"),
                   format(R"({{"gold": "7", "{}": {}, "zombies": 3}})", key, value));

        told.clear();
        listen();
        step();
        // The key stays absent even for money, which the previous copy holds as 1: single values
        // are not filled in from there.
        EXPECT_FALSE(preferences().has(key));
        EXPECT_EQ(preferences().get_text("gold"), "7");
        EXPECT_EQ(preferences().get_int("zombies"), 3);
        EXPECT_TRUE(was_logged(format("\"{}\" in {}", key, data_path("preferences.json"))));
        // Losing one key is only logged. The player gets no message, and the file is not set
        // aside.
        EXPECT_THAT(told, IsEmpty());
        EXPECT_FALSE(file_exists(data_path("preferences.damaged-1.json")));
    }
}

TEST_F(SavedPreferences, AnEndlessFileIsReadOnlyAsFarAsABoundAndSetAside) {
    const std::string current = data_path("preferences.json");
    const std::vector<std::function<void()>> endless{
        [&] { std::filesystem::create_symlink("/dev/zero", current); },
        [&] { ASSERT_EQ(mkfifo(current.c_str(), 0600), 0); }};  // Nobody writes to it, ever.
    int set_aside = 0;
    for (const auto& make_endless : endless) {
        restart();
        save_two_generations();
        // Neither the symbolic link nor the pipe can be created while a file of that name exists.
        remove_file(current);
        make_endless();

        told.clear();
        listen();
        step();
        EXPECT_EQ(preferences().get_int("money"), 1);
        EXPECT_THAT(told, ElementsAre(HasSubstr("previous save was loaded")));
        // symlink_status looks at the entry itself without following a link or opening the pipe.
        // The contents cannot be compared as in the test of damaged files, since reading them
        // would not end.
        EXPECT_TRUE(std::filesystem::exists(
            std::filesystem::symlink_status(data_path(format("preferences.damaged-{}.json", ++set_aside)))));
    }
}

TEST_F(SavedPreferences, AFolderInThePlaceOfThePreviousCopyLetsTheGameSaveAndIsToldOnce) {
    listen();
    preferences().set_int("money", 1);
    step();
    keeper().finish_saving();
    // Only one save has been made, so the name of the previous copy is still free. The folder
    // inside keeps this one from being empty, so it cannot simply be removed or replaced by a
    // rename.
    create_folder(data_path("preferences.previous.json/kept"));
    for (int money = 2; money <= 4; ++money) {
        preferences().set_int("money", money);
        run(1);
        keeper().finish_saving();
    }
    // Three saves met the obstacle, yet it is told once.
    EXPECT_THAT(told, ElementsAre(HasSubstr("spare copy cannot be kept")));
    EXPECT_TRUE(file_exists(data_path("preferences.previous.json/kept")));
    restart();
    EXPECT_EQ(preferences().get_int("money"), 4);

    // With no other copy, the folder is moved out of the way, as a damaged copy is.
    remove_file(data_path("preferences.json"));
    restart();
    told.clear();
    listen();
    step();
    EXPECT_THAT(told, ElementsAre(HasSubstr("new game")));
    EXPECT_TRUE(file_exists(data_path("preferences.damaged-1.json/kept")));
}

/// Refuses to read the files whose names end in `unreadable`, as a disk does those that the player may not
/// read.
class UnreadableDisk : public FileOperations {
public:
    explicit UnreadableDisk(std::vector<std::string> unreadable) : unreadable_(std::move(unreadable)) {}

    std::optional<std::string> read(const std::string& path) override {
        for (const std::string& name : unreadable_) {
            // The slash makes the whole file name match, so that a name merely ending in the same
            // letters stays readable.
            if (path.ends_with("/" + name))
                throw FileError(format("cannot open {}: Permission denied", path));
        }
        return FileOperations::read(path);
    }

private:
    std::vector<std::string> unreadable_;
};

TEST_F(SavedPreferences, ACopyThatCannotBeReadStopsTheGameAndIsLeftAsItWas) {
    struct Case {
        bool has_current;
        std::vector<std::string> unreadable;
    };
    // In the second row the previous copy is readable, yet it must not be loaded in place of the
    // current one: the newer save still exists and would be overwritten later.
    for (const Case& row : {Case{true, {"preferences.json", "preferences.previous.json"}},
                            Case{true, {"preferences.json"}}, Case{false, {"preferences.previous.json"}}}) {
        restart();
        save_two_generations();
        if (!row.has_current) remove_file(data_path("preferences.json"));
        // Compared with the listing after the failure, to show that no copy was renamed, removed
        // or set aside.
        const std::vector<std::string> before = list_files(data_path());

        UnreadableDisk disk(row.unreadable);
        const ReplacedFileOperations replaced(disk);
        try {
            // The first use of the preferences loads them, and so throws here.
            preferences();
            ADD_FAILURE() << "a save that cannot be read was taken for " << row.unreadable.front();
        } catch (const FileError& error) {
            EXPECT_THAT(error.what(),
                        HasSubstr("the saved game in " + test_host.folder.string() + " cannot be read"));
            EXPECT_THAT(error.what(), HasSubstr(data_path(row.unreadable.front()) + ": Permission denied"));
        }
        EXPECT_EQ(list_files(data_path()), before);
    }
}

TEST_F(SavedPreferences, TwoDamagedCopiesStartANewGameAndAreBothKept) {
    write_file(data_path("preferences.json"), "x");
    write_file(data_path("preferences.previous.json"), "y");
    listen();
    step();
    EXPECT_TRUE(preferences().entries().empty());
    EXPECT_THAT(told, ElementsAre(HasSubstr("new game")));
    // Number 2 for the previous copy means that the current one was set aside first and neither
    // overwrote the other.
    EXPECT_EQ(read_file(data_path("preferences.damaged-2.json")), "y");
}

TEST_F(SavedPreferences, AFolderServesOneGameAtATime) {
    {
        const PreferenceFile tool(test_host.folder);
        tool.save({{"money", "150"}});
        // The tool holds the folder until the block ends. The refused attempt must leave nothing
        // behind that stops the engine from loading afterwards.
        EXPECT_THROW(preferences(), FolderInUse);
    }
    EXPECT_EQ(preferences().get_text("money"), "150");
    // The engine holds the folder now, so a second owner is refused even within the same process.
    EXPECT_THROW(PreferenceFile{test_host.folder}, FolderInUse);
}

TEST_F(SavedPreferences, AFolderThatCannotBeWrittenIsNamedAndLeftAsItWas) {
    const std::string blocked = data_path("blocked");
    write_file(blocked, "a file, where the folder should be");
    try {
        // The parent is a regular file, so the folder cannot be created.
        const PreferenceFile refused(blocked + "/saves");
        ADD_FAILURE() << "a folder below a file was taken";
    } catch (const FileError& error) {
        EXPECT_THAT(error.what(), HasSubstr("cannot be saved in " + blocked + "/saves"));
    }
    EXPECT_EQ(read_file(blocked), "a file, where the folder should be");
}

}  // namespace
}  // namespace ashfall
