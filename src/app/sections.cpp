// The six section set-ups: the section's number of questions, its answer
// key's frame, the title of its answer sheet, the key itself, and a fresh
// start at question 0 with JUMP cleared. And the table of every section's
// literal operand texts.
#include "app/sections.h"

#include <algorithm>

#include "frames/frames.h"
#include "runtime/numeric_commands.h"
#include "runtime/string_commands.h"

namespace verimont::app {

using namespace runtime;
using namespace frames;

constinit const std::array<SectionTexts, kSectionCount> kSectionTexts{{
    {
        .set_up = &Script::V1INIT,
        .sheet_title = R"title(TITLE,"SECTION I -- VERBAL        (PG. 113-118)")title",
        .practice_title = R"(TITLE,"    Section I - Verbal")",
        .report_title = R"(TITLE,"     Section I - Verbal")",
        .blank_responses = R"(TEMPAR,"                                      ")",
        .store_responses = "RESPAR,TEMPAR,31",
        .responses = "TEMPAR,RESPAR,31,68",
    },
    {
        .set_up = &Script::V2INIT,
        .sheet_title = R"title(TITLE,"SECTION II -- VERBAL      (PG. 121-126)")title",
        .practice_title = R"(TITLE,"    Section II - Verbal")",
        .report_title = R"(TITLE,"     Section II - Verbal")",
        .blank_responses = R"(TEMPAR,"                                      ")",
        .store_responses = "RESPAR,TEMPAR,137",
        .responses = "TEMPAR,RESPAR,137,174",
    },
    {
        .set_up = &Script::Q1INIT,
        .sheet_title = R"title(TITLE,"SECTION III -- QUANTITATIVE        (PG. 128-134)")title",
        .practice_title = R"(TITLE,"Section III - Quantitative")",
        .report_title = R"(TITLE,"  Section III - Quantitative")",
        .blank_responses = R"(TEMPAR,"                              ")",
        .store_responses = "RESPAR,TEMPAR,1",
        .responses = "TEMPAR,RESPAR,1,30",
    },
    {
        .set_up = &Script::Q2INIT,
        .sheet_title = R"title(TITLE,"SECTION IV -- QUANTITATIVE      (PG. 136-142)")title",
        .practice_title = R"(TITLE,"Section IV - Quantitative")",
        .report_title = R"(TITLE,"  Section IV - Quantitative")",
        .blank_responses = R"(TEMPAR,"                              ")",
        .store_responses = "RESPAR,TEMPAR,99",
        .responses = "TEMPAR,RESPAR,99,128",
    },
    {
        .set_up = &Script::A1INIT,
        .sheet_title = R"title(TITLE,"SECTION V -- ANALYTICAL        (PG. 144-149)")title",
        .practice_title = R"(TITLE,"Section V - Analytical")",
        .report_title = R"(TITLE,"    Section V - Analytical")",
        .blank_responses = R"(TEMPAR,"                         ")",
        .store_responses = "RESPAR,TEMPAR,69",
        .responses = "TEMPAR,RESPAR,69,93",
    },
    {
        .set_up = &Script::A2INIT,
        .sheet_title = R"title(TITLE,"SECTION VI -- ANALYTICAL       (PG. 150-155)")title",
        .practice_title = R"(TITLE,"Section VI - Analytical")",
        .report_title = R"(TITLE,"    Section VI - Analytical")",
        .blank_responses = R"(TEMPAR,"                         ")",
        .store_responses = "RESPAR,TEMPAR,176",
        .responses = "TEMPAR,RESPAR,176,200",
    },
}};

const SectionTexts& section_texts(int number)
{
    // An out-of-range number gives the nearest section instead of reading outside the table: 0
    // gives Section I, 7 gives Section VI.
    return kSectionTexts[std::clamp(number, 1, kSectionCount) - 1];
}

namespace {

// The steps every set-up ends with: the key of frame KEYFRA into KEYSTR, and
// the section started afresh.
void load_key_and_start(Script& script)
{
    // KEYFRA is read here, so each set-up has to set it before this call.
    script.run(GETFRM, "KEYSTR,KEYFRA");
    // review_questions counts ITEM up before its first test, so 0 makes it begin at question 1. A
    // JUMP left at 1 by F4 would end the next review after its first explanation.
    script.run(SETNUM, "0,ITEM,JUMP");
}

}  // namespace

void Script::V1INIT()
{
    // MAXITM has to match the length of the section's RESPAR range: 31 to 68 is 38 responses.
    run(SETNUM, "38,MAXITM");
    run(SETNUM, "240,KEYFRA");
    run(SETNUM, "1,SECT");
    run(SETSTR, section_texts(1).sheet_title);
    load_key_and_start(*this);
}

void Script::V2INIT()
{
    run(SETNUM, "38,MAXITM");
    run(SETNUM, "490,KEYFRA");
    run(SETNUM, "2,SECT");
    run(SETSTR, section_texts(2).sheet_title);
    load_key_and_start(*this);
}

void Script::Q1INIT()
{
    run(SETNUM, "30,MAXITM");
    run(SETNUM, "540,KEYFRA");
    // Cleared so that no value from an earlier Quantitative section carries over.
    run(SETNUM, "0,QUES21");
    run(SETSTR, section_texts(3).sheet_title);
    load_key_and_start(*this);
}

void Script::Q2INIT()
{
    run(SETNUM, "30,MAXITM");
    run(SETNUM, "590,KEYFRA");
    run(SETNUM, "0,QUES21");
    run(SETSTR, section_texts(4).sheet_title);
    load_key_and_start(*this);
}

// SECT keeps its old value here; AEXPL5 and AEXPL6 do not read it, as each has its own frame base.
void Script::A1INIT()
{
    run(SETNUM, "25,MAXITM");
    run(SETNUM, "690,KEYFRA");
    run(SETSTR, section_texts(5).sheet_title);
    load_key_and_start(*this);
}

void Script::A2INIT()
{
    run(SETNUM, "25,MAXITM");
    // Frame 780 lies beyond the section's explanations: question 25 has frame 769 and its wrong
    // choices end at 773.
    run(SETNUM, "780,KEYFRA");
    run(SETSTR, section_texts(6).sheet_title);
    load_key_and_start(*this);
}

}  // namespace verimont::app
