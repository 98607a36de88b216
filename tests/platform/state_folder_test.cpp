// Where the program keeps a user's state: the environment's folder, made
// with the user's permissions alone, never through a link.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "pc_fixture.h"
#include "platform/shell/state_folder.h"

namespace verimont::platform {
namespace {

// Sets the two variables for one case and puts them back after it.
class Environment
{
  public:
    // Both old values are saved before either variable is changed, so the destructor has the
    // caller's values to put back.
    Environment(const char* state_home, const char* home)
    {
        save("XDG_STATE_HOME", saved_state_home_);
        save("HOME", saved_home_);
        set("XDG_STATE_HOME", state_home);
        set("HOME", home);
    }
    // A variable that was unset beforehand has an empty optional, which becomes a null pointer
    // here, so it is unset again rather than left as an empty string.
    ~Environment()
    {
        set("XDG_STATE_HOME", saved_state_home_ ? saved_state_home_->c_str() : nullptr);
        set("HOME", saved_home_ ? saved_home_->c_str() : nullptr);
    }

  private:
    static void save(const char* name, std::optional<std::string>& saved)
    {
        // The value is copied into a string because the pointer from getenv may not survive the
        // later setenv on the same name.
        if (const char* value = std::getenv(name)) {
            saved = value;
        }
    }
    // Null removes the variable, while "" sets it to an empty value; the cases below test the two
    // separately.
    static void set(const char* name, const char* value)
    {
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    std::optional<std::string> saved_state_home_;
    std::optional<std::string> saved_home_;
};

TEST(StateFolder, ComesFromXdgStateHomeWhenAbsoluteElseFromHome)
{
    struct Case
    {
        const char* state_home;
        const char* home;
        std::optional<std::filesystem::path> expected;
    };
    const Case cases[] = {
        {"/s", "/h", "/s/verimont"},
        {nullptr, "/h", "/h/.local/state/verimont"},
        {"", "/h", "/h/.local/state/verimont"},
        {"relative", "/h", "/h/.local/state/verimont"},
        {nullptr, "relative", std::nullopt},
        {nullptr, nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so the old values are back before the next case saves
        // them again.
        Environment environment(c.state_home, c.home);
        EXPECT_EQ(state_folder(), c.expected)
            << (c.state_home ? c.state_home : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

TEST(StateFolder, IsMadeForTheUserAloneAndRefusesALinkInItsPath)
{
    TemporaryFolder root;
    const std::string state_home = (root.path() / "state").string();
    Environment environment(state_home.c_str(), "/nonexistent");
    std::string error;
    const auto folder = make_state_folder("results", error);
    ASSERT_TRUE(folder) << error;
    EXPECT_EQ(*folder, root.path() / "state" / "verimont" / "results");
    struct stat status
    {
    };
    ASSERT_EQ(::stat(folder->c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    // The mask drops the file type bits that st_mode also carries, leaving rwx for the owner and
    // nothing for group or others.
    EXPECT_EQ(status.st_mode & 0777, 0700u);

    // A link where the journal folder belongs, pointing out of the state.
    TemporaryFolder elsewhere;
    // The parent state/verimont exists only because the call for "results" made it; without it,
    // creating the link would throw. The link's target is a real folder, so a check that followed
    // links would accept it.
    std::filesystem::create_directory_symlink(elsewhere.path(),
                                              root.path() / "state" / "verimont" / "journals");
    EXPECT_FALSE(make_state_folder("journals", error));
    EXPECT_NE(error.find("not a folder"), std::string::npos) << error;
}

}  // namespace
}  // namespace verimont::platform
