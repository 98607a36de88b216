// The answer list of a section (ANSLST): every question with the response
// and the key, the numbers right, wrong and omitted, and the screen printed
// on request. The score report (MAN100): the six answer lists of the timed
// test, then the scaled scores and percentile ranks of the three raw scores;
// these, with the analysis by question type, are handed to the host as the
// timed test's results record.
#include <algorithm>
#include <array>
#include <string>

#include "app/script.h"
#include "app/sections.h"
#include "clock/clock.h"
#include "frames/frames.h"
#include "graphics/graphics.h"
#include "runtime/numeric_commands.h"
#include "runtime/string_commands.h"
#include "screen/input_commands.h"
#include "screen/printer.h"
#include "screen/text_display.h"

namespace verimont::app {

using namespace runtime;
using namespace screen;
using namespace graphics;
using namespace clock;
using namespace frames;

namespace {

// The raw score that each section of the report adds to, Section I ... VI.
constexpr std::array<const char*, kSectionCount> kRawScores{
    "VERRIT,VERRIT,RIGHT,+", "VERRIT,VERRIT,RIGHT,+", "QANRIT,QANRIT,RIGHT,+",
    "QANRIT,QANRIT,RIGHT,+", "ANARIT,ANARIT,RIGHT,+", "ANARIT,ANARIT,RIGHT,+",
};

// The converted scores: each value fetched from its frame into DUM2, then
// shown; the area of the results record it goes to, and where.
struct ConvertedScore
{
    const char* fetch;
    const char* show;
    int area;
    std::string platform::AreaResult::*recorded;
};

using platform::AreaResult;

constexpr ConvertedScore kConvertedScores[] = {
    {"DUM2,[VERRIT]812", "7,35,7,0,H,1,DUM2", 0, &AreaResult::scaled_score},
    {"DUM2,[VERRIT]813", "7,57,7,0,H,1,DUM2", 0, &AreaResult::percentile_rank},
    {"DUM2,[QANRIT]814", "9,35,7,0,H,1,DUM2", 1, &AreaResult::scaled_score},
    {"DUM2,[QANRIT]815", "9,57,7,0,H,1,DUM2", 1, &AreaResult::percentile_rank},
    {"DUM2,[ANARIT]816", "11,35,7,0,H,1,DUM2", 2, &AreaResult::scaled_score},
    {"DUM2,[ANARIT]817", "11,57,7,0,H,1,DUM2", 2, &AreaResult::percentile_rank},
};

// The record completed with the raw scores, the clock's last reading and the
// data set, then handed to the host.
void report_results(Script& script, platform::ResultsRecord& record)
{
    record.areas[0].raw_score = script.value_of("VERRIT");
    record.areas[1].raw_score = script.value_of("QANRIT");
    record.areas[2].raw_score = script.value_of("ANARIT");
    const clock::ClockReading& reading = script.rt().clock_reading;
    record.date = {reading.year, reading.month, reading.day};
    record.time = {reading.hour, reading.minute, reading.second, reading.hundredths};
    const auto& base_name = script.rt().base_name;
    record.data_set.assign(base_name.begin(), std::find(base_name.begin(), base_name.end(), '\0'));
    script.events().results_computed(record);
}

}  // namespace

void Script::ANSLST()
{
    run(SCREEN, "3");
    run(PAUSE, "1");
    run(DISPLY, "0,25,12,0,H,1,TITLE");
    run(DISPLY, R"(1,30,12,0,H,1,"Test Form KW52 - 3")");
    run(DISPLY, "3,1,6,0,H,1,794");
    run(SETNUM, "1,ITEM,COL");
    run(SETNUM, "6,ROW");
    run(SETNUM, "0,RIGHT,OMIT");
    while (test("ITEM,<=,MAXITM")) {
        if (test("ITEM,=,10")) {
            run(DECNUM, "COL");
        }
        if (test("ITEM,=,14")) {
            run(SETNUM, "6,ROW");
            run(SETNUM, "31,COL");
        }
        if (test("ITEM,=,27")) {
            run(SETNUM, "6,ROW");
            run(SETNUM, "61,COL");
        }
        run(NUMSTR, "DUM2,ITEM");
        run(SUBSTR, "S,TEMPAR,ITEM,ITEM");
        run(SUBSTR, "KEY,KEYSTR,ITEM,ITEM");
        if (test(R"(S,<,"A",|,S,>,"E")")) {
            run(SETSTR, R"(S," ")");
        }
        if (test("S,=,KEY")) {
            run(INCNUM, "RIGHT");
        } else if (test(R"(S,=," ")")) {
            run(INCNUM, "OMIT");
        }
        run(SETSTR, R"(DUMMY,DUM2,".    ",S,"        ",KEY)");
        run(DISPLY, "ROW,COL,7,0,H,1,DUMMY");
        run(INCNUM, "ROW,ITEM,X");
    }
    run(NUMSTR, "DUM3,RIGHT");
    run(COMPUT, "WRONG,MAXITM,OMIT,-,RIGHT,-");
    run(NUMSTR, "DUM2,WRONG");
    run(NUMSTR, "XMIN,OMIT");
    run(SETSTR,
        R"(DUMMY,"Number correct: ",DUM3,".       Number incorrect: ",DUM2,".        Number omitted: ",XMIN,".")");
    run(DISPLY, "20,2,6,0,H,1,DUMMY");
    run(DISPLY, "21,1,4,0,H,1,795");
    input(INPSTR, "S,Y,7,0,U,Y");
    if (jump("KEY210,S,=,NULL,|,JUMP,=,1")) {
        return;
    }
    // PRTSCR reads no operands: it runs without an operand text.
    PRTSCR(rt());
}

void Script::MAN100()
{
    platform::ResultsRecord record;
    run(SETNUM, "0,QANRIT,VERRIT,ANARIT");
    for (int number = 1; number <= kSectionCount; ++number) {
        const SectionTexts& section = section_texts(number);
        (this->*section.set_up)();
        run(SUBSTR, section.responses);
        run(SETSTR, section.report_title);
        ANSLST();
        run(COMPUT, kRawScores[number - 1]);
        record.sections[number - 1] = {string_of("TEMPAR"), string_of("KEYSTR"), value_of("RIGHT"),
                                       value_of("WRONG"), value_of("OMIT")};
    }
    record_analysis(record);
    run(SCREEN, "3");
    run(PAUSE, "1");
    run(DISPLY, R"(3,30,6,0,H,1,"Scaled Score        Percentile Rank")");
    run(DISPLY, R"(4,30,6,0,H,1,"------------        ---------------")");
    run(DISPLY, R"(7,10,6,0,H,1,"Verbal")");
    run(DISPLY, R"(9,10,6,0,H,1,"Quantitative")");
    run(DISPLY, R"(11,10,6,0,H,1,"Analytical")");
    for (const ConvertedScore& score : kConvertedScores) {
        run(GETFRM, score.fetch);
        run(DISPLY, score.show);
        record.areas[score.area].*score.recorded = string_of("DUM2");
    }
    report_results(*this, record);
    run(DISPLY, R"(20,5,4,0,H,1,"Press space bar to print, or press ENTER to continue.")");
    input(INPSTR, "S,Y,7,0,U,Y");
    if (test(R"(S,=," ")")) {
        PRTSCR(rt());
    }
}

}  // namespace verimont::app
