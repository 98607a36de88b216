/*
 * Passes the declaration commands one operand text per group: bounds or string length first, then
 * the names. main_routine calls it after start_up and before main_menu, because the menus' operand
 * texts refer to these variables by name.
 */
#include "app/declarations.h"

#include "app/statements.h"
#include "runtime/declarations.h"

namespace verimont::app {

using runtime::DCLNUM;
using runtime::DCLSTR;

void declare_variables(graphics::State& rt)
{
    Statements statements(rt);
    statements.run(DCLNUM,
                   "-32000,32000,GRFROW,GRFCOL,SW3,SW6,ROW,COL,X,JUMP,REMAIN,MAXITM,KEYFRA,C",
                   kMaxSymbols);
    statements.run(DCLNUM,
                   "-32000,32000,BOXROW,BOXCOL,QUEST,CIRROW,CIRCOL,ABCDE,OMIT,QUES21,SW8,BEEPED",
                   kMaxSymbols);
    statements.run(DCLNUM, "-32000,32000,ITEM,FRANUM,INTANS,N,TIMESW,RIGHT,WRONG,QSUB1,QSUB2,QSUB3",
                   kMaxSymbols);
    statements.run(DCLNUM,
                   "-32000,32000,QANRIT,VERRIT,ANARIT,SECT,VSUB1,VSUB2,VSUB3,VSUB4,ASUB1,ASUB2",
                   kMaxSymbols);
    // With one byte beyond each declared length, the four groups take 7*5 + 4*48 + 5*81 + 201 =
    // 833 bytes, within kStringSize.
    statements.run(DCLSTR, "4,DUM2,DUM3,S,KEY,NULL,MODE,S2", kMaxSymbols, kStringSize);
    statements.run(DCLSTR, "47,STIME,TIME,KEYSTR,TEMPAR", kMaxSymbols, kStringSize);
    statements.run(DCLSTR, "80,S1,QNUM,XMIN,DUMMY,TITLE", kMaxSymbols, kStringSize);
    statements.run(DCLSTR, "200,RESPAR", kMaxSymbols, kStringSize);
}

}  // namespace verimont::app
