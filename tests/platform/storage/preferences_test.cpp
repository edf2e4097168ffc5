#include "platform/storage/preferences.h"

#include <atomic>
#include <future>
#include <limits>

#include "platform/base/text.h"
#include "platform/storage/files.h"
#include "platform/storage/preference_keeper.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Entries = Preferences::Entries;

/// Fails one of the operations that change the disk, or, like a crash or a full disk, all from that one on.
class FailingDisk : public FileOperations {
public:
    FailingDisk(int failing, bool for_good) : failing_(failing), for_good_(for_good) {}

    bool has_failed() const { return operations_ > failing_; }

    void write(const std::string& path, std::string_view content) override {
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
        released_.wait();
        FileOperations::write(path, content);
    }

private:
    std::promise<void> gate_;
    std::shared_future<void> released_ = gate_.get_future();
};

class SavedPreferences : public EngineTest {
protected:
    static PreferenceKeeper& keeper() { return engine().system<PreferenceKeeper>(); }

    /// What a game would find if this one were killed now.
    Entries on_disk() {
        keeper().finish_saving();
        const auto copy = test_host.folder.parent_path() / "copy";
        std::filesystem::remove_all(copy);
        std::filesystem::copy(test_host.folder, copy);
        return PreferenceFile(copy).load().entries();
    }

    void listen() {
        keeper().trouble.connect([this](const std::string& message) { told.push_back(message); });
    }

    void save_two_generations() {
        const PreferenceFile file(test_host.folder);
        file.save({{"money", 1}});
        file.save({{"money", 2}});
    }

    std::vector<std::string> told;
};

TEST_F(SavedPreferences, KeepTheirTypesAndValuesAcrossARestart) {
    preferences().set_text("name", "Ёж \"5\"\n;=");
    preferences().set_text("digits", "5");
    preferences().set_int("lowest", std::numeric_limits<int>::min());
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
    preferences().set_float("broken", std::numeric_limits<float>::quiet_NaN());
    preferences().set_text("bytes", "\xff\xfe");
    restart();
    EXPECT_EQ(preferences().get_int("money"), 7);
}

TEST_F(SavedPreferences, ReachTheDiskAtAFramesEndWithinASecondEvenWhilePaused) {
    set_time_scale(0);
    for (int money = 1; money <= 3; ++money) {
        preferences().set_int("money", money);
        EXPECT_NE(on_disk(), preferences().entries());
        run(0.9);
        EXPECT_EQ(on_disk(), preferences().entries());
    }
}

TEST_F(SavedPreferences, ASceneLoadOrTheBackgroundSavesAtOnce) {
    preferences().set_int("money", 1);
    step();
    preferences().set_int("money", 2);
    load("object empty");
    EXPECT_EQ(on_disk(), (Entries{{"money", 2}}));

    preferences().set_int("money", 3);
    engine().set_background(true);
    EXPECT_THAT(*read_file(data_path("preferences.json")), HasSubstr("3"));
}

TEST_F(SavedPreferences, ASlowDiskHoldsUpNoFrameAndSeesNoHalfPurchase) {
    SlowDisk disk;
    const ReplacedFileOperations replaced(disk);
    preferences().set_int("money", 100);
    run(2);
    preferences().set_int("money", 0);  // The frame that grants the weapon has not ended.
    disk.release();
    EXPECT_EQ(on_disk(), (Entries{{"money", 100}}));
}

TEST_F(SavedPreferences, WhicheverOperationFailsTheOldOrTheNewStateIsFound) {
    const Entries old_state{{"money", 100}};
    const Entries new_state{{"money", 0}, {"weapon", 1}};
    for (const bool for_good : {false, true}) {
        int failing = 0;
        for (;; ++failing) {
            SCOPED_TRACE(failing);
            PreferenceFile file(test_host.folder / format("{}-{}", for_good, failing));
            file.save({{"money", 50}});
            file.save(old_state);

            FailingDisk disk(failing, for_good);
            try {
                const ReplacedFileOperations replaced(disk);
                file.save(new_state);
                EXPECT_FALSE(disk.has_failed()) << "a failure was swallowed";
                break;
            } catch (const FileError&) {
                EXPECT_THAT(file.load().entries(), AnyOf(old_state, new_state));
                EXPECT_EQ(file.damage_report(), "");
            }
            file.save(new_state);
            EXPECT_EQ(file.load().entries(), new_state);
        }
        EXPECT_GE(failing, 4);
    }
}

TEST_F(SavedPreferences, AFullDiskIsReportedOnceAndSavingResumesByItself) {
    listen();
    preferences().set_int("money", 1);
    step();
    keeper().finish_saving();
    {
        FailingDisk full(1, true);
        const ReplacedFileOperations replaced(full);
        preferences().set_int("money", 2);
        for (int attempt = 0; attempt < 3; ++attempt) {
            run(6);
            keeper().finish_saving();
        }
    }
    EXPECT_THAT(told, ElementsAre(HasSubstr("No space left")));
    EXPECT_EQ(on_disk(), (Entries{{"money", 1}}));

    run(6);
    EXPECT_EQ(on_disk(), (Entries{{"money", 2}}));
}

TEST_F(SavedPreferences, ADamagedFileIsSetAsideAndThePreviousCopyLoaded) {
    const std::vector<std::string> damages{"",
                                           "{\"money\": 2",
                                           std::string(64, '\0'),
                                           "[2]",
                                           "{\"money\": {}}",
                                           "{\"money\": 99999999999}",
                                           std::string(100'000, '[') + std::string(100'000, ']')};
    int set_aside = 0;
    for (const std::string& damage : damages) {
        SCOPED_TRACE(damage.substr(0, 30));
        restart();
        save_two_generations();
        write_file(data_path("preferences.json"), damage);

        told.clear();
        listen();
        step();
        EXPECT_EQ(preferences().get_int("money"), 1);
        EXPECT_THAT(told, ElementsAre(HasSubstr("previous save was loaded")));
        EXPECT_EQ(read_file(data_path(format("preferences.damaged-{}.json", ++set_aside))), damage);
    }
}

TEST_F(SavedPreferences, TwoDamagedCopiesStartANewGameAndAreBothKept) {
    write_file(data_path("preferences.json"), "x");
    write_file(data_path("preferences.previous.json"), "y");
    listen();
    step();
    EXPECT_TRUE(preferences().entries().empty());
    EXPECT_THAT(told, ElementsAre(HasSubstr("new game")));
    EXPECT_EQ(read_file(data_path("preferences.damaged-2.json")), "y");
}

TEST_F(SavedPreferences, AFolderServesOneGameAtATime) {
    {
        const PreferenceFile tool(test_host.folder);
        tool.save({{"money", "150"}});
        EXPECT_THROW(preferences(), FolderInUse);
    }
    EXPECT_EQ(preferences().get_text("money"), "150");
    EXPECT_THROW(PreferenceFile{test_host.folder}, FolderInUse);
}

TEST_F(SavedPreferences, AFolderThatCannotBeWrittenIsNamedAndLeftAsItWas) {
    const std::string blocked = data_path("blocked");
    write_file(blocked, "a file, where the folder should be");
    try {
        const PreferenceFile refused(blocked + "/saves");
        ADD_FAILURE() << "a folder below a file was taken";
    } catch (const FileError& error) {
        EXPECT_THAT(error.what(), HasSubstr("cannot be saved in " + blocked + "/saves"));
    }
    EXPECT_EQ(read_file(blocked), "a file, where the folder should be");
}

}  // namespace
}  // namespace ashfall
