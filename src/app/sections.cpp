// The six section set-ups: the section's number of questions, its answer
// key's frame, the title of its answer sheet, the key itself, and a fresh
// start at question 0 with JUMP cleared.
#include "app/script.h"
#include "frames/frames.h"
#include "runtime/numeric_commands.h"
#include "runtime/string_commands.h"

namespace verimont::app {

using namespace runtime;
using namespace frames;

namespace {

// The steps every set-up ends with: the key of frame KEYFRA into KEYSTR, and
// the section started afresh.
void load_key_and_start(Script& script)
{
    script.run(GETFRM, "KEYSTR,KEYFRA");
    script.run(SETNUM, "0,ITEM,JUMP");
}

}  // namespace

void Script::V1INIT()
{
    run(SETNUM, "38,MAXITM");
    run(SETNUM, "240,KEYFRA");
    run(SETNUM, "1,SECT");
    run(SETSTR, R"title(TITLE,"SECTION I -- VERBAL        (PG. 113-118)")title");
    load_key_and_start(*this);
}

void Script::V2INIT()
{
    run(SETNUM, "38,MAXITM");
    run(SETNUM, "490,KEYFRA");
    run(SETNUM, "2,SECT");
    run(SETSTR, R"title(TITLE,"SECTION II -- VERBAL      (PG. 121-126)")title");
    load_key_and_start(*this);
}

void Script::Q1INIT()
{
    run(SETNUM, "30,MAXITM");
    run(SETNUM, "540,KEYFRA");
    run(SETNUM, "0,QUES21");
    run(SETSTR, R"title(TITLE,"SECTION III -- QUANTITATIVE        (PG. 128-134)")title");
    load_key_and_start(*this);
}

void Script::Q2INIT()
{
    run(SETNUM, "30,MAXITM");
    run(SETNUM, "590,KEYFRA");
    run(SETNUM, "0,QUES21");
    run(SETSTR, R"title(TITLE,"SECTION IV -- QUANTITATIVE      (PG. 136-142)")title");
    load_key_and_start(*this);
}

void Script::A1INIT()
{
    run(SETNUM, "25,MAXITM");
    run(SETNUM, "690,KEYFRA");
    run(SETSTR, R"title(TITLE,"SECTION V -- ANALYTICAL        (PG. 144-149)")title");
    load_key_and_start(*this);
}

void Script::A2INIT()
{
    run(SETNUM, "25,MAXITM");
    run(SETNUM, "780,KEYFRA");
    run(SETSTR, R"title(TITLE,"SECTION VI -- ANALYTICAL       (PG. 150-155)")title");
    load_key_and_start(*this);
}

}  // namespace verimont::app
