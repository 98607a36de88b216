/*
 * Prepares a Bench for an explanation routine and runs that routine until it returns or runs out
 * of keys. The constructor puts the configuration and base name into the runtime state; set_up
 * then opens the frame files, declares the variables and runs the section's set-up; explain passes
 * on the section number that set_up stored. The text and number accessors find variables by name
 * in the same state, so they depend on the declarations made in set_up.
 */
#include "frametool/explanation_bench.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "app/declarations.h"
#include "app/sections.h"
#include "frames/frames.h"
#include "graphics/graphics.h"
#include "runtime/operands.h"
#include "runtime/variables.h"
#include "screen/configuration.h"
#include "screen/screen_areas.h"

namespace verimont::frametool {

void review_explanation(app::Script& script, int section)
{
    switch (section) {
        case 1:
        case 2:
            script.run(graphics::SCREEN, "3");
            script.VEXPL();
            break;
        case 3:
            script.QEXPL3();
            break;
        case 4:
            script.QEXPL4();
            break;
        default:
            script.run(graphics::SCREEN, "3");
            script.run(screen::CLRSCR, "7");
            // Section 5 is told apart here; any other number that reaches the default case runs
            // AEXPL6.
            section == 5 ? script.AEXPL5() : script.AEXPL6();
            break;
    }
}

screen::RuntimeConfig drawing_configuration()
{
    screen::RuntimeConfig config;
    config.display_kind = 'C';
    config.enter_key = '\r';
    return config;
}

ExplanationBench::ExplanationBench(const platform::DriveMap& drives, std::string_view base_name,
                                   const screen::RuntimeConfig& config)
    : bench_(std::make_unique<Bench>(drives)), script_(bench_->rt())
{
    graphics::State& rt = bench_->rt();
    screen::use_configuration(rt, config);
    // A longer name is cut so that the last byte of the array is never written by the copy.
    const std::size_t length = std::min(base_name.size(), rt.base_name.size() - 1);
    std::memcpy(rt.base_name.data(), base_name.data(), length);
}

void ExplanationBench::set_up(int section, int question, char mode)
{
    graphics::State& rt = bench_->rt();
    section_ = section;
    try {
        frames::open_frame_files(rt);
    } catch (const platform::ProgramExit&) {
        // What the program wrote before it exited is the only account of the cause, so it goes
        // into the message.
        throw std::runtime_error("the frame files cannot be opened: " + bench_->said());
    }
    // Declaring comes before the section's set-up and before MODE and ITEM are stored, because
    // those are looked up by name.
    app::declare_variables(rt);
    (script_.*app::section_texts(section).set_up)();
    set_text("MODE", std::string(1, mode));
    set_number("ITEM", question);
    // Read after the last store, so that output from any of the steps above counts as a failure.
    const std::string said = bench_->said();
    if (!said.empty()) {
        throw std::runtime_error("setting up section " + std::to_string(section) +
                                 ", the program says \"" + said + "\"");
    }
}

void ExplanationBench::set_text(const char* name, std::string_view text)
{
    graphics::State& rt = bench_->rt();
    runtime::store_text(rt, runtime::find_symbol(rt, name), std::string(text).c_str());
}

void ExplanationBench::set_number(const char* name, std::int32_t value)
{
    graphics::State& rt = bench_->rt();
    runtime::store_numeric(rt, runtime::find_symbol(rt, name), value);
}

std::string ExplanationBench::text_of(const char* name)
{
    graphics::State& rt = bench_->rt();
    const std::span<char> slot = runtime::string_slot(rt, runtime::find_symbol(rt, name));
    // The length is bounded by the slot, so a text that fills it without a zero byte is still read
    // correctly.
    return {slot.data(), strnlen(slot.data(), slot.size())};
}

std::int32_t ExplanationBench::number_of(const char* name)
{
    graphics::State& rt = bench_->rt();
    return runtime::numeric_value(rt, runtime::find_symbol(rt, name));
}

bool ExplanationBench::explain(const Explainer& explain, std::string_view keys)
{
    // Keys that an earlier call left unread are taken first, since type appends to the queue.
    bench_->type(keys);
    try {
        explain(script_, section_);
    } catch (const platform::InputExhausted&) {
        // The variables keep what the routine had stored before it ran out of keys, and can still
        // be read.
        return false;
    } catch (const platform::ProgramExit&) {
        throw std::runtime_error("the program ends: " + bench_->said());
    }
    return true;
}

}  // namespace verimont::frametool
