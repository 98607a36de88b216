#include "app/declarations.h"

#include "runtime/declarations.h"
#include "runtime/operands.h"

namespace verimont::app {

using runtime::DCLNUM;
using runtime::DCLSTR;
using runtime::load_operands;

void declare_variables(runtime::Runtime& rt)
{
    load_operands(rt, "-32000,32000,GRFROW,GRFCOL,SW3,SW6,ROW,COL,X,JUMP,REMAIN,MAXITM,KEYFRA,C");
    DCLNUM(rt, kMaxSymbols);
    load_operands(rt,
                  "-32000,32000,BOXROW,BOXCOL,QUEST,CIRROW,CIRCOL,ABCDE,OMIT,QUES21,SW8,BEEPED");
    DCLNUM(rt, kMaxSymbols);
    load_operands(rt, "-32000,32000,ITEM,FRANUM,INTANS,N,TIMESW,RIGHT,WRONG,QSUB1,QSUB2,QSUB3");
    DCLNUM(rt, kMaxSymbols);
    load_operands(rt, "-32000,32000,QANRIT,VERRIT,ANARIT,SECT,VSUB1,VSUB2,VSUB3,VSUB4,ASUB1,ASUB2");
    DCLNUM(rt, kMaxSymbols);
    load_operands(rt, "4,DUM2,DUM3,S,KEY,NULL,MODE,S2");
    DCLSTR(rt, kMaxSymbols, kStringSize);
    load_operands(rt, "47,STIME,TIME,KEYSTR,TEMPAR");
    DCLSTR(rt, kMaxSymbols, kStringSize);
    load_operands(rt, "80,S1,QNUM,XMIN,DUMMY,TITLE");
    DCLSTR(rt, kMaxSymbols, kStringSize);
    load_operands(rt, "200,RESPAR");
    DCLSTR(rt, kMaxSymbols, kStringSize);
}

}  // namespace verimont::app
