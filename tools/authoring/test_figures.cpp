/*
 * Holds a constant table of drawing statements, keyed by section, question and page, and hands it
 * out as a read-only span. No lookup is done here: a caller walks the entries and matches the
 * three keys itself, and a page that draws nothing has no entry. The table has static storage, and
 * its statements are views of string literals, so the span and the views stay valid for the whole
 * run.
 */
#include "authoring/test_figures.h"

#include <array>

namespace verimont::authoring {

namespace {

// Entries rise by section, question and page, and the array takes its size from them. Neighbouring
// literals join with nothing between, so each statement carries its own \n; without it two
// statements would run together. A text argument keeps its bare quotes inside the outer pair, as
// in GRTEXT ""y",5,20,U,3", so the second quote in a statement need not end its argument, and
// take_quoted would stop too early on it. Section 3, question 4 has an entry for both its pages;
// page numbers must stay within what explanation_pages gives for the question.
constexpr std::array kFigurePages{
    FigurePage{3, 4, 1,
               "draw_radical \"1,6,2,3\"\ndraw_radical \"3,6,2,3\"\ndraw_radical \"1,12,4,3\"\n"
               "draw_radical \"3,13,2,3\"\ndraw_radical \"1,22,1,3\"\ndraw_radical \"3,23,2,3\"\n"
               "draw_radical \"1,25,2,3\"\ndraw_radical \"2,32,1,3\"\n"},
    FigurePage{3, 4, 2,
               "draw_radical \"1,6,2,3\"\ndraw_radical \"3,6,2,3\"\ndraw_radical \"2,12,5,3\"\n"
               "draw_radical \"2,21,1,3\"\n"},
    FigurePage{3, 15, 1, "draw_radical \"11,16,3,7\"\n"},
    FigurePage{3, 20, 1,
               "draw_line \"17,50,67,250,1,0\"\ndraw_line \"67,50,17,250,1,0\"\n"
               "draw_line \"22,70,59,80,1,0\"\ndraw_line \"22,230,59,220,1,0\"\n"
               "draw_line \"53,83,58,84,1,0\"\ndraw_line \"53,83,55,79,1,0\"\n"
               "draw_line \"53,217,58,216,1,0\"\ndraw_line \"53,217,55,221,1,0\"\n"},
    FigurePage{3, 26, 1,
               "draw_radical \"21,13,3,7\"\ndraw_line \"16,150,63,150,1,0\"\n"
               "draw_line \"16,150,16,190,1,0\"\ndraw_line \"63,110,63,190,1,1\"\n"
               "draw_line \"63,190,16,190,1,1\"\ndraw_line \"63,110,16,190,1,0\"\n"
               "draw_line \"63,146,59,146,1,0\"\ndraw_line \"59,146,59,150,1,0\"\n"
               "draw_line \"63,186,59,186,1,0\"\ndraw_line \"59,186,59,190,1,0\"\n"},
    FigurePage{4, 3, 1, "GRTEXT \"18,44,62,X,3\"\nGRTEXT \"19,44,96,X,3\"\n"},
    FigurePage{4, 4, 1,
               "PICTUR \"\"B:QEX34.CMP\",C\"\nGRTEXT \"1,1,29,D,3\"\nGRTEXT \"2,4,30,D,3\"\n"
               "GRTEXT \"3,7,29,D,3\"\n"},
    FigurePage{4, 7, 1,
               "PICTUR \"\"B:QEX37.CMP\",C\"\ndraw_triangle \"87,212,80,216,87,220,3,0\"\n"},
    FigurePage{
        4, 10, 1,
        "draw_triangle \"55,30,20,45,55,90,1,0\"\ndraw_triangle \"55,130,20,130,55,190,1,0\"\n"
        "draw_triangle \"55,230,20,215,55,290,1,0\"\n"
        "draw_triangle \"87,140,80,144,87,148,3,0\"\n"},
    FigurePage{4, 12, 1,
               "PICTUR \"\"B:QEX312.CMP\",C\"\nGRTEXT \"3,18,20,U,3\"\nGRTEXT \"3,158,159,X,3\"\n"},
    FigurePage{4, 13, 1, "draw_cell_box \"8,16,1,3\"\ndraw_cell_box \"10,12,1,3\"\n"},
    FigurePage{4, 14, 1,
               "draw_circle \"47,150,45,1,0\"\ndraw_line \"47,150,47,194,1,0\"\n"
               "draw_line \"47,150,47,107,1,2\"\ndraw_line \"47,150,15,165,1,0\"\n"
               "draw_line \"47,107,15,165,1,0\"\n"
               "draw_line \"126,136,126,142,3,0\"\ndraw_line \"126,136,120,140,3,0\"\n"
               "draw_line \"134,48,134,54,3,0\"\ndraw_line \"134,48,128,52,3,0\"\n"
               "draw_line \"134,240,134,246,3,0\"\ndraw_line \"134,240,128,244,3,0\"\n"
               "draw_line \"142,256,142,262,3,0\"\ndraw_line \"142,256,136,260,3,0\"\n"
               "draw_line \"150,280,150,286,3,0\"\ndraw_line \"150,280,144,284,3,0\"\n"
               "draw_triangle \"158,240,152,244,158,248,3,0\"\nGRTEXT \"\"y\",5,20,U,3\"\n"},
    FigurePage{4, 18, 1,
               "draw_triangle \"62,125,9,125,62,190,1,0\"\n"
               "draw_triangle \"78,231,71,235,78,239,3,0\"\ndraw_line \"95,56,95,62,3,0\"\n"
               "draw_line \"95,56,89,60,3,0\"\ndraw_triangle \"119,72,112,74,119,78,3,0\"\n"
               "draw_rectangle \"62,125,58,129,1\"\nDISPLY \"0,14,3,0,H,1,\"Q\"\"\n"
               "GRTEXT \"\"4\",7,19,U,3\"\nGRTEXT \"\"5\",7,20,U,3\"\n"},
    FigurePage{4, 26, 1, "PICTUR \"\"B:QEX326.CMP\",C\"\n"},
};

}  // namespace

std::span<const FigurePage> figure_pages()
{
    // The array converts to a span without copying, and its length comes along, so a new entry
    // reaches callers with no other change.
    return kFigurePages;
}

}  // namespace verimont::authoring
