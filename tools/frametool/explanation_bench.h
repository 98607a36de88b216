// The program's explanation of one question, run on a fresh runtime over the
// emulated PC (bench.h) as a review or practice mode runs it: the frame files
// of the data folder opened, the variables declared, the section set up by
// its own set-up routine, then MODE, ITEM, the response S and the key KEY,
// and the section's explanation routine on keys given in advance. The run
// stops when the routine ends or when it waits for a key after the last one.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/script.h"
#include "frametool/bench.h"
#include "screen/screen_records.h"

namespace verimont::frametool {

// Runs the explanation of question ITEM of a section (1 to 6).
using Explainer = std::function<void(app::Script&, int section)>;

// The section's explanation as the review runs it: the screen the review
// prepares (a text screen for the Verbal sections, one in colour 7 for the
// Analytical ones), then VEXPL, QEXPL3, QEXPL4, AEXPL5 or AEXPL6.
void review_explanation(app::Script& script, int section);

// What the program is run with where no data set's configuration is given:
// a colour display, ENTER (CR) as the confirming key.
screen::RuntimeConfig drawing_configuration();

class ExplanationBench
{
  public:
    // `base_name` names the frame files in the folder of the current drive.
    ExplanationBench(const platform::DriveMap& drives, std::string_view base_name,
                     const screen::RuntimeConfig& config);

    Bench& bench() { return *bench_; }
    app::Script& script() { return script_; }

    // The section's set-up routine, then MODE ("P" practice, "T" the timed
    // test's review) and ITEM. Throws std::runtime_error when the program
    // says anything meanwhile (a frame file it cannot open, for instance).
    void set_up(int section, int question, char mode);
    void set_text(const char* name, std::string_view text);
    void set_number(const char* name, std::int32_t value);
    std::string text_of(const char* name);
    std::int32_t number_of(const char* name);

    // Runs `explain` on `keys`: true when it ended, false when it waited for
    // a key after the last. Throws std::runtime_error when the program ends.
    bool explain(const Explainer& explain, std::string_view keys);

  private:
    std::unique_ptr<Bench> bench_;
    app::Script script_;
    int section_ = 0;
};

}  // namespace verimont::frametool
