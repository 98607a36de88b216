/*
 * Decides when a frame is drawn and which part of the picture it replaces. display_changed and
 * redraw_all only set state; frame weighs that state and the visible blink phase against what was
 * last shown, renders, then clears the flags and notes the time. until_due works out a waiting
 * time from the same fields and changes none of them.
 */
#include "platform/pc/presenter.h"

#include <algorithm>

#include "platform/pc/video_bios.h"

namespace verimont::platform {

Presenter::Presenter(PresenterOptions options, std::int64_t opened_at)
    : options_(options), opened_at_(opened_at)
{
}

void Presenter::display_changed(const Display& display)
{
    display_ = &display;
    changed_ = true;
    has_blinking_text_ = options_.draws_blink && has_blinking_text(display);
}

void Presenter::redraw_all()
{
    changed_ = true;
    all_lost_ = true;
}

bool Presenter::blinks() const
{
    if (!options_.draws_blink || display_ == nullptr) {
        return false;
    }
    const bool cursor_can_show =
        mode_kind(display_->mode) == ModeKind::text && !cursor_hidden(*display_);
    return cursor_can_show || has_blinking_text_;
}

BlinkPhase Presenter::visible_phase(std::int64_t now) const
{
    if (!options_.draws_blink) {
        return BlinkPhase{false, true};
    }
    BlinkPhase phase = blink_phase_at(now - opened_at_);
    phase.cursor_shown = phase.cursor_shown && mode_kind(display_->mode) == ModeKind::text &&
                         !cursor_hidden(*display_);
    // Without blinking text this stays true, so a flip of that phase alone does not differ from
    // shown_phase_ and causes no frame.
    phase.blinking_text_shown = phase.blinking_text_shown || !has_blinking_text_;
    return phase;
}

std::optional<PictureArea> Presenter::frame(std::int64_t now)
{
    if (display_ == nullptr) {
        return std::nullopt;
    }
    const BlinkPhase phase = visible_phase(now);
    if (!changed_ && phase == shown_phase_) {
        return std::nullopt;
    }
    // With 20 ms a frame, a change frame at 50 and a blink frame at 95, a new change at 100 draws
    // at once, while a blink change waits until 115.
    const std::int64_t paced_from = changed_ ? last_change_frame_at_ : last_frame_at_;
    if (frame_shown_ && now < paced_from + options_.frame_milliseconds) {
        return std::nullopt;
    }
    PictureArea area =
        renderer_.render(*display_, RenderOptions{.blink_visible = phase.blinking_text_shown,
                                                  .show_cursor = phase.cursor_shown});
    // The renderer reports only differences, perhaps none, so after a loss the area is widened to
    // the whole kept picture.
    if (all_lost_) {
        const Picture& shown = renderer_.picture();
        area = PictureArea{0, 0, shown.width, shown.height};
        all_lost_ = false;
    }
    frame_shown_ = true;
    last_frame_at_ = now;
    if (changed_) {
        last_change_frame_at_ = now;
    }
    changed_ = false;
    shown_phase_ = phase;
    return area;
}

std::optional<std::int64_t> Presenter::until_due(std::int64_t now) const
{
    if (display_ == nullptr) {
        return std::nullopt;
    }
    std::optional<std::int64_t> due;
    const auto consider = [&due, now](std::int64_t moment) {
        const std::int64_t wait = std::max<std::int64_t>(moment - now, 0);
        due = due ? std::min(*due, wait) : wait;
    };
    if (changed_) {
        consider(frame_shown_ ? last_change_frame_at_ + options_.frame_milliseconds : now);
    }
    if (blinks()) {
        // With 20 ms a frame, a blink change at 500 after a frame at 490 is due at 510.
        consider(std::max(opened_at_ + next_blink_change(now - opened_at_),
                          last_frame_at_ + options_.frame_milliseconds));
    }
    return due;
}

}  // namespace verimont::platform
