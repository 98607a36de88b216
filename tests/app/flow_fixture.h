// The program over a small data set of its own: a colour configuration, and
// frames whose texts name their numbers ("MENU 799", "FRAME 25"), answer keys
// of a known pattern and conversion tables whose element n of frame F is
// the number of F's table plus n. Start-up and the declarations have run;
// keys are typed into the machine, and a routine runs until it returns, the
// program ends, or the keys run out.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/declarations.h"
#include "app/script.h"
#include "app/startup.h"
#include "cfgtool/config_source.h"
#include "frametool/frame_files.h"
#include "frametool/frame_source.h"
#include "runtime/operands.h"
#include "runtime/variables.h"
#include "support/machine.h"

namespace verimont::app::test {

// Keys as the keyboard gives them.
inline const std::string kEnter = "\r";
inline const std::string kF4 = std::string("\0\x3E", 2);
inline const std::string kF10 = std::string("\0\x44", 2);

// The six sections in the order I ... VI: their number of questions and the
// frame of their answer key.
struct SectionData
{
    int questions;
    int key_frame;
};
inline constexpr SectionData kSections[] = {{38, 240}, {38, 490}, {30, 540},
                                            {30, 590}, {25, 690}, {25, 780}};

// The key of section `section` (1-6): question q has letter (q + section) mod 5.
inline std::string answer_key(int section)
{
    std::string key;
    for (int q = 1; q <= kSections[section - 1].questions; ++q) {
        key += static_cast<char>('A' + (q + section) % 5);
    }
    return key;
}

// A letter that is not the key's.
inline char wrong_letter(char key)
{
    return key == 'E' ? 'A' : static_cast<char>(key + 1);
}

// Element n of conversion frame 812 + t is (t + 1) * 1000 + n.
inline std::string conversion_value(int frame, int raw_score)
{
    return std::to_string((frame - 811) * 1000 + raw_score);
}

// Where each section's responses lie in RESPAR (1-based first position).
inline constexpr int kResparStart[] = {31, 137, 1, 99, 69, 176};

// RESPAR holding the six sections' responses at their places, blanks elsewhere.
inline std::string respar_of(const std::string (&responses)[6])
{
    std::string respar(200, ' ');
    for (int s = 0; s < 6; ++s) {
        respar.replace(kResparStart[s] - 1, responses[s].size(), responses[s]);
    }
    return respar;
}

// The main menu and the sections set up, as the program tells its host:
// "menu practice 3 menu timed 1 "; and the results records it hands over.
class SectionLog : public platform::ProgramEvents
{
  public:
    void main_menu_shown() override { seen += "menu "; }
    void section_set_up(int section, platform::SectionUse use) override
    {
        seen += use == platform::SectionUse::timed ? "timed " : "practice ";
        seen += std::to_string(section) + " ";
    }
    void results_computed(const platform::ResultsRecord& record) override
    {
        results.push_back(record);
    }

    std::string seen;
    std::vector<platform::ResultsRecord> results;
};

class ProgramRun
{
  public:
    ProgramRun()
    {
        std::strcpy(rt().base_name.data(), "KW52");
        machine.write_file("KW52.CFG", cfgtool::build_record(kConfiguration, "KW52.cfg.txt"));
        const frametool::FrameFiles files = frametool::build_frame_files(
            frametool::parse_frame_source(frame_source(), "KW52.frames.txt"), "KW52.frames.txt");
        machine.write_file("KW52.FRM", files.frame_file);
        machine.write_file("KW52.IND", files.index_file);
        start_up(rt());
        declare_variables(rt());
    }

    graphics::State& rt() { return machine.rt(); }

    // A statement of the script (no input command).
    template <typename Level, typename Result, typename... Plain>
    void statement(Result (*command)(Level&, Plain...), const char* text)
    {
        script.run(command, text);
    }

    std::int32_t number(const char* name)
    {
        return runtime::numeric_value(rt(), runtime::find_symbol(rt(), name));
    }
    void set_number(const char* name, std::int32_t value)
    {
        runtime::store_numeric(rt(), runtime::find_symbol(rt(), name), value);
    }
    std::string text(const char* name)
    {
        return runtime::string_text(rt(), runtime::find_symbol(rt(), name));
    }
    void set_text(const char* name, const std::string& value)
    {
        runtime::store_text(rt(), runtime::find_symbol(rt(), name), value.c_str());
    }

    // How a run ended.
    enum class End
    {
        returned,
        keys_ran_out
    };
    struct Outcome
    {
        End end = End::returned;
        int exit_status = -1;  // when the program ended
        bool exited() const { return exit_status >= 0; }
    };

    Outcome run_with_keys(const std::string& keys, const std::function<void()>& routine)
    {
        machine.type(keys);
        Outcome outcome;
        try {
            routine();
        } catch (const platform::ProgramExit& exit) {
            outcome.exit_status = exit.status;
        } catch (const platform::InputExhausted&) {
            outcome.end = End::keys_ran_out;
        }
        return outcome;
    }

    // What `length` text cells from (row, column) show, in text and
    // graphics modes alike.
    std::string cells(int row, int column, int length)
    {
        if (machine.pc().current_video_mode() >= 4) {
            return machine.graphics_cells(row, column, length);
        }
        return machine.row_text(row).substr(column, length);
    }

    int count_events(const std::string& event) const
    {
        int found = 0;
        for (const std::string& seen : machine.events()) {
            found += seen == event ? 1 : 0;
        }
        return found;
    }
    int beeps() const { return count_events("beep 50 1000"); }

    testing::Machine machine;
    SectionLog sections;
    Script script{machine.rt(), sections};

  private:
    static constexpr const char* kConfiguration = R"(display_kind = "C"
printer_target = "PRT"
demo_delay = 50
enter_key = 13
alternate_key = 27
highlight_char = "^"
key_mode = " "
escape_key_12 = 0
escape_key_11 = 0
box_top_left = 201
box_horizontal = 205
box_top_right = 187
box_vertical = 186
box_bottom_left = 200
box_bottom_right = 188
type_ahead = "Y"
frame_terminator = "~"
)";

    static std::string frame_source()
    {
        std::string source = "terminator \"~\"\n";
        for (int n = 1; n <= 817; ++n) {
            source += "frame " + std::to_string(n) + "\n";
            const SectionData* section = nullptr;
            for (int s = 0; s < 6; ++s) {
                if (kSections[s].key_frame == n) {
                    section = &kSections[s];
                    source += "|" + answer_key(s + 1) + "\n";
                }
            }
            if (section != nullptr) {
                continue;
            }
            if (n >= 812) {
                source += "|";
                for (int raw = 0; raw <= 76; ++raw) {
                    source += "@" + conversion_value(n, raw) + "@ ";
                }
                source += "\n";
            } else if (n == 792 || n == 793 || n == 794 || n == 795 || n >= 797) {
                source += "|TEXT " + std::to_string(n) + "\n";
            } else {
                source += "|FRAME " + std::to_string(n) + "\n";
            }
        }
        return source;
    }
};

// A test over one fresh run; table tests make a ProgramRun per case.
class FlowTest : public ::testing::Test, public ProgramRun
{
};

}  // namespace verimont::app::test
