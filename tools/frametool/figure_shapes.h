// The radical signs and cell boxes in a figure's dots. A shape is found
// where every dot that the program's own drawing operation (draw_radical,
// draw_cell_box) sets for a run of text cells is set, and no other dot lies
// within the shape's bounds: a line that crosses it, or a filled area of a
// picture, is not taken for one. Of radicals over the same first cell, the
// widest is the one drawn.
#pragma once

#include <memory>
#include <vector>

#include "frametool/bench.h"

namespace verimont::frametool {

// A run of text cells, counted from 0 as the drawing operations count them.
struct CellRun
{
    int row = 0;
    int column = 0;
    int width = 0;
    friend bool operator==(const CellRun&, const CellRun&) = default;
};

struct FigureShapes
{
    std::vector<CellRun> radicals;  // the cells under each bar
    std::vector<CellRun> boxes;     // the cells inside each box
};

// Finds shapes, drawing each kind and width once as it is first needed.
class ShapeFinder
{
  public:
    ShapeFinder();
    ~ShapeFinder();
    ShapeFinder(const ShapeFinder&) = delete;
    ShapeFinder& operator=(const ShapeFinder&) = delete;

    FigureShapes find(const Dots& figure);

  private:
    class Shapes;
    std::unique_ptr<Shapes> radicals_;
    std::unique_ptr<Shapes> boxes_;
};

}  // namespace verimont::frametool
