// The renderer that redraws only what changed gives, after any writes, the
// picture that a render from scratch gives.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "platform/pc/render.h"
#include "platform/pc/video_bios.h"

namespace verimont::platform {
namespace {

// Pixels of `after` that differ from `before` lie inside `area`.
void expect_changes_inside(const Picture& before, const Picture& after, PictureArea area)
{
    // Both pictures are read with the bounds of `after`, so they must have the same size; the test
    // below compares widths before it calls this.
    for (int y = 0; y < after.height; ++y) {
        for (int x = 0; x < after.width; ++x) {
            // The right and bottom edges are exclusive, so an empty area allows no change at all.
            const bool inside =
                x >= area.left && x < area.right && y >= area.top && y < area.bottom;
            if (!inside && !(before.at(x, y) == after.at(x, y))) {
                ADD_FAILURE() << "pixel " << x << "," << y << " changed outside the area";
                // ADD_FAILURE records the failure and carries on; the return stops at the first
                // stray pixel.
                return;
            }
        }
    }
}

// ASSERT and FAIL leave only this helper, not the test that calls it, so the caller has to look
// for a failure itself.
void expect_same_picture(const Picture& expected, const Picture& actual, int step)
{
    ASSERT_EQ(expected.width, actual.width) << "step " << step;
    for (int y = 0; y < expected.height; ++y) {
        for (int x = 0; x < expected.width; ++x) {
            if (!(expected.at(x, y) == actual.at(x, y))) {
                FAIL() << "step " << step << ": pixel " << x << "," << y << " differs";
            }
        }
    }
}

TEST(PartialRender, EqualsARenderFromScratchAfterRandomWritesInEveryMode)
{
    // The fixed seed gives one build the same sequence on every run, so a failing step can be
    // reached again.
    std::mt19937 random(20261223);
    // Gives 0 to n - 1; n must be above 0. The unsigned remainder keeps the result from going
    // negative.
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    Display display;
    Renderer renderer;
    const auto fresh = std::make_unique<Picture>();
    const auto previous = std::make_unique<Picture>();
    for (int step = 0; step < 600; ++step) {
        // Now and then a mode set or a palette change; otherwise writes of
        // every kind the program makes, and cursor and blink changes.
        if (step % 100 == 0) {
            // Step 0 sets mode 3 before anything is drawn, step 100 mode 1, and so on to mode 0 at
            // step 500. The renderer is kept across the switches.
            set_video_mode(display,
                           std::array{3, 1, 4, 6, 5, 0}[static_cast<std::size_t>(step / 100)]);
        }
        // A draw of 5 falls to the default and writes nothing, so that step can differ from the
        // last only in its options.
        switch (below(6)) {
            case 0:
                set_cursor_position(display, below(25), below(80));
                write_character(display, static_cast<std::uint8_t>(below(256)),
                                static_cast<std::uint8_t>(below(256)), 1 + below(90));
                break;
            case 1:
                write_dot(display, below(200), below(640), static_cast<std::uint8_t>(below(256)));
                break;
            case 2:
                // Changes a byte of display memory without a BIOS call, so the renderer has to
                // notice changes made this way too.
                display.cga[static_cast<std::size_t>(below(kCgaMemoryBytes))] =
                    static_cast<std::uint8_t>(below(256));
                break;
            case 3:
                set_cursor_position(display, below(25), below(80));
                // Start lines run to 39 and end lines to 15, which takes in hidden cursors (32 and
                // up) and ones that end above their start.
                set_cursor_type(display, below(40), below(16));
                break;
            case 4:
                if (below(10) == 0) {
                    set_colour_palette(display, 1, below(2));
                }
                break;
            default:
                break;
        }
        const RenderOptions options{.blink_visible = below(2) == 0, .show_cursor = below(2) == 0};
        *previous = renderer.picture();
        // The copy above has to come first, because this call updates the renderer's own picture.
        const PictureArea changed = renderer.render(display, options);
        render(display, *fresh, options);
        expect_same_picture(*fresh, renderer.picture(), step);
        // A switch between 320 and 640 dots leaves no matching pixels to compare, so the area is
        // checked only at equal width.
        if (previous->width == fresh->width) {
            expect_changes_inside(*previous, renderer.picture(), changed);
        }
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
}

}  // namespace
}  // namespace verimont::platform
