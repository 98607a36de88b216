/*
 * Draws the emulated display with curses on the controlling terminal and turns the bytes typed
 * there into PC keys. All waiting goes through wait(), which draws a due frame, sleeps in poll(),
 * acts on signals the guard has noted, then reads and decodes input into the buffer that
 * read_key() empties. Frames pass from the presenter through a composed grid of cells to curses.
 * No thread runs here, so neither keys nor later frames move unless the program calls in.
 */
#include "platform/term/term_host.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstring>

#include "platform/edge/standard_streams.h"
#include "platform/pc.h"
#include "platform/pc/video_bios.h"
#include "platform/term/term_keys.h"

namespace verimont::platform {
namespace {

using std::chrono::milliseconds;

// How long an Esc waits for the rest of a sequence before it counts as the
// Esc key.
constexpr milliseconds kEscapeDelay{25};
// Tones closer together than this ring the bell once.
constexpr milliseconds kBellInterval{250};

// A string capability of the terminal, or empty.
std::string capability(const char* name)
{
    const char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) {
        return "";
    }
    return value;
}

// Wide characters need a UTF-8 character type; the rest of the locale stays
// "C", so that numbers keep their form.
void use_utf8_characters()
{
    std::setlocale(LC_CTYPE, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) {
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
}

bool terminal_size(int tty, int& columns, int& rows)
{
    winsize size{};
    if (::ioctl(tty, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
        return false;
    }
    columns = size.ws_col;
    rows = size.ws_row;
    return true;
}

// The DECSCUSR shape of the PC cursor: a block where it covers at least
// half its cell, else an underline; both blink, as the CGA cursor does.
int cursor_shape(const Display& display)
{
    return display.cursor_end_line - display.cursor_start_line + 1 >= kGlyphLines / 2 ? 1 : 3;
}

}  // namespace

std::unique_ptr<TermHost> TermHost::open(std::string& error, bool visual_bell)
{
    std::FILE* tty = std::fopen("/dev/tty", "r+e");
    if (tty == nullptr) {
        error = "no terminal to draw on";
        return nullptr;
    }
    use_utf8_characters();
    // The guard comes before newterm(): it must save the modes while curses has not yet changed
    // them.
    auto guard = std::make_unique<TermGuard>(fileno(tty));
    screen* curses = newterm(nullptr, tty, tty);
    // A terminal that cannot move its cursor cannot show a screen.
    if (curses != nullptr && capability("cup").empty()) {
        endwin();
        delscreen(curses);
        curses = nullptr;
    }
    if (curses == nullptr) {
        // The guard's destructor still sets modes through the tty's descriptor, so it goes before
        // the file is closed.
        guard.reset();
        std::fclose(tty);
        const char* name = std::getenv("TERM");
        error = std::string("curses cannot drive this terminal (TERM=") +
                (name != nullptr ? name : "") + ")";
        return nullptr;
    }
    auto host = std::unique_ptr<TermHost>(new TermHost(tty, std::move(guard), curses));
    host->visual_bell_ = visual_bell;
    return host;
}

TermHost::TermHost(std::FILE* tty, std::unique_ptr<TermGuard> guard, screen* curses)
    : tty_(tty),
      guard_(std::move(guard)),
      curses_(curses),
      presenter_(PresenterOptions{.draws_blink = false}, now_milliseconds())
{
    // raw() lets Ctrl+C and its like arrive as bytes instead of signals, and nonl() keeps Enter a
    // 13, as the decoder expects.
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    depth_ = ColourDepth::none;
    if (has_colors() && start_color() == OK) {
        depth_ = colour_depth(COLORS);
    }
    cursor_shape_ = capability("Ss");
    // Built now because a signal handler can only write ready bytes, not ask curses; a capability
    // the terminal lacks adds nothing.
    guard_->set_restore_sequence(capability("rmcup") + capability("sgr0") + capability("cnorm") +
                                 capability("Se"));
    erase();
    refresh();
}

TermHost::~TermHost()
{
    const std::string reset_shape = capability("Se");
    endwin();
    if (!reset_shape.empty() && !guard_->hung_up()) {
        [[maybe_unused]] const ssize_t written =
            ::write(fileno(tty_), reset_shape.data(), reset_shape.size());
    }
    delscreen(curses_);
    // After endwin() has left the alternate screen, so that held standard error lands on the
    // ordinary one; the file closes last because the guard uses its descriptor.
    guard_->release();
    guard_.reset();
    std::fclose(tty_);
}

std::int64_t TermHost::now_milliseconds()
{
    return std::chrono::duration_cast<milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void TermHost::present(const Display& display)
{
    presenter_.display_changed(display);
    draw_if_due();
}

bool TermHost::key_waiting()
{
    // Sees only keys already decoded and reads no input itself: a new key turns up here after
    // idle() or read_key() has gone through wait().
    return !keyboard_.empty();
}

std::optional<std::uint8_t> TermHost::read_key()
{
    while (keyboard_.empty()) {
        wait(milliseconds{-1});
    }
    return keyboard_.pop();
}

void TermHost::tone(int, std::chrono::microseconds)
{
    const Moment now = std::chrono::steady_clock::now();
    // The interval counts from the last bell rung, not the last tone: tones at 0, 100 and 300 ms
    // ring at 0 and 300.
    if (now - belled_at_ >= kBellInterval) {
        beep();
        if (visual_bell_) {
            flash();
        }
        belled_at_ = now;
    }
}

void TermHost::idle(std::chrono::microseconds budget)
{
    // Rounds up to whole milliseconds: 1 microsecond becomes 1 ms, where rounding down would give
    // poll() a zero timeout and a caller's loop would spin.
    wait(std::chrono::duration_cast<milliseconds>(budget + std::chrono::microseconds{999}));
}

void TermHost::write_standard_output(std::string_view bytes)
{
    write_standard_output_bytes(stdout, bytes);
}

void TermHost::wait(milliseconds budget)
{
    draw_if_due();
    const Moment now = std::chrono::steady_clock::now();
    milliseconds timeout = budget;
    // Shortens the timeout, taking a negative one as endless: with a budget of -1, a frame due in
    // 40 ms and an Esc that came 10 ms ago, it goes to 40 and then 15.
    const auto at_most = [&timeout](milliseconds limit) {
        limit = std::max(limit, milliseconds{0});
        timeout = timeout.count() < 0 ? limit : std::min(timeout, limit);
    };
    if (const auto due = presenter_.until_due(now_milliseconds())) {
        at_most(milliseconds{*due});
    }
    if (!input_.empty()) {
        at_most(std::chrono::duration_cast<milliseconds>(input_since_ + kEscapeDelay - now));
    }
    std::array<pollfd, 2> watched = {
        {{fileno(tty_), POLLIN, 0}, {guard_->wake_up_descriptor(), POLLIN, 0}}};
    // A signal may cut poll() short with -1, so the guard's flags are tested whatever it returned.
    // One that arrives just before the call leaves a byte in the pipe, which ends the poll at
    // once.
    const int ready = ::poll(watched.data(), watched.size(), static_cast<int>(timeout.count()));
    if (ready > 0 && (watched[1].revents & POLLIN) != 0) {
        guard_->read_wake_up();
    }
    if (guard_->hung_up()) {
        throw WindowClosed{};
    }
    if (guard_->take_resized()) {
        int columns = 0;
        int rows = 0;
        if (terminal_size(fileno(tty_), columns, rows)) {
            // Keys bypass curses' own input, where it would report a new size, so it is told here;
            // draw() then finds COLS and LINES up to date.
            resize_term(rows, columns);
        }
        clearok(curscr, TRUE);
        presenter_.redraw_all();
    }
    if (ready > 0 && (watched[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
        read_input();
    }
    decode_input(!input_.empty() &&
                 std::chrono::steady_clock::now() - input_since_ >= kEscapeDelay);
    draw_if_due();
}

void TermHost::read_input()
{
    std::array<char, 256> buffer{};
    const ssize_t got = ::read(fileno(tty_), buffer.data(), buffer.size());
    if (got <= 0) {
        // The end of the terminal's input: it has gone, as after a hang-up.
        throw WindowClosed{};
    }
    if (input_.empty()) {
        input_since_ = std::chrono::steady_clock::now();
    }
    input_.append(buffer.data(), static_cast<std::size_t>(got));
}

void TermHost::decode_input(bool complete)
{
    while (!input_.empty()) {
        const DecodedKey decoded = decode_terminal_key(input_, complete);
        // An unfinished sequence stays buffered: after `a` and a lone Esc, the `a` is taken and
        // the Esc waits for more bytes or for a later call with `complete` set.
        if (decoded.consumed == 0) {
            return;
        }
        input_.erase(0, static_cast<std::size_t>(decoded.consumed));
        input_since_ = std::chrono::steady_clock::now();
        // A full buffer loses the key, with the terminal's bell for the
        // BIOS's beep.
        if (decoded.key.count > 0 && !keyboard_.push(decoded.key)) {
            tone(0, {});
        }
    }
}

void TermHost::draw_if_due()
{
    if (guard_->hung_up() || !presenter_.frame(now_milliseconds())) {
        return;
    }
    draw(*presenter_.display());
}

void TermHost::draw(const Display& display)
{
    erase();
    if (COLS < kTermColumns || LINES < kTermRows) {
        draw_too_small_notice(COLS, LINES);
        refresh();
        return;
    }
    const bool large = COLS >= kLargeTermColumns && LINES >= kLargeTermRows;
    compose_term_screen(display, presenter_.picture(), large, screen_);
    for (int row = 0; row < screen_.rows; ++row) {
        for (int column = 0; column < screen_.columns; ++column) {
            const TermCell& cell = screen_.at(column, row);
            const TerminalColours colours =
                terminal_colours(cell.foreground, cell.background, depth_);
            attr_t attributes = A_NORMAL;
            attributes |= colours.bold ? A_BOLD : A_NORMAL;
            attributes |= colours.reverse ? A_REVERSE : A_NORMAL;
            attributes |= cell.blink ? A_BLINK : A_NORMAL;
            const std::array<wchar_t, 2> text = {static_cast<wchar_t>(cell.character), L'\0'};
            cchar_t shown{};
            setcchar(&shown, text.data(), attributes, colour_pair(colours), nullptr);
            mvadd_wch(row, column, &shown);
        }
    }
    // After the cells, since placing each one moves curses' cursor; refresh() leaves the
    // terminal's cursor where this puts it.
    show_cursor(display);
    refresh();
    const int shape = cursor_shape(display);
    // Written past curses, so only after refresh() has flushed its output. The remembered shape
    // starts at -1, so the first full frame sends one and later frames only a change.
    if (!cursor_shape_.empty() && shape != shown_cursor_shape_) {
        const char* sequence = tiparm(cursor_shape_.c_str(), shape);
        if (sequence != nullptr) {
            [[maybe_unused]] const ssize_t written =
                ::write(fileno(tty_), sequence, std::strlen(sequence));
            shown_cursor_shape_ = shape;
        }
    }
}

void TermHost::show_cursor(const Display& display)
{
    if (mode_kind(display.mode) != ModeKind::text || cursor_hidden(display)) {
        curs_set(0);
        return;
    }
    // A 40-column mode gives each character 2 cells, so cursor column 10 goes to cell 20. The
    // clamps hold a cursor set outside the screen at its edge.
    const int cells_per_character = kTermColumns / text_columns(display.mode);
    move(std::clamp(display.cursor_row, 0, kTermRows - 1),
         std::clamp(display.cursor_column * cells_per_character, 0, kTermColumns - 1));
    // Without a shape capability the terminal's "very visible" cursor
    // stands for the block.
    curs_set(cursor_shape_.empty() && cursor_shape(display) == 1 ? 2 : 1);
}

void TermHost::draw_too_small_notice(int columns, int rows)
{
    curs_set(0);
    const std::array<std::string, 2> lines = {
        "verimont needs a terminal of at least 80x25",
        "this one is " + std::to_string(columns) + "x" + std::to_string(rows) + ": make it larger"};
    for (std::size_t index = 0; index < lines.size(); ++index) {
        // Centred: at 60x24 the 43-character first line starts at row 11, column 8. In a terminal
        // narrower than the text it starts at column 0 and is cut.
        const int row = rows / 2 - 1 + static_cast<int>(index);
        const int column = std::max(0, (columns - static_cast<int>(lines[index].size())) / 2);
        mvaddnstr(std::max(row, 0), column, lines[index].c_str(), std::max(columns - column, 0));
    }
}

short TermHost::colour_pair(const TerminalColours& colours)
{
    if (colours.foreground < 0) {
        return 0;
    }
    // Colour numbers stay below 256, so each combination has its own key: 15 on 4 gives 3844.
    const int key = colours.foreground * 256 + colours.background;
    const auto found = pairs_.find(key);
    if (found != pairs_.end()) {
        return found->second;
    }
    // Pair numbers are not reused, since redefining a pair would recolour cells already shown with
    // it; the 0x7FFF test keeps the increment below from overflowing a short.
    if (next_pair_ >= COLOR_PAIRS || next_pair_ == 0x7FFF) {
        return 0;  // no pairs left: the terminal's own colours
    }
    init_pair(next_pair_, colours.foreground, colours.background);
    pairs_.emplace(key, next_pair_);
    return next_pair_++;
}

}  // namespace verimont::platform
