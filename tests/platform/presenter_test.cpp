// The presenter over a real display: when each host's frames are due, what
// they show of the blink, and which area changed.
#include "platform/pc/presenter.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "platform/pc/video_bios.h"

namespace verimont::platform {
namespace {

constexpr std::int64_t kOpened = 5000;  // the host's clock when the front-end opened

class PresenterTest : public ::testing::Test
{
  protected:
    PresenterTest()
    {
        set_video_mode(display_, 3);
        set_cursor_type(display_, 0x20, 0);  // hidden: no blink unless a test shows it
    }

    void write_at(int row, int column, char character, std::uint8_t attribute)
    {
        set_cursor_position(display_, row, column);
        write_character(display_, static_cast<std::uint8_t>(character), attribute, 1);
    }

    // The moments, from kOpened on, at which `presenter` gives a frame when
    // asked every millisecond up to `until`.
    static std::vector<std::int64_t> frames_until(Presenter& presenter, std::int64_t until)
    {
        std::vector<std::int64_t> moments;
        for (std::int64_t now = kOpened; now <= kOpened + until; ++now) {
            if (presenter.frame(now)) {
                moments.push_back(now - kOpened);
            }
        }
        return moments;
    }

    Display display_;
};

TEST_F(PresenterTest, NothingIsDueBeforeTheFirstDisplay)
{
    Presenter presenter({}, kOpened);
    EXPECT_FALSE(presenter.frame(kOpened + 100));
    EXPECT_FALSE(presenter.until_due(kOpened + 100));
    EXPECT_EQ(presenter.display(), nullptr);
}

TEST_F(PresenterTest, AChangeWaitsOnlyForTheFrameOfTheChangeBefore)
{
    Presenter presenter({}, kOpened);
    presenter.display_changed(display_);
    EXPECT_EQ(presenter.until_due(kOpened), 0);
    ASSERT_TRUE(presenter.frame(kOpened));
    EXPECT_FALSE(presenter.until_due(kOpened + 1));  // a hidden cursor never blinks

    // A change 5 ms later is held back to one display frame after the last.
    write_at(0, 0, 'A', 0x07);
    presenter.display_changed(display_);
    EXPECT_EQ(presenter.until_due(kOpened + 5), 11);
    EXPECT_FALSE(presenter.frame(kOpened + 15));
    EXPECT_TRUE(presenter.change_pending());
    EXPECT_TRUE(presenter.frame(kOpened + 16));
    EXPECT_FALSE(presenter.change_pending());
}

TEST_F(PresenterTest, WithoutPaceEveryChangeShowsAtOnce)
{
    Presenter presenter({.frame_milliseconds = 0}, kOpened);
    for (std::int64_t now = kOpened; now < kOpened + 3; ++now) {
        write_at(0, static_cast<int>(now - kOpened), 'A', 0x07);
        presenter.display_changed(display_);
        EXPECT_EQ(presenter.until_due(now), 0);
        EXPECT_TRUE(presenter.frame(now)) << now;
    }
}

TEST_F(PresenterTest, TheCursorBlinksEvery8DisplayFramesWhereItShows)
{
    set_cursor_type(display_, 6, 7);
    Presenter presenter({}, kOpened);
    presenter.display_changed(display_);
    EXPECT_EQ(frames_until(presenter, 600), (std::vector<std::int64_t>{0, 134, 267, 400, 534}));
    EXPECT_EQ(presenter.until_due(kOpened + 600), 67);  // the next change at 667 ms
}

TEST_F(PresenterTest, BlinkingTextAloneBlinksAtHalfTheCursorsRate)
{
    write_at(3, 3, 'B', 0x87);
    Presenter presenter({}, kOpened);
    presenter.display_changed(display_);
    EXPECT_EQ(frames_until(presenter, 600), (std::vector<std::int64_t>{0, 267, 534}));
}

TEST_F(PresenterTest, AHostThatBlinksItselfGetsFramesForChangesAlone)
{
    set_cursor_type(display_, 6, 7);
    write_at(3, 3, 'B', 0x87);
    Presenter presenter({.draws_blink = false}, kOpened);
    presenter.display_changed(display_);
    EXPECT_EQ(frames_until(presenter, 600), (std::vector<std::int64_t>{0}));
    EXPECT_FALSE(presenter.until_due(kOpened + 600));
    // The cursor is not drawn, blinking text shows in its visible phase.
    const Picture& picture = presenter.picture();
    EXPECT_EQ(picture.at(3 * 8 + 1, 3 * 8 + 3), kCgaColours[7]);  // a dot of the B
    EXPECT_EQ(picture.at(3 * 8, 3 * 8 + 7), kCgaColours[0]);      // under the cursor's cell
}

TEST_F(PresenterTest, GivesTheAreaThatChangedAndAllOfItAfterALoss)
{
    Presenter presenter({}, kOpened);
    presenter.display_changed(display_);
    const std::optional<PictureArea> first = presenter.frame(kOpened);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->right - first->left, 640);

    write_at(2, 10, 'C', 0x1E);
    set_cursor_position(display_, 0, 0);  // where it was shown: its cells stay
    presenter.display_changed(display_);
    const std::optional<PictureArea> cell = presenter.frame(kOpened + 20);
    ASSERT_TRUE(cell);
    EXPECT_EQ((std::array{cell->left, cell->top, cell->right, cell->bottom}),
              (std::array{80, 16, 88, 24}));

    presenter.redraw_all();
    const std::optional<PictureArea> all = presenter.frame(kOpened + 40);
    ASSERT_TRUE(all);
    EXPECT_EQ((std::array{all->left, all->top, all->right, all->bottom}),
              (std::array{0, 0, 640, 200}));
}

}  // namespace
}  // namespace verimont::platform
