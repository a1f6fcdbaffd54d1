#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/assets/data_folder.h"
#include "support/platform_test.h"

namespace velmora::platform {
namespace {

constexpr size_t kRecordBytes = 200'000;

class Preferences : public test::PlatformTest {
protected:
    static PreferenceStore& Prefs() { return Services().preferences; }

    // Two records that span many pages and must always be of the same generation.
    static bool SaveGeneration(char generation) {
        return Prefs().Transaction([generation] {
            for (const char* key : {"profile", "heroes"}) {
                Prefs().SetString(key, std::string(kRecordBytes + generation * 1000, generation));
                Prefs().Save();
            }
        });
    }
};

TEST_F(Preferences, OnlySavedValuesSurviveAndEachKeepsItsKind) {
    const std::string awkward("'); DROP\0한", 12);
    Prefs().SetString(awkward, awkward);
    Prefs().SetString("empty", "");
    Prefs().SetString("digits", "12");
    Prefs().SetInt64("ticks", 639'000'000'000'000'001);
    Prefs().SetFloat("speed", 2.0f);
    Prefs().SetInt("deleted", 1);
    ASSERT_TRUE(Prefs().Save());
    Prefs().DeleteKey("deleted");
    ASSERT_TRUE(Prefs().Save());
    Prefs().SetInt("unsaved", 1);

    Restart();
    EXPECT_EQ(Prefs().GetString(awkward), awkward);
    EXPECT_EQ(Prefs().GetString("empty", "fallback"), "");
    EXPECT_EQ(Prefs().GetInt("digits", -1), -1);
    EXPECT_EQ(Prefs().GetInt64("ticks"), 639'000'000'000'000'001);
    EXPECT_EQ(Prefs().GetFloat("speed"), 2.0f);
    EXPECT_FALSE(Prefs().HasKey("deleted"));
    EXPECT_FALSE(Prefs().HasKey("unsaved"));

    Prefs().DeleteAll();
    Prefs().Save();
    Restart();
    EXPECT_FALSE(Prefs().HasKey("ticks"));
}

// A start that is refused on the way must leave the device as it found it: a new player with no store at all.
TEST_F(Preferences, HeldWritesReachTheDeviceOnlyOnceReleasedAndANewPlayerHasNoStoreUntilThen) {
    Stop();
    std::filesystem::remove(folder.Path("prefs.db"));
    Restart();
    Prefs().HoldWrites();
    Prefs().SetInt("volume", 3);
    EXPECT_TRUE(Prefs().Save());
    EXPECT_TRUE(Prefs().Transaction([] { Prefs().SetInt("speed", 2); }));
    EXPECT_EQ(Prefs().GetInt("volume"), 3);
    EXPECT_FALSE(Services().files.Exists("prefs.db"));

    Prefs().ReleaseWrites();
    EXPECT_TRUE(Prefs().Save());
    Restart();
    EXPECT_EQ(Prefs().GetInt("volume"), 3);
    EXPECT_EQ(Prefs().GetInt("speed"), 2);
    const std::string saved = ReadWholeFile(folder.Path("prefs.db"));

    Prefs().HoldWrites();
    Prefs().SetInt("volume", 1);
    Prefs().Save();
    EXPECT_EQ(ReadWholeFile(folder.Path("prefs.db")), saved);
    Prefs().ReleaseWrites();
    EXPECT_TRUE(Prefs().Save());
    Restart();
    EXPECT_EQ(Prefs().GetInt("volume"), 1);
}

// A consent is written as it is given, and alone, whether it makes the first store or joins one: the rest of a start
// that is refused later must not reach the device with it.
TEST_F(Preferences, AKeyWrittenThroughTheHoldGoesAloneAndTheRestWaitsOn) {
    std::vector<std::string> written;
    options.simulation->saveWatcher = [&written](const std::string& contents, bool isWritten) {
        if (isWritten) written.push_back(contents);
    };
    for (const bool isNewPlayer : {true, false}) {
        SCOPED_TRACE(isNewPlayer ? "a new player" : "a store that is there");
        Stop();
        std::filesystem::remove(folder.Path("prefs.db"));
        Restart();
        if (!isNewPlayer) {
            Prefs().SetInt("volume", 3);
            Prefs().SetInt("anchor", 7);
            ASSERT_TRUE(Prefs().Save());
        }
        written.clear();
        Prefs().HoldWrites();
        Prefs().SetInt("volume", 1);
        Prefs().DeleteKey("anchor");
        Prefs().SetString("language", "KO");
        Prefs().SetInt("consent", 1);
        EXPECT_TRUE(Prefs().SaveKeyThroughHold("consent"));
        EXPECT_TRUE(Prefs().SaveKeyThroughHold("never-set"));
        EXPECT_TRUE(Prefs().Save());
        EXPECT_EQ(written, std::vector<std::string>{isNewPlayer ? "consent=1\n" : "anchor=7\nconsent=1\nvolume=3\n"});

        // What waits is still there, and the release writes it.
        Prefs().ReleaseWrites();
        EXPECT_TRUE(Prefs().Save());
        Restart();
        EXPECT_EQ(Prefs().GetInt("consent"), 1);
        EXPECT_EQ(Prefs().GetInt("volume"), 1);
        EXPECT_EQ(Prefs().GetString("language"), "KO");
        EXPECT_FALSE(Prefs().HasKey("anchor"));

        // A refused start drops it.
        Prefs().HoldWrites();
        Prefs().SetInt("consent", 0);
        Prefs().SetInt("volume", 2);
        EXPECT_TRUE(Prefs().SaveKeyThroughHold("consent"));
        Restart();
        EXPECT_EQ(Prefs().GetInt("consent", -1), 0);
        EXPECT_EQ(Prefs().GetInt("volume"), 1);
    }
}

TEST_F(Preferences, TransactionThatThrowsLeavesNothingBehind) {
    Prefs().SetInt("gold", 1);
    const auto halfDone = [] {
        Prefs().SetInt("gold", 2);
        Prefs().Save();
        throw Error("no heroes");
    };
    EXPECT_THROW(Prefs().Transaction(halfDone), Error);
    Prefs().Save();
    Restart();
    EXPECT_EQ(Prefs().GetInt("gold"), 1);
}

TEST_F(Preferences, FullDiskKeepsTheOldSaveAndTheNextSaveCatchesUp) {
    ASSERT_TRUE(SaveGeneration('a'));
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    const rlimit full{std::filesystem::file_size(folder.Path("prefs.db")) + 20'000, unlimited.rlim_max};
    const auto saveOnFullDisk = [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        EXPECT_FALSE(SaveGeneration('z'));
        setrlimit(RLIMIT_FSIZE, &unlimited);
    };

    saveOnFullDisk();
    Restart();
    EXPECT_EQ(Prefs().GetString("profile")[0], 'a');
    EXPECT_EQ(Prefs().GetString("heroes")[0], 'a');

    saveOnFullDisk();
    EXPECT_TRUE(Prefs().Save());
    Restart();
    EXPECT_EQ(Prefs().GetString("profile")[0], 'z');
}

// A file size limit kills the process with SIGXFSZ at the very write that crosses it: in the journal for the low
// limits, and with the database half overwritten for the high ones.
TEST_F(Preferences, KillInMidWriteLeavesThePreviousSaveWhole) {
    ASSERT_TRUE(SaveGeneration('a'));
    const std::string before = ReadWholeFile(folder.Path("prefs.db"));
    int tornFiles = 0;
    for (const rlim_t limit : {size_t{1000}, before.size() / 2, before.size() + 15'000, before.size() + 40'000}) {
        Stop();
        const pid_t child = fork();
        if (child == 0) {
            Restart();
            const rlimit noCore{0, 0}, deadly{limit, limit};
            setrlimit(RLIMIT_CORE, &noCore);
            setrlimit(RLIMIT_FSIZE, &deadly);
            std::signal(SIGXFSZ, SIG_DFL);
            SaveGeneration('z');
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << limit;
        tornFiles += ReadWholeFile(folder.Path("prefs.db")).size() != before.size();

        Restart();
        EXPECT_THAT(Prefs().TakeDamagedFileNames(), testing::IsEmpty());
        EXPECT_EQ(Prefs().GetString("profile").find_first_not_of('a'), std::string::npos);
        EXPECT_TRUE(Prefs().GetString("heroes") == Prefs().GetString("profile") && Prefs().HasKey("heroes"));
    }
    EXPECT_GT(tornFiles, 0);
}

// A store is never left empty, so an empty or cut file is damage too. The names wait in the store until a save.
TEST_F(Preferences, UnreadableFileIsKeptAsideAndReportedUntilASaveNotesIt) {
    const std::pair<std::size_t, const char*> cases[] = {
        {5000, "prefs.db.damaged"}, {0, "prefs.db.damaged.1"}, {1, "prefs.db.damaged.2"}, {99, "prefs.db.damaged.3"}};
    for (const auto& [size, aside] : cases) {
        Stop();
        const std::string garbage = std::string(aside).append(5000, 'x').substr(0, size);
        folder.Write("prefs.db", garbage);
        Restart();
        Restart();
        EXPECT_THAT(Prefs().TakeDamagedFileNames(), testing::ElementsAre(aside)) << size;
        EXPECT_THAT(Prefs().TakeDamagedFileNames(), testing::IsEmpty());
        EXPECT_EQ(Services().files.Read(aside), garbage);
        Prefs().SetInt("gold", 5);
        EXPECT_TRUE(Prefs().Save());
        Restart();
        EXPECT_THAT(Prefs().TakeDamagedFileNames(), testing::IsEmpty());
        EXPECT_EQ(Prefs().GetInt("gold"), 5);
    }
}

// The replacement of a damaged file is finished before the damaged file moves, and a kill may fall between the moves.
TEST_F(Preferences, AReplacementLeftWithoutItsStoreTakesItsPlace) {
    Prefs().SetInt("gold", 5);
    Prefs().Save();
    Stop();
    folder.Write("prefs.db", "damaged");
    Restart();
    Stop();
    std::filesystem::rename(folder.Path("prefs.db"), folder.Path("prefs.db.replacement"));

    Restart();
    EXPECT_THAT(Prefs().TakeDamagedFileNames(), testing::ElementsAre("prefs.db.damaged"));
    EXPECT_FALSE(Services().files.Exists("prefs.db.replacement"));
    EXPECT_FALSE(Services().files.Exists("prefs.db.damaged.1"));
}

// A save kept on a drive that is not there must not be replaced by a new player's, nor written where the drive would
// be.
TEST_F(Preferences, ALinkToAStoreThatIsNotThereIsLeftAloneAndOneThatIsThereServes) {
    Prefs().SetInt("gold", 5);
    Prefs().Save();
    Stop();
    const std::string kept = folder.Path("drive/prefs.db");
    std::filesystem::create_directory(folder.Path("drive"));
    std::filesystem::rename(folder.Path("prefs.db"), kept);
    std::filesystem::create_symlink(kept, folder.Path("prefs.db"));
    std::filesystem::rename(folder.Path("drive"), folder.Path("unmounted"));

    Restart();
    EXPECT_EQ(Prefs().WhyUnreachable(), "prefs.db leads to \"" + kept + "\", which cannot be reached.");
    Prefs().SetInt("gold", 1);
    EXPECT_FALSE(Prefs().Save());
    EXPECT_TRUE(std::filesystem::is_symlink(folder.Path("prefs.db")));
    EXPECT_FALSE(std::filesystem::exists(folder.Path("drive")));

    Stop();
    std::filesystem::rename(folder.Path("unmounted"), folder.Path("drive"));
    Restart();
    EXPECT_EQ(Prefs().WhyUnreachable(), "");
    EXPECT_EQ(Prefs().GetInt("gold"), 5);
    Prefs().SetInt("gold", 6);
    EXPECT_TRUE(Prefs().Save());
    EXPECT_TRUE(std::filesystem::is_symlink(folder.Path("prefs.db")));
}

// Killed before its first store was in place, a new player is a new player at the next start, and nothing is told.
TEST_F(Preferences, AFirstStoreLeftHalfMadeIsMadeAgain) {
    Stop();
    std::filesystem::remove(folder.Path("prefs.db"));
    folder.Write("prefs.db.new", "");
    folder.Write("prefs.db.new-journal", "torn");

    Restart();
    EXPECT_THAT(Prefs().TakeDamagedFileNames(), testing::IsEmpty());
    EXPECT_FALSE(Services().files.Exists("prefs.db.new"));
    Prefs().SetInt("gold", 5);
    EXPECT_TRUE(Prefs().Save());
    Restart();
    EXPECT_EQ(Prefs().GetInt("gold"), 5);
}

TEST_F(Preferences, RowsBeforeTheDamageAreRescued) {
    Prefs().SetInt("gold", 5);
    Prefs().Save();
    SaveGeneration('a');
    Stop();
    std::string bytes = ReadWholeFile(folder.Path("prefs.db"));
    bytes.replace(bytes.size() / 2, bytes.size() / 4, bytes.size() / 4, '\xff');
    folder.Write("prefs.db", bytes);

    Restart();
    EXPECT_THAT(Prefs().TakeDamagedFileNames(), testing::SizeIs(1));
    Prefs().Save();
    Restart();
    EXPECT_THAT(Prefs().TakeDamagedFileNames(), testing::IsEmpty());
    EXPECT_EQ(Prefs().GetInt("gold"), 5);
}

}  // namespace
}  // namespace velmora::platform
